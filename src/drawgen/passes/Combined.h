// What only the combined drawing draws (its bar list, its grid of sections, its schedule): only the
// beam cut numbers, sections and section dimensions and the column section dimensions are drawn
// yet, so the run writes no combined drawing.
#pragma once

#include <string>

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/BeamCutNumbers.h"
#include "drawgen/passes/BeamDimensionSets.h"
#include "drawgen/passes/ColumnDimensionSets.h"

namespace quorvat::drawgen {

class CombinedGroupDrawing final : public CombinedPasses {
 public:
  bool Draws() const override { return false; }
  void BuildCombinedBarList(DrawContext&) override {}
  void DrawCombinedBeamCutNumbers(DrawContext& context, int beam) override {
    context.data.CombinedState3 = drawgen::DrawCombinedBeamCutNumbers(context, beam, context.data.CombinedState2);
  }
  void PlaceCombinedSections(DrawContext&) override {}
  void DrawCombinedBeamSection(DrawContext& context, int section) override {
    drawgen::DrawCombinedBeamSection(context, section);
  }
  int DrawCombinedBeamSectionDims(DrawContext& context, int section, int counter, const std::string& lineLayer,
                                  const std::string& textLayer) override {
    return drawgen::DrawCombinedBeamSectionDims(context, section, counter, lineLayer, textLayer);
  }
  void PlaceCombinedColumnSections(DrawContext&) override {}
  void DrawCombinedColumnSection(DrawContext&, int) override {}
  int DrawCombinedColumnSectionDims(DrawContext& context, int section, int counter, const std::string& lineLayer,
                                    const std::string& textLayer) override {
    return drawgen::DrawCombinedColumnSectionDims(context, section, counter, lineLayer, textLayer);
  }
  void DrawCombinedSchedule(DrawContext&) override {}
};

}  // namespace quorvat::drawgen
