// Column cross-sections: each distinct section of a column one under the other right of its
// elevation (or in the combined drawing's grid), with its outline, stirrup, bar groups and their callouts, stirrup callout and title;
// a section of width 0 as a circle.
#include "drawgen/passes/ColumnCrossSections.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "core/DxfWriter.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/DrawingMarks.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/NumberText.h"
#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/BeamSectionParts.h"
#include "drawgen/passes/ColumnBars.h"
#include "drawgen/passes/ColumnDimensionSets.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// Every text of a column section, its title included, stands this high; texts sit this far above
// their line; the title this far above the section's top edge.
constexpr double TextHeight = 2.5;
constexpr double TextRise = 2.5;
constexpr double TitleRise = 7.5;
// The perimeter and side callouts leave the centre at this angle from the vertical, one drawn
// section height down; a circular section's bar callout rises at this angle over this length.
constexpr double LeaderAngle = 30.0;
constexpr double CircularLeaderAngle = 60.0;
constexpr double CircularLeaderLength = 10.0;
// The least room (drawing units) between a section's tie callout and the elevation's bar callouts.
constexpr double CalloutClearance = 1.0;
// The frame plane's chain line runs this far left of the section, and right of it to where its
// name begins, past the depth's dimension.
constexpr double FramePlaneMarkReach = 9.0;
constexpr double FramePlaneLabelAt = ColumnSectionDepthDimOffset + 4.0;
constexpr char FramePlaneText[] = "MP KHUNG";
// A link within this (drawing units) of the chain line lies on it: the chain keeps this far off its ends.
constexpr double FramePlaneLinkClearance = 1.0;
// The callout of the middle bars across the plane stands this far below the width's dimension.
constexpr double AcrossCalloutDrop = 8.0;
// The callout of the side faces' middle bars ends this far left of and below the section.
constexpr double SideMiddleCalloutReach = 3.0;
// The note of a turned section stands this far below the across callout's line.
constexpr double TurnTextDrop = 6.0;
// Angles (degrees) within this of square, or of a right one, are no turn.
constexpr double LeastTurn = 0.05;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

bool Turned(const ColumnCutSection& section) {
  const double turn = std::abs(section.Turn);
  return turn > LeastTurn && turn < 90 - LeastTurn;
}

// Where the note of a turned section stands: under the width's dimension and the across callout.
double TurnTextY(const ColumnSectionFrame& f) {
  return f.outline[3].y - ColumnSectionWidthDimOffset - AcrossCalloutDrop - TurnTextDrop;
}

double SectionUnits(const DrawingData& data) {
  assert(data.SectionScale > 0 && "the default tables set the scale before anything is drawn");
  return 1000.0 / data.SectionScale;
}

// The length a callout's line takes for `text`.
double CalloutLength(const DrawingData& data, const std::string& text) {
  return static_cast<double>(text.size()) * TextHeight * data.StyleWidth[4];
}

void Text(DrawContext& context, const std::string& layer, const std::string& text, const Point2& at) {
  SectionText(context, layer, text, at, TextHeight);
}

void Line(DrawContext& context, const std::string& layer, const Point2& a, const Point2& b) {
  ViewDxfLine(context.file, layer, a.x, a.y, b.x, b.y);
}

// The dots of bars of `diameter` mm: each as large as its bar where the section places them.
void Dots(DrawContext& context, const std::vector<Point2>& bars, int diameter) {
  for (const Point2& p : bars) {
    if (context.data.ColumnSectionBarsAtSize && diameter > 0) {
      SizedBarDot(context, p, diameter);
    } else {
      BarDot(context, p);
    }
  }
}

// `bars` of the outer faces, `diameter` mm, each moved out to its own inset (ColumnSectionBarOutward):
// a bar on a face of the frame's bar lines away from it, a corner bar both ways.
std::vector<Point2> AtOwnInset(const DrawingData& data, const ColumnSectionFrame& f, std::vector<Point2> bars,
                               int diameter) {
  const double out = ColumnSectionBarOutward(data.ColumnSectionFramed, diameter) / data.SectionScale;
  if (!(out > 0)) return bars;
  const double near = 1e-6 * std::max(1.0, std::abs(f.across) + std::abs(f.down));
  for (Point2& p : bars) {
    if (std::abs(p.x - f.bars[0].x) <= near) p.x -= out;
    else if (std::abs(p.x - f.bars[1].x) <= near) p.x += out;
    if (std::abs(p.y - f.bars[0].y) <= near) p.y += out;
    else if (std::abs(p.y - f.bars[3].y) <= near) p.y -= out;
  }
  return bars;
}

