// The rest of a beam elevation after its outline and bars: the bar callouts, the stirrup zones,
// the axis bubbles, the level marks and the title.
#include "drawgen/passes/BeamElevationMarks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <cstdio>
#include <string>
#include <vector>

#include "core/DxfWriter.h"
#include "drawgen/DrawingMarks.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/BeamDimensionSets.h"
#include "drawgen/passes/BeamCutNumbers.h"
#include "drawgen/passes/BarSteps.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/BeamLaps.h"
#include "drawgen/passes/BeamSectionPlacing.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// Leaders of the bottom rows are a quarter longer, clear of the bottom edge; a second bar of a row
// starting in the same span gets twice the mark size on top, two and a half below (where the
// first one's circle hangs under its line), clear of the first one's label and circle.
constexpr double BottomLeaderFactor = 1.25;
constexpr double StackedLeaderFactor = 2.0;
constexpr double BottomStackedLeaderFactor = 2.5;

// Stirrups closer than this (metres) are one stirrup: the job writes zone ends in millimetres.
constexpr double StirrupTolerance = 0.0005;

// Boxes that overlap by less than this (drawing units) are apart.
constexpr double BoxSlack = 0.05;
// How a callout is moved clear: steps along its bar (metres, at least a mark size), how many each
// way, and how many times its leader is lengthened by this many mark sizes.
constexpr double CalloutStepMetres = 0.1;
constexpr int MaxCalloutSteps = 40;
constexpr int MaxCalloutStacks = 3;
constexpr double CalloutStackFactor = 1.5;
// A callout that finds no clear place so is stacked on at its own place, this many times at most.
constexpr int MaxCalloutStacksAtPlace = 24;
// Callouts keep this far clear of the beam's title and its scale.
constexpr double CalloutBandMargin = 1.0;
// Where the cut pass writes the cut numbers on the elevation, drawing units.
constexpr double CutNumberShiftOnElevation = 3.0;
constexpr double CutNumberRiseOnElevation = 5.0;
// How far left of its outline the first section of a beam's row reaches with its slab cut and the
// callouts on its left, drawing units.
constexpr double SectionsReachLeft = 25.0;

// The reader's end code of the first top bar line that is not a single bar: the one named in
// every span it runs through.
constexpr int FirstTopBar = -1;

// True when a bar line before `k` has the same kind and starts in the same span.
bool FollowsSameRow(const dam_l_t& b, int k) {
  for (int n = 1; n < k; ++n) {
    if (b.Bars[n].Kind == b.Bars[k].Kind && b.Bars[n].StartSpan == b.Bars[k].StartSpan) return true;
  }
  return false;
}

// One callout to draw: bar line `bar` named in span `span` at `position` metres from the span's
// start, with its leader length.
struct PlannedCallout {
  int bar = 0;
  int span = 0;
  double position = 0;
  double offset = 0;
};

// A box on the sheet, drawing units.
struct Box {
  double x1, y1, x2, y2;
  bool Overlaps(const Box& o) const {
    return x1 < o.x2 - BoxSlack && o.x1 < x2 - BoxSlack && y1 < o.y2 - BoxSlack && o.y1 < y2 - BoxSlack;
  }
};

// A callout's label: the bars and their diameter; for a line cranked in plan through a change of
// width, which the elevation (a view across the crank) draws straight, also by how much (mm):
// "uốn lệch ngang 40".
std::string CalloutLabel(const dam_l_t& b, const BarLine& bar) {
  std::string label = std::to_string(bar.Count) + "/g" + std::to_string(bar.Diameter);
  const double offset = PlanCrankOffset(b, bar);
  if (offset > 0) label += " uo/m/sn le/m/jch ngang " + std::to_string(std::lround(offset * 1000));
  return label;
}

Point2 CalloutAnchor(const DrawingData& data, const dam_l_t& b, const BarLine& bar, int span, double position) {
  // Callouts name the four rows, each of which lies on one level: a bar run on past a soffit
  // step on its own span's level.
  const int m = LevelSpanOf(b, bar, span);
  const double level = BeamBarLevels(b, bar, m).front();
  return BeamTopPoint(data, position, b.StartX[span], b.StartY[span], b.Angle[span], b.Depth[m] - 2 * level,
                      b.LevelOffset[m]);
}

