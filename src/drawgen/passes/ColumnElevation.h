// Column elevations with their bars, and the preparation of the columns: not drawn yet, so the
// run writes no column drawing.
#pragma once

#include <string>

#include "drawgen/DrawingPasses.h"

namespace quorvat::drawgen {

class ColumnElevationDrawing final : public ColumnElevationPasses {
 public:
  bool Draws() const override { return false; }
  void MarkColumnBars(DrawContext&, int) override {}
  void PrepareColumns(DrawContext&) override {}
  void DrawColumnOutline(DrawContext&, int, const std::string&) override {}
  void DrawColumnBars(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawColumnBarCallouts(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawColumnStirrups(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawColumnAxisMark(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawColumnLevelMarks(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawColumnTitle(DrawContext&, int) override {}
};

}  // namespace quorvat::drawgen
