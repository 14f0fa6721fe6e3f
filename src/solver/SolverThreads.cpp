// How many threads an analysis uses, and a loop over independent items spread across them.
#include "solver/SolverThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace quorvat::solver {
namespace {

// Fewer items than this per thread are not worth a thread's start.
constexpr std::size_t MinItemsPerThread = 256;

}  // namespace

int AnalysisThreadCount() {
  if (const char* text = std::getenv(AnalysisThreadsVariable)) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && value >= 1) return static_cast<int>(std::min<long>(value, 1024));
  }
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t, std::size_t)>& work) {
  const std::size_t parts =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), std::max<std::size_t>(1, count / MinItemsPerThread));
  if (parts <= 1) {
    if (count > 0) work(0, count);
    return;
  }
  std::vector<std::thread> helpers;
  helpers.reserve(parts - 1);
  const auto bounds = [&](std::size_t p) { return count * p / parts; };
  for (std::size_t p = 1; p < parts; ++p) helpers.emplace_back(work, bounds(p), bounds(p + 1));
  work(0, bounds(1));
  for (std::thread& t : helpers) t.join();
}

}  // namespace quorvat::solver
