// The size dimensions of a rectangular cross-section, alike for beam and column sections.
#include "drawgen/passes/SectionSizeDims.h"

#include "drawgen/DimensionWriter.h"
#include "drawgen/NumberText.h"

namespace quorvat::drawgen {

int RectangleSizeDims(DrawContext& context, const Point2& origin, double across, double down, double rightOffset,
                      double belowOffset, int counter, const std::string& lineLayer, const std::string& textLayer) {
  const DrawingData& data = context.data;
  const double u = 1000.0 / data.SectionScale;
  const double right = origin.x + across * u;
  const double bottom = origin.y - down * u;
  WriteDimension(context, ++counter, data.SectionScale, right + rightOffset, bottom, right + rightOffset, origin.y,
                 lineLayer, textLayer, GeneralNumber((origin.y - bottom) * data.SectionScale));
  WriteDimension(context, ++counter, data.SectionScale, origin.x, bottom - belowOffset, right, bottom - belowOffset,
                 lineLayer, textLayer, GeneralNumber(across * u * data.SectionScale));
  return counter;
}

}  // namespace quorvat::drawgen
