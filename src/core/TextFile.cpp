// Text-file input and the safe write that every writer of the system goes through.
#include "core/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& what, const std::string& temp) {
    const int saved = errno;
    if (!temp.empty()) ::unlink(temp.c_str());
    if (error != nullptr) *error = path + ": " + what + (saved != 0 ? std::string(": ") + std::strerror(saved) : "");
    return false;
  };
  std::filesystem::path target(path);
  std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  std::string pattern = folder + "/." + target.filename().string() + ".XXXXXX";
  errno = 0;
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return fail("cannot create a temporary file", {});
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return fail("write failed", pattern);
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("flush failed", pattern);
  }
  // Keep the permissions of an existing target; new files get the usual 0644 less the umask.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    ::fchmod(fd, info.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  if (::close(fd) != 0) return fail("close failed", pattern);
  if (::rename(pattern.c_str(), path.c_str()) != 0) return fail("cannot replace the file", pattern);
  return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error) {
  return WriteFileAtomically(path, JoinLinesCrLf(lines), error);
}

void SafeTextWriter::WriteLine(std::string_view line) {
  buffer_.append(line);
  buffer_.append("\r\n");
}

}  // namespace quorvat
