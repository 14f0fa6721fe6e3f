// Beam cross-sections beside the elevation and the cut numbers on it: not drawn yet.
#pragma once

#include "drawgen/DrawingPasses.h"

namespace quorvat::drawgen {

class BeamSectionDrawing final : public BeamSectionPasses {
 public:
  bool Draws() const override { return false; }
  void PlaceBeamSections(DrawContext&, int) override {}
  void DrawBeamSections(DrawContext&, int) override {}
  void DrawBeamCutNumbers(DrawContext&, int) override {}
};

}  // namespace quorvat::drawgen
