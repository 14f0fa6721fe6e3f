// The lock that freezes the model while its results exist.
#include "shell/ResultLock.h"

#include <algorithm>
#include <system_error>

#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "shell/ResultFileCleanup.h"

namespace quorvat {

namespace fs = std::filesystem;

namespace {

std::optional<fs::file_time_type> FileTime(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  const auto time = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  return time;
}

std::vector<std::string> FilesOlderThan(const Model& model, const std::optional<fs::file_time_type>& reference) {
  std::vector<std::string> stale;
  if (!reference) return stale;
  for (const std::string& path : ResultFilePaths(model)) {
    const auto time = FileTime(path);
    if (time && *time < *reference) stale.push_back(path);
  }
  return stale;
}

// A result file that holds exactly `records` whole records of `recordSize` bytes and is not older
// than `modelTime`.
bool CurrentResultFile(const std::string& path, std::size_t recordSize, std::size_t records,
                       fs::file_time_type modelTime) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size != static_cast<std::uintmax_t>(recordSize) * records) return false;
  const auto time = FileTime(path);
  return time && *time >= modelTime;
}

bool ResultSetIsMarkedWhole(const Model& model, fs::file_time_type modelTime) {
  const std::string& base = model.ModelBaseName;
  const auto markTime = FileTime(ResultSetMarkFileName(base));
  if (!markTime || *markTime < modelTime) return false;
  const std::vector<std::string> marked = WholeResultSet(base);
  auto named = [&marked](const std::string& path) { return std::find(marked.begin(), marked.end(), path) != marked.end(); };
  for (int k = 1; k <= model.LoadCaseCount; ++k)
    if (!named(MemberForceFileName(base, k)) || !named(JointDisplacementFileName(base, k)) ||
        !named(ReactionFileName(base, k)))
      return false;
  if (!named(EnvelopeFileName(base, model.LoadCaseCount))) return false;
  return !model.OutputSwitches[1] || named(DesignResultFileName(base));
}

}  // namespace

bool ResultsOnDiskAreCurrent(const Model& model, const std::optional<ModelFileIdentity>& modelFile) {
  if (model.ModelBaseName.empty() || model.LoadCaseCount < 1) return false;
  const auto modelTime = FileTime(model.ModelFileName);
  if (!modelTime) return false;
  const std::string& base = model.ModelBaseName;
  const std::size_t members = model.Members.size();
  const std::size_t joints = model.Nodes.size();
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    if (!CurrentResultFile(MemberForceFileName(base, k), MemberForceRecordSize, members, *modelTime) ||
        !CurrentResultFile(JointDisplacementFileName(base, k), JointResultRecordSize, joints, *modelTime) ||
        !CurrentResultFile(ReactionFileName(base, k), JointResultRecordSize, joints, *modelTime)) {
      return false;
    }
  }
  if (!CurrentResultFile(EnvelopeFileName(base, model.LoadCaseCount), MemberEnvelopeRecordSize, members, *modelTime))
    return false;
  // The design writes one record per designed member, which the model does not tell: whole
  // records of any number.
  if (model.OutputSwitches[1]) {
    const std::string design = DesignResultFileName(base);
    std::error_code ec;
    if (!fs::is_regular_file(design, ec)) return false;
    const std::uintmax_t size = fs::file_size(design, ec);
    const auto time = FileTime(design);
    if (ec || size % FrameDesignRecordSize != 0 || !time || *time < *modelTime) return false;
  }
  // The set is a finished run's only when the solver's mark, written last, names every file
  // checked above with the size it has; a run killed on the way, or results of a version that
  // wrote no mark, open unlocked.
  if (!ResultSetIsMarkedWhole(model, *modelTime)) return false;
  // And it is this model's only when the mark names this very file: a file put back with an older
  // time (a restored backup) whose loads differ has the same counts and passes every check above.
  // A mark of an earlier version names no file, so its set may be another version's: unlocked.
  const std::optional<ModelFileIdentity> analysed = ResultSetModel(base);
  if (!analysed || analysed != (modelFile ? modelFile : IdentifyModelFile(model.ModelFileName))) return false;
  // Nor may any other result file of the name be left from an earlier run.
  return FilesOlderThan(model, modelTime).empty();
}

