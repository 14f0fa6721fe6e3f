// A file as the system last saw it, without reading it.
#include "core/FileStamp.h"

#include <sys/stat.h>

namespace quorvat {

namespace {

// Seconds and nanoseconds become one count of nanoseconds; for example 2 s and 5 ns give
// 2000000005.
std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}  // namespace

FileStamp FileStampOf(const std::string& path) {
  FileStamp stamp;
  struct stat status {};
  // When stat fails, the stamp keeps its defaults, so a size of -1 marks it as no file. stat
  // follows symbolic links, so a link is stamped as the file it leads to.
  if (::stat(path.c_str(), &status) == 0) {
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.node = static_cast<std::uint64_t>(status.st_ino);
    stamp.links = static_cast<std::uint64_t>(status.st_nlink);
    stamp.size = static_cast<std::int64_t>(status.st_size);
    stamp.time = Nanoseconds(status.st_mtim);
    stamp.changed = Nanoseconds(status.st_ctim);
  }
  return stamp;
}

}  // namespace quorvat