// A section's title with the scale under it: the scale stands at `at`, the title one line higher.
void TitleWithScale(DrawContext& context, const std::string& title, const Point2& at) {
  const DrawingData& data = context.data;
  Text(context, data.LayerName[5], title, {at.x, at.y + data.MarkTextHeight / 2 + 1 + TextHeight / 2});
  ScaleMark(context.file, data, data.LayerName[5], at.x, at.y, data.MarkTextHeight, data.SectionScale);
}

std::string GroupText(int count, int diameter) { return std::to_string(count) + "/g" + std::to_string(diameter); }

// The four sides of a rectangle of corners 1..4 (top left, top right, bottom right, bottom left).
void Rectangle(DrawContext& context, const std::string& layer, const std::array<Point2, 4>& c) {
  Line(context, layer, c[0], c[1]);
  Line(context, layer, c[2], c[1]);
  Line(context, layer, c[2], c[3]);
  Line(context, layer, c[0], c[3]);
}

// The callout of a perimeter or side group: the diagonals between the bar rows' corners, a leader
// from the centre down to P, the group text on its line and the mark in a circle; then the
// stirrup's callout off the left leg at mid-height.
void CentreCallout(DrawContext& context, const ColumnSectionFrame& f, const std::string& label, int mark,
                   int stirrupMark, int stirrupDiameter, int stirrupSpacing) {
  const std::string& layer = context.data.LayerName[3];
  const double L = CalloutLength(context.data, label);
  Line(context, layer, f.bars[0], f.bars[2]);
  Line(context, layer, f.bars[1], f.bars[3]);
  const Point2 p = {f.middle.x + std::sin(Radians(LeaderAngle)) * f.down, f.middle.y - f.down};
  Line(context, layer, f.middle, p);
  Line(context, layer, {p.x + L, p.y}, p);
  Text(context, layer, label, {p.x + L / 2, p.y + TextRise});
  MarkCircle(context, layer, mark, {p.x + L + MarkCircleRadius, p.y});
  DrawStirrupCallout(context, stirrupMark, stirrupDiameter, stirrupSpacing, f.stirrup[0].x,
                     (f.stirrup[0].y + f.stirrup[3].y) / 2);
}

// A bracket over a row of bars: a line from the row's second bar (its only one when it holds
// one) up to a third of the section's height above its first bar.
Point2 Bracket(DrawContext& context, const std::vector<Point2>& bars, size_t first, size_t perRow, double rise) {
  const Point2& top = bars[first];
  const Point2 raised = {top.x, top.y + rise};
  Line(context, context.data.LayerName[3], perRow > 1 ? bars[first + 1] : top, raised);
  return raised;
}

void DrawCircularSection(DrawContext& context, const ColumnCutSection& section) {
  const DrawingData& data = context.data;
  const ColumnSectionFrame f = CurrentColumnFrame(data);
  const Point2 centre = f.outline[0];
  const double s = 1.0 / data.SectionScale;
  const double r = section.Depth * SectionUnits(data) / 2;
  DxfCircle(context.file, data.LayerName[1], centre.x, centre.y, r);
  const double stirrup = ColumnSectionTieInset(section, ColumnStirrupInset);
  DxfCircle(context.file, data.LayerName[2], centre.x, centre.y, r - stirrup * s);

  // The bars from 360/n degrees round to the last on the horizontal to the right.
  const int n = section.PerimeterBarCount;
  std::vector<Point2> bars;
  for (int j = 1; j <= n; ++j) {
    const double a = 2 * std::numbers::pi / n * j;
    const double rb = r - ColumnSectionBarInset(section) * s;
    bars.push_back({centre.x + rb * std::cos(a), centre.y + rb * std::sin(a)});
  }
  Dots(context, bars, section.PerimeterBarDiameter);

  const std::string& text = data.LayerName[3];
  const std::string t1 = "%%c" + std::to_string(section.StirrupDiameter);
  const std::string t2 = "a" + std::to_string(section.StirrupSpacing);
  const double L2 = CalloutLength(data, t2);
  // The leader runs from the stirrup out through the outline; the texts stand on its part
  // outside the outline, clear of it.
  const Point2 q = {centre.x - r + stirrup * s, centre.y};
  const double edge = centre.x - r;
  Line(context, text, q, {edge - L2, q.y});
  MarkCircle(context, data.LayerName[1], section.StirrupMark, {edge - L2 - MarkCircleRadius, q.y});
  Text(context, text, t1, {edge - L2 / 2, q.y + TextRise});
  Text(context, text, t2, {edge - L2 / 2, q.y - TextRise});

  if (n > 0) {
    const std::string label = GroupText(n, section.PerimeterBarDiameter);
    const double L = CalloutLength(data, label);
    const Point2& last = bars.back();
    const Point2 p = {last.x + CircularLeaderLength * std::cos(Radians(CircularLeaderAngle)),
                      last.y + CircularLeaderLength * std::sin(Radians(CircularLeaderAngle))};
    Line(context, text, last, p);
    Line(context, text, p, {p.x + L, p.y});
    MarkCircle(context, data.LayerName[1], section.PerimeterBarMark, {p.x + L + MarkCircleRadius, p.y});
    Text(context, text, label, {p.x + L / 2, p.y + TextRise});
  }
}

}  // namespace

