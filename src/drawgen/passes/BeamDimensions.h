// The dimension sets of beam elevations and sections: not drawn yet, so they write no dimension.
#pragma once

#include <string>

#include "drawgen/DrawingPasses.h"

namespace quorvat::drawgen {

class BeamDimensionDrawing final : public BeamDimensionPasses {
 public:
  bool Draws() const override { return false; }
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

}  // namespace quorvat::drawgen
