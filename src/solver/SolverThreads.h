// How many threads an analysis uses; the loop spread across them is the core's.
#pragma once

#include "core/WorkThreads.h"

namespace quorvat::solver {

// The environment setting that limits the threads of an analysis (a whole number, at least 1).
inline constexpr char AnalysisThreadsVariable[] = "QUORVAT_THREADS";

// The threads an analysis may use: the setting when it holds a number from 1 up, otherwise the
// cores that are free now (FreeCoreCount).
int AnalysisThreadCount();

}  // namespace quorvat::solver
