// Files replaced on disk as one set, through a journal.
#include "core/FileSet.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <thread>

#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/TextFile.h"

namespace quorvat {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ModelSetHead = "QUORVAT FILE SET 1";
constexpr std::string_view JournalEnd = "END";
constexpr std::size_t TemporaryTagLength = 6;  // what CreateLockedTemporary puts for "XXXXXX"
constexpr std::size_t InodeDigits = 20;        // the most digits of a 64-bit inode number
// How long settling waits for a writer that holds its journal, and how often it looks.
constexpr auto WriterWait = std::chrono::seconds(10);
constexpr auto WriterPoll = std::chrono::milliseconds(20);

FileSetStageHook stageHook = nullptr;

void Stage(int stage) {
  if (stageHook != nullptr) stageHook(stage);
}

std::string FolderOf(const std::string& path) {
  const fs::path p(path);
  return p.has_parent_path() ? p.parent_path().string() : ".";
}

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

std::string Reason(int error) { return std::strerror(error); }

std::string Say(const std::string& pattern, std::initializer_list<std::string_view> values) {
  return FormatPattern(pattern, values);
}

// A name as a message may show it: what a crafted journal holds may be any bytes.
std::string Shown(std::string_view name) {
  constexpr std::size_t Longest = 80;
  std::string shown;
  for (const char c : name.substr(0, Longest)) {
    const auto byte = static_cast<unsigned char>(c);
    shown += byte < 32 || byte == 127 ? '?' : c;
  }
  if (name.size() > Longest) shown += "...";
  return shown;
}

// Whether `name` is a temporary file of `target`: "." + target + "." + six letters or digits.
bool IsTemporaryOf(std::string_view name, std::string_view target) {
  if (name.size() != target.size() + TemporaryTagLength + 2 || name.front() != '.') return false;
  if (name.substr(1, target.size()) != target || name[target.size() + 1] != '.') return false;
  const std::string_view tag = name.substr(name.size() - TemporaryTagLength);
  return std::all_of(tag.begin(), tag.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The longest journal of the set: each of its files once, with the longest line its step can have.
std::size_t LongestJournal(const FileSetRules& rules) {
  std::size_t bytes = rules.head.size() + JournalEnd.size() + 4;
  for (const std::string& name : rules.names) bytes += 2 * name.size() + TemporaryTagLength + InodeDigits + 8;
  return bytes;
}

// What stands at `path` when it is no regular file (said), or empty when it is one or is missing;
// `error` holds a failure to look.
std::string NotAFile(const std::string& path, const FileSetTexts& texts, bool* missing = nullptr) {
  struct stat info {};
  if (missing != nullptr) *missing = false;
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) {
      if (missing != nullptr) *missing = true;
      return {};
    }
    return path + ": " + Reason(errno);
  }
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISLNK(info.st_mode)) {
    std::error_code ec;
    return Say(texts.symbolicLink, {path, Shown(fs::read_symlink(path, ec).string())});
  }
  return Say(texts.notRegular, {path});
}

struct Step {
  bool rename = true;     // "R": the temporary file renamed over the file; "D": the file removed
  std::string temporary;  // whole paths
  std::string target;
  unsigned long long inode = 0;  // of the temporary file, 0 when the journal does not give it
};

enum class Verdict { Ours, NotOurs, Failed };

struct Judged {
  Verdict verdict = Verdict::Ours;
  std::string reason;
};

// The steps of a journal's bytes, checked against the rules; the first fault otherwise.
Judged ReadSteps(const std::string& journal, std::string_view bytes, const FileSetRules& rules,
                 const FileSetTexts& texts, std::vector<Step>& steps) {
  steps.clear();
  const std::vector<std::string> lines = SplitLines(bytes);
  const auto bad = [&](std::size_t index) {
    return Judged{Verdict::NotOurs, Say(texts.badLine, {std::to_string(index + 1), journal})};
  };
  if (lines.empty() || lines.front() != rules.head) return bad(0);
  if (lines.size() < 2 || lines.back() != JournalEnd) return bad(lines.size() - 1);
  const std::string folder = FolderOf(journal);
  std::vector<std::string> named;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
      const std::size_t tab = lines[i].find('\t', start);
      fields.push_back(std::string_view(lines[i]).substr(start, tab == std::string::npos ? tab : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    Step step;
    const bool renames = fields[0] == "R" && (fields.size() == 3 || fields.size() == 4);
    const bool removes = rules.removals && fields[0] == "D" && fields.size() == 2;
    if (!renames && !removes) return bad(i);
    const std::string_view target = renames ? fields[2] : fields[1];
    if (std::find(rules.names.begin(), rules.names.end(), target) == rules.names.end()) {
      return {Verdict::NotOurs, Say(texts.notMember, {std::to_string(i + 1), journal, Shown(target)})};
    }
    if (std::find(named.begin(), named.end(), target) != named.end()) return bad(i);
    named.emplace_back(target);
    step.rename = renames;
    step.target = folder + "/" + std::string(target);
    if (renames) {
      if (!IsTemporaryOf(fields[1], target)) return bad(i);
      step.temporary = folder + "/" + std::string(fields[1]);
      if (fields.size() == 4) {
        const std::string_view digits = fields[3];
        const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), step.inode);
        if (digits.empty() || fault != std::errc() || end != digits.data() + digits.size()) return bad(i);
      }
    }
    steps.push_back(std::move(step));
  }
  if (steps.empty()) return {Verdict::NotOurs, Say(texts.noStep, {journal})};
  return {};
}

