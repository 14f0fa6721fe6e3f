// The bar lists of beams and columns and their bar schedules: the beam bar list is built, the rest not yet.
#pragma once

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/BeamBarList.h"

namespace quorvat::drawgen {

class ScheduleDrawing final : public SchedulePasses {
 public:
  bool Draws() const override { return false; }
  void BuildBeamBarList(DrawContext& context, int beam) override { drawgen::BuildBeamBarList(context.data, beam); }
  void BuildColumnBarList(DrawContext&, int) override {}
  void DrawBeamSchedule(DrawContext&) override {}
  void DrawColumnSchedule(DrawContext&) override {}
};

}  // namespace quorvat::drawgen