void ComputeColumnFrame(DrawingData& data, const Point2& origin, const ColumnCutSection& section) {
  const double u = SectionUnits(data);
  const double across = section.Depth * u;
  const double down = section.Width * u;
  const double x0 = origin.x;
  const double y0 = origin.y;
  auto corners = [&](double inset, int first) {
    const double v = inset / data.SectionScale;
    const Point2 c[] = {{x0 + v, y0 - v}, {x0 + across - v, y0 - v}, {x0 + across - v, y0 - down + v},
                        {x0 + v, y0 - down + v}};
    for (int n = 0; n < 4; ++n) {
      data.ColumnSectionX[first + n] = c[n].x;
      data.ColumnSectionY[first + n] = c[n].y;
    }
  };
  corners(0, 1);
  corners(ColumnSectionTieInset(section, ColumnStirrupInset), 5);
  corners(ColumnSectionBarInset(section), 9);
  data.ColumnSectionMidX = data.ColumnSectionX[9] + (data.ColumnSectionX[10] - data.ColumnSectionX[9]) / 2;
  data.ColumnSectionMidY = data.ColumnSectionY[12] + (data.ColumnSectionY[9] - data.ColumnSectionY[12]) / 2;
  data.ColumnSectionBarsAtSize = section.Placement.Given;
  data.ColumnSectionFramed = section;
}

ColumnSectionFrame CurrentColumnFrame(const DrawingData& data) {
  ColumnSectionFrame f;
  for (int n = 0; n < 4; ++n) {
    f.outline[n] = {data.ColumnSectionX[1 + n], data.ColumnSectionY[1 + n]};
    f.stirrup[n] = {data.ColumnSectionX[5 + n], data.ColumnSectionY[5 + n]};
    f.bars[n] = {data.ColumnSectionX[9 + n], data.ColumnSectionY[9 + n]};
  }
  f.middle = {data.ColumnSectionMidX, data.ColumnSectionMidY};
  f.across = f.outline[1].x - f.outline[0].x;
  f.down = f.outline[0].y - f.outline[3].y;
  return f;
}

Point2 ColumnSectionOrigin(const DrawingData& data, int column, int section) {
  const double k = ElevationUnits(data);
  const cot_l_t& c = data.Columns[column];
  // A circle's origin is its centre: it stands its radius further right, so that its left edge
  // keeps the gap from the elevation that a rectangle's does.
  const ColumnCutSection& shown = c.CutSections[section];
  const double radius = shown.Width == 0 ? shown.Depth * 1000.0 / data.SectionScale / 2 : 0;
  // The sections' tie callouts run left from their left legs (a circle's from its outline): the
  // sections stand far enough right that they end clear of the elevation's bar callouts.
  double callouts = -std::numeric_limits<double>::infinity();
  for (int n = 1; n <= c.BarCount; ++n) {
    if (const std::optional<ColumnCallout> callout = ColumnBarCallout(data, c, n)) callouts = std::max(callouts, callout->box.x2);
  }
  double gap = FirstSectionGap;
  for (int j = 1; j <= data.ColumnCutCount; ++j) {
    const ColumnCutSection& cut = c.CutSections[j];
    const bool round = cut.Width == 0;
    const std::string text = (round ? "" : "%%c" + std::to_string(cut.StirrupDiameter)) + "a" + std::to_string(cut.StirrupSpacing);
    const double inset = round ? 0 : ColumnSectionTieInset(cut, ColumnStirrupInset) / data.SectionScale;
    // How far left of the section's origin (a circle's left edge) its tie callout reaches.
    double reach = CalloutLength(data, text) + 2 * MarkCircleRadius - inset;
    // The callout of the side faces' middle bars ends left of and below the section's left edge.
    if (cut.SideMiddleBarCount != 0) {
      reach = std::max(reach, SideMiddleCalloutReach +
                                  CalloutLength(data, GroupText(cut.SideMiddleBarCount, cut.SideMiddleBarDiameter)) +
                                  2 * MarkCircleRadius);
    }
    gap = std::max(gap, callouts + CalloutClearance + reach - ColumnMaxX(data, column) * k);
  }
  const double x = ColumnMaxX(data, column) * k + gap + radius;

  // Each section stands level with the middle of the lowest storey whose cut shows it; going up
  // the column, a section that would come nearer than the section pitch to the one below it is
  // raised to that pitch.
  // Sections given without their cuts stand in a column from the top down, a pitch apart.
  if (c.CutCount == 0) return {x, ColumnMaxY(data, column) * k - SectionPitch * (section - 1)};
  const int count = data.ColumnCutCount;
  auto halfHeight = [&](int s) {
    const ColumnCutSection& cut = c.CutSections[s];
    return cut.Width != 0 ? cut.Width * 1000.0 / data.SectionScale / 2 : 0.0;
  };
  std::vector<std::pair<double, int>> wanted;  // (middle height in drawing units, section)
  for (int s = 1; s <= count; ++s) {
    // A section that no cut shows (none, as the placing numbers them) goes to the top.
    double middle = ColumnMaxY(data, column) * k - halfHeight(s);
    for (int g = 1; g <= c.CutCount && g <= c.SegmentCount; ++g) {
      if (c.Cuts[g].Number == s) {
        middle = (c.StartY[g] + c.EndY[g]) / 2 * k;
        break;
      }
    }
    wanted.push_back({middle, s});
  }
  std::stable_sort(wanted.begin(), wanted.end());
  double below = -std::numeric_limits<double>::infinity();
  double middle = 0;
  for (const auto& [y, s] : wanted) {
    const double placed = std::max(y, below + SectionPitch);
    below = placed;
    if (s == section) middle = placed;
  }
  // The origin is the top-left corner of a rectangle (its width runs down the sheet) and the
  // centre of a circle.
  return {x, middle + halfHeight(section)};
}