LockPresentation LockPresentationFor(bool locked) {
  LockPresentation p;
  p.ModelMenusEnabled = !locked;
  p.ResultsMenuEnabled = locked;
  p.LockImage = locked ? LockedLockImage : UnlockedLockImage;
  p.LockButtonEnabled = locked;
  return p;
}

void ResultLock::LockAfterRun(Model& model) {
  analysedModelTime_ = FileTime(model.ModelFileName);
  for (const std::string& path : FilesOlderThan(model, analysedModelTime_)) {
    std::error_code ignored;
    fs::remove(path, ignored);
  }
  model.ResultsLocked = true;
}

bool ResultLock::LockIfResultsCurrent(Model& model, const std::optional<ModelFileIdentity>& modelFile) {
  analysedModelTime_.reset();
  if (!ResultsOnDiskAreCurrent(model, modelFile)) return false;
  analysedModelTime_ = FileTime(model.ModelFileName);
  model.ResultsLocked = true;
  return true;
}

void ResultLock::KeepResultsWithModelFile(const Model& model) {
  if (!model.ResultsLocked) return;
  const auto modelTime = FileTime(model.ModelFileName);
  if (!modelTime) return;
  // The mark names the file as it is now written (before the times: a rewritten mark is new).
  if (const std::optional<ModelFileIdentity> written = IdentifyModelFile(model.ModelFileName))
    RestampResultSetMark(model.ModelBaseName, *written);
  std::vector<std::string> paths = ResultFilePaths(model);
  paths.push_back(ResultSetMarkFileName(model.ModelBaseName));
  for (const std::string& path : paths) {
    const auto time = FileTime(path);
    if (!time || *time >= *modelTime) continue;
    std::error_code ignored;  // a result left older only makes the next opening unlocked
    fs::last_write_time(path, *modelTime, ignored);
  }
}

bool ResultLock::UnlockIfResultsGone(Model& model, std::string* error) {
  if (!model.ResultsLocked || ResultsOnDiskAreCurrent(model)) return false;
  // What is left of the set is no whole set of this model: it goes with the lock.
  RemoveResultFiles(model, error);
  model.ResultsLocked = false;
  analysedModelTime_.reset();
  return true;
}

bool ResultLock::Unlock(Model& model, Reporter& reporter) {
  if (!model.ResultsLocked) return false;
  if (!DeleteResultFiles(model, reporter)) return false;
  model.ResultsLocked = false;
  analysedModelTime_.reset();
  return true;
}

bool ResultLock::FollowSaveAs(Model& model, const std::string& oldBaseName, std::string* failedPath,
                              std::string* error) {
  if (!model.ResultsLocked || oldBaseName.empty() || oldBaseName == model.ModelBaseName) return true;
  std::vector<std::string> from = ResultFilePaths(oldBaseName, model.LoadCaseCount);
  std::vector<std::string> to = ResultFilePaths(model);
  for (const std::string& path : TextReportPaths(oldBaseName)) from.push_back(path);
  for (const std::string& path : TextReportPaths(model)) to.push_back(path);
  // The mark goes last, so that a copy broken off on the way is never taken for a whole set.
  from.push_back(ResultSetMarkFileName(oldBaseName));
  to.push_back(ResultSetMarkFileName(model.ModelBaseName));
  for (std::size_t i = 0; i < from.size(); ++i) {
    std::error_code ec;
    if (fs::is_regular_file(from[i], ec)) {
      fs::copy_file(from[i], to[i], fs::copy_options::overwrite_existing, ec);
    } else if (fs::exists(to[i], ec)) {
      fs::remove(to[i], ec);  // left from a run of another model under this name
    }
    if (!ec) continue;
    if (failedPath != nullptr) *failedPath = to[i];
    if (error != nullptr) *error = ec.message();
    for (const std::string& path : to) {
      std::error_code ignored;
      if (fs::is_regular_file(path, ignored)) fs::remove(path, ignored);
    }
    model.ResultsLocked = false;
    analysedModelTime_.reset();
    MarkArrangementUndone(model);
    return false;
  }
  return true;
}

std::vector<std::string> ResultLock::StaleResultFiles(const Model& model) const {
  return FilesOlderThan(model, analysedModelTime_ ? analysedModelTime_ : FileTime(model.ModelFileName));
}

}  // namespace quorvat
