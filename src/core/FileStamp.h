// A file as the system last saw it, without reading it.
#pragma once

#include <cstdint>
#include <string>

namespace quorvat {

// What stays with a file while nobody writes it: a new file put in its place has another device or
// inode, one written over has another size or other times (nanoseconds). Size -1: no file.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t node = 0;
  std::uint64_t links = 0;
  std::int64_t size = -1;
  std::int64_t time = 0;     // last written
  std::int64_t changed = 0;  // the inode's last change
  bool operator==(const FileStamp&) const = default;
};
FileStamp FileStampOf(const std::string& path);

}  // namespace quorvat
