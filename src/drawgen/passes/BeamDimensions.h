// The dimension sets of beam elevations and sections.
#pragma once

#include <string>

#include "drawgen/DrawingPasses.h"
#include "drawgen/passes/BeamDimensionSets.h"

namespace quorvat::drawgen {

// Each dimension-set pass is carried out by handing its arguments unchanged to the free function
// of the same name and returning that function's result; the class keeps no state between calls.
class BeamDimensionDrawing final : public BeamDimensionPasses {
 public:
  int DrawBeamStirrupDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                          const std::string& textLayer) override {
    // The drawgen:: qualifier is what reaches the free function: unqualified, lookup inside the
    // class would find this member first and it would call itself again without end. The same
    // holds for the three forwards below.
    return drawgen::DrawBeamStirrupDims(context, beam, counter, lineLayer, textLayer);
  }
  int DrawBeamAxisDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                       const std::string& textLayer) override {
    return drawgen::DrawBeamAxisDims(context, beam, counter, lineLayer, textLayer);
  }
  int DrawBeamSectionDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                          const std::string& textLayer) override {
    return drawgen::DrawBeamSectionDims(context, beam, counter, lineLayer, textLayer);
  }
  int DrawBeamCutOffDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                         const std::string& textLayer) override {
    return drawgen::DrawBeamCutOffDims(context, beam, counter, lineLayer, textLayer);
  }
};

}  // namespace quorvat::drawgen