Point2 CombinedColumnSectionOrigin(const DrawingData& data, int section) {
  const double k = ElevationUnits(data);
  const int row = (section - 1) / CombinedSectionsPerRow;
  const int place = (section - 1) % CombinedSectionsPerRow + 1;
  // Below the rows of beam sections: their count of rows, at the section pitch, taken as metres
  // of the model before the whole is scaled.
  const double beamRows = (data.BeamCutCount / CombinedSectionsPerRow + 1) * SectionPitch / data.SectionScale;
  return {BeamsMaxX(data, data.BeamCount) * k + SectionPitch * place,
          (ColumnsMaxY(data, data.ColumnCount) - beamRows) * k - SectionPitch * row};
}

void ComputeColumnSectionPoints(DrawingData& data, int column, int section) {
  ComputeColumnFrame(data, ColumnSectionOrigin(data, column, section), data.Columns[column].CutSections[section]);
  data.ColumnWorkList[column] = ColumnMaxX(data, column) * ElevationUnits(data) + data.ColumnCutCount * 0.5 * SectionPitch;
}

std::vector<Point2> BarRow(const Point2& first, const Point2& last, int count) {
  std::vector<Point2> bars;
  if (count == 1) return {{(first.x + last.x) / 2, (first.y + last.y) / 2}};
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / (count - 1);
    bars.push_back({first.x + (last.x - first.x) * t, first.y + (last.y - first.y) * t});
  }
  return bars;
}

std::vector<Point2> PerimeterBarPoints(const ColumnSectionFrame& f, int count) {
  const int m = count / 4 + 1;
  const auto& b = f.bars;
  std::vector<Point2> bars;
  for (const auto& [from, to] : {std::pair{b[0], b[3]}, {b[1], b[2]}, {b[0], b[1]}, {b[3], b[2]}}) {
    const std::vector<Point2> row = BarRow(from, to, m);
    bars.insert(bars.end(), row.begin(), row.end());
  }
  return bars;
}

std::vector<Point2> SideBarPoints(const ColumnSectionFrame& f, int count) {
  std::vector<Point2> bars = BarRow(f.bars[0], f.bars[3], count / 2);
  const std::vector<Point2> right = BarRow(f.bars[1], f.bars[2], count / 2);
  bars.insert(bars.end(), right.begin(), right.end());
  return bars;
}

std::vector<Point2> InnerBarPoints(const ColumnSectionFrame& f, int count, double scale) {
  const double in = InnerBarRowInset / scale;
  std::vector<Point2> bars = BarRow({f.bars[0].x + in, f.bars[0].y}, {f.bars[0].x + in, f.bars[3].y}, count / 2);
  const std::vector<Point2> right = BarRow({f.bars[1].x - in, f.bars[1].y}, {f.bars[1].x - in, f.bars[2].y}, count / 2);
  bars.insert(bars.end(), right.begin(), right.end());
  return bars;
}

std::vector<Point2> MiddleBarPoints(const ColumnSectionFrame& f, int count) {
  const double x = (f.outline[0].x + f.outline[1].x) / 2;
  return BarRow({x, f.bars[0].y}, {x, f.bars[3].y}, count);
}

