// Text-file input and the safe write that every writer of the system goes through.
#include "core/TextFile.h"

#include "core/StaleFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <random>

namespace quorvat {

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    const bool hasEnd = end != std::string_view::npos;
    if (!hasEnd) end = bytes.size();
    size_t lineEnd = end;
    if (hasEnd && lineEnd > start && bytes[lineEnd - 1] == '\r') --lineEnd;
    lines.emplace_back(bytes.substr(start, lineEnd - start));
    start = hasEnd ? end + 1 : end;
  }
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  size_t total = 0;
  for (const auto& line : lines) total += line.size() + 2;
  std::string out;
  out.reserve(total);
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error) {
  bytes.clear();
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    if (error != nullptr) *error = path + ": " + std::strerror(errno);
    return false;
  }
  // Room for the whole file at once: a report of tens of megabytes is not copied as it grows.
  struct stat status {};
  if (::fstat(::fileno(file), &status) == 0 && status.st_size > 0) bytes.reserve(static_cast<size_t>(status.st_size));
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    if (error != nullptr) *error = path + ": read error";
    return false;
  }
  return true;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes, error)) {
    lines.clear();
    return false;
  }
  lines = SplitLines(bytes);
  return true;
}

namespace {

// The buffer of a stream: large enough that writes are few, small beside any result file.
constexpr std::size_t StreamBufferBytes = 1 << 20;

}  // namespace

void GiveTargetPermissions(int fd, const std::string& target) {
  // Keep the permissions of an existing target; new files get the usual 0666 less the umask
  // (mkstemp makes its file private to the owner).
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    ::fchmod(fd, info.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
}

namespace {

// The folder that holds `path` ("." for a bare file name).
std::string FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path().string() : ".";
}

}  // namespace

namespace {

constexpr std::size_t kTemporarySuffixLength = 6;  // what mkstemp puts for "XXXXXX"

bool IsTemporarySuffix(std::string_view suffix) {
  return suffix.size() == kTemporarySuffixLength &&
         std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

namespace {

bool anonymousTemporaries = true;

// The mark of the program's own temporary files (an extended attribute of the file).
constexpr char OwnTemporaryMark[] = "user.quorvat.temporary";

// Marks the temporary file open as `fd` as the program's own; where the file system keeps no
// such attributes it stays unmarked (and is never taken by RemoveOwnStaleTemporaries).
void MarkOwnTemporary(int fd) { ::fsetxattr(fd, OwnTemporaryMark, "1", 1, 0); }

bool IsOwnTemporary(int fd) {
  char mark = 0;
  return ::fgetxattr(fd, OwnTemporaryMark, &mark, 1) == 1 && mark == '1';
}

// Six letters or digits, drawn at random, in place of the pattern's "XXXXXX".
void FillTemporaryTag(std::string& name) {
  static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[kTemporarySuffixLength];
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    static std::minstd_rand fallback(static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(std::time(nullptr)));
    for (unsigned char& byte : random) byte = static_cast<unsigned char>(fallback());
  }
  for (std::size_t k = 0; k < kTemporarySuffixLength; ++k)
    name[name.size() - kTemporarySuffixLength + k] = Letters[random[k] % (sizeof Letters - 1)];
}

// Gives the locked file `fd` the first free name of `pattern` by `link` (which never replaces a
// file); false with errno set when it cannot.
template <typename Link>
bool NameLockedFile(std::string& pattern, Link link) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    FillTemporaryTag(pattern);
    if (link(pattern) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// Locks a new temporary file: true when locked, or where the file system gives no locks (a network
// share without its lock service), where the writer goes on without (its removers cannot lock it
// either, so they leave it).
bool LockTemporary(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno == ENOLCK; }

// A file with no name yet (O_TMPFILE) in `folder`, locked, then named from `pattern`; -1 with errno
// set, `unsupported` when the file system (or the kernel) has no such files.
int CreateAnonymousLocked(const std::string& folder, std::string& pattern, bool& unsupported) {
  unsupported = false;
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
    return -1;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  MarkOwnTemporary(fd);
  if (LockTemporary(fd) &&
      NameLockedFile(pattern, [&self](const std::string& name) {
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
      })) {
    return fd;
  }
  const int saved = errno;
  ::close(fd);
  // Without /proc the file cannot be named: the other way works everywhere.
  unsupported = saved == ENOENT || saved == EPERM || saved == EXDEV;
  errno = saved;
  return -1;
}

// The same where files without a name are not had: made under a name the removers of left-over
// temporary files see only unlocked ("<pattern>~"), locked, linked to its name, the first name
// removed. A remover that takes it before the lock leaves a file with no name: the link then
// fails, and the writer makes another.
int CreateNamedLocked(std::string& pattern) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::string first = pattern + "~";
    const int fd = ::mkostemps(first.data(), 1, O_CLOEXEC);
    if (fd < 0) return -1;
    MarkOwnTemporary(fd);
    const bool named = LockTemporary(fd) &&
                       NameLockedFile(pattern, [&first](const std::string& name) {
                         return ::link(first.c_str(), name.c_str());
                       });
    const int saved = errno;
    ::unlink(first.c_str());
    if (named) return fd;
    ::close(fd);
    errno = saved;
    if (saved != ENOENT) return -1;
  }
  return -1;
}

}  // namespace

