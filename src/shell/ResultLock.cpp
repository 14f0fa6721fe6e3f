// The lock that freezes the model while its results exist.
#include "shell/ResultLock.h"

#include <system_error>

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

}  // namespace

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
