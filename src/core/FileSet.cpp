// Files replaced on disk as one set, through a journal.
#include "core/FileSet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "core/TextFile.h"

namespace quorvat {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view JournalHead = "QUORVAT FILE SET 1";
constexpr std::string_view JournalEnd = "END";
constexpr std::size_t TemporaryTagLength = 6;  // what mkstemp puts for "XXXXXX"

std::string FolderOf(const std::string& path) {
  const fs::path p(path);
  return p.has_parent_path() ? p.parent_path().string() : ".";
}

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

std::string Reason(int error) { return std::strerror(error); }

// Whether `name` is a temporary file of `target`: "." + target + "." + six letters or digits.
bool IsTemporaryOf(std::string_view name, std::string_view target) {
  if (name.size() != target.size() + TemporaryTagLength + 2 || name.front() != '.') return false;
  if (name.substr(1, target.size()) != target || name[target.size() + 1] != '.') return false;
  const std::string_view tag = name.substr(name.size() - TemporaryTagLength);
  return std::all_of(tag.begin(), tag.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

struct Step {
  std::string temporary;  // whole paths
  std::string target;
};

// The steps of a journal, checked: each names a file of the journal's base name in its folder
// and one of that file's temporary files. False when the journal is not one of ours.
bool ReadJournal(const std::string& journal, std::vector<Step>& steps) {
  steps.clear();
  std::vector<std::string> lines;
  if (!ReadTextLines(journal, lines)) return false;
  if (lines.size() < 2 || lines.front() != JournalHead || lines.back() != JournalEnd) return false;
  const std::string folder = FolderOf(journal);
  const std::string stem = fs::path(journal).stem().string();
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos || line.substr(0, first) != "R") return false;
    const std::string temporary = line.substr(first + 1, second - first - 1);
    const std::string target = line.substr(second + 1);
    // The model file itself may have no extension; every other file is the base name and one.
    const bool ofBase = target == stem || (target.starts_with(stem + ".") && target.size() > stem.size() + 1);
    if (target.find('/') != std::string::npos || !ofBase || !IsTemporaryOf(temporary, target))
      return false;
    steps.push_back({folder + "/" + temporary, folder + "/" + target});
  }
  return true;
}

// Each temporary file still there renamed over its file (one renamed before is gone), the folder
// flushed, the journal removed. Doing it again does nothing more.
bool CarryOut(const std::string& journal, const std::vector<Step>& steps, std::string* error) {
  std::vector<std::string> placed;
  for (const Step& step : steps) {
    placed.push_back(step.target);
    struct stat info {};
    if (::lstat(step.temporary.c_str(), &info) != 0) continue;
    if (::rename(step.temporary.c_str(), step.target.c_str()) != 0) {
      if (error != nullptr) *error = step.target + ": " + Reason(errno);
      return false;
    }
  }
  // The renames are entries of the folder: on disk before the journal goes.
  if (!SyncFiles(placed, error)) return false;
  if (::unlink(journal.c_str()) != 0 && errno != ENOENT) {
    if (error != nullptr) *error = journal + ": " + Reason(errno);
    return false;
  }
  return FlushPath(FolderOf(journal), O_DIRECTORY, error);
}

// A temporary file beside `member.path` holding its bytes, flushed to disk and held locked (open
// as the result) until it is closed; -1 with `error` set on failure, nothing left behind.
int WriteTemporary(const FileSetMember& member, std::string& temporary, std::string* error) {
  TemporaryStage stage{};
  int failure = 0;
  const int fd = WriteLockedTemporary(member.path, member.bytes, temporary, stage, failure);
  if (fd < 0 && error != nullptr) *error = Reason(failure);
  return fd;
}

}  // namespace

bool ReplaceFileSet(const std::string& journal, const std::vector<FileSetMember>& files, std::string* failedPath,
                    std::string* error) {
  std::vector<std::string> temporaries(files.size());
  std::vector<int> held(files.size(), -1);
  // A temporary file stays open (held locked) until the set is in place: closed, a settling
  // reader would take it for one that a killed writer left.
  const auto release = [&](bool remove) {
    for (std::size_t k = 0; k < files.size(); ++k) {
      if (remove && !temporaries[k].empty()) ::unlink(temporaries[k].c_str());
      if (held[k] >= 0) ::close(held[k]);
      held[k] = -1;
    }
  };
  const auto fail = [&](const std::string& path) {
    release(true);
    if (failedPath != nullptr) *failedPath = path;
    return false;
  };
  // 1. Every file into its temporary file; the set on disk is not touched yet. Only a file (or
  // nothing) can be replaced: anything else is found now, while the old set still stands.
  for (const FileSetMember& member : files) {
    struct stat info {};
    if (::lstat(member.path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      if (error != nullptr) *error = Reason(S_ISDIR(info.st_mode) ? EISDIR : EEXIST);
      return fail(member.path);
    }
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    held[k] = WriteTemporary(files[k], temporaries[k], error);
    if (held[k] < 0) return fail(files[k].path);
  }
  // 2. The journal: once it stands, the new set is the one on disk, put in place now or, when the
  // writer is killed on the way, by the next reader.
  std::vector<std::string> lines = {std::string(JournalHead)};
  for (std::size_t k = 0; k < files.size(); ++k)
    lines.push_back("R\t" + NameOf(temporaries[k]) + "\t" + NameOf(files[k].path));
  lines.emplace_back(JournalEnd);
  // On disk, folder entry included, before any file is renamed: a power cut must not keep a
  // rename and lose the journal that completes the set.
  if (!WriteTextLines(journal, lines, error) || !SyncFiles({journal}, error)) {
    ::unlink(journal.c_str());
    return fail(journal);
  }
  // 3. Into place.
  std::vector<Step> steps;
  if (!ReadJournal(journal, steps) || steps.size() != files.size()) {
    ::unlink(journal.c_str());
    if (error != nullptr) *error = "the journal does not read back";
    return fail(journal);
  }
  const bool placed = CarryOut(journal, steps, error);
  if (!placed && failedPath != nullptr) *failedPath = journal;
  release(false);
  return placed;
}

FileSetSettling SettleFileSet(const std::string& journal, const std::vector<std::string>& targets, std::string* error) {
  FileSetSettling settling = FileSetSettling::Nothing;
  std::error_code ec;
  if (fs::exists(journal, ec)) {
    std::vector<Step> steps;
    if (!ReadJournal(journal, steps)) return FileSetSettling::NotOurs;
    if (!CarryOut(journal, steps, error)) return FileSetSettling::Failed;
    settling = FileSetSettling::Completed;
  }
  for (const std::string& target : targets) RemoveStaleTemporaries(target, ".");
  RemoveStaleTemporaries(journal, ".");
  return settling;
}

}  // namespace quorvat
