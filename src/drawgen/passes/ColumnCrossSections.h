// Column cross-sections: each distinct section of a column one under the other right of its
// elevation (or, in the combined drawing, in the grid of sections), with its outline, stirrup,
// bar groups and their callouts, stirrup callout and title; a section of width 0 as a circle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "drawgen/CutRecords.h"
#include "drawgen/DrawContext.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

// Insets inside a section's outline, millimetres: the stirrup, the outer bar rows, and the inner
// rows of bars on two faces measured from the outer rows.
inline constexpr double ColumnStirrupInset = 20.0;
inline constexpr double ColumnBarRowInset = 40.0;
inline constexpr double InnerBarRowInset = 50.0;

// The points of the section being drawn, drawing units: the outline's corners O1..O4 (top left,
// top right, bottom right, bottom left), the stirrup's S1..S4 and the outer bar rows' B1..B4 in
// the same order, the centre M, and the drawn sizes across (the depth) and down (the width).
// A circular section has its centre at O1.
struct ColumnSectionFrame {
  std::array<Point2, 4> outline{};
  std::array<Point2, 4> stirrup{};
  std::array<Point2, 4> bars{};
  Point2 middle;
  double across = 0;
  double down = 0;
};

// Sets the points of `section` with its reference point (top-left corner, or centre of a circle)
// at `origin`, in ColumnSectionX/Y (outline 1..4, stirrup 5..8, bar rows 9..12) and
// ColumnSectionMidX/Y.
void ComputeColumnFrame(DrawingData& data, const Point2& origin, const ColumnCutSection& section);
// The points last set.
ColumnSectionFrame CurrentColumnFrame(const DrawingData& data);

// The reference point of section `section` of column `column` in the column drawing, and of
// combined column section `section`.
Point2 ColumnSectionOrigin(const DrawingData& data, int column, int section);
Point2 CombinedColumnSectionOrigin(const DrawingData& data, int section);

// The points of section `section` of column `column`; also sets ColumnWorkList[column], where the
// column schedule may start, from ColumnCutCount.
void ComputeColumnSectionPoints(DrawingData& data, int column, int section);

// `count` bars from `first` to `last` evenly; a lone bar stands midway between them.
std::vector<Point2> BarRow(const Point2& first, const Point2& last, int count);

// The bars of each group, in the order written (the perimeter's corner bars twice).
std::vector<Point2> PerimeterBarPoints(const ColumnSectionFrame& f, int count);
std::vector<Point2> SideBarPoints(const ColumnSectionFrame& f, int count);
std::vector<Point2> InnerBarPoints(const ColumnSectionFrame& f, int count, double scale);
std::vector<Point2> MiddleBarPoints(const ColumnSectionFrame& f, int count);

// The group drawers, from the points last set: dots on "thep", callouts on "text". The perimeter
// and side groups point at their callout from the centre and add the stirrup callout; the inner
// group's bracket stands left, the middle group's right.
void DrawPerimeterBars(DrawContext& context, int count, int diameter, int mark, int stirrupMark, int stirrupDiameter,
                       int stirrupSpacing);
void DrawSideBars(DrawContext& context, int count, int diameter, int mark, int stirrupMark, int stirrupDiameter,
                  int stirrupSpacing);
void DrawInnerBars(DrawContext& context, int count, int diameter, int mark);
void DrawMiddleBars(DrawContext& context, int count, int diameter, int mark);
// The middle bars of the two faces across the drawing's plane (the section's top and bottom rows
// between the corner bars), count / 2 on each, with a bracket callout over the section.
std::vector<Point2> AcrossBarPoints(const ColumnSectionFrame& frame, int count);
void DrawAcrossBars(DrawContext& context, int count, int diameter, int mark);
// The middle bars of the side group's faces at their own diameter (the side group then holds the
// corners alone): count / 2 on each side evenly between its corner bars, the left side's first,
// with a callout off the left side's lowest one to below the section's left edge.
std::vector<Point2> SideMiddleBarPoints(const ColumnSectionFrame& frame, int count);
void DrawSideMiddleBars(DrawContext& context, int count, int diameter, int mark);
// Under a section that stands turned off square to the drawing's plane: the angle it is turned by
// and which way, seen from above (+ anticlockwise, - clockwise).
std::string TurnText(double degrees);
// The links of a section (CutRecords.h), each from the tie's leg to the opposite leg through a bar
// it holds and its twin: across the depth for the faces at the sides, across the width for those
// across the plane. DrawColumnLinks draws them with their hooks and a callout for each pair of
// faces: the tie's diameter and spacing, and the links' mark.
std::vector<std::array<Point2, 2>> SideLinkPoints(const ColumnSectionFrame& frame, const ColumnLinks& links);
std::vector<std::array<Point2, 2>> AcrossLinkPoints(const ColumnSectionFrame& frame, const ColumnLinks& links);
void DrawColumnLinks(DrawContext& context, const ColumnCutSection& section);

// A link's hooks turn this many of its diameters in from the tie, at 45 degrees.
inline constexpr double LinkHookDiameters = 6.0;
// One link between the stirrup's or tie's legs at a and b (its hooks bend towards `inward`), drawn
// on the steel layer.
void DrawTieLink(DrawContext& context, const Point2& a, const Point2& b, const Point2& inward, double hook);
// The stirrup's "%%c<d>a<s>" on a line leftwards from (x, y), its mark in a circle at the end.
void DrawStirrupCallout(DrawContext& context, int mark, int diameter, int spacing, double x, double y);

// One section at `origin` (its points already set): rectangular or circular, with its title "n-n"
// underlined, n being `titleNumber`.
void DrawColumnSection(DrawContext& context, const Point2& origin, const ColumnCutSection& section, int titleNumber);

// The largest x (drawing units) that the distinct sections of column `column` reach with their
// callouts and size dimensions, from its cuts' section numbers and its CutSections.
double ColumnSectionsRightX(const DrawingData& data, int column);

// Sections 1..ColumnCutCount of column `column`, as its placing left them.
void DrawColumnSections(DrawContext& context, int column);

// Combined column section `section` in its grid cell, titled after the beam sections: its number
// raised by CombinedState1.
void DrawCombinedColumnSection(DrawContext& context, int section);

}  // namespace quorvat::drawgen