void DrawPerimeterBars(DrawContext& context, int count, int diameter, int mark, int stirrupMark, int stirrupDiameter,
                       int stirrupSpacing) {
  const ColumnSectionFrame f = CurrentColumnFrame(context.data);
  Dots(context, AtOwnInset(context.data, f, PerimeterBarPoints(f, count), diameter), diameter);
  CentreCallout(context, f, GroupText(count, diameter), mark, stirrupMark, stirrupDiameter, stirrupSpacing);
}

void DrawSideBars(DrawContext& context, int count, int diameter, int mark, int stirrupMark, int stirrupDiameter,
                  int stirrupSpacing) {
  const ColumnSectionFrame f = CurrentColumnFrame(context.data);
  Dots(context, AtOwnInset(context.data, f, SideBarPoints(f, count), diameter), diameter);
  CentreCallout(context, f, GroupText(count, diameter), mark, stirrupMark, stirrupDiameter, stirrupSpacing);
}

void DrawInnerBars(DrawContext& context, int count, int diameter, int mark) {
  const DrawingData& data = context.data;
  const ColumnSectionFrame f = CurrentColumnFrame(data);
  const std::vector<Point2> bars = InnerBarPoints(f, count, data.SectionScale);
  Dots(context, bars, diameter);
  if (bars.empty()) return;
  const size_t m = bars.size() / 2;
  const std::string label = GroupText(count, diameter);
  const double L = CalloutLength(data, label);
  const Point2 left = Bracket(context, bars, 0, m, f.down / 3);
  const Point2 right = Bracket(context, bars, m, m, f.down / 3);
  const std::string& layer = data.LayerName[3];
  Line(context, layer, {left.x - L, left.y}, right);
  Text(context, layer, label, {left.x - L / 2, left.y + TextRise});
  MarkCircle(context, layer, mark, {left.x - L - MarkCircleRadius, left.y});
}

void DrawMiddleBars(DrawContext& context, int count, int diameter, int mark) {
  const DrawingData& data = context.data;
  const ColumnSectionFrame f = CurrentColumnFrame(data);
  const std::vector<Point2> bars = MiddleBarPoints(f, count);
  Dots(context, bars, diameter);
  if (bars.empty()) return;
  const std::string label = GroupText(count, diameter);
  const double L = CalloutLength(data, label);
  const Point2 top = Bracket(context, bars, 0, bars.size(), f.down / 3);
  const std::string& layer = data.LayerName[3];
  Line(context, layer, top, {top.x + L, top.y});
  Text(context, layer, label, {top.x + L / 2, top.y + TextRise});
  MarkCircle(context, layer, mark, {top.x + L + MarkCircleRadius, top.y});
}

namespace {

// count / 2 bars on each of two rows, the first from a to b and the second from c to d, evenly
// between the corner bars at their ends, the corners themselves left out.
std::vector<Point2> BetweenCorners(const std::array<std::pair<Point2, Point2>, 2>& rows, int count) {
  std::vector<Point2> bars;
  for (const auto& [from, to] : rows) {
    const std::vector<Point2> row = BarRow(from, to, count / 2 + 2);
    if (row.size() > 2) bars.insert(bars.end(), row.begin() + 1, row.end() - 1);
  }
  return bars;
}

// Draws a group's bars and its callout: a leader from bar `from` of them to `to`, where the
// group's text stands on its line to the left and the mark in a circle at the line's end.
void LeftwardCallout(DrawContext& context, const std::vector<Point2>& bars, std::size_t from, const Point2& to,
                     int count, int diameter, int mark) {
  Dots(context, bars, diameter);
  if (bars.empty()) return;
  const std::string label = GroupText(count, diameter);
  const double L = CalloutLength(context.data, label);
  const std::string& layer = context.data.LayerName[3];
  Line(context, layer, bars[from], to);
  Line(context, layer, to, {to.x - L, to.y});
  Text(context, layer, label, {to.x - L / 2, to.y + TextRise});
  MarkCircle(context, layer, mark, {to.x - L - MarkCircleRadius, to.y});
}

}  // namespace

std::vector<Point2> AcrossBarPoints(const ColumnSectionFrame& f, int count) {
  return BetweenCorners({{{f.bars[0], f.bars[1]}, {f.bars[3], f.bars[2]}}}, count);
}

void DrawAcrossBars(DrawContext& context, int count, int diameter, int mark) {
  const ColumnSectionFrame f = CurrentColumnFrame(context.data);
  const std::vector<Point2> bars = AtOwnInset(context.data, f, AcrossBarPoints(f, count), diameter);
  // A bracket from the bottom face's first middle bar down past the width's dimension, the group
  // on its line to the left: above the section stand the title and the scale.
  const std::size_t first = bars.size() / 2;
  const double x = bars.empty() ? 0.0 : bars[first].x;
  LeftwardCallout(context, bars, first, {x, f.outline[3].y - ColumnSectionWidthDimOffset - AcrossCalloutDrop}, count,
                  diameter, mark);
}

