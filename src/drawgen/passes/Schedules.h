// The bar lists of beams and columns and their bar schedules: not built yet.
#pragma once

#include "drawgen/DrawingPasses.h"

namespace quorvat::drawgen {

class ScheduleDrawing final : public SchedulePasses {
 public:
  bool Draws() const override { return false; }
  void BuildBeamBarList(DrawContext&, int) override {}
  void BuildColumnBarList(DrawContext&, int) override {}
  void DrawBeamSchedule(DrawContext&) override {}
  void DrawColumnSchedule(DrawContext&) override {}
};

}  // namespace quorvat::drawgen
