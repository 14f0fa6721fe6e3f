// The size dimensions of a rectangular cross-section, alike for beam and column sections.
#pragma once

#include <string>

#include "drawgen/DrawContext.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

// From the section's top-left corner `origin`: its height upwards `rightOffset` units right of it,
// then its breadth `belowOffset` units below it. `across` and `down` are the section's horizontal
// and vertical sizes in model metres; the texts are the drawn sizes in millimetres. Hands back the
// running count after the two dimensions.
int RectangleSizeDims(DrawContext& context, const Point2& origin, double across, double down, double rightOffset,
                      double belowOffset, int counter, const std::string& lineLayer, const std::string& textLayer);

}  // namespace quorvat::drawgen
