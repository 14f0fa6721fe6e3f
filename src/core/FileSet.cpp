// Files replaced on disk as one set, through a journal.
#include "core/FileSet.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <string_view>
#include <thread>

#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/TextFile.h"

namespace quorvat {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ModelSetHead = "QUORVAT FILE SET 2";
constexpr std::string_view EarlierModelSetHead = "QUORVAT FILE SET 1";  // files recorded with their device
constexpr std::string_view JournalEnd = "END";
constexpr std::size_t TemporaryTagLength = 6;  // what CreateLockedTemporary puts for "XXXXXX"
constexpr std::size_t InodeDigits = 20;        // the most digits of a 64-bit inode number
// The most bytes of what a journal records of one file: what its temporary file is and what the
// file was (each at most four numbers), the separators.
constexpr std::size_t RecordBytes = 8 * (InodeDigits + 1) + 8;
constexpr long long NanosecondsPerSecond = 1'000'000'000;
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
  for (const std::string& name : rules.names) bytes += 2 * name.size() + TemporaryTagLength + RecordBytes + 8;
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

// What a file of the set was when its journal was written: what stays with the file when its disk
// is mounted again under another device number.
struct FileState {
  bool present = false;
  unsigned long long inode = 0;
  unsigned long long size = 0;
  long long modified = 0;  // nanoseconds
  bool changeRecorded = false;  // `changed` recorded: of a file to be replaced, never of a temporary
  long long changed = 0;        // the inode's change time, nanoseconds
};

long long Nanoseconds(const timespec& time) { return time.tv_sec * NanosecondsPerSecond + time.tv_nsec; }

FileState StateOf(const struct stat& info) {
  return {true, static_cast<unsigned long long>(info.st_ino), static_cast<unsigned long long>(info.st_size),
          Nanoseconds(info.st_mtim), true, Nanoseconds(info.st_ctim)};
}

// Whether the file `info` (or none, `info` null) is the one `recorded`, on the device `device` of
// the journal's folder as it stands; its change time where the journal records that.
bool Matches(const FileState& recorded, const struct stat* info, unsigned long long device) {
  if (info == nullptr || !recorded.present) return info == nullptr && !recorded.present;
  return static_cast<unsigned long long>(info->st_dev) == device && recorded.inode == info->st_ino &&
         recorded.size == static_cast<unsigned long long>(info->st_size) &&
         recorded.modified == Nanoseconds(info->st_mtim) &&
         (!recorded.changeRecorded || recorded.changed == Nanoseconds(info->st_ctim));
}

// What a journal records of a file: of a temporary file (`withChange` false) its inode, size and
// modification time, of a file to be replaced its change time too.
std::string StateText(const FileState& state, bool withChange) {
  if (!state.present) return "-";
  return std::to_string(state.inode) + ":" + std::to_string(state.size) + ":" + std::to_string(state.modified) +
         (withChange ? ":" + std::to_string(state.changed) : "");
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A whole field of decimal digits (a sign only where `T` takes one).
template <typename T>
bool ParseNumber(std::string_view digits, T& value) {
  const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return !digits.empty() && fault == std::errc() && end == digits.data() + digits.size();
}

// A file's state as a journal gives it: of this version's form (`withChange` as StateText writes it),
// or of an earlier one ("<device>:<inode>:<size>:<modified>", the device read and left aside: it
// is the mount's, not the file's).
bool ParseState(std::string_view text, bool earlier, bool withChange, FileState& state) {
  state = {};
  if (text == "-") return true;
  const std::vector<std::string_view> parts = SplitAt(text, ':');
  state.present = true;
  std::size_t k = 0;
  unsigned long long device = 0;
  if (earlier && (parts.size() != 4 || !ParseNumber(parts[k++], device))) return false;
  if (!earlier && parts.size() != (withChange ? 4u : 3u)) return false;
  if (!ParseNumber(parts[k++], state.inode) || !ParseNumber(parts[k++], state.size) ||
      !ParseNumber(parts[k++], state.modified))
    return false;
  state.changeRecorded = !earlier && withChange;
  return !state.changeRecorded || ParseNumber(parts[k], state.changed);
}

struct Step {
  bool rename = true;     // "R": the temporary file renamed over the file; "D": the file removed
  std::string temporary;  // whole paths
  std::string target;
  unsigned long long inode = 0;  // of the temporary file, 0 when the journal does not give it
  bool identified = false;       // the journal gives what the temporary file is (`written`)
  FileState written;             // the temporary file as its writer left it
  bool recorded = false;          // the journal gives what the file was (`before`)
  FileState before;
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
  if (lines.empty()) return bad(0);
  const bool earlier =
      std::find(rules.earlierHeads.begin(), rules.earlierHeads.end(), lines.front()) != rules.earlierHeads.end();
  if (lines.front() != rules.head && !earlier) return bad(0);
  if (lines.size() < 2 || lines.back() != JournalEnd) return bad(lines.size() - 1);
  const std::string folder = FolderOf(journal);
  std::vector<std::string> named;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::vector<std::string_view> fields = SplitAt(lines[i], '\t');
    Step step;
    // Earlier versions wrote "R" with 3 or 4 fields and "D" with 2: they record nothing of the files.
    const bool renames = fields[0] == "R" && (earlier ? fields.size() >= 3 && fields.size() <= 5 : fields.size() == 5);
    const bool removes =
        rules.removals && fields[0] == "D" && (earlier ? fields.size() == 2 || fields.size() == 3 : fields.size() == 3);
    if (!renames && !removes) return bad(i);
    const std::string_view target = renames ? fields[2] : fields[1];
    const bool shared = std::find(rules.shared.begin(), rules.shared.end(), target) != rules.shared.end();
    // Another model's file is never removed, and is replaced only by a journal that knows the
    // temporary file it wrote for it.
    if (std::find(rules.names.begin(), rules.names.end(), target) == rules.names.end() ||
        (shared && (removes || fields.size() != 5))) {
      return {Verdict::NotOurs, Say(texts.notMember, {std::to_string(i + 1), journal, Shown(target)})};
    }
    if (std::find(named.begin(), named.end(), target) != named.end()) return bad(i);
    named.emplace_back(target);
    step.rename = renames;
    step.target = folder + "/" + std::string(target);
    if (renames) {
      if (!IsTemporaryOf(fields[1], target)) return bad(i);
      step.temporary = folder + "/" + std::string(fields[1]);
      if (fields.size() == 4 && !ParseNumber(fields[3], step.inode)) return bad(i);
      if (fields.size() == 5) {
        step.identified = ParseState(fields[3], earlier, false, step.written) && step.written.present;
        if (!step.identified) return bad(i);
        step.inode = step.written.inode;
      }
    }
    if (fields.size() == (renames ? 5u : 3u)) {
      step.recorded = ParseState(fields.back(), earlier, true, step.before);
      if (!step.recorded) return bad(i);
    }
    steps.push_back(std::move(step));
  }
  if (steps.empty()) return {Verdict::NotOurs, Say(texts.noStep, {journal})};
  return {};
}

// The temporary files of the steps that are still there, by name: what a journal not carried out
// leaves for the engineer.
std::string TemporariesThere(const std::vector<Step>& steps) {
  std::string names;
  for (const Step& step : steps) {
    struct stat info {};
    if (!step.rename || step.temporary.empty() || ::lstat(step.temporary.c_str(), &info) != 0) continue;
    names += (names.empty() ? "" : ", ") + Shown(NameOf(step.temporary));
  }
  return names.empty() ? "-" : names;
}

// Whether the file `info` is the temporary file the step recorded: its inode, size and time on the
// folder's device `device` (an inode number is given again to a later file once one is removed);
// its inode alone in a journal of an earlier version that gives that, nothing in one that gives
// none.
bool IsRecordedTemporary(const Step& step, const struct stat& info, unsigned long long device) {
  if (step.identified) return Matches(step.written, &info, device);
  return step.inode == 0 || info.st_ino == step.inode;
}

// Why a temporary file that is gone was not put in place by the journal's writer: its file is not
// the one it was to become. Where the file is that temporary file (its inode), it was put in
// place and then changed; where it is neither that nor the file recorded, it is another file (one
// replaced, or a copy of the folder: a copy is a new file); otherwise another program removed
// the temporary file.
std::string WhyGone(const std::string& journal, const Step& step, const struct stat* now, unsigned long long device,
                    const std::vector<Step>& steps, const FileSetTexts& texts) {
  if (step.identified && now != nullptr && !(step.recorded && Matches(step.before, now, device))) {
    if (static_cast<unsigned long long>(now->st_dev) == device && now->st_ino == step.written.inode)
      return Say(texts.placedChanged, {step.target, Shown(NameOf(step.temporary)), journal, TemporariesThere(steps)});
    return Say(texts.notRecognised, {step.target, journal, Shown(NameOf(step.temporary))});
  }
  return Say(texts.temporaryGone, {step.temporary, step.target});
}

// Before anything is touched: every temporary file still there is the very file the journal
// recorded (a regular file of one name, of the inode, size and time recorded, on the device of
// the journal's folder; a link is never followed), and every file of the set is a regular file or
// missing, and as it was when the journal was written. A temporary file that is gone was renamed
// before only when its file is now that file. A journal of an earlier version, which records
// nothing of the files, holds only where no file it would replace or remove is newer than the
// journal itself.
Judged CheckFiles(const std::string& journal, const struct stat& journalInfo, std::vector<Step>& steps,
                  const FileSetTexts& texts) {
  const auto device = static_cast<unsigned long long>(journalInfo.st_dev);
  for (Step& step : steps) {
    if (const std::string fault = NotAFile(step.target, texts); !fault.empty()) return {Verdict::Failed, fault};
    struct stat now {};
    const bool present = ::lstat(step.target.c_str(), &now) == 0;
    if (!present && errno != ENOENT) return {Verdict::Failed, step.target + ": " + Reason(errno)};
    if (step.rename) {
      bool missing = false;
      if (const std::string fault = NotAFile(step.temporary, texts, &missing); !fault.empty())
        return {Verdict::NotOurs, fault};
      if (missing) {
        if (!present || !IsRecordedTemporary(step, now, device))
          return {Verdict::Failed, WhyGone(journal, step, present ? &now : nullptr, device, steps, texts)};
        step.temporary.clear();  // renamed before
        continue;
      }
      struct stat temporary {};
      if (::lstat(step.temporary.c_str(), &temporary) != 0)
        return {Verdict::Failed, step.temporary + ": " + Reason(errno)};
      // Another name of the same file (a hard link to a file outside) is no temporary file of ours.
      if (temporary.st_nlink != 1)
        return {Verdict::NotOurs, Say(texts.linked, {step.temporary, std::to_string(temporary.st_nlink)})};
      if (!IsRecordedTemporary(step, temporary, device))
        return {Verdict::NotOurs, Say(texts.notRecorded, {step.temporary, journal})};
    }
    if (!step.rename && !present) continue;  // removed before
    const bool changed = step.recorded ? !Matches(step.before, present ? &now : nullptr, device)
                                       : present && Nanoseconds(now.st_mtim) > Nanoseconds(journalInfo.st_mtim);
    if (changed) return {Verdict::Failed, Say(texts.changed, {step.target, journal, TemporariesThere(steps)})};
  }
  return {};
}

// Puts the steps in place: each temporary file renamed over its file, each file to go removed,
// the folder flushed, the journal removed. A writer finds every temporary file there (`renamed`
// counts those it renamed); settling has cleared the ones renamed before. Each temporary file is
// looked at again just before its rename (still the file recorded, of one name) and its file just
// after (that file, of one name): another program may have put another file under either name
// since the steps were checked. Where one differs the steps stop there, the journal stays, and
// so do the temporary files not yet renamed.
bool CarryOut(const std::string& journal, const std::vector<Step>& steps, const FileSetTexts& texts,
              unsigned long long device, std::size_t& renamed, std::string& error,
              unsigned long long journalInode = 0) {
  renamed = 0;
  std::vector<std::string> placed;
  const auto differs = [&](const std::string& file, std::size_t from) {
    error = Say(texts.changedMidway,
                {file, journal, TemporariesThere(std::vector<Step>(steps.begin() + static_cast<std::ptrdiff_t>(from),
                                                                   steps.end()))});
    return false;
  };
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Step& step = steps[k];
    placed.push_back(step.target);
    if (!step.rename) {
      struct stat now {};
      const bool present = ::lstat(step.target.c_str(), &now) == 0;
      if (present && step.recorded && !Matches(step.before, &now, device)) return differs(step.target, k);
      if (::unlink(step.target.c_str()) != 0 && errno != ENOENT) {
        error = step.target + ": " + Reason(errno);
        return false;
      }
      continue;
    }
    if (step.temporary.empty()) continue;
    struct stat seen {};
    if (::lstat(step.temporary.c_str(), &seen) != 0) {
      error = errno == ENOENT ? Say(texts.temporaryGone, {step.temporary, step.target})
                              : step.temporary + ": " + Reason(errno);
      return false;
    }
    if (!S_ISREG(seen.st_mode) || seen.st_nlink != 1 || !IsRecordedTemporary(step, seen, device))
      return differs(step.temporary, k);
    if (::rename(step.temporary.c_str(), step.target.c_str()) != 0) {
      error = errno == ENOENT ? Say(texts.temporaryGone, {step.temporary, step.target})
                              : step.target + ": " + Reason(errno);
      return false;
    }
    ++renamed;
    UnmarkOwnTemporary(step.target);
    struct stat now {};
    if (::lstat(step.target.c_str(), &now) != 0 || now.st_ino != seen.st_ino || now.st_dev != seen.st_dev ||
        now.st_nlink != 1)
      return differs(step.target, k + 1);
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

// Renames `from` to `to` only where nothing is named `to` (EEXIST otherwise), in one call that no
// other program's can come between: of two writers, one puts its journal in place and the other
// finds it there. Where the file system has no such rename, a second name made by `link` (which
// never replaces a file either) and the first removed.
bool PlaceWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

enum class Locking { Held, Busy, Reading, NotHeld };

// Takes the lock of the folder open as `fd`, shared (a reader) or not (a writer), waiting for
// another holder a few seconds at most. NotHeld where the folder cannot be locked (a network
// share without its lock service) or opened: the holder goes on without the lock. A writer that
// waited in vain is told who held the folder: readers only (Reading: the folder could be held
// shared) or another writer (Busy).
Locking LockFolder(int fd, bool shared) {
  const auto deadline = std::chrono::steady_clock::now() + WriterWait;
  if (fd < 0) return Locking::NotHeld;
  while (::flock(fd, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Locking::NotHeld;
    if (std::chrono::steady_clock::now() > deadline) {
      if (shared || ::flock(fd, LOCK_SH | LOCK_NB) != 0) return Locking::Busy;
      ::flock(fd, LOCK_UN);
      return Locking::Reading;
    }
    std::this_thread::sleep_for(WriterPoll);
  }
  return Locking::Held;
}

int OpenFolder(const std::string& folder) { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

// The folder's lock, which a writer of one of its sets holds from its first look at the set to
// its journal's removal: a second writer waits for it, and so does a reader (FileSetReading).
// Where the file system has no locks the writer goes on without one; the journal's placement
// still keeps two writers apart.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder) : fd_(OpenFolder(folder)) {}
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Locking Take() { return LockFolder(fd_, false); }

 private:
  int fd_;
};

// Whether the folder's lack of locks is yet to be said: once in the program for each folder.
bool FirstWithoutLocks(const std::string& folder) {
  static std::mutex guard;
  static std::vector<std::string> told;
  const std::lock_guard<std::mutex> hold(guard);
  if (std::find(told.begin(), told.end(), folder) != told.end()) return false;
  told.push_back(folder);
  return true;
}

// Whether a name can stand in a journal's line: no line break, no tab, no other control character.
bool JournalCanHold(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
  });
}

// The journal, read whole once no writer holds it; Nothing when it is not there (or went while
// its writer finished).
FileSetSettling ReadJournal(const std::string& journal, const FileSetRules& rules, const FileSetTexts& texts,
                            std::string& bytes, std::string& error, int& held, bool& unlocked) {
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
    // A writer at work holds its journal until the set is in place and the journal gone. Where
    // the file system gives no locks, nothing tells a live writer's journal from a killed one's.
    const bool locked = same && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool free = same && (locked || errno != EWOULDBLOCK);
    unlocked = same && free && !locked;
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
  FileSetRules rules{std::string(ModelSetHead), {}, false, {}, {std::string(EarlierModelSetHead)}};
  for (const std::string& path : paths) rules.names.push_back(NameOf(path));
  return rules;
}

FileSetTexts ModelFileSetTexts() {
  return {GetText(TextId::FileSetNotRegular),    GetText(TextId::FileSetSymbolicLink),  GetText(TextId::FileSetTooLong),
          GetText(TextId::FileSetBadLine),       GetText(TextId::FileSetNotMember),     GetText(TextId::FileSetNoStep),
          GetText(TextId::FileSetTemporaryGone), GetText(TextId::FileSetBusy),          GetText(TextId::FileSetLinked),
          GetText(TextId::FileSetNotRecorded),   GetText(TextId::FileSetChanged),       GetText(TextId::FileSetPlacedChanged),
          GetText(TextId::FileSetNotRecognised), GetText(TextId::FileSetChangedMidway), GetText(TextId::FileSetFolderBusy),
          GetText(TextId::FileSetNoLocks),       GetText(TextId::FileSetBadName),       GetText(TextId::FileSetFolderRead)};
}

void SetFileSetStageHookForTesting(FileSetStageHook hook) { stageHook = hook; }

std::string NotARegularFile(const std::string& path, const FileSetTexts& texts) { return NotAFile(path, texts); }

bool ReplaceFileSet(const std::string& journal, const FileSetRules& rules, const FileSetTexts& texts,
                    const std::vector<FileSetMember>& files, const std::vector<std::string>& removed,
                    std::string* failedPath, std::string* error, std::string* notice) {
  if (notice != nullptr) notice->clear();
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
  // 1. One writer of the folder's sets at a time, from here to the journal's removal.
  const std::string folder = FolderOf(journal);
  // A name a journal's line cannot hold would make a journal no settling can read back.
  if (!JournalCanHold(NameOf(journal))) return fail(journal, Say(texts.badName, {Shown(NameOf(journal))}), false);
  for (const FileSetMember& member : files) {
    if (!JournalCanHold(NameOf(member.path)))
      return fail(member.path, Say(texts.badName, {Shown(NameOf(member.path))}), false);
  }
  FolderLock lock(folder);
  const Locking locking = lock.Take();
  // The writer that holds the folder may be at any set of it, its journal not yet placed: the
  // folder is what is busy.
  if (locking == Locking::Busy) return fail(journal, Say(texts.folderBusy, {folder}), false);
  if (locking == Locking::Reading) return fail(journal, Say(texts.folderRead, {folder}), false);
  if (locking == Locking::NotHeld && FirstWithoutLocks(folder) && notice != nullptr)
    *notice = Say(texts.noLocks, {folder});
  // Only a file (or nothing) of the set, beside the journal, can be replaced: anything else is
  // found now, while the old set still stands. A link is not written through; another model's
  // file is never removed.
  std::vector<Step> steps;
  const auto addStep = [&steps](bool rename, const std::string& target) {
    steps.emplace_back();
    steps.back().rename = rename;
    steps.back().target = target;
  };
  for (const FileSetMember& member : files) addStep(true, member.path);
  for (const std::string& path : removed) addStep(false, path);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const std::string name = NameOf(steps[k].target);
    const bool shared = std::find(rules.shared.begin(), rules.shared.end(), name) != rules.shared.end();
    if (FolderOf(steps[k].target) != folder || std::find(rules.names.begin(), rules.names.end(), name) == rules.names.end() ||
        (shared && !steps[k].rename))
      return fail(steps[k].target, Say(texts.notMember, {std::to_string(k + 2), journal, name}));
    if (const std::string fault = NotAFile(steps[k].target, texts); !fault.empty()) return fail(steps[k].target, fault);
  }
  // 2. Every file into its temporary file; the set on disk is not touched yet.
  for (std::size_t k = 0; k < files.size(); ++k) {
    TemporaryStage stage{};
    int failure = 0;
    assert(files[k].written == nullptr || files[k].written->Target() == files[k].path);
    held[k] = files[k].written != nullptr
                  ? files[k].written->Finish(temporaries[k], stage, failure)
                  : WriteLockedTemporary(files[k].path, files[k].bytes, temporaries[k], stage, failure);
    if (held[k] < 0) return fail(files[k].path, Reason(failure));
    struct stat info {};
    ::fstat(held[k], &info);
    steps[k].temporary = temporaries[k];
    steps[k].inode = info.st_ino;
    steps[k].written = StateOf(info);
    steps[k].written.changeRecorded = false;  // the rename changes it
    steps[k].identified = true;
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
  // It records what each temporary file is and what each file of the set is now, so that a
  // settling carries out only these files over these files.
  std::vector<std::string> lines = {rules.head};
  for (const Step& step : steps) {
    struct stat info {};
    const bool present = ::lstat(step.target.c_str(), &info) == 0;
    if (!present && errno != ENOENT) return fail(step.target, Reason(errno));
    const std::string before = StateText(present ? StateOf(info) : FileState{}, true);
    lines.push_back(step.rename ? "R\t" + NameOf(step.temporary) + "\t" + NameOf(step.target) + "\t" +
                                      StateText(step.written, false) + "\t" + before
                                : "D\t" + NameOf(step.target) + "\t" + before);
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
  if (!CarryOut(journal, steps, texts, journalInfo.st_dev, renamed, why, journalInfo.st_ino)) {
    // Nothing renamed yet: the old set stands whole, and the journal goes with the temporary files.
    if (renamed == 0) ::unlink(journal.c_str());
    return fail(renamed == 0 ? steps.front().target : journal, why, renamed == 0);
  }
  release(false);
  return true;
}

FileSetSettling SettleFileSet(const std::string& journal, const FileSetRules& rules, const FileSetTexts& texts,
                              std::string* error, std::vector<std::string>* placed, bool* unlocked) {
  if (placed != nullptr) placed->clear();
  std::string bytes;
  std::string why;
  int held = -1;
  bool withoutLock = false;
  const FileSetSettling read = ReadJournal(journal, rules, texts, bytes, why, held, withoutLock);
  if (unlocked != nullptr) *unlocked = withoutLock;
  if (read != FileSetSettling::Completed) {
    if (error != nullptr) *error = why;
    return read;
  }
  struct Release {
    int fd;
    ~Release() { ::close(fd); }
  } release{held};
  struct stat journalInfo {};
  ::fstat(held, &journalInfo);
  std::vector<Step> steps;
  Judged judged = ReadSteps(journal, bytes, rules, texts, steps);
  if (judged.verdict == Verdict::Ours) judged = CheckFiles(journal, journalInfo, steps, texts);
  if (judged.verdict != Verdict::Ours) {
    if (error != nullptr) *error = judged.reason;
    return judged.verdict == Verdict::NotOurs ? FileSetSettling::NotOurs : FileSetSettling::Failed;
  }
  std::size_t renamed = 0;
  if (!CarryOut(journal, steps, texts, journalInfo.st_dev, renamed, why)) {
    if (error != nullptr) *error = why;
    return FileSetSettling::Failed;
  }
  if (placed != nullptr) {
    for (const Step& step : steps)
      if (!step.rename || !step.temporary.empty()) placed->push_back(step.target);
  }
  return FileSetSettling::Completed;
}

FileSetReading::FileSetReading(const std::string& journal) : fd_(OpenFolder(FolderOf(journal))) {
  const Locking locking = LockFolder(fd_, true);
  state_ = locking == Locking::Held ? State::Held : locking == Locking::Busy ? State::Busy : State::NotHeld;
}

FileSetReading::~FileSetReading() {
  if (fd_ >= 0) ::close(fd_);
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
  for (const std::string& target : targets) RemoveOwnStaleTemporaries(target);
  RemoveOwnStaleTemporaries(journal);
  return settling;
}

}  // namespace quorvat
