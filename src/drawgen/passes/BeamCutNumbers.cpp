// The section-cut numbers on a beam elevation: above and below the beam at every cut, the number
// of the section the cut shows, with a short vertical stroke beside it.
#include "drawgen/passes/BeamCutNumbers.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/DxfWriter.h"
#include "drawgen/DrawingLimits.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// How far the numbers stand right of a start or middle cut, drawing units.
constexpr double CutNumberShift = 3.0;

enum class CutPlace { Start, Middle, End };

// The stroke's half-length: one character in the beam drawing, the whole number in the combined one.
enum class StrokeLength { OneCharacter, WholeNumber };

void CutLabels(DrawContext& context, const dam_l_t& b, int span, const CutPoint& cut, CutPlace place,
               StrokeLength stroke) {
  const DrawingData& data = context.data;
  const double k = ElevationUnits(data);
  const double w = data.StyleWidth[4];
  const Point2 top = BeamTopPoint(data, cut.X - b.StartX[span], b.StartX[span], b.StartY[span], b.Angle[span],
                                  b.Depth[span], b.LevelOffset[span]);
  // The end cut's number stands half a support width back, clear of the next span's start number.
  const double x = place == CutPlace::End ? top.x - b.SupportWidthEnd[span] * k / 2 : top.x + CutNumberShift;
  const double rise = CutNumberClearance * std::cos(b.Angle[span] * std::numbers::pi / 180);
  const std::string text = std::to_string(cut.Number);
  const double digits = static_cast<double>(text.size());
  const double strokeX = x + CutNumberHeight * w * digits;
  const double half = CutNumberHeight * w * (stroke == StrokeLength::WholeNumber ? digits : 1);
  for (const double y : {top.y + rise, top.y - rise - b.Depth[span] * k}) {
    DxfText(context.file, data.LayerName[5], text, x, y, CutNumberHeight, 0, w, data.StyleName[2]);
    ViewDxfLine(context.file, data.LayerName[5], strokeX, y + half, strokeX, y - half);
  }
}

// The labels of span `span`'s three cuts, the middle one only on a span longer than MiddleCutMinSpan.
template <typename CutAt>
void SpanLabels(DrawContext& context, const dam_l_t& b, int span, const CutAt& cutAt, StrokeLength stroke) {
  const CutPlace places[] = {CutPlace::Start, CutPlace::Middle, CutPlace::End};
  for (int n = 0; n < BeamCutsPerSpan; ++n) {
    const CutPoint& cut = cutAt(n);
    if (places[n] == CutPlace::Middle && !(b.Length[span] > MiddleCutMinSpan)) continue;
    CutLabels(context, b, span, cut, places[n], stroke);
  }
}

}  // namespace

void DrawBeamCutNumbers(DrawContext& context, int beam) {
  const dam_l_t& b = context.data.Beams[beam];
  for (int j = 1; j <= b.SpanCount; ++j) {
    SpanLabels(
        context, b, j, [&](int n) -> const CutPoint& { return b.Cuts[BeamCutsPerSpan * (j - 1) + 1 + n]; }, StrokeLength::OneCharacter);
  }
}

int DrawCombinedBeamCutNumbers(DrawContext& context, int beam, int start) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  int index = start;
  for (int j = 1; j <= b.SpanCount; ++j) {
    SpanLabels(
        context, b, j, [&](int n) -> const CutPoint& { return data.CombinedBeamCutPoints[index + 1 + n]; },
        StrokeLength::WholeNumber);
    index += BeamCutsPerSpan;
  }
  return index;
}

}  // namespace quorvat::drawgen
