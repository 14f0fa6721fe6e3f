// Beam elevations: the concrete outline with its support stubs and break marks, and the
// longitudinal bars with their bends and hooks at the supports.
#include "drawgen/passes/BeamElevation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/BeamBarEnd.h"
#include "core/DxfWriter.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BarSteps.h"
#include "drawgen/passes/BeamElevationMarks.h"
#include "drawgen/passes/BeamLaps.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// A bar end closer than this (metres, the job's last place) to a span's end reaches it.
constexpr double SameEnd = 1e-3;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double TanDegrees(double degrees) { return std::tan(Radians(degrees)); }

// The five lines of a break line at height y across a stub from xl to xr of height h: flat to two
// fifths, a zig-zag of a quarter of the stub's height, flat again past the far face.
void BreakLine(DxfWriter& file, const std::string& layer, double xl, double xr, double y, double h) {
  const double d = xr - xl;
  const double x1 = xl + 2 * d / 5;
  const double x2 = xl + 3 * d / 5;
  ViewDxfLine(file, layer, xl - BreakLineOverhang, y, x1, y);
  ViewDxfLine(file, layer, x1, y, x1, y + h / 4);
  ViewDxfLine(file, layer, x1, y + h / 4, x2, y - h / 4);
  ViewDxfLine(file, layer, x2, y - h / 4, x2, y);
  ViewDxfLine(file, layer, x2, y, xr + BreakLineOverhang, y);
}

// A vertical closing line at x (metres) between the top and bottom edge of span j at its start
// or end point, without the slope term.
void ClosingLine(DrawContext& context, const dam_l_t& b, int j, const std::string& layer, double x, double y) {
  const double k = ElevationUnits(context.data);
  const double axis = y + b.LevelOffset[j];
  ViewDxfLine(context.file, layer, x * k, (axis + b.Depth[j] / 2) * k, x * k, (axis - b.Depth[j] / 2) * k);
}


// The depth below the top edge at which a bar end of `kind` is shaped; any kind without a row of
// its own is shaped on the top edge.
double ShapeLevel(int kind, double depth, double cover, double sideLevel) {
  switch (kind) {
    case TopRow:
      return cover;
    case SecondTopRow:
      return 2 * cover;
    case SecondBottomRow:
      return depth - 2 * cover;
    case BottomRow:
      return depth - cover;
    case SideBars:
      return sideLevel;
    default:
      return 0;
  }
}

// One bar end at a support. `into` is +1 at a start (the span lies towards +x) and -1 at an end,
// which mirrors the shape: P stands `cover` inside the support's far face on either side. Where P
// stands short of the support's centre (`shortOfCentre`: at a turned column, whose faces stop the
// bar before it) the straight part ends there and no run on is drawn. The end's tick is `cover`
// long, or `tickLength` where given (at a turned column, whose cover is not measured from the
// support's end on the beam's line).
void DrawBarShape(DrawContext& context, int into, int kind, double position, double startX, double startY,
                  double angle, double depth, double levelOffset, double supportWidth, double cover, double sideLevel,
                  const std::string& layer, double up, const RowPlace& row, bool shortOfCentre = false,
                  double tickLength = -1) {
  const DrawingData& data = context.data;
  const double k = ElevationUnits(data);
  const double level = row.level >= 0 ? row.level : ShapeLevel(kind, depth, cover, sideLevel);
  const Point2 q = BeamTopPoint(data, position, startX, startY, angle, depth - 2 * level, levelOffset);
  const double shift = -into * (supportWidth / 2 - cover * std::cos(Radians(angle))) * k;
  const Point2 p{q.x + shift, q.y + shift * TanDegrees(angle)};
  if (supportWidth != 0 && !shortOfCentre) ViewDxfLine(context.file, layer, p.x, p.y, q.x, q.y);

  const double tick = (tickLength >= 0 ? tickLength : cover) * k;
  const double sin30 = 0.5;
  const double cos30 = std::sqrt(3.0) / 2;
  // A top bar turned down into a leg, unless it has none there (over a bar that runs on under it).
  const bool leg = (kind == TopRow || kind == SecondTopRow) && row.leg != 0;
  if (leg) {
    // The leg the row gives (as the schedule cuts it; where none is given, down to the level of the
    // bottom edge, whichever top row the bar lies in), ending in a tick at 60 degrees.
    const double foot = p.y - (row.leg >= 0 ? row.leg : depth - level) * k;
    ViewDxfLine(context.file, layer, p.x, p.y, p.x, foot);
    ViewDxfLine(context.file, layer, p.x, foot, p.x + into * tick * sin30, foot + tick * cos30);
  } else if ((kind == SecondBottomRow || kind == BottomRow) && up > 0) {
    // Bent up into a leg in the support, ending in a tick at 60 degrees.
    const double head = p.y + up * k;
    ViewDxfLine(context.file, layer, p.x, p.y, p.x, head);
    ViewDxfLine(context.file, layer, p.x, head, p.x + into * tick * sin30, head - tick * cos30);
  } else if (kind == SecondBottomRow || kind == BottomRow) {
    ViewDxfLine(context.file, layer, p.x, p.y, p.x + into * tick * cos30, p.y + tick * sin30);
  }
}