// What a callout covers: its label above the label line (as long as the line, a mark size
// high, half a mark size over it) and its mark circle at the line's end. Directions as the
// callout draws them: 1 and 2 lead up, 3 and 4 down; 1 and 4 run forward, 2 and 3 back.
std::array<Box, 2> CalloutBoxes(const DrawingData& data, const dam_l_t& b, const BarLine& bar, int span,
                                double position, double offset) {
  const double h = data.MarkTextHeight;
  const Point2 at = CalloutAnchor(data, b, bar, span, position);
  const int d = bar.Kind >= 1 && bar.Kind <= 4 ? bar.Kind : 1;
  const double qy = d <= 2 ? at.y + 2 * offset : at.y - 2 * offset;
  const double m = static_cast<double>(CalloutLabel(b, bar).size()) * h;
  const double sign = d == 1 || d == 4 ? 1 : -1;
  const double r = at.x + sign * m;  // the label line's end
  const double c = r + sign * h;     // the circle's centre
  return {Box{std::min(at.x, r), qy + h / 2, std::max(at.x, r), qy + 1.5 * h},
          Box{c - h, qy - h, c + h, qy + h}};
}

// The boxes of the cut numbers the beam's cut pass writes above and below the beam (two digits at
// most), so that callouts keep clear of them.
std::vector<Box> CutNumberBoxes(const DrawingData& data, const dam_l_t& b) {
  std::vector<Box> boxes;
  const double k = ElevationUnits(data);
  const double w = CutNumberHeight * data.StyleWidth[4] * 2;
  for (int s = 1; s <= b.SpanCount; ++s) {
    for (int n = 0; n < BeamCutsPerSpan; ++n) {
      if (n == 1 && !(b.Length[s] > MiddleCutMinSpan)) continue;
      const Point2 top = BeamTopPoint(data, BeamCutX(b, s, n) - b.StartX[s], b.StartX[s], b.StartY[s], b.Angle[s],
                                      b.Depth[s], b.LevelOffset[s]);
      const double x = n == 2 ? top.x - b.SupportWidthEnd[s] * k / 2 : top.x + CutNumberShiftOnElevation;
      for (const double y : {top.y + CutNumberRiseOnElevation, top.y - CutNumberRiseOnElevation - b.Depth[s] * k}) {
        boxes.push_back({x - w, y - CutNumberHeight, x + w + w / 2, y + CutNumberHeight});
      }
    }
  }
  return boxes;
}

// Where the bar line runs in span j, metres from the span's start.
void BarExtentInSpan(const dam_l_t& b, const BarLine& bar, int j, double& from, double& to) {
  from = j == bar.StartSpan ? bar.StartPos : 0;
  to = j == bar.EndSpan ? bar.EndPos : b.EndX[j] - b.StartX[j];
}

