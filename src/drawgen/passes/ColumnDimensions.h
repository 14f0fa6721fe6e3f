// The dimension sets of column elevations and sections: not drawn yet, so they write no dimension.
#pragma once

#include <string>

#include "drawgen/DrawingPasses.h"

namespace quorvat::drawgen {

class ColumnDimensionDrawing final : public ColumnDimensionPasses {
 public:
  bool Draws() const override { return false; }
  int DrawColumnStirrupDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }
  int DrawColumnStoreyDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }
  int DrawColumnSectionDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }
};

}  // namespace quorvat::drawgen