// Where a bar is shaped at support `support` of span j: its row's level and the leg of a top bar as
// the schedule cuts it, bent down to the bottom row (or stopped on a bar that runs through there). An
// older job's bars stand at the fixed levels, and their legs are cut from the top row's level to the
// bottom row's, whichever top row the bar lies in.
RowPlace ShapeRow(const dam_l_t& b, const BarLine& bar, int j, int support) {
  if (bar.Kind < TopRow || bar.Kind > BottomRow) return {};
  return {b.Placement.Given ? BeamBarLevels(b, bar, j).front() : -1, BentLeg(b, bar, j, support)};
}

}  // namespace

std::vector<double> BarLevels(int kind, int count, double depth) {
  switch (kind) {
    case TopRow:
      return {ElevationCover};
    case SecondTopRow:
      return {2 * ElevationCover};
    case SecondBottomRow:
      return {depth - 2 * ElevationCover};
    case BottomRow:
      return {depth - ElevationCover};
    case SideBars: {
      // A pair a level, the levels spread evenly over the depth: a 2-bar line at mid-depth, a
      // 4-bar line at a third and two thirds. A line of an odd count is a piece of a chain
      // (BeamBarLevels).
      if (count % 2 != 0) return {};
      std::vector<double> levels;
      for (int line = 1; line <= count / 2; ++line) levels.push_back(depth * line / (count / 2 + 1));
      return levels;
    }
    default:
      return {};
  }
}

void DrawBreakMark(DrawContext& context, const std::string& layer, double x, double y, double leftDepth,
                   double leftOffset, double rightDepth, double rightOffset, double supportWidth, double leftAngle,
                   double rightAngle) {
  DxfWriter& file = context.file;
  const double k = ElevationUnits(context.data);
  const double w = supportWidth;
  const double h = w * k;
  const double xl = (x - w / 2) * k;
  const double xr = (x + w / 2) * k;
  const double leftSlope = TanDegrees(leftAngle) * w / 2;
  const double rightSlope = TanDegrees(rightAngle) * w / 2;

  const double tl = (y + leftOffset + leftDepth / 2 - leftSlope) * k;
  const double tr = (y + rightOffset + rightDepth / 2 + rightSlope) * k;
  const double yt = tl + h;
  ViewDxfLine(file, layer, xl, tl, xl, yt);
  ViewDxfLine(file, layer, xr, tr, xr, yt);
  BreakLine(file, layer, xl, xr, yt, h);

  const double bl = (y + leftOffset - leftDepth / 2 - leftSlope) * k;
  const double br = (y + rightOffset - rightDepth / 2 + rightSlope) * k;
  const double yb = bl - h;
  ViewDxfLine(file, layer, xl, bl, xl, yb);
  ViewDxfLine(file, layer, xr, br, xr, yb);
  BreakLine(file, layer, xl, xr, yb, h);
}

