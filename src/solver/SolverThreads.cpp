// How many threads an analysis uses.
#include "solver/SolverThreads.h"

#include <algorithm>
#include <cstdlib>

namespace quorvat::solver {

int AnalysisThreadCount() {
  if (const char* text = std::getenv(AnalysisThreadsVariable)) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Only text that is wholly a decimal number from 1 up counts: "8" gives 8 and "5000" is capped
    // at 1024, while "8x", "" or "0" fall back to the free cores.
    if (end != text && *end == '\0' && value >= 1) return static_cast<int>(std::min<long>(value, 1024));
  }
  return FreeCoreCount();
}

}  // namespace quorvat::solver