void UseAnonymousTemporariesForTesting(bool use) { anonymousTemporaries = use; }

int CreateLockedTemporary(std::string& pattern) {
  // The file is locked before its name can be seen: a remover of left-over temporary files (Open's
  // settling of a set, another writer of the same target) never takes it for one a killed writer
  // left.
  if (!pattern.ends_with("XXXXXX")) {
    errno = EINVAL;
    return -1;
  }
  const std::string folder = FolderOf(std::filesystem::path(pattern));
  bool unsupported = !anonymousTemporaries;
  if (anonymousTemporaries) {
    const int fd = CreateAnonymousLocked(folder, pattern, unsupported);
    if (fd >= 0 || !unsupported) return fd;
  }
  return CreateNamedLocked(pattern);
}

LockedTemporaryStream::LockedTemporaryStream(std::string target) : target_(std::move(target)) {
  temporary_ = FolderOf(target_) + "/." + std::filesystem::path(target_).filename().string() + ".XXXXXX";
  fd_ = CreateLockedTemporary(temporary_);
  if (fd_ < 0) {
    failure_ = errno != 0 ? errno : EIO;
    temporary_.clear();
    return;
  }
  stage_ = TemporaryStage::Write;
}

LockedTemporaryStream::~LockedTemporaryStream() { Discard(); }

void LockedTemporaryStream::Discard() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  temporary_.clear();
}

void LockedTemporaryStream::Write(std::string_view bytes) {
  std::size_t done = 0;
  while (failure_ == 0 && done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) failure_ = n < 0 ? errno : ENOSPC;
    else done += static_cast<std::size_t>(n);
  }
}

int LockedTemporaryStream::Finish(std::string& temporary, TemporaryStage& stage, int& failure) {
  if (failure_ == 0) {
    GiveTargetPermissions(fd_, target_);
    stage_ = TemporaryStage::Flush;
    if (::fsync(fd_) != 0) failure_ = errno;
  }
  stage = stage_;
  failure = failure_;
  if (failure_ != 0) {
    Discard();
    temporary.clear();
    return -1;
  }
  temporary = std::move(temporary_);
  temporary_.clear();
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

int WriteLockedTemporary(const std::string& target, std::string_view bytes, std::string& temporary,
                         TemporaryStage& stage, int& failure) {
  LockedTemporaryStream stream(target);
  stream.Write(bytes);
  return stream.Finish(temporary, stage, failure);
}

namespace {

// The temporary files of `target` nobody holds and marked as the program's own: `prefix` + its name
// + "." + six letters or digits (with the "~" of a first name).
int RemoveTemporariesOf(const std::string& target, std::string_view prefix, std::uintmax_t* bytes) {
  const std::filesystem::path path(target);
  const std::string head = std::string(prefix) + path.filename().string() + ".";
  return RemoveStaleFiles(
      FolderOf(path),
      [&head](std::string_view name) {
        if (!name.starts_with(head)) return false;
        std::string_view tag = name.substr(head.size());
        if (tag.ends_with('~')) tag.remove_suffix(1);  // the first name of a file made without O_TMPFILE
        return IsTemporarySuffix(tag);
      },
      bytes);
}

}  // namespace

int RemoveStaleTemporaries(const std::string& target, std::string_view prefix, std::uintmax_t* bytes) {
  return RemoveTemporariesOf(target, prefix, bytes);
}

void UnmarkOwnTemporary(const std::string& path) { ::lremovexattr(path.c_str(), OwnTemporaryMark); }

int RemoveOwnStaleTemporaries(const std::string& target) { return RemoveTemporariesOf(target, ".", nullptr); }

int RemoveStaleFiles(const std::string& folder, const std::function<bool(std::string_view)>& isTemporary,
                     std::uintmax_t* bytes) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return 0;
  int removed = 0;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (!isTemporary(name)) continue;
    std::error_code kind;
    if (!entry.is_regular_file(kind)) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    // A live writer holds its temporary locked; one nobody holds was left by a killed writer. Only
    // a regular file carrying the program's mark is ours (the name was looked at before it was
    // opened): an engineer's ".m.dxf.backup" has the pattern's name but not the mark.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && IsOwnTemporary(fd) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(entry.path().c_str()) == 0) {
      ++removed;
      if (bytes != nullptr) *bytes += static_cast<std::uintmax_t>(info.st_size);
    }
    ::close(fd);
  }
  return removed;
}