namespace {

// The column at support `support` of the beam where the job gives it turned to the beam's line;
// nullptr where it does not.
const TurnedColumn* TurnedSupport(const dam_l_t& b, int support) {
  const std::vector<TurnedColumn>& turns = b.Placement.SupportTurns;
  if (support < 1 || turns.size() != static_cast<std::size_t>(b.SpanCount) + 1) return nullptr;
  const TurnedColumn& column = turns[static_cast<std::size_t>(support - 1)];
  return IsTurned(column) ? &column : nullptr;
}

// Where the faces of the turned column at support `support` meet span j, the span on its side
// `towards`: the distances from the support's centre along the beam (TurnedFaceReaches), the
// furthest first; the support's half width where the column is not turned.
std::vector<double> FaceReaches(const dam_l_t& b, int support, int j, int towards) {
  const TurnedColumn* turned = TurnedSupport(b, support);
  const double half = (support <= b.SpanCount ? b.SupportWidthStart[std::max(support, 1)] : b.SupportWidthEnd[b.SpanCount]) / 2;
  if (turned == nullptr) return {half};
  std::vector<double> reaches = TurnedFaceReaches(*turned, b.Width[j] / 2, towards);
  if (reaches.empty()) reaches.push_back(half);
  return reaches;
}

// How wide a support's stub is drawn: a turned column as far as its corners reach along the beam
// either way (its section is the same turned half a turn), any other support its width.
double StubWidth(const dam_l_t& b, int support, double width) {
  const TurnedColumn* turned = TurnedSupport(b, support);
  if (turned == nullptr) return width;
  const double radians = turned->angle * std::numbers::pi / 180;
  return turned->along * std::fabs(std::cos(radians)) + turned->across * std::fabs(std::sin(radians));
}

// A turned column's faces where they meet the beam at support `support`: an upright line over the
// depth of the span on each side (the first span's at the first support, the last's at the last)
// at every place where a face meets one of the beam's sides and at every corner of the column
// within the beam's width.
void TurnedFaceLines(DrawContext& context, const dam_l_t& b, int support, const std::string& layer) {
  if (TurnedSupport(b, support) == nullptr) return;
  const bool end = support > b.SpanCount;
  const double x = end ? b.EndX[b.SpanCount] : b.StartX[support];
  const double y = end ? b.EndY[b.SpanCount] : b.StartY[support];
  for (const int towards : {-1, 1}) {
    const int j = std::clamp(towards < 0 ? support - 1 : support, 1, b.SpanCount);
    for (const double reach : FaceReaches(b, support, j, towards)) ClosingLine(context, b, j, layer, x + towards * reach, y);
  }
}

}  // namespace

void DrawBeamOutline(DrawContext& context, int beam, const std::string& layer) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  const bool holdsColumns = data.ColumnCount > 0;
  const int last = b.SpanCount;
  for (int support = 1; support <= b.SpanCount + 1; ++support) TurnedFaceLines(context, b, support, layer);
  // A break mark with the same span on both sides, at the member's first or last support.
  auto endBreakMark = [&](int j, int support, double x, double y, double width) {
    DrawBreakMark(context, layer, x, y, b.Depth[j], b.LevelOffset[j], b.Depth[j], b.LevelOffset[j],
                  StubWidth(b, support, width), b.Angle[j], b.Angle[j]);
  };

  for (int j = 1; j <= b.SpanCount; ++j) {
    const double slope = TanDegrees(b.Angle[j]);
    // The span's edges run to the supports' nearest faces: a turned column's where they first meet
    // the beam's sides.
    const double reach1 = TurnedSupport(b, j) ? FaceReaches(b, j, j, 1).back() : b.SupportWidthStart[j] / 2;
    const double reach2 = TurnedSupport(b, j + 1) ? FaceReaches(b, j + 1, j, -1).back() : b.SupportWidthEnd[j] / 2;
    const double x1 = (b.StartX[j] + reach1) * k;
    const double x2 = (b.EndX[j] - reach2) * k;
    const double rise1 = slope * reach1;
    const double rise2 = -slope * reach2;
    for (double half : {b.Depth[j] / 2, -b.Depth[j] / 2}) {
      ViewDxfLine(context.file, layer, x1, (b.StartY[j] + b.LevelOffset[j] + half + rise1) * k, x2,
                  (b.EndY[j] + b.LevelOffset[j] + half + rise2) * k);
    }

    if (j == 1) {
      if (b.SupportWidthStart[1] == 0) {
        ClosingLine(context, b, 1, layer, b.StartX[1], b.StartY[1]);
      } else if (!holdsColumns) {
        endBreakMark(1, 1, b.StartX[1], b.StartY[1], b.SupportWidthStart[1]);
        if (!TurnedSupport(b, 1)) ClosingLine(context, b, 1, layer, b.StartX[1] - b.SupportWidthStart[1] / 2, b.StartY[1]);
      }
    } else if (!holdsColumns) {
      DrawBreakMark(context, layer, b.StartX[j], b.StartY[j], b.Depth[j - 1], b.LevelOffset[j - 1], b.Depth[j],
                    b.LevelOffset[j], StubWidth(b, j, b.SupportWidthStart[j]), b.Angle[j - 1], b.Angle[j]);
    }

    if (j == last) {
      if (b.SupportWidthEnd[j] != 0 && !holdsColumns) endBreakMark(j, j + 1, b.EndX[j], b.EndY[j], b.SupportWidthEnd[j]);
      if (!TurnedSupport(b, j + 1)) ClosingLine(context, b, j, layer, b.EndX[j] + b.SupportWidthEnd[j] / 2, b.EndY[j]);
    }
  }
}

