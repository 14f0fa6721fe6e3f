// Folder resolution and the one base-name routine of all four programs.
#include "core/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/Text.h"

namespace fs = std::filesystem;

namespace quorvat {

std::string ResolveProgramFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec).string();
  return exe.parent_path().string();
}

std::string ResolveWorkFolder() {
  fs::path folder;
  if (const char* home = std::getenv("QUORVAT_HOME"); home != nullptr && *home != '\0') {
    folder = home;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    folder = fs::path(xdg) / "quorvat";
  } else if (const char* user = std::getenv("HOME"); user != nullptr && *user != '\0') {
    folder = fs::path(user) / ".local" / "share" / "quorvat";
  } else {
    folder = fs::temp_directory_path() / "quorvat";
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder.string();
}

std::string ExecutableForCommandWord(const std::string& word, const std::string& programFolder) {
  std::string name = LowerCaseAscii(word);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0) name.resize(name.size() - 4);
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos) {
    return {};
  }
  return JoinPath(programFolder, name);
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of('.');
  // The dot must lie in the last component and not be its first character (hidden files).
  if (dot == std::string::npos || dot <= nameStart) return path;
  return path.substr(0, dot);
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name) {
  std::error_code ec;
  const std::string exact = JoinPath(folder, name);
  if (fs::is_regular_file(exact, ec)) return exact;
  const std::string wanted = LowerCaseAscii(name);
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (LowerCaseAscii(it->path().filename().string()) == wanted && it->is_regular_file(ec)) {
      return it->path().string();
    }
  }
  return {};
}

}  // namespace quorvat
