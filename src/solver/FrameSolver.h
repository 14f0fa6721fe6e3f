// Linear static analysis of a frame or truss by the direct stiffness method.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "solver/FrameModel.h"

namespace quorvat::solver {

// Analyses every load case of the model: joint displacements, support reactions and member
// internal forces at the stations. Tension-only and compression-only members are switched off
// and on in repeated solves of each load case until none changes. Returns false with a message
// for a member of zero length, a mechanism (the joint and direction that are free), loads that a
// member cannot carry, or switching that does not settle.
bool AnalyseFrame(const FrameModel& model, FrameResults& results, SolverError& error);
// The same for load states that stand for the named combinations (one name per case of `model`):
// switching that does not settle names the combination instead of a load case.
bool AnalyseFrame(const FrameModel& model, FrameResults& results, SolverError& error,
                  const std::vector<std::string>& stateNames);

// The most solves of one load case while tension- and compression-only members switch, a guard
// beside the end by a state seen before: the structure's own count, 50 and two for each member
// that switches.
inline constexpr int MostSwitchingSolves(std::size_t switchableMembers) {
  return 50 + 2 * static_cast<int>(std::min<std::size_t>(switchableMembers, 100000000));
}

}  // namespace quorvat::solver
