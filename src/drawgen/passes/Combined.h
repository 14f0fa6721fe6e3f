// What only the combined drawing draws: its bar list, its grid of sections with their dimensions,
// the beam cut numbers read from the grid's placing, and its schedule.
#pragma once

#include <string>

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/BeamCutNumbers.h"
#include "drawgen/passes/BeamDimensionSets.h"
#include "drawgen/passes/ColumnCrossSections.h"
#include "drawgen/passes/ColumnDimensionSets.h"
#include "drawgen/passes/CombinedBarList.h"
#include "drawgen/passes/CombinedSchedule.h"
#include "drawgen/passes/CombinedSectionPlacing.h"

namespace quorvat::drawgen {

// Ties the combined drawing's passes to the free functions over all beams and columns at once, one
// bar list, one cut numbering and one schedule for the whole job.
class CombinedGroupDrawing final : public CombinedPasses {
 public:
  void BuildCombinedBarList(DrawContext& context) override { drawgen::BuildCombinedBarList(context); }
  void DrawCombinedBeamCutNumbers(DrawContext& context, int beam) override {
    // The cut numbers are drawn from CombinedState2, and whatever the drawing returns replaces
    // CombinedState3.
    context.data.CombinedState3 = drawgen::DrawCombinedBeamCutNumbers(context, beam, context.data.CombinedState2);
  }
  // Fills the shared combined beam cut tables and sets BeamCutCount to the number of distinct
  // sections, so the sections drawn later are indexed 1..BeamCutCount.
  void PlaceCombinedSections(DrawContext& context) override { drawgen::PlaceCombinedSections(context.data); }
  void DrawCombinedBeamSection(DrawContext& context, int section) override {
    drawgen::DrawCombinedBeamSection(context, section);
  }
  int DrawCombinedBeamSectionDims(DrawContext& context, int section, int counter, const std::string& lineLayer,
                                  const std::string& textLayer) override {
    // The count comes back from the free function, so a caller drawing several sections passes
    // each result on as the next `counter`.
    return drawgen::DrawCombinedBeamSectionDims(context, section, counter, lineLayer, textLayer);
  }
  void PlaceCombinedColumnSections(DrawContext& context) override {
    // The column cuts of every column share one running number and one merge, and section k of
    // CombinedColumnCuts is numbered k.
    drawgen::PlaceCombinedColumnSections(context.data);
  }
  void DrawCombinedColumnSection(DrawContext& context, int section) override {
    drawgen::DrawCombinedColumnSection(context, section);
  }
  int DrawCombinedColumnSectionDims(DrawContext& context, int section, int counter, const std::string& lineLayer,
                                    const std::string& textLayer) override {
    return drawgen::DrawCombinedColumnSectionDims(context, section, counter, lineLayer, textLayer);
  }
  // The totals are multiplied by CombinedNumber; no member's own Quantity enters them.
  void DrawCombinedSchedule(DrawContext& context) override { drawgen::DrawCombinedSchedule(context); }
};

}  // namespace quorvat::drawgen
