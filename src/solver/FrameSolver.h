// Linear static analysis of a frame or truss by the direct stiffness method.
#pragma once

#include "solver/FrameModel.h"

namespace quorvat::solver {

// Analyses every load case of the model: joint displacements, support reactions and member
// internal forces at the stations. Tension-only and compression-only members are switched off
// and on in repeated solves of each load case until none changes. Returns false with a message
// for a member of zero length, a mechanism (the joint and direction that are free), loads that a
// member cannot carry, or switching that does not settle.
bool AnalyseFrame(const FrameModel& model, FrameResults& results, SolverError& error);

// The most solves of one load case while tension- and compression-only members switch.
inline constexpr int MaxSwitchingSolves = 50;

}  // namespace quorvat::solver
