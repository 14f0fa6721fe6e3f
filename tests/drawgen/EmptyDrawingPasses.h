// Drawing passes for tests that look at a drawing's frame only: the program's groups that draw
// nothing yet, with beam elevations, sections, dimensions and schedules that draw nothing either, so that a beam drawing
// holds its header, tables and empty sections.
#pragma once

#include <string>

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/ProgramPasses.h"

namespace drawgentest {

using quorvat::drawgen::DrawContext;

class EmptyBeamElevation final : public quorvat::drawgen::BeamElevationPasses {
 public:
  void DrawBeamOutline(DrawContext&, int, const std::string&) override {}
  void DrawBeamBars(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawBeamBarCallouts(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawBeamStirrups(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawBeamAxisMarks(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawBeamLevelMarks(DrawContext&, int, const std::string&, const std::string&) override {}
  void DrawBeamTitle(DrawContext&, int) override {}
};

class EmptyBeamSections final : public quorvat::drawgen::BeamSectionPasses {
 public:
  void StackBeamBands(DrawContext&) override {}
  void PlaceBeamSections(DrawContext&, int) override {}
  void DrawBeamSections(DrawContext&, int) override {}
  void DrawBeamCutNumbers(DrawContext&, int) override {}
};

class EmptyBeamDimensions final : public quorvat::drawgen::BeamDimensionPasses {
 public:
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
};

class EmptySchedules final : public quorvat::drawgen::SchedulePasses {
 public:
  void BuildBeamBarList(DrawContext&, int) override {}
  void BuildColumnBarList(DrawContext&, int) override {}
  void DrawBeamSchedule(DrawContext&) override {}
  void DrawColumnSchedule(DrawContext&) override {}
};

class EmptyDrawingPasses {
 public:
  quorvat::drawgen::DrawingPasses Passes() {
    quorvat::drawgen::DrawingPasses passes = program_.Passes();
    return {beamElevation_,        beamSections_,           beamDimensions_,       passes.columnElevation,
            passes.columnSections, passes.columnDimensions, schedules_,            passes.combined};
  }

 private:
  quorvat::drawgen::ProgramPasses program_;
  EmptyBeamElevation beamElevation_;
  EmptyBeamSections beamSections_;
  EmptyBeamDimensions beamDimensions_;
  EmptySchedules schedules_;
};

}  // namespace drawgentest