std::vector<Point2> SideMiddleBarPoints(const ColumnSectionFrame& f, int count) {
  return BetweenCorners({{{f.bars[0], f.bars[3]}, {f.bars[1], f.bars[2]}}}, count);
}

void DrawSideMiddleBars(DrawContext& context, int count, int diameter, int mark) {
  const ColumnSectionFrame f = CurrentColumnFrame(context.data);
  const std::vector<Point2> bars = AtOwnInset(context.data, f, SideMiddleBarPoints(f, count), diameter);
  // From the left side's lowest middle bar down past the section's bottom left corner, the group
  // on its line to the left: the stirrup's callout leaves that side at mid-height above it.
  LeftwardCallout(context, bars, bars.empty() ? 0 : bars.size() / 2 - 1,
                  {f.outline[0].x - SideMiddleCalloutReach, f.outline[3].y - SideMiddleCalloutReach}, count, diameter,
                  mark);
}

std::string TurnText(double degrees) {
  // "Xoay <n> độ ngược (thuận) chiều kim đồng hồ so với MP KHUNG", in the drawing font's letter
  // coding: anticlockwise (+) or clockwise (-) seen from above.
  const char* way = degrees < 0 ? "thua/m/jn" : "ng/]/[/jc";
  return "Xoay " + GeneralNumber(std::round(std::abs(degrees) * 10) / 10) + " /do/m/j " + way +
         " chie/m/fu kim /do/m/fng ho/m/f so v/[/si " + FramePlaneText;
}

namespace {

// The link callouts leave the section this far beyond its outline.
constexpr double LinkCalloutReach = 6.0;
// The longest text of a link's callout, for the room it takes.
constexpr char LongestLinkText[] = "%%c255a255";

// The bars of a face row from `first` to `last` that links hold.
std::vector<Point2> HeldBars(const Point2& first, const Point2& last, const ColumnLinks& links) {
  const std::vector<Point2> row = BarRow(first, last, links.Bars);
  std::vector<Point2> held;
  for (const int32_t bar : links.Held) {
    if (bar >= 1 && bar <= static_cast<int32_t>(row.size())) held.push_back(row[static_cast<size_t>(bar - 1)]);
  }
  return held;
}

}  // namespace

void DrawTieLink(DrawContext& context, const Point2& a, const Point2& b, const Point2& inward, double hook) {
  const std::string& layer = context.data.LayerName[2];
  Line(context, layer, a, b);
  const double h = hook / std::numbers::sqrt2;
  const Point2 along = {b.x - a.x, b.y - a.y};
  const double length = std::hypot(along.x, along.y);
  if (length <= 0) return;
  const Point2 u = {along.x / length, along.y / length};
  Line(context, layer, a, {a.x + (u.x + inward.x) * h, a.y + (u.y + inward.y) * h});
  Line(context, layer, b, {b.x + (-u.x + inward.x) * h, b.y + (-u.y + inward.y) * h});
}

namespace {

// The callout of a section's links: "%%c<d>a<s>" on a line from `from` out to `to` and on to the
// right along the text, the links' mark in a circle at its end.
void LinkCallout(DrawContext& context, const Point2& from, const Point2& to, int mark, int diameter, int spacing) {
  const std::string& layer = context.data.LayerName[3];
  const std::string text = "%%c" + std::to_string(diameter) + "a" + std::to_string(spacing);
  const double L = CalloutLength(context.data, text);
  Line(context, layer, from, to);
  Line(context, layer, to, {to.x + L, to.y});
  Text(context, layer, text, {to.x + L / 2, to.y + TextRise});
  MarkCircle(context, layer, mark, {to.x + L + MarkCircleRadius, to.y});
}

}  // namespace

std::vector<std::array<Point2, 2>> SideLinkPoints(const ColumnSectionFrame& f, const ColumnLinks& links) {
  std::vector<std::array<Point2, 2>> lines;
  for (const Point2& bar : HeldBars(f.bars[0], f.bars[3], links)) {
    lines.push_back({Point2{f.stirrup[0].x, bar.y}, Point2{f.stirrup[1].x, bar.y}});
  }
  return lines;
}

std::vector<std::array<Point2, 2>> AcrossLinkPoints(const ColumnSectionFrame& f, const ColumnLinks& links) {
  std::vector<std::array<Point2, 2>> lines;
  for (const Point2& bar : HeldBars(f.bars[0], f.bars[1], links)) {
    lines.push_back({Point2{bar.x, f.stirrup[0].y}, Point2{bar.x, f.stirrup[3].y}});
  }
  return lines;
}