// Before anything is touched: every temporary file still there is a regular file (a link is never
// followed: it is no temporary file of ours), and every file of the set is one or is missing. A
// temporary file that is gone was renamed before only when its file is now that file (its inode).
Judged CheckFiles(std::vector<Step>& steps, const FileSetTexts& texts) {
  for (Step& step : steps) {
    if (const std::string fault = NotAFile(step.target, texts); !fault.empty()) return {Verdict::Failed, fault};
    if (!step.rename) continue;
    bool missing = false;
    if (const std::string fault = NotAFile(step.temporary, texts, &missing); !fault.empty())
      return {Verdict::NotOurs, fault};
    if (!missing) continue;
    struct stat info {};
    const bool placed = ::lstat(step.target.c_str(), &info) == 0 && (step.inode == 0 || info.st_ino == step.inode);
    if (!placed) return {Verdict::Failed, Say(texts.temporaryGone, {step.temporary, step.target})};
    step.temporary.clear();  // renamed before
  }
  return {};
}

// Puts the steps in place: each temporary file renamed over its file, each file to go removed,
// the folder flushed, the journal removed. A writer finds every temporary file there (`renamed`
// counts those it renamed); settling has cleared the ones renamed before.
bool CarryOut(const std::string& journal, const std::vector<Step>& steps, const FileSetTexts& texts,
              std::size_t& renamed, std::string& error, unsigned long long journalInode = 0) {
  renamed = 0;
  std::vector<std::string> placed;
  for (const Step& step : steps) {
    placed.push_back(step.target);
    if (!step.rename) {
      if (::unlink(step.target.c_str()) != 0 && errno != ENOENT) {
        error = step.target + ": " + Reason(errno);
        return false;
      }
      continue;
    }
    if (step.temporary.empty()) continue;
    if (::rename(step.temporary.c_str(), step.target.c_str()) != 0) {
      error = errno == ENOENT ? Say(texts.temporaryGone, {step.temporary, step.target})
                              : step.target + ": " + Reason(errno);
      return false;
    }
    ++renamed;
    Stage(2);
  }
  // The renames are entries of the folder: on disk before the journal goes.
  if (!SyncFiles(placed, &error)) return false;
  // A writer removes its own journal only: another writer's that replaced it stays for that one.
  struct stat info {};
  const bool other = journalInode != 0 && ::lstat(journal.c_str(), &info) == 0 && info.st_ino != journalInode;
  if (!other && ::unlink(journal.c_str()) != 0 && errno != ENOENT) {
    error = journal + ": " + Reason(errno);
    return false;
  }
  return FlushPath(FolderOf(journal), O_DIRECTORY, &error);
}