// The callouts of every bar line where the drawing names it, as the rows' rules place them.
std::vector<PlannedCallout> PlanCallouts(dam_l_t& b, double h) {
  std::vector<PlannedCallout> plan;
  const auto xLength = [&](int j) { return b.EndX[j] - b.StartX[j]; };
  for (int k = 1; k <= b.BarCount; ++k) {
    BarLine& bar = b.Bars[k];
    const int s = bar.StartSpan;
    const double along = bar.EndPos - bar.StartPos;
    double offset = h;
    bar.CalloutOffset = h;

    // A bottom bar run on past a soffit step is named once, on its line in its own span.
    const int own = LevelSpanOf(b, bar, 0);
    if (own > 0 && (bar.Kind == BottomRow || bar.Kind == SecondBottomRow)) {
      double from = 0, to = 0;
      BarExtentInSpan(b, bar, own, from, to);
      const double stacked = (bar.Kind == BottomRow ? BottomStackedLeaderFactor : StackedLeaderFactor) * h;
      plan.push_back({k, own, (from + to) / 2, FollowsSameRow(b, k) ? stacked : BottomLeaderFactor * h});
      continue;
    }

    // In the start span.
    double position = 0;
    bool named = true;
    switch (bar.Kind) {
      case TopRow:
        if (bar.EndSpan == s) {
          position = bar.StartPos + along * 3 / 7;
        } else if (bar.Count < 2) {
          position = bar.StartPos + b.Depth[s];
        } else {
          position = xLength(s) * 3 / 7;
        }
        break;
      case SecondBottomRow:
        offset = BottomLeaderFactor * h;
        position = bar.StartPos + along / 4;
        break;
      case BottomRow:
        offset = BottomLeaderFactor * h;
        position = bar.StartPos + along / 2;
        break;
      default:
        named = false;  // second top rows and side bars are named in no start span
    }
    const double stacked = (bar.Kind == BottomRow ? BottomStackedLeaderFactor : StackedLeaderFactor) * h;
    if ((bar.Kind == TopRow || bar.Kind == BottomRow) && FollowsSameRow(b, k)) offset = stacked;
    if (named) plan.push_back({k, s, position, offset});

    // In each further span.
    for (int j = s + 1; j <= bar.EndSpan; ++j) {
      if (bar.Kind == SecondTopRow) {
        plan.push_back({k, j, xLength(j) / 4, h});
      } else if (bar.Kind == BottomRow) {
        plan.push_back({k, j, xLength(j) / 2, FollowsSameRow(b, k) ? stacked : offset});
      } else if (bar.Kind == TopRow && bar.Count >= 2 && bar.EndCode == FirstTopBar) {
        plan.push_back({k, j, xLength(j) / 2, h});
      }
    }
  }
  return plan;
}

// Moves each callout, in order, off everything placed before it: first along its bar (forward,
// then back) by a quarter of its label at a time, then with a longer leader, one stack at a time;
// one that finds no clear place so stacks on at its own place until it does.
void SeparateCallouts(const DrawingData& data, int beam, std::vector<PlannedCallout>& plan) {
  const dam_l_t& b = data.Beams[beam];
  const double h = data.MarkTextHeight;
  const double k = ElevationUnits(data);
  std::vector<Box> taken = CutNumberBoxes(data, b);
  // The title over the middle of the beam with the scale under it, as wide as the longer of them.
  const double titleX = BeamMaxX(data, beam) * k / 2;
  const double titleY = BeamTitleY(data, beam);
  const double titleHalf = std::max(static_cast<double>(b.Name.size()) * BeamTitleHeight,
                                    static_cast<double>(ScaleText(data.ElevationScale).size()) * h) /
                               2 +
                           CalloutBandMargin;
  taken.push_back({titleX - titleHalf, titleY - BeamTitleHeight / 2 - TitleGap - 1.5 * h - CalloutBandMargin,
                   titleX + titleHalf, titleY + BeamTitleHeight});
  // The cut-off dimensions over the beam and the laps' under it, with their text over the line
  // and as wide as it needs: a callout rises past the rows of dimensions only where none stands.
  for (const CutOffDim& dim : BeamCutOffLayout(data, beam)) {
    const double y = CutOffDimY(data, beam, dim);
    const double middle = (dim.x1 + dim.x2) / 2;
    const double half = std::max(dim.x2 - dim.x1, 4 * h) / 2;
    taken.push_back({middle - half, y - h, middle + half, y + 2.5 * h});
  }
  // The texts of the stirrup zones' dimensions under the beam, over their line (a callout's
  // leader may cross the line between them).
  for (const StirrupZoneDim& dim : BeamStirrupZoneDims(data, beam)) {
    const double middle = (dim.x1 + dim.x2) / 2 + dim.shift;
    taken.push_back({middle - dim.width / 2, dim.y, middle + dim.width / 2, dim.y + 2 * h});
  }
  // The beam's row of sections right of the elevation, with the callouts left of its first one.
  taken.push_back({BeamMaxX(data, beam) * k + FirstSectionGap - SectionsReachLeft,
                   -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::infinity()});
  for (PlannedCallout& c : plan) {
    const BarLine& bar = b.Bars[c.bar];
    const double step = std::max(h / k, CalloutStepMetres);
    auto clear = [&](int span, double position, double offset) {
      for (const Box& box : CalloutBoxes(data, b, bar, span, position, offset)) {
        if (std::any_of(taken.begin(), taken.end(), [&](const Box& t) { return t.Overlaps(box); })) return false;
      }
      return true;
    };
    // The spans the bar runs through, its own span first, then the nearer ones.
    std::vector<int> spans;
    for (int j = bar.StartSpan; j <= bar.EndSpan; ++j) spans.push_back(j);
    std::stable_sort(spans.begin(), spans.end(),
                     [&](int x, int y) { return std::abs(x - c.span) < std::abs(y - c.span); });
    bool found = false;
    for (int stack = 0; stack <= MaxCalloutStacks && !found; ++stack) {
      const double offset = c.offset + stack * CalloutStackFactor * h;
      for (const int j : spans) {
        if (found) break;
        double from = 0;
        double to = 0;
        BarExtentInSpan(b, bar, j, from, to);
        const double base = j == c.span ? c.position : (from + to) / 2;
        for (int n = 0; n <= MaxCalloutSteps && !found; ++n) {
          for (const double sign : {1.0, -1.0}) {
            const double position = base + sign * n * step;
            if ((n > 0 || j != c.span) && (position < from || position > to)) continue;
            if (clear(j, position, offset)) {
              c.span = j;
              c.position = position;
              c.offset = offset;
              found = true;
              break;
            }
            if (n == 0) break;
          }
        }
      }
    }
    // Nowhere clear within the stacks along its bar: at its own place, its leader lengthened until
    // it stands clear of every text and circle placed so far.
    for (int stack = MaxCalloutStacks + 1; stack <= MaxCalloutStacksAtPlace && !found; ++stack) {
      const double offset = c.offset + stack * CalloutStackFactor * h;
      if (clear(c.span, c.position, offset)) {
        c.offset = offset;
        found = true;
      }
    }
    for (const Box& box : CalloutBoxes(data, b, bar, c.span, c.position, c.offset)) taken.push_back(box);
  }
}

}  // namespace

