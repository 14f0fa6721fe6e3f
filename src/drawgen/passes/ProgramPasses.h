// The drawing passes of the program: one object of each group, handed to the run together.
#pragma once

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/BeamDimensions.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/BeamSections.h"
#include "drawgen/passes/ColumnDimensions.h"
#include "drawgen/passes/ColumnElevation.h"
#include "drawgen/passes/ColumnSections.h"
#include "drawgen/passes/Combined.h"
#include "drawgen/passes/Schedules.h"

namespace quorvat::drawgen {

// Owns one drawing-pass object of each group (beam elevation, sections and dimensions, the same
// three for columns, the schedules and the combined group) and gathers them into one DrawingPasses
// through Passes.
class ProgramPasses {
 public:
  DrawingPasses Passes() {
    // The braced list fills DrawingPasses in the order it declares its members or parameters, so a
    // new group must go in at the matching place here.
    return {beamElevation_,  beamSections_,     beamDimensions_, columnElevation_,
            columnSections_, columnDimensions_, schedules_,      combined_};
  }

 private:
  BeamElevationDrawing beamElevation_;
  BeamSectionDrawing beamSections_;
  BeamDimensionDrawing beamDimensions_;
  ColumnElevationDrawing columnElevation_;
  ColumnSectionDrawing columnSections_;
  ColumnDimensionDrawing columnDimensions_;
  ScheduleDrawing schedules_;
  CombinedGroupDrawing combined_;
};

}  // namespace quorvat::drawgen
