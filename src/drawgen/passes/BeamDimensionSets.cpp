// The dimensions of a beam: its stirrup zones, its axes and their supports' faces, its sections'
// sizes and the cut-off lengths of bars over one support.
#include "drawgen/passes/BeamDimensionSets.h"

#include "drawgen/DimensionWriter.h"
#include "drawgen/NumberList.h"
#include "drawgen/NumberText.h"
#include <algorithm>

#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/BeamLaps.h"
#include "drawgen/passes/ElevationGeometry.h"
#include "drawgen/passes/SectionSizeDims.h"

namespace quorvat::drawgen {

namespace {

// A horizontal elevation dimension whose text is its length in millimetres, to the nearest
// whole millimetre (a half to the even neighbour).
int LengthDimension(DrawContext& context, int counter, double x1, double x2, double y, const std::string& lineLayer,
                    const std::string& textLayer) {
  const double millimetres = (x2 - x1) * 1000 / ElevationUnits(context.data);
  WriteDimension(context, ++counter, context.data.ElevationScale, x1, y, x2, y, lineLayer, textLayer,
                 GeneralNumber(RoundHalfEven(millimetres)));
  return counter;
}

// The depth of a section upwards right of it, its width below it, from its top-left corner.
int SectionSizeDims(DrawContext& context, const Point2& origin, const BeamCutSection& section, int counter,
                    const std::string& lineLayer, const std::string& textLayer) {
  return RectangleSizeDims(context, origin, section.Width, section.Depth, SectionDepthDimOffset, SectionWidthDimOffset,
                           counter, lineLayer, textLayer);
}

}  // namespace

double SupportAxisX(const dam_l_t& beam, int support) {
  for (int a = 1; a <= beam.AxisCount; ++a) {
    if (beam.Axes[a].SpanIndex == support) return BeamAxisX(beam, a);
  }
  return BeamSupportX(beam, support);
}

int DrawBeamStirrupDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                        const std::string& textLayer) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  const double y = InCombinedDrawing(data) ? BeamMinY(data, beam) * k - CombinedStirrupDimDepths * BeamMaxDepth(data, beam) * k
                                           : BeamMinY(data, beam) * k - StirrupDimDrop;
  for (int j = 1; j <= b.StirrupCount; ++j) {
    const BarLine& zone = b.Stirrups[j];
    const double length = zone.EndPos - zone.StartPos;
    const double x1 = (b.StartX[zone.StartSpan] + zone.StartPos) * k;
    const std::string text = GeneralNumber(length * 1000) + "-%%c" + GeneralNumber(zone.StirrupDiameter()) + "a" +
                             GeneralNumber(zone.Spacing);
    WriteDimension(context, ++counter, data.ElevationScale, x1, y, x1 + length * k, y, lineLayer, textLayer, text);
  }
  return counter;
}

int DrawBeamAxisDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                     const std::string& textLayer) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  // Each span from the axis of its start support (its own start when it has no support there)
  // to the axis of its end support, found by the support and not by the axis lines' order.
  const double y = InCombinedDrawing(data) ? CombinedAxisDimLevel : BeamMinY(data, beam) * k - AxisDimDrop;
  for (int s = 1; s <= b.SpanCount; ++s) {
    const double x1 = b.SupportWidthStart[s] != 0 ? SupportAxisX(b, s) : b.StartX[s];
    counter = LengthDimension(context, counter, x1 * k, SupportAxisX(b, s + 1) * k, y, lineLayer, textLayer);
  }
  if (data.ColumnCount != 0) return counter;

  // Each axis to the faces of its own support.
  const double yf = BeamMinY(data, beam) * k - FaceDimDrop;
  for (int a = 1; a <= b.AxisCount; ++a) {
    const int support = b.Axes[a].SpanIndex;
    const double w = support <= b.SpanCount ? b.SupportWidthStart[support] : b.SupportWidthEnd[b.SpanCount];
    if (w == 0) continue;
    const double p = b.Axes[a].Position;
    const double x = BeamSupportX(b, support);
    if (w / 2 + p != 0) counter = LengthDimension(context, counter, (x - w / 2) * k, (x + p) * k, yf, lineLayer, textLayer);
    if (w / 2 - p != 0) counter = LengthDimension(context, counter, (x + p) * k, (x + w / 2) * k, yf, lineLayer, textLayer);
  }
  return counter;
}

int DrawBeamSectionDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                        const std::string& textLayer) {
  const int count = context.data.BeamCutCount;
  for (int j = 1; j <= count; ++j) {
    counter = SectionSizeDims(context, BeamSectionOrigin(context.data, beam, j), context.data.Beams[beam].CutSections[j],
                              counter, lineLayer, textLayer);
  }
  return counter;
}

int DrawBeamCutOffDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                       const std::string& textLayer) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  const double y = BeamMinY(data, beam) * k + CutOffDimRise;
  // The pieces of a lapped bar are no bars over a support: their laps are dimensioned instead.
  const std::vector<BarLap> laps = BeamBarLaps(b);
  const auto lapped = [&laps](int j) {
    return std::any_of(laps.begin(), laps.end(), [j](const BarLap& lap) { return lap.first == j || lap.second == j; });
  };
  for (int j = 1; j <= b.BarCount; ++j) {
    const BarLine& bar = b.Bars[j];
    const int s = bar.StartSpan;
    const int e = bar.EndSpan;
    if (e - s != 1 || bar.StartPos == 0 || bar.EndPos > b.EndX[e] || lapped(j)) continue;
    counter = LengthDimension(context, counter, (b.StartX[s] + bar.StartPos) * k, b.EndX[s] * k, y, lineLayer, textLayer);
    counter = LengthDimension(context, counter, b.EndX[s] * k, (b.StartX[e] + bar.EndPos) * k, y, lineLayer, textLayer);
  }
  return DrawBeamLapDims(context, beam, counter, lineLayer, textLayer);
}

int DrawCombinedBeamSectionDims(DrawContext& context, int section, int counter, const std::string& lineLayer,
                                const std::string& textLayer) {
  return SectionSizeDims(context, CombinedBeamSectionOrigin(context.data, section),
                         context.data.CombinedBeamCuts[section], counter, lineLayer, textLayer);
}

}  // namespace quorvat::drawgen
