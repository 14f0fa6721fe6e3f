// Column cross-sections and the cut numbers on the column elevation: not drawn yet.
#pragma once

#include "drawgen/DrawingPasses.h"

namespace quorvat::drawgen {

class ColumnSectionDrawing final : public ColumnSectionPasses {
 public:
  bool Draws() const override { return false; }
  void PlaceColumnSections(DrawContext&, int) override {}
  void DrawColumnSections(DrawContext&, int) override {}
  void DrawColumnCutNumbers(DrawContext&, int) override {}
};

}  // namespace quorvat::drawgen