// Renames `from` to `to` only where nothing is named `to` (EEXIST otherwise). Another writer may
// still put its journal there at the same moment; each writer then removes only its own journal
// (RemoveOwnJournal), and the last one's set is the one that stands.
bool PlaceWithoutReplacing(const std::string& from, const std::string& to) {
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// The journal, read whole once no writer holds it; Nothing when it is not there (or went while
// its writer finished).
FileSetSettling ReadJournal(const std::string& journal, const FileSetRules& rules, const FileSetTexts& texts,
                            std::string& bytes, std::string& error, int& held) {
  const std::size_t longest = LongestJournal(rules);
  const auto deadline = std::chrono::steady_clock::now() + WriterWait;
  for (;;) {
    struct stat seen {};
    if (::lstat(journal.c_str(), &seen) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return FileSetSettling::Nothing;  // no journal there
      error = journal + ": " + Reason(errno);
      return FileSetSettling::Unreadable;
    }
    // Never opened when it is no regular file: a pipe would hold the reader, a link leads elsewhere.
    if (!S_ISREG(seen.st_mode)) {
      error = NotAFile(journal, texts);
      return FileSetSettling::NotOurs;
    }
    if (static_cast<std::size_t>(seen.st_size) > longest) {
      error = Say(texts.tooLong, {journal, std::to_string(longest)});
      return FileSetSettling::NotOurs;
    }
    const int fd = ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT && errno != ELOOP) {
      error = journal + ": " + Reason(errno);
      return FileSetSettling::Unreadable;
    }
    struct stat opened {};
    bool same = fd >= 0 && ::fstat(fd, &opened) == 0 && opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino;
    // A writer at work holds its journal until the set is in place and the journal gone.
    const bool free = same && (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
    struct stat now {};
    same = same && free && ::lstat(journal.c_str(), &now) == 0 && now.st_ino == seen.st_ino && now.st_dev == seen.st_dev;
    if (same) {
      bytes.clear();
      char buffer[65536];
      for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
          error = journal + ": " + Reason(errno);
          ::close(fd);
          return FileSetSettling::Unreadable;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > longest) break;
      }
      if (bytes.size() > longest) {
        ::close(fd);
        error = Say(texts.tooLong, {journal, std::to_string(longest)});
        return FileSetSettling::NotOurs;
      }
      held = fd;  // held while it is carried out: another settling waits for this one
      return FileSetSettling::Completed;
    }
    if (fd >= 0) ::close(fd);
    if (std::chrono::steady_clock::now() > deadline) {
      error = Say(texts.busy, {journal});
      return FileSetSettling::Failed;
    }
    if (!free) std::this_thread::sleep_for(WriterPoll);
  }
}

}  // namespace

FileSetRules ModelFileSetRules(const std::vector<std::string>& paths) {
  FileSetRules rules{std::string(ModelSetHead), {}, false};
  for (const std::string& path : paths) rules.names.push_back(NameOf(path));
  return rules;
}

FileSetTexts ModelFileSetTexts() {
  return {GetText(TextId::FileSetNotRegular), GetText(TextId::FileSetSymbolicLink), GetText(TextId::FileSetTooLong),
          GetText(TextId::FileSetBadLine),    GetText(TextId::FileSetNotMember),    GetText(TextId::FileSetNoStep),
          GetText(TextId::FileSetTemporaryGone), GetText(TextId::FileSetBusy)};
}

void SetFileSetStageHookForTesting(FileSetStageHook hook) { stageHook = hook; }

std::string NotARegularFile(const std::string& path, const FileSetTexts& texts) { return NotAFile(path, texts); }

