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
// in the libraries, or a concrete section that is neither a solid rectangle nor a solid circle.
// Fails too, naming every such member in one message, when a member cannot be designed: fewer
// than two stations, covers that leave no lever arm, a shear above the concrete strut, stirrups
// needed but none defined, a column section too small or too slender, an unreadable end fixity;
// under the codes paired with BS 8110 also a grade without its BS strength or a steel group without
// a yield limit (failing at once), compression steel at or below the neutral axis, a steel
// definition whose effective-length factor is not positive. Steel members under a steel code the
// check does not follow (the AISC codes) fail the run at once, naming the code. The frame's
// degree of static indeterminacy, counted once, decides the columns' accidental eccentricity under
// TCVN 356-2005.
//
// Beam records: area 1 the bottom steel (the -2 face, below for default axes) from the sagging
// moments, area 2 the top steel from the hogging ones; design row 1 holds the sagging combination
// and row 2 the hogging one in the reports' convention (positive M3 stretches the bottom face),
// row 1's Q2 the design shear. Column records: the same steel on both faces about each axis (a
// circle: all its bars in area 1), rows 1 and 3 the governing forces about axes 3 and 2. Steel
// records: per station the strength, stability and shear check in one flag and the slenderness
// limit in the other (SteelCheck.h).
bool DesignMembers(const Model& model, const FrameModel& frame, const FrameResults& results,
                   const std::vector<LoadCombination>& combinations, DesignOutput& out, SolverError& error);

}  // namespace quorvat::solver