SafeFileStream::SafeFileStream(std::string path, FileSync sync) : path_(std::move(path)), sync_(sync) {
  std::filesystem::path target(path_);
  RemoveStaleTemporaries(path_, ".");
  temp_ = FolderOf(target) + "/." + target.filename().string() + ".XXXXXX";
  errno = 0;
  fd_ = CreateLockedTemporary(temp_);
  if (fd_ < 0) {
    temp_.clear();
    Fail("cannot create a temporary file");
  }
}

SafeFileStream::~SafeFileStream() { Discard(); }

bool SafeFileStream::Fail(const std::string& what) {
  if (failed_) return false;
  const int saved = errno;
  failed_ = true;
  error_ = path_ + ": " + what + (saved != 0 ? std::string(": ") + std::strerror(saved) : "");
  Discard();
  return false;
}

void SafeFileStream::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  buffer_.clear();
}

bool SafeFileStream::WriteThrough(std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    errno = 0;
    const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail("write failed");
    }
    written += static_cast<std::size_t>(n);
  }
  written_ += written;
  StartSync();
  return true;
}

bool SafeFileStream::FlushBuffer() {
  if (!WriteThrough(buffer_)) return false;
  buffer_.clear();
  return true;
}

void SafeFileStream::StartSync() {
  // The disk works on what is written while the writer goes on; only the start is asked for, so
  // that the writer does not wait (FileSync::Later).
  if (sync_ == FileSync::Later && fd_ >= 0 && written_ > synced_) {
    ::sync_file_range(fd_, static_cast<off_t>(synced_), static_cast<off_t>(written_ - synced_), SYNC_FILE_RANGE_WRITE);
    synced_ = written_;
  }
}

void SafeFileStream::Write(std::string_view bytes) {
  if (failed_) return;
  if (buffer_.size() + bytes.size() > StreamBufferBytes && !FlushBuffer()) return;
  if (bytes.size() > StreamBufferBytes) {
    WriteThrough(bytes);  // larger than the buffer: straight through, without a copy
    return;
  }
  // The buffer grows with what is written, to its full size only for a large file: a short file's
  // write takes the little memory it needs (fresh memory costs more than the write).
  if (const std::size_t needed = buffer_.size() + bytes.size(); needed > buffer_.capacity()) {
    buffer_.reserve(std::min(StreamBufferBytes, std::max(needed, 2 * buffer_.capacity())));
  }
  buffer_.append(bytes);
}

void SafeFileStream::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

bool SafeFileStream::Commit(std::string* error) {
  const auto report = [&] {
    if (error != nullptr) *error = error_;
    return false;
  };
  if (failed_ || fd_ < 0) return report();
  errno = 0;
  if (!FlushBuffer()) return report();
  if (sync_ == FileSync::BeforeRename && ::fsync(fd_) != 0) {
    Fail("flush failed");
    return report();
  }
  GiveTargetPermissions(fd_, path_);
  // The temporary stays locked until it is in place: closed and unheld before its rename, another
  // program's clean-up (an Open of the same model, a writer of the same target) would take it for
  // one a killed writer left and remove it from under the rename. A second descriptor of the same
  // open file keeps the lock while the first is closed and its close checked.
  const int fd = fd_;
  fd_ = -1;
  const int held = ::dup(fd);
  if (held < 0) {
    ::close(fd);
    Fail("cannot hold the temporary file");
    return report();
  }
  if (::close(fd) != 0) {
    Fail("close failed");
    ::close(held);
    return report();
  }
  if (::rename(temp_.c_str(), path_.c_str()) != 0) {
    Fail("cannot replace the file");
    ::close(held);
    return report();
  }
  UnmarkOwnTemporary(path_);
  ::close(held);
  temp_.clear();
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error, FileSync sync) {
  SafeFileStream stream(path, sync);
  stream.Write(bytes);
  return stream.Commit(error);
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error,
                    FileSync sync) {
  return WriteFileAtomically(path, JoinLinesCrLf(lines), error, sync);
}

bool FlushPath(const std::string& path, int flags, std::string* error, bool* missing) {
  errno = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags);  // never waits on a pipe
  if (fd < 0 && errno == ENOENT) {
    if (missing != nullptr) *missing = true;
    return true;
  }
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  const int saved = errno;
  if (fd >= 0) ::close(fd);
  if (!synced && error != nullptr) *error = path + ": flush failed: " + std::strerror(saved);
  return synced;
}

bool SyncFiles(const std::vector<std::string>& paths, std::string* error) {
  std::vector<std::string> folders;
  for (const std::string& path : paths) {
    if (!FlushPath(path, 0, error)) return false;
    const std::string folder = FolderOf(path);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  // The renames that put the files in place are entries of their folders.
  for (const std::string& folder : folders)
    if (!FlushPath(folder, O_DIRECTORY, error)) return false;
  return true;
}

void SafeTextWriter::WriteLine(std::string_view line) {
  buffer_.append(line);
  buffer_.append("\r\n");
}

}  // namespace quorvat
