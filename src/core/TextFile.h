// Line-oriented text files: read with CR LF or LF, write with CR LF, always through a safe write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvat {

// Splits bytes into lines at LF, dropping one CR before each LF. A last line without an end is
// kept; a final line end does not make an extra empty line.
std::vector<std::string> SplitLines(std::string_view bytes);

// Joins lines, each followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Reads a whole file. On failure returns false and, if given, sets `error` to a readable reason.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error = nullptr);

// Reads a text file's lines (CR LF or LF).
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string* error = nullptr);

// When a safely written file reaches the disk. Either way it is renamed over its target only
// when it is complete, and a failed write leaves the old target untouched.
enum class FileSync {
  BeforeRename,  // flushed to disk before the rename: the file stands on its own
  Later,         // its writing to disk is started, not waited for: for a set of files whose
                 // writer marks the set complete only after SyncFiles has flushed them all
};

// Writes bytes to a temporary file in the target's folder, flushes it to disk and renames it over
// the target. On any failure the old target is left untouched, the temporary file is removed, and
// false is returned with the reason in `error`.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                         FileSync sync = FileSync::BeforeRename);

// Writes lines with CR LF through WriteFileAtomically.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error = nullptr,
                    FileSync sync = FileSync::BeforeRename);

// Flushes the given files and their folders to disk (files written with FileSync::Later); paths
// that do not exist are passed over. False with the reason when one cannot be flushed.
bool SyncFiles(const std::vector<std::string>& paths, std::string* error = nullptr);
// Flushes one file or folder (`flags` O_DIRECTORY) to disk. A missing one counts as flushed, and
// `missing` then says so; a failure names the path in `error`.
bool FlushPath(const std::string& path, int flags = 0, std::string* error = nullptr, bool* missing = nullptr);

// Writes a file piece by piece into a temporary file in the target's folder (through a buffer of
// fixed size, so a large file never lies whole in memory) and renames it over the target at
// Commit, as WriteFileAtomically does. A stream that is destroyed or fails before Commit removes
// its temporary file and leaves the old target untouched.
// Gives a temporary file (open as `fd`) the permissions it should have once renamed over `target`:
// those of an existing target, else the usual ones for a new file.
void GiveTargetPermissions(int fd, const std::string& target);

// Temporary files of the safe writes are named <target>.XXXXXX (six letters or digits), dot-first
// for SafeFileStream, and held under an exclusive lock (flock) while their writer lives, so that a
// writer killed before its rename leaves a file nobody holds. CreateLockedTemporary makes one from
// `pattern` (ending in "XXXXXX", replaced by the name made) and gives its open descriptor, -1 on
// failure (errno set): the file is locked before its name can be seen (made without a name and
// linked to it once locked), so that no remover ever takes a live writer's file for a left-over
// one. RemoveStaleTemporaries removes, in `target`'s folder, the files named `prefix` + the
// target's file name + "." + six letters or digits that no live writer holds and that carry the
// program's mark (below), and gives how many it removed (adding their size to `bytes` when given);
// the safe writes call it for their target before writing.
int CreateLockedTemporary(std::string& pattern);
// For tests: false makes CreateLockedTemporary take the way of file systems without O_TMPFILE.
void UseAnonymousTemporariesForTesting(bool use);
int RemoveStaleTemporaries(const std::string& target, std::string_view prefix, std::uintmax_t* bytes = nullptr);
// The temporary files CreateLockedTemporary makes carry a mark of the program's own (an extended
// attribute) until they are put in place, where UnmarkOwnTemporary takes it off the file. Every
// remover of left-over temporaries (Open, the saves, the drawing generator, the solver, the result
// clean-up) takes only the marked ones, so that an engineer's file of the same pattern
// (".m.QVM.backup", ".m.dxf.Old123") stays. Where the file system keeps no such marks, nothing is
// marked and nothing removed. RemoveOwnStaleTemporaries is RemoveStaleTemporaries with the prefix ".".
int RemoveOwnStaleTemporaries(const std::string& target);
void UnmarkOwnTemporary(const std::string& path);

// A temporary file beside `target` (".<name>.XXXXXX", its name in `temporary`) holding `bytes` with
// the target's permissions, flushed to disk and held locked: its open descriptor, closed by the
// caller once the file is renamed or given up. On failure -1 and nothing left behind: `failure` is
// the errno and `stage` what failed.
enum class TemporaryStage { Create, Write, Flush };
int WriteLockedTemporary(const std::string& target, std::string_view bytes, std::string& temporary,
                         TemporaryStage& stage, int& failure);

// The temporary file of WriteLockedTemporary written piece by piece, for a file too large to lie
// whole in memory on its way to disk (a drawing of many members): created and locked at once,
// each piece written straight through (the caller's pieces are its buffer), the first failure
// kept. Finish ends it as WriteLockedTemporary does and hands the temporary file to the caller;
// a stream destroyed unfinished removes its temporary file.
class LockedTemporaryStream {
 public:
  explicit LockedTemporaryStream(std::string target);
  ~LockedTemporaryStream();
  LockedTemporaryStream(const LockedTemporaryStream&) = delete;
  LockedTemporaryStream& operator=(const LockedTemporaryStream&) = delete;

  const std::string& Target() const { return target_; }
  // Appends bytes to the file; nothing more is written after a failure.
  void Write(std::string_view bytes);
  // Gives the file the target's permissions, flushes it to disk and gives its held descriptor and
  // its name in `temporary`; from then on the caller closes and removes it. On failure (now or of
  // an earlier write) -1, the file removed, `failure` the errno and `stage` what failed.
  int Finish(std::string& temporary, TemporaryStage& stage, int& failure);

 private:
  void Discard();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  TemporaryStage stage_ = TemporaryStage::Create;
  int failure_ = 0;
};

class SafeFileStream {
 public:
  explicit SafeFileStream(std::string path, FileSync sync = FileSync::BeforeRename);
  ~SafeFileStream();
  SafeFileStream(const SafeFileStream&) = delete;
  SafeFileStream& operator=(const SafeFileStream&) = delete;

  // Appends bytes; a failure is remembered and reported by Commit.
  void Write(std::string_view bytes);
  // Appends a line and its CR LF.
  void WriteLine(std::string_view line);
  // Flushes, syncs (or starts the sync, see FileSync) and renames over the target; false with
  // the reason (the first failure).
  bool Commit(std::string* error = nullptr);

 private:
  bool Fail(const std::string& what);
  bool WriteThrough(std::string_view bytes);
  bool FlushBuffer();
  void StartSync();
  void Discard();

  std::string path_;
  std::string temp_;
  std::string buffer_;
  std::string error_;
  int fd_ = -1;
  std::size_t written_ = 0;  // bytes in the temporary file
  std::size_t synced_ = 0;   // of those, the ones whose writing to disk was started
  FileSync sync_ = FileSync::BeforeRename;
  bool failed_ = false;
};

// Collects output in memory and writes it safely at Commit: for writers that produce a file line by line.
class SafeTextWriter {
 public:
  explicit SafeTextWriter(std::string path) : path_(std::move(path)) {}
  // Appends a line and its CR LF.
  void WriteLine(std::string_view line);
  // Appends bytes as they are.
  void Write(std::string_view bytes) { buffer_.append(bytes); }
  const std::string& Buffer() const { return buffer_; }
  bool Commit(std::string* error = nullptr) const { return WriteFileAtomically(path_, buffer_, error); }

 private:
  std::string path_;
  std::string buffer_;
};

}  // namespace quorvat
