// The drawing routines that the run and the drawing file call: preparation of the members after
// reading, elevations, cross-sections, dimension sets and schedules.
#pragma once

#include <string>

#include "drawgen/DrawContext.h"

namespace quorvat::drawgen {

// Members and sections are numbered from 1. A dimension set takes the running dimension count and
// hands back the count after its last dimension; it writes dimension blocks in the BLOCKS pass and
// DIMENSION entities in the ENTITIES pass (context.pass), with the same calls in both passes.
class DrawingPasses {
 public:
  virtual ~DrawingPasses() = default;

  // Preparation after reading.
  virtual void BuildBeamBarList(DrawContext& context, int beam) = 0;
  virtual void MarkColumnBars(DrawContext& context, int column) = 0;
  virtual void BuildColumnBarList(DrawContext& context, int column) = 0;
  virtual void BuildCombinedBarList(DrawContext& context) = 0;
  virtual void PrepareColumns(DrawContext& context) = 0;

  // Beam elevations.
  virtual void DrawBeamOutline(DrawContext& context, int beam, const std::string& layer) = 0;
  virtual void DrawBeamBars(DrawContext& context, int beam, const std::string& lineLayer,
                            const std::string& barLayer) = 0;
  virtual void DrawBeamBarCallouts(DrawContext& context, int beam, const std::string& layer,
                                   const std::string& textLayer) = 0;
  virtual void DrawBeamStirrups(DrawContext& context, int beam, const std::string& lineLayer,
                                const std::string& barLayer) = 0;
  virtual void DrawBeamAxisMarks(DrawContext& context, int beam, const std::string& lineLayer,
                                 const std::string& textLayer) = 0;
  virtual void DrawBeamLevelMarks(DrawContext& context, int beam, const std::string& lineLayer,
                                  const std::string& textLayer) = 0;
  virtual void DrawBeamTitle(DrawContext& context, int beam) = 0;
  virtual void DrawBeamCutNumbers(DrawContext& context, int beam) = 0;
  // Numbers the cuts of one beam in the combined drawing from CombinedState2 on and leaves the
  // count it reached in CombinedState3.
  virtual void DrawCombinedBeamCutNumbers(DrawContext& context, int beam) = 0;

  // Beam cross-sections.
  virtual void PlaceBeamSections(DrawContext& context, int beam) = 0;
  virtual void DrawBeamSections(DrawContext& context, int beam) = 0;
  virtual void PlaceCombinedSections(DrawContext& context) = 0;
  virtual void DrawCombinedBeamSection(DrawContext& context, int section) = 0;

  // Beam dimension sets.
  virtual int DrawBeamStirrupDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                                  const std::string& textLayer) = 0;
  virtual int DrawBeamAxisDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                               const std::string& textLayer) = 0;
  virtual int DrawBeamSectionDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                                  const std::string& textLayer) = 0;
  virtual int DrawBeamCutOffDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                                 const std::string& textLayer) = 0;
  virtual int DrawCombinedBeamSectionDims(DrawContext& context, int section, int counter,
                                          const std::string& lineLayer, const std::string& textLayer) = 0;

  // Column elevations.
  virtual void DrawColumnOutline(DrawContext& context, int column, const std::string& layer) = 0;
  virtual void DrawColumnBars(DrawContext& context, int column, const std::string& lineLayer,
                              const std::string& barLayer) = 0;
  virtual void DrawColumnBarCallouts(DrawContext& context, int column, const std::string& layer,
                                     const std::string& textLayer) = 0;
  virtual void DrawColumnStirrups(DrawContext& context, int column, const std::string& lineLayer,
                                  const std::string& barLayer) = 0;
  virtual void DrawColumnAxisMark(DrawContext& context, int column, const std::string& lineLayer,
                                  const std::string& textLayer) = 0;
  virtual void DrawColumnLevelMarks(DrawContext& context, int column, const std::string& lineLayer,
                                    const std::string& textLayer) = 0;
  virtual void DrawColumnTitle(DrawContext& context, int column) = 0;
  virtual void DrawColumnCutNumbers(DrawContext& context, int column) = 0;

  // Column cross-sections.
  virtual void PlaceColumnSections(DrawContext& context, int column) = 0;
  virtual void DrawColumnSections(DrawContext& context, int column) = 0;
  virtual void PlaceCombinedColumnSections(DrawContext& context) = 0;
  virtual void DrawCombinedColumnSection(DrawContext& context, int section) = 0;

  // Column dimension sets.
  virtual int DrawColumnStirrupDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                                    const std::string& textLayer) = 0;
  virtual int DrawColumnStoreyDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                                   const std::string& textLayer) = 0;
  virtual int DrawColumnSectionDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                                    const std::string& textLayer) = 0;
  virtual int DrawCombinedColumnSectionDims(DrawContext& context, int section, int counter,
                                            const std::string& lineLayer, const std::string& textLayer) = 0;

  // Bar schedules, drawn once after the last member.
  virtual void DrawBeamSchedule(DrawContext& context) = 0;
  virtual void DrawColumnSchedule(DrawContext& context) = 0;
  virtual void DrawCombinedSchedule(DrawContext& context) = 0;
};

