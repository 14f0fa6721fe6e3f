// Beam cross-sections beside the elevation and the cut numbers on it.
#pragma once

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/BeamCutNumbers.h"
#include "drawgen/passes/BeamSectionPlacing.h"

namespace quorvat::drawgen {

// Each pass hands its work to the drawgen function of the same name: placing and band stacking get
// only the drawing data, while drawing gets the whole context.
class BeamSectionDrawing final : public BeamSectionPasses {
 public:
  void StackBeamBands(DrawContext& context) override { drawgen::StackBeamBands(context.data); }
  // Safe to call once per pass, since each call rebuilds the beam's cut tables from the same
  // input.
  void PlaceBeamSections(DrawContext& context, int beam) override { drawgen::PlaceBeamSections(context.data, beam); }
  void DrawBeamSections(DrawContext& context, int beam) override { drawgen::DrawBeamSections(context, beam); }
  void DrawBeamCutNumbers(DrawContext& context, int beam) override { drawgen::DrawBeamCutNumbers(context, beam); }
};

}  // namespace quorvat::drawgen
