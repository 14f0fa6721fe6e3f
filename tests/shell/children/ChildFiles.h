// Whole-file reads and writes for the small test children (no library, so that they stay tiny).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace child {

inline std::string ReadFile(const char* name) {
  std::string text;
  FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return text;
  char buffer[256];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  return text;
}

// Exits with status 3 when the file cannot be written, so that a test sees the failure.
inline void WriteFile(const char* name, const std::string& text) {
  FILE* file = std::fopen(name, "wb");
  if (file == nullptr) std::exit(3);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace child