void DrawStraightBar(DrawContext& context, const std::string& layer, double distance1, double distance2, double startX,
                     double startY, double angle, double depth, double levelOffset, double offset) {
  const Point2 from = BeamTopPoint(context.data, distance1, startX, startY, angle, depth - 2 * offset, levelOffset);
  const Point2 to = BeamTopPoint(context.data, distance2, startX, startY, angle, depth - 2 * offset, levelOffset);
  ViewDxfLine(context.file, layer, from.x, from.y, to.x, to.y);
}

void DrawBarStartShape(DrawContext& context, int kind, double position, double startX, double startY,
                       double angle, double depth, double levelOffset, double supportWidth, double cover,
                       double sideLevel, const std::string& layer, double up, const RowPlace& row) {
  DrawBarShape(context, +1, kind, position, startX, startY, angle, depth, levelOffset, supportWidth, cover,
               sideLevel, layer, up, row);
}

void DrawBarEndShape(DrawContext& context, int kind, double position, double startX, double startY,
                     double angle, double depth, double levelOffset, double supportWidth, double cover,
                     double sideLevel, const std::string& layer, double up, const RowPlace& row) {
  DrawBarShape(context, -1, kind, position, startX, startY, angle, depth, levelOffset, supportWidth, cover,
               sideLevel, layer, up, row);
}

