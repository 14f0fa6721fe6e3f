// The bar lists of beams and columns and their bar schedules.
#pragma once

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/BeamSchedule.h"
#include "drawgen/passes/ColumnBarList.h"
#include "drawgen/passes/ColumnSchedule.h"

namespace quorvat::drawgen {

// Implements the schedule passes by forwarding each call to the free function of the same name:
// the bar-list builders get only the context's data and the member number.
class ScheduleDrawing final : public SchedulePasses {
 public:
  // The drawgen:: prefix calls the namespace function; without it the call would recurse into this
  // override.
  void BuildBeamBarList(DrawContext& context, int beam) override { drawgen::BuildBeamBarList(context.data, beam); }
  void BuildColumnBarList(DrawContext& context, int column) override {
    drawgen::BuildColumnBarList(context.data, column);
  }
  void DrawBeamSchedule(DrawContext& context) override { drawgen::DrawBeamSchedule(context); }
  void DrawColumnSchedule(DrawContext& context) override { drawgen::DrawColumnSchedule(context); }
};

}  // namespace quorvat::drawgen
