// Column cross-sections and the cut numbers on the column elevation.
#pragma once

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/ColumnCrossSections.h"
#include "drawgen/passes/ColumnCutNumbers.h"
#include "drawgen/passes/ColumnSectionPlacing.h"

namespace quorvat::drawgen {

// Ties the column section passes to the free functions: placing needs only the drawing data, while
// drawing the sections and the cut numbers needs the whole context.
class ColumnSectionDrawing final : public ColumnSectionPasses {
 public:
  void PlaceColumnSections(DrawContext& context, int column) override {
    // Qualifying the call with drawgen:: reaches the free function that rebuilds the column's cut
    // tables, not this override of the same name.
    drawgen::PlaceColumnSections(context.data, column);
  }
  void DrawColumnSections(DrawContext& context, int column) override { drawgen::DrawColumnSections(context, column); }
  void DrawColumnCutNumbers(DrawContext& context, int column) override {
    drawgen::DrawColumnCutNumbers(context, column);
  }
};

}  // namespace quorvat::drawgen
