// How many threads an analysis uses, and a loop over independent items spread across them.
#pragma once

#include <cstddef>
#include <functional>

namespace quorvat::solver {

// The environment setting that limits the threads of an analysis (a whole number, at least 1).
inline constexpr char AnalysisThreadsVariable[] = "QUORVAT_THREADS";

// The threads an analysis may use: the setting when it holds a number from 1 up, otherwise the
// machine's cores.
int AnalysisThreadCount();

// Runs work(begin, end) over contiguous ranges that cover 0..count-1 once, on up to `threads`
// threads (the caller's own among them); returns when all are done. Each item must be independent
// of the others, so that the results do not depend on the number of threads.
void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace quorvat::solver
