// From the program's model to the solver's description of the structure: properties looked up
// by name, sections turned into stiffness data, end codes into releases, and every kind of member
// load into the forces the solver knows, in the model's units.
#pragma once

#include "core/Bien.h"
#include "solver/FrameModel.h"

namespace quorvat::solver {

// Builds `frame` from the model's joints, members, supports and the loads of load cases
// 1..LoadCaseCount (the users' member loads and the slab-derived ones), and the plates with their
// loads (solver/PlateConversion.h). False with a message for no load case, a member or plate
// whose joint, material or section is missing or unusable, and a wind load without wind
// parameters.
bool BuildFrameModel(const Model& model, FrameModel& frame, SolverError& error);

// Output stations of a member: MATCAT, 0 meaning 3, at most 23.
int OutputStationCount(int matcat);

}  // namespace quorvat::solver
