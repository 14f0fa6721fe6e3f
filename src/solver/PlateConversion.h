// From the model's plates, plate sections and plate loads to the plates of the solver's
// description of the structure, in the model's units.
#pragma once

#include "core/Bien.h"
#include "solver/FrameModel.h"

namespace quorvat::solver {

// Adds the model's plates to `frame`, whose joints and load cases are already built (the joints
// in the order of the model's table), and their loads of those load cases. False with a message
// for a plate whose corner joint, material or plate section is missing or unusable.
bool ConvertPlates(const Model& model, FrameModel& frame, SolverError& error);

}  // namespace quorvat::solver
