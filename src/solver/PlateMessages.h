// The messages of a model whose plates cannot be analysed, in Vietnamese and English.
#pragma once

#include <string>

#include "solver/FrameModel.h"

namespace quorvat::solver {

SolverError PlateMissingJointError(int plate, int joint);
SolverError PlateNoMaterialError(int plate);
SolverError PlateNoSectionError(int plate);
SolverError PlateUnknownMaterialError(int plate, const std::string& name);
SolverError PlateUnknownSectionError(int plate, const std::string& name);
SolverError PlateBadMaterialError(int plate, const std::string& name);
SolverError PlateBadSectionError(int plate, const std::string& name);
SolverError PlateShapeError(int plate);

}  // namespace quorvat::solver
