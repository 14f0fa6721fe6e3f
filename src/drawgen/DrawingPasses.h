// The drawing routines that the run and the drawing file call, in one small interface per group of
// routines, so that the code of a group lives in its own file under drawgen/passes/.
#pragma once

#include <concepts>
#include <string>

#include "drawgen/DrawContext.h"

namespace quorvat::drawgen {

// Members and sections are numbered from 1. A dimension set takes the running dimension count and
// hands back the count after its last dimension; it writes dimension blocks in the BLOCKS pass and
// DIMENSION entities in the ENTITIES pass (context.pass), with the same calls in both passes.
//
// Every group answers Draws(): false while the group's drawing code has not been written, so that
// the run can say which drawing it cannot draw yet instead of writing one without members.
class PassGroup {
 public:
  virtual ~PassGroup() = default;
  virtual bool Draws() const { return true; }
};

// Beam elevations: outline, bars, callouts, stirrups, marks and title.
class BeamElevationPasses : public virtual PassGroup {
 public:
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
};

// Beam cross-sections and the cut numbers on the elevation.
class BeamSectionPasses : public virtual PassGroup {
 public:
  // Before anything of the beam drawing is drawn: the beams lifted so that each one's elevation and
  // row of sections stand clear of the ones below.
  virtual void StackBeamBands(DrawContext& context) = 0;
  virtual void PlaceBeamSections(DrawContext& context, int beam) = 0;
  virtual void DrawBeamSections(DrawContext& context, int beam) = 0;
  virtual void DrawBeamCutNumbers(DrawContext& context, int beam) = 0;
};

// Beam dimension sets.
class BeamDimensionPasses : public virtual PassGroup {
 public:
  virtual int DrawBeamStirrupDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                                  const std::string& textLayer) = 0;
  virtual int DrawBeamAxisDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                               const std::string& textLayer) = 0;
  virtual int DrawBeamSectionDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                                  const std::string& textLayer) = 0;
  virtual int DrawBeamCutOffDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                                 const std::string& textLayer) = 0;
};

// Column elevations, with the preparation of the column bars and of the combined drawing's columns.
class ColumnElevationPasses : public virtual PassGroup {
 public:
  virtual void MarkColumnBars(DrawContext& context, int column) = 0;
  virtual void PrepareColumns(DrawContext& context) = 0;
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
};

// Column cross-sections and the cut numbers on the elevation.
class ColumnSectionPasses : public virtual PassGroup {
 public:
  virtual void PlaceColumnSections(DrawContext& context, int column) = 0;
  virtual void DrawColumnSections(DrawContext& context, int column) = 0;
  virtual void DrawColumnCutNumbers(DrawContext& context, int column) = 0;
};

// Column dimension sets.
class ColumnDimensionPasses : public virtual PassGroup {
 public:
  virtual int DrawColumnStirrupDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                                    const std::string& textLayer) = 0;
  virtual int DrawColumnStoreyDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                                   const std::string& textLayer) = 0;
  virtual int DrawColumnSectionDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                                    const std::string& textLayer) = 0;
};

// The bar lists of beams and columns and their schedules, drawn once after the last member.
class SchedulePasses : public virtual PassGroup {
 public:
  virtual void BuildBeamBarList(DrawContext& context, int beam) = 0;
  virtual void BuildColumnBarList(DrawContext& context, int column) = 0;
  virtual void DrawBeamSchedule(DrawContext& context) = 0;
  virtual void DrawColumnSchedule(DrawContext& context) = 0;
};

// What only the combined drawing draws: its bar list, its grid of sections and its schedule.
class CombinedPasses : public virtual PassGroup {
 public:
  virtual void BuildCombinedBarList(DrawContext& context) = 0;
  // Numbers the cuts of one beam from CombinedState2 on and leaves the count it reached in CombinedState3.
  virtual void DrawCombinedBeamCutNumbers(DrawContext& context, int beam) = 0;
  virtual void PlaceCombinedSections(DrawContext& context) = 0;
  virtual void DrawCombinedBeamSection(DrawContext& context, int section) = 0;
  virtual int DrawCombinedBeamSectionDims(DrawContext& context, int section, int counter,
                                          const std::string& lineLayer, const std::string& textLayer) = 0;
  virtual void PlaceCombinedColumnSections(DrawContext& context) = 0;
  virtual void DrawCombinedColumnSection(DrawContext& context, int section) = 0;
  virtual int DrawCombinedColumnSectionDims(DrawContext& context, int section, int counter,
                                            const std::string& lineLayer, const std::string& textLayer) = 0;
  virtual void DrawCombinedSchedule(DrawContext& context) = 0;
};

// One object that implements every group (a test double) can stand for all of them.
template <typename T>
concept AllPassGroups =
    std::derived_from<T, BeamElevationPasses> && std::derived_from<T, BeamSectionPasses> &&
    std::derived_from<T, BeamDimensionPasses> && std::derived_from<T, ColumnElevationPasses> &&
    std::derived_from<T, ColumnSectionPasses> && std::derived_from<T, ColumnDimensionPasses> &&
    std::derived_from<T, SchedulePasses> && std::derived_from<T, CombinedPasses>;

// The groups a run draws with. The beam drawing uses the beam groups and the schedules, the column
// drawing the column groups and the schedules, the combined drawing the elevations, the dimension
// sets and the combined group.
struct DrawingPasses {
  BeamElevationPasses& beamElevation;
  BeamSectionPasses& beamSections;
  BeamDimensionPasses& beamDimensions;
  ColumnElevationPasses& columnElevation;
  ColumnSectionPasses& columnSections;
  ColumnDimensionPasses& columnDimensions;
  SchedulePasses& schedules;
  CombinedPasses& combined;

  template <AllPassGroups All>
  DrawingPasses(All& all)  // NOLINT(google-explicit-constructor): a double passes where the groups are asked for
      : beamElevation(all),
        beamSections(all),
        beamDimensions(all),
        columnElevation(all),
        columnSections(all),
        columnDimensions(all),
        schedules(all),
        combined(all) {}

  DrawingPasses(BeamElevationPasses& beamElevation, BeamSectionPasses& beamSections,
                BeamDimensionPasses& beamDimensions, ColumnElevationPasses& columnElevation,
                ColumnSectionPasses& columnSections, ColumnDimensionPasses& columnDimensions,
                SchedulePasses& schedules, CombinedPasses& combined)
      : beamElevation(beamElevation),
        beamSections(beamSections),
        beamDimensions(beamDimensions),
        columnElevation(columnElevation),
        columnSections(columnSections),
        columnDimensions(columnDimensions),
        schedules(schedules),
        combined(combined) {}
};

}  // namespace quorvat::drawgen
