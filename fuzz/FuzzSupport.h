// What every fuzz harness shares: a scratch folder of the process for the files a reader takes by
// path, a reporter that keeps quiet, and the check that stops a run on a broken round trip.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Reporter.h"
#include "core/TextFile.h"

namespace quorvat::fuzz {

// A folder of this process, made on first use and removed when the process ends normally (a
// harness that aborts leaves it for a look); QUORVAT_HOME points there, so that readers of the work
// folder find it.
inline const std::filesystem::path& ScratchFolder() {
  struct Scratch {
    Scratch() {
      std::string pattern = (std::filesystem::temp_directory_path() / "quorvat-fuzz-XXXXXX").string();
      const char* made = mkdtemp(pattern.data());
      if (made == nullptr) std::abort();
      setenv("QUORVAT_HOME", made, 1);
      path = made;
    }
    ~Scratch() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
  static const Scratch scratch;
  return scratch.path;
}

inline std::string ScratchPath(const std::string& name) { return (ScratchFolder() / name).string(); }

// Writes bytes to a file with a plain write: placing an input is not what is tested, and the safe
// writer's large buffer, fresh for every file, costs most of a run under AddressSanitizer.
inline void PlaceBytes(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) std::abort();
}

// Writes the input to a scratch file and gives its path.
inline std::string PlaceInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = ScratchPath(name);
  PlaceBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
  return path;
}

class QuietReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string& text) override { ++messages; (void)text; }
  bool AskYesNo(const std::string& text) override { (void)text; return false; }
  int messages = 0;
};

// A broken oracle: says what broke on standard error and aborts, so that the fuzzer keeps the input.
#define QUORVAT_FUZZ_CHECK(condition)                                                       \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

}  // namespace quorvat::fuzz