void DrawColumnLinks(DrawContext& context, const ColumnCutSection& section) {
  const DrawingData& data = context.data;
  const ColumnSectionFrame f = CurrentColumnFrame(data);
  const double hook = LinkHookDiameters * section.StirrupDiameter / data.SectionScale;
  // The callouts stand over the section's top right corner, one above the other, clear of the
  // title over its middle, the callouts off its left side and the dimensions below and right.
  double rise = LinkCalloutReach;
  const auto callout = [&](const Point2& from, const ColumnLinks& links) {
    LinkCallout(context, from, {f.outline[1].x + LinkCalloutReach, f.outline[0].y + rise}, links.Mark,
                section.StirrupDiameter, section.StirrupSpacing);
    rise += LinkCalloutReach;
  };
  // Links across the width: the callout leaves the last one's top end.
  const auto across = AcrossLinkPoints(f, section.AcrossLinks);
  for (const auto& [a, b] : across) DrawTieLink(context, a, b, {1, 0}, hook);
  if (!across.empty()) callout(across.back()[0], section.AcrossLinks);
  // Links across the depth: the callout leaves the top one's right end.
  const auto side = SideLinkPoints(f, section.SideLinks);
  for (const auto& [a, b] : side) DrawTieLink(context, a, b, {0, -1}, hook);
  if (!side.empty()) callout(side.front()[1], section.SideLinks);
}

void DrawFramePlaneMark(DrawContext& context, const ColumnCutSection& section) {
  // The section's faces across the drawing lie in the frame's plane: a chain line through the
  // centre, across the section and out past the depth's dimension on the right, named there (the
  // stirrup's callout leaves the left side). Where a link runs across the depth on that line (the
  // middle bar of a side held), the chain leaves the stretch between the tie's legs to the link,
  // and it leaves the stretch of the stirrup's callout, which runs on it out of the left leg.
  const DrawingData& data = context.data;
  const ColumnSectionFrame f = CurrentColumnFrame(data);
  const std::string& layer = data.LayerName[3];
  const double y = (f.outline[0].y + f.outline[3].y) / 2;
  const double from = f.outline[0].x - FramePlaneMarkReach;
  const double to = f.outline[1].x + FramePlaneLabelAt;
  std::vector<std::pair<double, double>> gaps;
  const auto leave = [&](double a, double b) {
    gaps.push_back({std::min(a, b) - FramePlaneLinkClearance, std::max(a, b) + FramePlaneLinkClearance});
  };
  if (section.SideLinks.Mark != 0) {
    for (const auto& link : SideLinkPoints(f, section.SideLinks)) {
      if (std::abs(link[0].y - y) <= FramePlaneLinkClearance) leave(link[0].x, link[1].x);
    }
  }
  const double calloutY = (f.stirrup[0].y + f.stirrup[3].y) / 2;
  if ((section.PerimeterBarCount != 0 || section.SideBarCount != 0) && std::abs(calloutY - y) <= FramePlaneLinkClearance) {
    const std::string tie = "%%c" + std::to_string(section.StirrupDiameter) + "a" + std::to_string(section.StirrupSpacing);
    leave(f.stirrup[0].x - CalloutLength(data, tie), f.stirrup[0].x);
  }
  // Draws [a, b] of the line less the gaps.
  const std::function<void(double, double, std::size_t)> piece = [&](double a, double b, std::size_t g) {
    if (!(b > a + 1e-9)) return;
    if (g == gaps.size()) {
      Line(context, layer, {a, y}, {b, y});
      return;
    }
    piece(a, std::min(b, gaps[g].first), g + 1);
    piece(std::max(a, gaps[g].second), b, g + 1);
  };
  const double dash = 2.0;
  for (double x = from; x < to - 1e-9; x += dash * 1.5) piece(x, std::min(x + dash, to), 0);
  Text(context, layer, FramePlaneText, {to + CalloutLength(data, FramePlaneText) / 2, y + TextRise});
}

void DrawStirrupCallout(DrawContext& context, int mark, int diameter, int spacing, double x, double y) {
  const std::string& layer = context.data.LayerName[3];
  const std::string text = "%%c" + std::to_string(diameter) + "a" + std::to_string(spacing);
  const double L = CalloutLength(context.data, text);
  Line(context, layer, {x, y}, {x - L, y});
  Text(context, layer, text, {x - L / 2, y + TextRise});
  MarkCircle(context, layer, mark, {x - L - MarkCircleRadius, y});
}

