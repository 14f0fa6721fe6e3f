// Column cross-sections and the cut numbers on the column elevation: the sections are placed,
// not drawn yet.
#pragma once

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/ColumnSectionPlacing.h"

namespace quorvat::drawgen {

class ColumnSectionDrawing final : public ColumnSectionPasses {
 public:
  bool Draws() const override { return false; }
  void PlaceColumnSections(DrawContext& context, int column) override {
    drawgen::PlaceColumnSections(context.data, column);
  }
  void DrawColumnSections(DrawContext&, int) override {}
  void DrawColumnCutNumbers(DrawContext&, int) override {}
};

}  // namespace quorvat::drawgen
