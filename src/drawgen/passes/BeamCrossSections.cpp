// Beam cross-sections: each distinct section's outline with the cut slabs on either side, its
// stirrup, its bar groups, stirrup callout and title.
#include "drawgen/passes/BeamCrossSections.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/DxfWriter.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/BeamDimensionSets.h"
#include "drawgen/passes/BeamElevationMarks.h"
#include "drawgen/passes/BeamSectionParts.h"
#include "drawgen/passes/BeamSectionPlacing.h"
#include "drawgen/passes/ColumnCrossSections.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// The break mark on a slab's cut edge: a step of this size out at 2/5 of the slab's thickness,
// back at 3/5; the cut edge runs on as far beyond the slab's faces. Drawing units.
constexpr double BreakStep = 1.0;
constexpr double CutEdgeOverrun = 1.0;

// A segment between two outline points, or from one point a short stroke straight up or down.
constexpr int Up = -1;
constexpr int Down = -2;
struct Segment {
  int from;
  int to;
};

constexpr Segment BothSlabs[] = {{1, 2},   {2, 3},   {3, 4},   {5, 6},   {6, 7},    {7, 8},   {8, 9},   {9, 10},
                                 {11, 12}, {1, 12},  {13, 14}, {14, 15}, {15, 16},  {16, 5},  {13, 4},  {17, 18},
                                 {18, 19}, {19, 20}, {11, 17}, {10, 20}, {4, Up},   {5, Down}, {10, Down}, {11, Up}};
constexpr Segment NoSlab[] = {{1, 2}, {2, 7}, {7, 8}, {8, 1}};
constexpr Segment LeftSlab[] = {{1, 2},   {2, 7},   {7, 8},   {8, 9},   {9, 10},  {20, 10},  {20, 19},
                                {19, 18}, {17, 18}, {17, 11}, {11, 12}, {1, 12},  {10, Down}, {11, Up}};
constexpr Segment RightSlab[] = {{1, 2},   {2, 3},   {3, 4},   {5, 6},  {6, 7},  {7, 8},    {8, 1},
                                 {13, 14}, {14, 15}, {15, 16}, {16, 5}, {13, 4}, {4, Up}, {5, Down}};

std::span<const Segment> OutlineSegments(const BeamCutSection& section) {
  const bool left = section.LeftSlabThickness != 0;
  const bool right = section.RightSlabThickness != 0;
  if (left && right) return BothSlabs;
  if (left) return LeftSlab;
  if (right) return RightSlab;
  return NoSlab;
}

void DrawOutline(DrawContext& context, const BeamCutSection& section) {
  const DrawingData& data = context.data;
  const std::string& layer = data.LayerName[1];
  for (const Segment& s : OutlineSegments(section)) {
    const double x = data.BeamSectionX[s.from];
    const double y = data.BeamSectionY[s.from];
    if (s.to == Up || s.to == Down) {
      ViewDxfLine(context.file, layer, x, y, x, y + (s.to == Up ? CutEdgeOverrun : -CutEdgeOverrun));
    } else {
      ViewDxfLine(context.file, layer, x, y, data.BeamSectionX[s.to], data.BeamSectionY[s.to]);
    }
  }
}

void DrawStirrup(DrawContext& context) {
  const DrawingData& data = context.data;
  const std::string& layer = data.LayerName[2];
  const auto& x = data.BeamSectionX2;
  const auto& y = data.BeamSectionY2;
  constexpr Segment sides[] = {{1, 2}, {2, 4}, {3, 4}, {1, 3}};
  for (const Segment& s : sides) ViewDxfLine(context.file, layer, x[s.from], y[s.from], x[s.to], y[s.to]);
}

// The legs inside the closed stirrup of a section drawn with more: for four an inner closed
// stirrup as high as the outer one and a third of its width, in the middle (the four legs at equal
// spacing across); for three a single-leg link over the stirrup's height, hooked round the middle
// bar of a row of an odd count, else round the bar a third of the way across.
void DrawInnerStirrup(DrawContext& context, const BeamCutSection& section) {
  const DrawingData& data = context.data;
  const auto& x = data.BeamSectionX2;
  const auto& y = data.BeamSectionY2;
  const double width = x[2] - x[1];
  if (section.StirrupLegs >= 4) {
    const double left = x[1] + width / 3, right = x[1] + 2 * width / 3;
    const std::string& layer = data.LayerName[2];
    ViewDxfLine(context.file, layer, left, y[1], right, y[1]);
    ViewDxfLine(context.file, layer, right, y[1], right, y[3]);
    ViewDxfLine(context.file, layer, left, y[3], right, y[3]);
    ViewDxfLine(context.file, layer, left, y[1], left, y[3]);
  } else if (section.StirrupLegs == 3) {
    const double at = BottomRowBarCount(section) % 2 == 1 ? x[1] + width / 2 : x[1] + width / 3;
    const double hook = LinkHookDiameters * section.StirrupDiameter / data.SectionScale;
    DrawTieLink(context, {at, y[1]}, {at, y[3]}, {1, 0}, hook);
  }
}

