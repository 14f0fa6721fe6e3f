// Batch side of the reporting seam.
#include "core/Reporter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quorvat {

void StderrReporter::ShowMessageBox(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

bool StderrReporter::AskYesNo(const std::string& text) {
  std::fprintf(stderr, "%s [no]\n", text.c_str());
  std::fflush(stderr);
  return false;
}

bool IsBatchMode() {
  const char* value = std::getenv("QUORVAT_BATCH");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace quorvat
