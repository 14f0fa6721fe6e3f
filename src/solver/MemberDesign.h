// Design of the members that have a design definition: concrete beams and columns (required steel
// areas and stirrup spacing at every station, over every combination) and the strength and
// stability check of steel members; the design records (.tkt) and the design reports.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/ResultFiles.h"
#include "solver/Combinations.h"
#include "solver/FrameModel.h"

namespace quorvat::solver {

struct DesignOutput {
  std::vector<TFrameDesignRecord> records;
  std::vector<std::string> beamReport;       // .tkd
  std::vector<std::string> columnReport33;   // .tkc
  std::vector<std::string> columnReport22;   // .tc2
  std::vector<std::string> steelReport;      // .ktd
};

// Designs every member whose design name is a concrete or steel design definition, with the
// material libraries of the model (`ConcreteLibrary`, `ConcreteLibrary356`, `SteelLibrary`). Fails
// with a message naming the member for an unknown definition, a concrete grade or steel group not
// in the libraries, or a concrete section that is neither rectangular nor circular.
bool DesignMembers(const Model& model, const FrameModel& frame, const FrameResults& results,
                   const std::vector<LoadCombination>& combinations, DesignOutput& out, SolverError& error);

}  // namespace quorvat::solver