double SectionUnits(const DrawingData& data) {
  assert(data.SectionScale > 0 && "the default tables set the scale before anything is drawn");
  return 1000.0 / data.SectionScale;
}

}  // namespace

void ComputeSectionPoints(DrawingData& data, const Point2& origin, const BeamCutSection& section) {
  const double u = SectionUnits(data);
  const double cut = SlabCutLength / data.SectionScale;
  const double x0 = origin.x;
  const double y0 = origin.y;
  const double b = section.Width;
  const double h = section.Depth;
  const double tL = section.LeftSlabTop;
  const double tR = section.RightSlabTop;
  const double dL = section.LeftSlabThickness;
  const double dR = section.RightSlabThickness;
  const double right = x0 + b * u;
  const double rightCut = right + cut;
  const double leftCut = x0 - cut;
  const Point2 points[] = {
      {x0, y0},
      {right, y0},
      {right, y0 - tR * u},
      {rightCut, y0 - tR * u},
      {rightCut, y0 - (tR + dR) * u},
      {right, y0 - (tR + dR) * u},
      {right, y0 - h * u},
      {x0, y0 - h * u},
      {x0, y0 - (tL + dL) * u},
      {leftCut, y0 - (tL + dL) * u},
      {leftCut, y0 - tL * u},
      {x0, y0 - tL * u},
      // The break marks between 2/5 and 3/5 of each slab's thickness; the left one has the right
      // one's shape, not its mirror image.
      {rightCut, y0 - 2 * dR * u / 5 - tR * u},
      {rightCut + BreakStep, y0 - 2 * dR * u / 5 - tR * u},
      {rightCut - BreakStep, y0 - 3 * dR * u / 5 - tR * u},
      {rightCut, y0 - 3 * dR * u / 5 - tR * u},
      {leftCut, y0 - 2 * dL * u / 5 - tL * u},
      {leftCut + BreakStep, y0 - 2 * dL * u / 5 - tL * u},
      {leftCut - BreakStep, y0 - 3 * dL * u / 5 - tL * u},
      {leftCut, y0 - 3 * dL * u / 5 - tL * u},
  };
  for (int n = 1; n <= 20; ++n) {
    data.BeamSectionX[n] = points[n - 1].x;
    data.BeamSectionY[n] = points[n - 1].y;
  }
  // The stirrup as the bar list cuts it: round the bars as laid, else at the fixed cover.
  const StirrupPlacement at = section.Placement.Given ? section.StirrupAt
                                                      : StirrupPlacement{BeamStirrupCover(), BeamStirrupCover(),
                                                                         BeamStirrupCover()};
  const double top = at.Top * u, bottom = at.Bottom * u, side = at.Side * u;
  const Point2 corners[] = {{x0 + side, y0 - top},
                            {right - side, y0 - top},
                            {x0 + side, y0 - h * u + bottom},
                            {right - side, y0 - h * u + bottom}};
  for (int c = 1; c <= 4; ++c) {
    data.BeamSectionX2[c] = corners[c - 1].x;
    data.BeamSectionY2[c] = corners[c - 1].y;
  }
}

Point2 BeamSectionOrigin(const DrawingData& data, int beam, int section) {
  const double e = ElevationUnits(data);
  return {BeamMaxX(data, beam) * e + FirstSectionGap + (section - 1) * SectionPitch, BeamMaxY(data, beam) * e};
}

Point2 CombinedBeamSectionOrigin(const DrawingData& data, int section) {
  const double e = ElevationUnits(data);
  const int row = (section - 1) / CombinedSectionsPerRow;
  const int column = (section - 1) % CombinedSectionsPerRow + 1;
  return {BeamsMaxX(data, data.BeamCount) * e + SectionPitch * column,
          ColumnsMaxY(data, data.ColumnCount) * e - SectionPitch * row};
}

namespace {

// The lowest and the highest level a beam's band takes, drawing units.
struct Band {
  double low = 0;
  double high = 0;
};

// Ticks and extension lines reach this far past a dimension's line, drawing units.
constexpr double DimensionOverrun = 2.0;

Band BeamBand(DrawingData& data, int beam) {
  const double k = ElevationUnits(data);
  const double u = SectionUnits(data);
  // The elevation: its title on top, the axis bubbles (a leader and a circle, 4 text heights)
  // under the rows of dimensions.
  Band band{BeamMinY(data, beam) * k - AxisMarkDrop - BeamRowsDrop(data, beam) - 4 * data.MarkTextHeight,
            BeamTitleY(data, beam) + BeamTitleHeight / 2};
  // The sections hang from the beam's highest level, their titles over them.
  PlaceBeamSections(data, beam);
  const double top = BeamMaxY(data, beam) * k;
  for (int j = 1; j <= data.BeamCutCount; ++j) {
    const BeamCutSection& section = data.Beams[beam].CutSections[j];
    band.high = std::max(band.high, top + BeamSectionTitleRise(data, SectionCalloutsAbove(section)) +
                                        SectionTitleHeight / 2);
    band.low = std::min(band.low, top - section.Depth * u - SectionWidthDimDrop(section) - DimensionOverrun);
  }
  return band;
}

}  // namespace