bool ReplaceFileSet(const std::string& journal, const FileSetRules& rules, const FileSetTexts& texts,
                    const std::vector<FileSetMember>& files, const std::vector<std::string>& removed,
                    std::string* failedPath, std::string* error) {
  std::vector<std::string> temporaries(files.size());
  std::vector<int> held(files.size(), -1);
  int journalHeld = -1;
  // A temporary file stays open (held locked) until the set is in place: closed, a settling
  // reader would take it for one that a killed writer left. So does the journal.
  const auto release = [&](bool remove) {
    for (std::size_t k = 0; k < files.size(); ++k) {
      if (remove && !temporaries[k].empty()) ::unlink(temporaries[k].c_str());
      if (held[k] >= 0) ::close(held[k]);
      held[k] = -1;
    }
    if (journalHeld >= 0) ::close(journalHeld);
    journalHeld = -1;
  };
  const auto fail = [&](const std::string& path, const std::string& reason, bool remove = true) {
    release(remove);
    if (failedPath != nullptr) *failedPath = path;
    if (error != nullptr) *error = reason;
    return false;
  };
  // 1. Only a file (or nothing) of the set, beside the journal, can be replaced: anything else is
  // found now, while the old set still stands. A link is not written through.
  const std::string folder = FolderOf(journal);
  std::vector<Step> steps;
  for (const FileSetMember& member : files) steps.push_back({true, {}, member.path, 0});
  for (const std::string& path : removed) steps.push_back({false, {}, path, 0});
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const std::string name = NameOf(steps[k].target);
    if (FolderOf(steps[k].target) != folder || std::find(rules.names.begin(), rules.names.end(), name) == rules.names.end())
      return fail(steps[k].target, Say(texts.notMember, {std::to_string(k + 2), journal, name}));
    if (const std::string fault = NotAFile(steps[k].target, texts); !fault.empty()) return fail(steps[k].target, fault);
  }
  // 2. Every file into its temporary file; the set on disk is not touched yet.
  for (std::size_t k = 0; k < files.size(); ++k) {
    TemporaryStage stage{};
    int failure = 0;
    held[k] = WriteLockedTemporary(files[k].path, files[k].bytes, temporaries[k], stage, failure);
    if (held[k] < 0) return fail(files[k].path, Reason(failure));
    struct stat info {};
    ::fstat(held[k], &info);
    steps[k].temporary = temporaries[k];
    steps[k].inode = info.st_ino;
  }
  Stage(0);
  // Each still under its name: no other program removed one.
  for (const Step& step : steps) {
    struct stat info {};
    if (step.rename && (::lstat(step.temporary.c_str(), &info) != 0 || info.st_ino != step.inode))
      return fail(step.target, Say(texts.temporaryGone, {step.temporary, step.target}));
  }
  // 3. The journal: once it stands, the new set is the one on disk, put in place now or, when the
  // writer is killed on the way, by the next settling. It is made under its name only where none
  // stands (another program's save at work, or one killed and not settled yet) and is held locked
  // from the first moment it can be seen.
  std::vector<std::string> lines = {rules.head};
  for (const Step& step : steps) {
    lines.push_back(step.rename ? "R\t" + NameOf(step.temporary) + "\t" + NameOf(step.target) + "\t" +
                                      std::to_string(step.inode)
                                : "D\t" + NameOf(step.target));
  }
  lines.emplace_back(JournalEnd);
  {
    std::string journalTemporary;
    TemporaryStage stage{};
    int failure = 0;
    journalHeld = WriteLockedTemporary(journal, JoinLinesCrLf(lines), journalTemporary, stage, failure);
    if (journalHeld < 0) return fail(journal, Reason(failure));
    const bool placed = PlaceWithoutReplacing(journalTemporary, journal);
    failure = errno;
    if (!placed) {
      ::unlink(journalTemporary.c_str());
      return fail(journal, failure == EEXIST ? Say(texts.busy, {journal}) : Reason(failure));
    }
    // On disk, folder entry included, before any file is renamed: a power cut must not keep a
    // rename and lose the journal that completes the set.
    std::string why;
    if (!FlushPath(folder, O_DIRECTORY, &why)) {
      ::unlink(journal.c_str());
      return fail(journal, why);
    }
  }
  Stage(1);
  // 4. Into place.
  std::size_t renamed = 0;
  std::string why;
  struct stat journalInfo {};
  ::fstat(journalHeld, &journalInfo);
  if (!CarryOut(journal, steps, texts, renamed, why, journalInfo.st_ino)) {
    // Nothing renamed yet: the old set stands whole, and the journal goes with the temporary files.
    if (renamed == 0) ::unlink(journal.c_str());
    return fail(renamed == 0 ? steps.front().target : journal, why, renamed == 0);
  }
  release(false);
  return true;
}

FileSetSettling SettleFileSet(const std::string& journal, const FileSetRules& rules, const FileSetTexts& texts,
                              std::string* error) {
  std::string bytes;
  std::string why;
  int held = -1;
  const FileSetSettling read = ReadJournal(journal, rules, texts, bytes, why, held);
  if (read != FileSetSettling::Completed) {
    if (error != nullptr) *error = why;
    return read;
  }
  struct Release {
    int fd;
    ~Release() { ::close(fd); }
  } release{held};
  std::vector<Step> steps;
  Judged judged = ReadSteps(journal, bytes, rules, texts, steps);
  if (judged.verdict == Verdict::Ours) judged = CheckFiles(steps, texts);
  if (judged.verdict != Verdict::Ours) {
    if (error != nullptr) *error = judged.reason;
    return judged.verdict == Verdict::NotOurs ? FileSetSettling::NotOurs : FileSetSettling::Failed;
  }
  std::size_t renamed = 0;
  if (!CarryOut(journal, steps, texts, renamed, why)) {
    if (error != nullptr) *error = why;
    return FileSetSettling::Failed;
  }
  return FileSetSettling::Completed;
}

bool ReplaceFileSet(const std::string& journal, const std::vector<FileSetMember>& files, std::string* failedPath,
                    std::string* error) {
  std::vector<std::string> paths;
  for (const FileSetMember& member : files) paths.push_back(member.path);
  return ReplaceFileSet(journal, ModelFileSetRules(paths), ModelFileSetTexts(), files, {}, failedPath, error);
}

FileSetSettling SettleFileSet(const std::string& journal, const std::vector<std::string>& targets,
                              std::string* error) {
  const FileSetSettling settling = SettleFileSet(journal, ModelFileSetRules(targets), ModelFileSetTexts(), error);
  if (settling != FileSetSettling::Nothing && settling != FileSetSettling::Completed) return settling;
  for (const std::string& target : targets) RemoveStaleTemporaries(target, ".");
  RemoveStaleTemporaries(journal, ".");
  return settling;
}

}  // namespace quorvat