void DrawBeamBarCallouts(DrawContext& context, int beam, const std::string& layer) {
  DrawingData& data = context.data;
  dam_l_t& b = data.Beams[beam];
  std::vector<PlannedCallout> plan = PlanCallouts(b, data.MarkTextHeight);
  SeparateCallouts(data, beam, plan);
  for (const PlannedCallout& c : plan) {
    BarLine& bar = b.Bars[c.bar];
    bar.CalloutOffset = c.offset;
    const Point2 at = CalloutAnchor(data, b, bar, c.span, c.position);
    BarMarkCallout(context.file, data, layer, CalloutLabel(b, bar), b.Angle[c.span], at.x, at.y, data.MarkTextHeight,
                   c.offset, std::to_string(bar.Number), bar.Kind);
  }
}

void DrawStirrupPair(DrawContext& context, const std::string& layer, double distance1, double distance2,
                     double startX, double startY, double angle, double depth, double levelOffset, double cover) {
  const double k = ElevationUnits(context.data);
  for (double distance : {distance1, distance2}) {
    const Point2 top = BeamTopPoint(context.data, distance, startX, startY, angle, depth, levelOffset);
    ViewDxfLine(context.file, layer, top.x, top.y - cover * k, top.x, top.y - (depth - cover) * k);
  }
}