void StackBeamBands(DrawingData& data) {
  const double k = ElevationUnits(data);
  std::vector<int> order;
  for (int i = 1; i <= data.BeamCount; ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return BeamMaxY(data, a) < BeamMaxY(data, b); });
  double below = -std::numeric_limits<double>::infinity();  // the highest mark of the bands placed
  for (const int i : order) {
    const Band band = BeamBand(data, i);
    const double lift = std::max(0.0, below + BandGap - band.low);
    if (lift > 0) {
      dam_l_t& b = data.Beams[i];
      for (int s = 1; s <= b.SpanCount; ++s) {
        b.StartY[s] += lift / k;
        b.EndY[s] += lift / k;
      }
      b.Record.Drop();
    }
    below = std::max(below, band.high + lift);
  }
}

void ComputeBeamSectionPoints(DrawingData& data, int beam, int section) {
  ComputeSectionPoints(data, BeamSectionOrigin(data, beam, section), data.Beams[beam].CutSections[section]);
  data.BeamWorkList[beam] = BeamMaxX(data, beam) * ElevationUnits(data) + data.BeamCutCount * SectionPitch + ScheduleGap;
}

void ComputeCombinedBeamSectionPoints(DrawingData& data, int section) {
  ComputeSectionPoints(data, CombinedBeamSectionOrigin(data, section), data.CombinedBeamCuts[section]);
}

void DrawSection(DrawContext& context, const BeamCutSection& section, int number) {
  DrawOutline(context, section);
  DrawStirrup(context);
  DrawInnerStirrup(context, section);

  const bool topPair = section.TopMiddleBar.Count > 0 && section.TopIntermediateBars.Count > 0;
  const bool bottomPair = section.BottomMiddleBar.Count > 0 && section.BottomIntermediateBars.Count > 0;
  struct Group {
    BarGroup group;
    const BarSlot& slot;
    BarGroupOptions options;
  };
  const Group groups[] = {
      {BarGroup::TopCorner, section.TopCornerBars, {}},
      {BarGroup::TopMiddle, section.TopMiddleBar, {.pair = topPair}},
      {BarGroup::TopSecondLayer, section.TopSecondLayerBars, {.slab = section.LeftSlabThickness}},
      {BarGroup::TopIntermediate, section.TopIntermediateBars, {.pair = topPair}},
      {BarGroup::BottomCorner, section.BottomCornerBars, {}},
      {BarGroup::BottomMiddle, section.BottomMiddleBar, {.pair = bottomPair}},
      {BarGroup::BottomSecondLayer, section.BottomSecondLayerBars, {.slab = section.LeftSlabTop}},
      {BarGroup::BottomIntermediate, section.BottomIntermediateBars, {.pair = bottomPair}},
      {BarGroup::Side, section.SideBars, {.sideCount = section.SideBars.Count}},
  };
  if (section.AllBars.Count > 0) {
    DrawSectionBarLines(context, section);
  } else {
    for (const Group& g : groups) {
      if (g.slot.Count > 0) DrawBarGroup(context, g.group, g.slot.Diameter, g.slot.Mark, g.options);
    }
  }

  const double u = SectionUnits(context.data);
  const double clearance =
      (section.Depth / 2 - (section.RightSlabTop + section.RightSlabThickness)) * u;
  DrawBeamStirrupCallout(context, section.StirrupDiameter, section.StirrupMark, section.StirrupSpacing, clearance,
                         section.StirrupLegs, section.InnerStirrupMark);
  const std::string n = std::to_string(number);
  DrawBeamSectionTitle(context, n + "-" + n, SectionCalloutsAbove(section));
}

void DrawBeamSections(DrawContext& context, int beam) {
  const int count = context.data.BeamCutCount;
  for (int j = 1; j <= count; ++j) {
    ComputeBeamSectionPoints(context.data, beam, j);
    DrawSection(context, context.data.Beams[beam].CutSections[j], j);
  }
}

void DrawCombinedBeamSection(DrawContext& context, int section) {
  ComputeCombinedBeamSectionPoints(context.data, section);
  DrawSection(context, context.data.CombinedBeamCuts[section], section);
}

}  // namespace quorvat::drawgen