void DrawColumnSection(DrawContext& context, const Point2& origin, const ColumnCutSection& section, int titleNumber) {
  DrawingData& data = context.data;
  const std::string n = std::to_string(titleNumber);
  const std::string title = "%%u" + n + "-" + n + "%%u";
  if (section.Width == 0) {
    DrawCircularSection(context, section);
    const double rise = section.Depth * 1000 / (4 * data.SectionScale) + 15;
    TitleWithScale(context, title, {origin.x, origin.y + rise});
    return;
  }
  const ColumnSectionFrame f = CurrentColumnFrame(data);
  Rectangle(context, data.LayerName[1], f.outline);
  Rectangle(context, data.LayerName[2], f.stirrup);
  const ColumnCutSection& r = section;
  if (r.PerimeterBarCount != 0) {
    DrawPerimeterBars(context, r.PerimeterBarCount, r.PerimeterBarDiameter, r.PerimeterBarMark, r.StirrupMark,
                      r.StirrupDiameter, r.StirrupSpacing);
  }
  if (r.SideBarCount != 0) {
    DrawSideBars(context, r.SideBarCount, r.SideBarDiameter, r.SideBarMark, r.StirrupMark, r.StirrupDiameter,
                 r.StirrupSpacing);
  }
  if (r.InnerBarCount != 0) DrawInnerBars(context, r.InnerBarCount, r.InnerBarDiameter, r.InnerBarMark);
  if (r.MiddleBarCount != 0) DrawMiddleBars(context, r.MiddleBarCount, r.MiddleBarDiameter, r.MiddleBarMark);
  if (r.AcrossBarCount != 0) DrawAcrossBars(context, r.AcrossBarCount, r.AcrossBarDiameter, r.AcrossBarMark);
  if (r.SideMiddleBarCount != 0) DrawSideMiddleBars(context, r.SideMiddleBarCount, r.SideMiddleBarDiameter, r.SideMiddleBarMark);
  if (Turned(r)) {
    Text(context, data.LayerName[3], TurnText(r.Turn),
         {(f.outline[0].x + f.outline[1].x) / 2, TurnTextY(f)});
  }
  // Links only where the column's own list scheduled them (it gives their mark).
  if (r.SideLinks.Mark != 0 || r.AcrossLinks.Mark != 0) DrawColumnLinks(context, r);
  if (r.PlaneMarked) DrawFramePlaneMark(context, r);
  TitleWithScale(context, title, {(f.outline[0].x + f.outline[1].x) / 2, f.outline[0].y + TitleRise});
}

double ColumnSectionsRightX(const DrawingData& data, int column) {
  const cot_l_t& c = data.Columns[column];
  int sections = 0;
  for (int n = 1; n <= c.CutCount; ++n) sections = std::max(sections, static_cast<int>(c.Cuts[n].Number));
  const double u = SectionUnits(data);
  // The widest text beside a section: a group label or the size text of its dimension.
  const double label = CalloutLength(data, "255/g255") + 2 * MarkCircleRadius;
  double right = ColumnMaxX(data, column) * ElevationUnits(data);
  for (int k = 1; k <= sections; ++k) {
    const ColumnCutSection& s = c.CutSections[k];
    const Point2 origin = ColumnSectionOrigin(data, column, k);
    if (s.Width == 0) {
      const double r = s.Depth * u / 2;
      right = std::max(right, origin.x + r + CircularLeaderLength + label);
    } else {
      const double across = s.Depth * u;
      const double down = s.Width * u;
      // The centre callout's mark, the middle bracket's, the depth dimension's line and text.
      right = std::max({right, origin.x + across / 2 + std::sin(Radians(LeaderAngle)) * down + label,
                        origin.x + across / 2 + label, origin.x + across + ColumnSectionDepthDimOffset + TextHeight});
      if (s.PlaneMarked) right = std::max(right, origin.x + across + FramePlaneLabelAt + CalloutLength(data, FramePlaneText));
      if (Turned(s)) right = std::max(right, origin.x + across / 2 + CalloutLength(data, TurnText(s.Turn)) / 2);
      if (!s.SideLinks.Held.empty() || !s.AcrossLinks.Held.empty()) {
        right = std::max(right, origin.x + across + LinkCalloutReach + CalloutLength(data, LongestLinkText) +
                                    2 * MarkCircleRadius);
      }
    }
  }
  return right;
}

void DrawColumnSections(DrawContext& context, int column) {
  const int count = context.data.ColumnCutCount;
  for (int k = 1; k <= count; ++k) {
    ComputeColumnSectionPoints(context.data, column, k);
    const ColumnCutSection& section = context.data.Columns[column].CutSections[k];
    DrawColumnSection(context, ColumnSectionOrigin(context.data, column, k), section, section.Number);
  }
}

void DrawCombinedColumnSection(DrawContext& context, int section) {
  DrawingData& data = context.data;
  const ColumnCutSection& s = data.CombinedColumnCuts[section];
  const Point2 origin = CombinedColumnSectionOrigin(data, section);
  ComputeColumnFrame(data, origin, s);
  DrawColumnSection(context, origin, s, s.Number + data.CombinedState1);
}

}  // namespace quorvat::drawgen
