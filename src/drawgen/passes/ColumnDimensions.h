// The dimension sets of column elevations and sections.
#pragma once

#include <string>

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/ColumnDimensionSets.h"

namespace quorvat::drawgen {

class ColumnDimensionDrawing final : public ColumnDimensionPasses {
 public:
  int DrawColumnStirrupDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                            const std::string& textLayer) override {
    return drawgen::DrawColumnStirrupDims(context, column, counter, lineLayer, textLayer);
  }
  int DrawColumnStoreyDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                           const std::string& textLayer) override {
    return drawgen::DrawColumnStoreyDims(context, column, counter, lineLayer, textLayer);
  }
  int DrawColumnSectionDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                            const std::string& textLayer) override {
    return drawgen::DrawColumnSectionDims(context, column, counter, lineLayer, textLayer);
  }
};

}  // namespace quorvat::drawgen
