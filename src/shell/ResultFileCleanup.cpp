// Deleting the solver's results, the results view's work files and the files a run leaves behind.
#include "shell/ResultFileCleanup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/DetailingMemberRecord.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "core/SolverExchange.h"
#include "core/TextFile.h"
#include "shell/ResultLock.h"
#include "shell/ShellTexts.h"

namespace quorvat {

namespace fs = std::filesystem;

namespace {

// Where the "arranged" flag lies in a detailing member record.
constexpr std::size_t DetailingArrangedOffset = 140928;

// Deletes one file and drops any error, so a missing or busy file never stops a clean-up. An empty
// path is skipped before the filesystem sees it.
void RemoveQuietly(const std::string& path) {
  if (path.empty()) return;
  std::error_code ignored;
  fs::remove(path, ignored);
}

// Removes a file of the work folder whatever the case of its name.
void RemoveIgnoringCase(const std::string& folder, const std::string& name) {
  // The exact spelling goes first. Then up to four more spellings found without regard to case are
  // removed, stopping as soon as none is found. The bound also ends the loop when a found file
  // cannot be removed and keeps being found again.
  RemoveQuietly(JoinPath(folder, name));
  for (int attempt = 0; attempt < 4; ++attempt) {  // a folder may hold several spellings
    const std::string found = FindFileIgnoringCase(folder, name);
    if (found.empty()) return;
    RemoveQuietly(found);
  }
}

}  // namespace

std::vector<std::string> ResultFilePaths(const Model& model) {
  return ResultFilePaths(model.ModelBaseName, model.LoadCaseCount);
}

// Three files for each load case, then the envelope named from the case count, then the design
// file. For 2 cases that makes six per-case paths plus two, eight in all. A count of 0 or below
// gives only the last two.
std::vector<std::string> ResultFilePaths(const std::string& base, int loadCaseCount) {
  std::vector<std::string> paths;
  if (base.empty()) return paths;
  for (int k = 1; k <= loadCaseCount; ++k) {
    paths.push_back(MemberForceFileName(base, k));
    paths.push_back(JointDisplacementFileName(base, k));
    paths.push_back(ReactionFileName(base, k));
  }
  paths.push_back(EnvelopeFileName(base, loadCaseCount));
  paths.push_back(DesignResultFileName(base));
  return paths;
}

std::vector<std::string> TextReportPaths(const Model& model) { return TextReportPaths(model.ModelBaseName); }

// One path for each entry of TextReportExtensions, made by appending the extension to the base
// name as it stands.
std::vector<std::string> TextReportPaths(const std::string& baseName) {
  std::vector<std::string> paths;
  if (baseName.empty()) return paths;
  for (const char* extension : TextReportExtensions) paths.push_back(baseName + extension);
  return paths;
}

// An empty folder deletes nothing. Otherwise each case's displacement work file goes for k =
// 1..caseCount, then the force diagram file.
void DeleteResultsViewWorkFiles(const std::string& workFolder, int caseCount) {
  if (workFolder.empty()) return;
  for (int k = 1; k <= caseCount; ++k) RemoveIgnoringCase(workFolder, DisplacementWorkFileName(k));
  RemoveIgnoringCase(workFolder, ForceDiagramWorkFileName);
}

// Reads the whole file and zeroes the byte at DetailingArrangedOffset in each whole record. It
// writes back only when some flag was set, so an untouched file is not rewritten. A missing file
// or empty path counts as success, and a failed read returns false.
bool ClearDetailingArrangementFile(const std::string& damPath, std::string* error) {
  std::error_code ec;
  if (damPath.empty() || !fs::exists(damPath, ec)) return true;
  std::string bytes;
  if (!ReadFileBytes(damPath, bytes, error)) return false;
  bool changed = false;
  // Only whole records carry the flag; a cut-off tail is kept as it is.
  for (std::size_t start = 0; start + DetailingMemberRecordSize <= bytes.size(); start += DetailingMemberRecordSize) {
    char& flag = bytes[start + DetailingArrangedOffset];
    if (flag != 0) {
      flag = 0;
      changed = true;
    }
  }
  if (!changed) return true;
  // The whole buffer goes back, so every byte but the cleared flags keeps its value.
  return WriteFileAtomically(damPath, bytes, error);
}

// Only the members held in memory are looked at; the .dam file is not read here.
std::string DeleteResultsQuestionFor(const Model& model) {
  const std::string question = GetText(TextId::DeleteResultsQuestion);
  const bool arranged = std::any_of(model.DetailingMembers.begin(), model.DetailingMembers.end(),
                                    [](const TDetailingMember& member) { return member.Arranged != 0; });
  if (!arranged) return question;
  // The line goes before the question's last line ("Do you agree ?").
  const std::size_t ask = question.rfind('\n');
  const std::string line = GetText(TextId::UnlockDropsArrangement);
  if (ask == std::string::npos) return question + "\n" + line;
  return question.substr(0, ask) + "\n" + line + question.substr(ask);
}

// False only on "no". A failure to mark the arrangement undone is shown but still returns true,
// because the files were already deleted before it.
bool DeleteResultFiles(Model& model, Reporter& reporter) {
  if (!reporter.AskYesNo(DeleteResultsQuestionFor(model))) return false;
  std::string error;
  if (!RemoveResultFiles(model, &error)) reporter.ShowMessageBox(error);
  return true;
}

bool RemoveResultFiles(Model& model, std::string* error) {
  // The mark first: whatever a failure leaves behind is then no whole set.
  if (!model.ModelBaseName.empty()) RemoveQuietly(ResultSetMarkFileName(model.ModelBaseName));
  // Every deletion ignores failure; only the .dam rewrite at the end can make the result false.
  for (const std::string& path : ResultFilePaths(model)) RemoveQuietly(path);
  for (const std::string& path : TextReportPaths(model)) RemoveQuietly(path);
  DeleteResultsViewWorkFiles(model.WorkFolder, model.LoadCaseCount);
  if (!model.ModelBaseName.empty()) RemoveQuietly(model.ModelBaseName + ".dlt");
  return MarkArrangementUndone(model, error);
}

// The file is rewritten first, but the in-memory flags are cleared whatever it returns. A model
// without a base name has no file and counts as written.
bool MarkArrangementUndone(Model& model, std::string* error) {
  const bool written = model.ModelBaseName.empty() || ClearDetailingArrangementFile(model.ModelBaseName + ".dam", error);
  for (auto& member : model.DetailingMembers) member.Arranged = 0;
  for (auto& member : model.EditedDetailingMembers) member.Arranged = 0;
  model.BarsArranged = false;
  return written;
}

// Unless a locked model still has a current set on disk, each result file, text report and the
// mark is removed. Each is counted only when removal succeeds, with the size it had before.
RemovedFiles RemoveCancelledRunFiles(const Model& model) {
  RemovedFiles removed;
  if (model.ModelBaseName.empty()) return removed;
  std::vector<std::string> written = ResultFilePaths(model);
  for (const std::string& path : TextReportPaths(model)) written.push_back(path);
  written.push_back(ResultSetMarkFileName(model.ModelBaseName));
  const bool keepSet = model.ResultsLocked && ResultsOnDiskAreCurrent(model);
  std::error_code ec;
  if (!keepSet) {
    for (const std::string& path : written) {
      // The size is taken before removal, from symlink_status, so a link counts 0 bytes rather
      // than its target's size.
      const std::uintmax_t size = fs::is_regular_file(fs::symlink_status(path, ec)) ? fs::file_size(path, ec) : 0;
      if (fs::remove(path, ec)) {
        ++removed.files;
        removed.bytes += size;
      }
    }
  }
  // The temporary files of the files it was writing, that nobody holds now that it has ended.
  std::vector<std::pair<std::string, std::uintmax_t>> found;
  std::vector<std::string> targets;
  // A non-empty base always gives at least the envelope and design paths, so front() exists. The
  // folder is the results' own, or "." when the base has no folder part.
  const fs::path parent = fs::path(written.front()).parent_path();
  for (const auto& entry : fs::directory_iterator(parent.empty() ? fs::path(".") : parent, ec)) {
    const std::string name = entry.path().filename().string();
    for (const std::string& path : written) {
      if (!name.starts_with("." + FileNameOf(path) + ".") || entry.is_symlink(ec) || !entry.is_regular_file(ec)) continue;
      found.emplace_back(entry.path().string(), entry.file_size(ec));
      if (std::find(targets.begin(), targets.end(), path) == targets.end()) targets.push_back(path);
    }
  }
  // Each temporary found is counted only if it no longer exists after RemoveStaleTemporaries, with
  // the size seen before.
  for (const std::string& target : targets) RemoveStaleTemporaries(target, ".");
  for (const auto& [temporary, size] : found) {
    if (fs::exists(fs::symlink_status(temporary, ec))) continue;
    ++removed.files;
    removed.bytes += size;
  }
  // Those of the work folder's files it was writing: its material libraries, Quorvat.sys.
  removed.files += RemoveStaleWorkFolderTemporaries(model.WorkFolder.empty() ? ResolveWorkFolder() : model.WorkFolder,
                                                    &removed.bytes);
  return removed;
}

// MaxLoadCases covers every case the program allows, whatever the model's own count is.
void DeleteSessionFiles(const std::string& workFolder) {
  if (workFolder.empty()) return;
  DeleteSolverExchangeFiles(workFolder);
  DeleteResultsViewWorkFiles(workFolder, MaxLoadCases);
}

}  // namespace quorvat