// The passes whose drawing code has not been written yet: every routine draws nothing, prepares
// nothing and writes no dimension, so a drawing holds its header, tables and empty sections only.
class EmptyDrawingPasses final : public DrawingPasses {
 public:
  void BuildBeamBarList(DrawContext&, int) override {}
  void MarkColumnBars(DrawContext&, int) override {}
  void BuildColumnBarList(DrawContext&, int) override {}
  void BuildCombinedBarList(DrawContext&) override {}
  void PrepareColumns(DrawContext&) override {}

  void DrawBeamOutline(DrawContext&, int, const std::string&) override {}
  void DrawBeamBars(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawBeamBarCallouts(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawBeamStirrups(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawBeamAxisMarks(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawBeamLevelMarks(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawBeamTitle(DrawContext&, int) override {}
  void DrawBeamCutNumbers(DrawContext&, int) override {}
  void DrawCombinedBeamCutNumbers(DrawContext& context, int) override {
    context.data.CombinedState3 = context.data.CombinedState2;
  }

  void PlaceBeamSections(DrawContext&, int) override {}
  void DrawBeamSections(DrawContext&, int) override {}
  void PlaceCombinedSections(DrawContext&) override {}
  void DrawCombinedBeamSection(DrawContext&, int) override {}

  int DrawBeamStirrupDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }
  int DrawBeamAxisDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }
  int DrawBeamSectionDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }
  int DrawBeamCutOffDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }
  int DrawCombinedBeamSectionDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }

  void DrawColumnOutline(DrawContext&, int, const std::string&) override {}
  void DrawColumnBars(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawColumnBarCallouts(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawColumnStirrups(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawColumnAxisMark(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawColumnLevelMarks(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawColumnTitle(DrawContext&, int) override {}
  void DrawColumnCutNumbers(DrawContext&, int) override {}

  void PlaceColumnSections(DrawContext&, int) override {}
  void DrawColumnSections(DrawContext&, int) override {}
  void PlaceCombinedColumnSections(DrawContext&) override {}
  void DrawCombinedColumnSection(DrawContext&, int) override {}

  int DrawColumnStirrupDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }
  int DrawColumnStoreyDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }
  int DrawColumnSectionDims(DrawContext&, int, int counter, const std::string&, const std::string&) override {
    return counter;
  }
  int DrawCombinedColumnSectionDims(DrawContext&, int, int counter, const std::string&,
                                    const std::string&) override {
    return counter;
  }

  void DrawBeamSchedule(DrawContext&) override {}
  void DrawColumnSchedule(DrawContext&) override {}
  void DrawCombinedSchedule(DrawContext&) override {}
};

}  // namespace quorvat::drawgen
