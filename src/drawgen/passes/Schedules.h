// The bar lists of beams and columns and their bar schedules: the beam bar list and schedule are
// built, the column ones not yet.
#pragma once

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/BeamSchedule.h"

namespace quorvat::drawgen {

class ScheduleDrawing final : public SchedulePasses {
 public:
  bool Draws() const override { return false; }
  void BuildBeamBarList(DrawContext& context, int beam) override { drawgen::BuildBeamBarList(context.data, beam); }
  void BuildColumnBarList(DrawContext&, int) override {}
  void DrawBeamSchedule(DrawContext& context) override { drawgen::DrawBeamSchedule(context); }
  void DrawColumnSchedule(DrawContext&) override {}
};

}  // namespace quorvat::drawgen