void DrawBeamBars(DrawContext& context, int beam, const std::string& layer) {
  const dam_l_t& b = context.data.Beams[beam];
  for (int n = 1; n <= b.BarCount; ++n) {
    const BarLine& bar = b.Bars[n];
    const int s = bar.StartSpan;
    const int e = bar.EndSpan;
    if (s > e) continue;
    const double a = BarEndCover(b, bar, s);
    const double aEnd = BarEndCover(b, bar, e + 1);
    const bool shortAtStart = bar.StartPos == 0 && TurnedSupport(b, s) && a > b.SupportWidthStart[s] / 2;
    const bool shortAtEnd = EndsAtEndSupport(b, bar) && TurnedSupport(b, e + 1) && aEnd > b.SupportWidthEnd[e] / 2;
    // At a turned column the ticks are as long as the cover of the bar's face.
    const double faceCover = bar.Kind == BottomRow || bar.Kind == SecondBottomRow ? b.Placement.BottomCover : b.Placement.TopCover;
    const double startTick = TurnedSupport(b, s) ? faceCover : -1;
    const double endTick = TurnedSupport(b, e + 1) ? faceCover : -1;

    // The straight part, span by span, each at the levels of its own depth, or all at the level
    // of the span a bar run on past a soffit step keeps; where the level changes at a support the
    // bar is cranked across it. A bar that reaches a free end (no support) keeps the cover there;
    // one that stops inside the span ends where the job ends it.
    const std::vector<LevelCrank> cranks = LevelCranks(b, bar);
    for (int j = s; j <= e; ++j) {
      const double length = b.EndX[j] - b.StartX[j];
      double from = j == s ? bar.StartPos : 0;
      double to = j == e ? bar.EndPos : length;
      if (j == s && b.SupportWidthStart[j] == 0 && from <= SameEnd) from += a;
      if (j == e && b.SupportWidthEnd[j] == 0 && to >= length - SameEnd) to -= aEnd;
      // A turned column's faces may stop the bar short of the support's centre.
      if (j == s && shortAtStart && from <= SameEnd) from += a - b.SupportWidthStart[j] / 2;
      if (j == e && shortAtEnd && to >= length - SameEnd) to -= aEnd - b.SupportWidthEnd[j] / 2;
      for (const LevelCrank& crank : cranks) {
        if (crank.left == j - 1) from = std::max(from, crank.to - b.StartX[j]);
        if (crank.left == j) to = std::min(to, crank.from - b.StartX[j]);
      }
      if (to < from) continue;
      const int m = LevelSpanOf(b, bar, j);
      for (double level : BeamBarLevels(b, bar, m)) {
        DrawStraightBar(context, layer, from, to, b.StartX[j], b.StartY[j], b.Angle[j], b.Depth[m], b.LevelOffset[m],
                        level);
      }
    }
    const double k = ElevationUnits(context.data);
    for (const LevelCrank& crank : cranks) {
      for (std::size_t l = 0; l < crank.before.size(); ++l) {
        ViewDxfLine(context.file, layer, crank.from * k, crank.before[l] * k, crank.to * k, crank.after[l] * k);
      }
    }

    // The shapes at the supports; side bars are shaped at each of their levels.
    const int ms = LevelSpanOf(b, bar, s), me = LevelSpanOf(b, bar, e);
    const std::vector<double> startSides = bar.Kind == SideBars ? BeamBarLevels(b, bar, ms) : std::vector<double>{0};
    const std::vector<double> endSides = bar.Kind == SideBars ? BeamBarLevels(b, bar, me) : std::vector<double>{0};
    if (bar.StartPos == 0) {
      for (const double side : startSides) {
        DrawBarShape(context, +1, bar.Kind, bar.StartPos, b.StartX[s], b.StartY[s], b.Angle[s], b.Depth[ms],
                     b.LevelOffset[ms], b.SupportWidthStart[s], a, side, layer, bar.StartUp, ShapeRow(b, bar, ms, s),
                     shortAtStart, startTick);
      }
    }
    if (EndsAtEndSupport(b, bar)) {
      for (const double side : endSides) {
        DrawBarShape(context, -1, bar.Kind, bar.EndPos, b.StartX[e], b.StartY[e], b.Angle[e], b.Depth[me],
                     b.LevelOffset[me], b.SupportWidthEnd[e], aEnd, side, layer, bar.EndUp, ShapeRow(b, bar, me, e + 1),
                     shortAtEnd, endTick);
      }
    }
  }
  DrawBeamLapTicks(context, beam, layer);
}

void BeamElevationDrawing::DrawBeamOutline(DrawContext& context, int beam, const std::string& layer) {
  drawgen::DrawBeamOutline(context, beam, layer);
}

void BeamElevationDrawing::DrawBeamBars(DrawContext& context, int beam, const std::string&,
                                        const std::string& barLayer) {
  drawgen::DrawBeamBars(context, beam, barLayer);
}

// The callouts lie on one layer, their texts with them.
void BeamElevationDrawing::DrawBeamBarCallouts(DrawContext& context, int beam, const std::string& layer,
                                               const std::string&) {
  drawgen::DrawBeamBarCallouts(context, beam, layer);
}

void BeamElevationDrawing::DrawBeamStirrups(DrawContext& context, int beam, const std::string&,
                                            const std::string& barLayer) {
  drawgen::DrawBeamStirrups(context, beam, barLayer);
}

void BeamElevationDrawing::DrawBeamAxisMarks(DrawContext& context, int beam, const std::string& lineLayer,
                                             const std::string& textLayer) {
  drawgen::DrawBeamAxisMarks(context, beam, lineLayer, textLayer);
}

void BeamElevationDrawing::DrawBeamLevelMarks(DrawContext& context, int beam, const std::string& lineLayer,
                                              const std::string& textLayer) {
  drawgen::DrawBeamLevelMarks(context, beam, lineLayer, textLayer);
}

void BeamElevationDrawing::DrawBeamTitle(DrawContext& context, int beam) { drawgen::DrawBeamTitle(context, beam); }

}  // namespace quorvat::drawgen