void DrawBeamStirrups(DrawContext& context, int beam, const std::string& layer) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  int lastSpan = 0;
  double lastDrawn = 0;
  for (int t = 1; t <= b.StirrupCount; ++t) {
    const BarLine& zone = b.Stirrups[t];
    const int s = zone.StartSpan;
    const int e = zone.EndSpan;
    if (s < 1 || s > b.SpanCount || e < 1 || e > b.SpanCount) continue;
    // Distances from the start of span s; the stirrups stay inside the faces of the supports.
    const double faceStart = b.SupportWidthStart[s] / 2;
    const double faceEnd = b.EndX[e] - b.StartX[s] - b.SupportWidthEnd[e] / 2;
    const double from = std::max(zone.StartPos, faceStart);
    const double to = std::min(b.StartX[e] + zone.EndPos - b.StartX[s], faceEnd);
    for (const double at : ZoneStirrupPositions(from, to, zone.Spacing)) {
      if (s == lastSpan && std::abs(at - lastDrawn) <= StirrupTolerance) continue;
      const Point2 top = BeamTopPoint(data, at, b.StartX[s], b.StartY[s], b.Angle[s], b.Depth[s], b.LevelOffset[s]);
      // Round the bars as laid (the section's stirrup), else between the fixed rows.
      const StirrupPlacement place = BeamStirrupPlace(b, s, zone.StirrupDiameter(), ElevationCover);
      ViewDxfLine(context.file, layer, top.x, top.y - place.Top * k, top.x, top.y - (b.Depth[s] - place.Bottom) * k);
      lastSpan = s;
      lastDrawn = at;
    }
  }
}

void DrawBeamAxisMarks(DrawContext& context, int beam, const std::string& lineLayer, const std::string& textLayer) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  const double y = data.ColumnCount > 0 ? AxisMarkLevelWithColumns
                                        : BeamMinY(data, beam) * k - AxisMarkDrop - BeamRowsDrop(data, beam);
  for (int a = 1; a <= b.AxisCount; ++a) {
    // A support on no axis has no bubble: any name there would be another grid line's.
    if (b.Axes[a].Label.empty()) continue;
    AxisMark(context.file, data, b.Axes[a].Label, lineLayer, BeamAxisX(b, a) * k, y, 0, data.MarkTextHeight,
             textLayer);
  }
}

void DrawBeamLevelMarks(DrawContext& context, int beam, const std::string& lineLayer, const std::string& textLayer) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  const bool holdsColumns = data.ColumnCount > 0;
  const double low = BeamMinY(data, beam);
  const double high = BeamMaxY(data, beam);
  const double h = data.MarkTextHeight;
  LevelMark(context.file, data, lineLayer, textLayer, BeamsMinX(data, data.BeamCount) * k - LevelMarkInset,
            (low + b.Depth[1] / 2) * k, h, LevelText(holdsColumns ? low : b.LineValue));
  if (low != high) {
    LevelMark(context.file, data, lineLayer, textLayer, b.StartX[1] * k - LevelMarkInset, (high + b.Depth[1] / 2) * k,
              h, LevelText(holdsColumns ? high : b.LineValue));
  }
}

double BeamTitleY(const DrawingData& data, int beam) {
  const double k = ElevationUnits(data);
  // Above the row of cut-off dimensions and their texts, with the scale between them and the title.
  const int rows = std::max(CutOffRowCount(data, beam), 1);
  const double clearOfCutOffs = CutOffDimLevel(data, beam) + (rows - 1) * CutOffRowPitch +
                                1.5 * data.MarkTextHeight + TitleGap + data.MarkTextHeight + TitleGap +
                                BeamTitleHeight / 2;
  return std::max((BeamMaxY(data, beam) + 2 * BeamMaxDepth(data, beam)) * k, clearOfCutOffs);
}

void DrawBeamTitle(DrawContext& context, int beam) {
  const DrawingData& data = context.data;
  const double k = ElevationUnits(data);
  const double x = BeamMaxX(data, beam) * k / 2;
  const double y = BeamTitleY(data, beam);
  DxfText(context.file, data.LayerName[5], "%%u" + data.Beams[beam].Name + "%%u", x, y, BeamTitleHeight, 0,
          data.StyleWidth[4], data.StyleName[2]);
  ScaleMark(context.file, data, data.LayerName[5], x, y - BeamTitleHeight / 2 - TitleGap - data.MarkTextHeight / 2,
            data.MarkTextHeight, data.ElevationScale);
}

}  // namespace quorvat::drawgen
