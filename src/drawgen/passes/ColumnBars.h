// Column elevations: the longitudinal bars of each bar line with their cranks into the segment
// above and their laps, the lap flags of inner rows and centre lines, and the bar callouts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawgen/DrawContext.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

// Bars overlap by this many diameters where they are lapped.
inline constexpr double LapDiameters = 30;

// An inner row (form 1, kind 2) lies this much (metres) further inside than the outer row.
inline constexpr double InnerRowOffset = 0.05;

// Two bars whose clear distance falls short of the minimum by no more than this (metres) still
// count as far enough apart: the widths are given to the millimetre, and (0.12 - 0.1) is not 0.02
// in binary.
inline constexpr double BarSpacingTolerance = 1e-9;

// Column bar line forms and the kinds of form 1.
inline constexpr int AllRoundForm = 0;
inline constexpr int TwoFacesForm = 1;
// Form 2: the middle bars of the two faces across the drawing's plane, between the corners, `Count`
// of both faces together; in the elevation they stand one behind the other.
inline constexpr int AcrossFacesForm = 2;
inline constexpr int OuterRow = 1;
inline constexpr int InnerRow = 2;
inline constexpr int CentreLine = 3;
// Form 1, kind 4: the middle bars of the outer rows at a diameter of their own, `Count` of both
// faces together, evenly between the corner bars that the outer row line of the same ends then
// holds alone. In the elevation they stand behind those corners: a callout names them, and no
// line of their own is drawn.
inline constexpr int SideMiddles = 4;

// Sets the lap flags of the column's bar lines. Inner rows and centre lines count by kind: the
// first line of a kind draws a lap below when it starts above segment 1; every line of a kind but
// the last continues into the next one of its kind, so it draws its lap marks (SkipLapMarks 0),
// while the last stops where it ends (1). Every other line laps with the line below it.
void MarkColumnBars(cot_l_t& column);

// The diameter (mm) whose lap the bars of bar line `line` meet at the foot of their segment s:
// that of the first bar line of segment s - 1 of the same form and kind, or the line's own in
// segment 1 or when segment s - 1 has no such line.
int LapBelowDiameter(const cot_l_t& column, int line);

// The laps of bar line `line` in metres: below, with the bars that arrive at the foot of its
// segment, and above, into the segment over it. A newer job gives both (0 where nothing laps); an
// older one laps by 30 diameters: of LapBelowDiameter below, of the line's own above.
double ColumnLapBelow(const cot_l_t& column, int line);
double ColumnLapAbove(const cot_l_t& column, int line);

// Whether bar line `line` stops at the column's head below its top (HeadStop), with or without a
// leg bent into the beam or the column's head there.
bool StoppedAtHead(const cot_l_t& column, int line);

// The bend code of a leg that turns across the drawing's plane: seen end on in the elevation.
inline constexpr int BendAcrossPlane = 2;

// One bar line of the elevation: `offset` and `offsetAbove` metres inside the right face of its
// segment and of the segment above, and the sideways size of its end ticks as a multiple of the
// tick size (negative to the left).
struct ColumnBarPlace {
  double offset = 0;
  double offsetAbove = 0;
  double tickSide = 0;
};

// Where the bars of bar line `line` lie in the elevation: empty for a line of another form or
// kind, which draws nothing. A bar arrangement that cannot be built stops the run with its
// message (context.Stop): a form-0 line whose count is 0 or, in a rectangular segment, not a
// multiple of 4; a form-1 outer or inner row whose bars stand closer than a bar's diameter across
// the width, or whose count is odd; a centre line of more than 2 bars; a form-2 line whose count
// is odd or 0, or whose bars stand closer than a diameter along the depth between the corners.
std::vector<ColumnBarPlace> ColumnBarPlaces(DrawContext& context, const cot_l_t& column, int line);

// Every bar line of the column, in list order: each line's checks run before anything of it is drawn.
void DrawColumnBars(DrawContext& context, int column, const std::string& layer);

// Where the callout of bar line `line` stands, for a line that has one: the point on the outer
// bar line it names (drawing units), its leader (drawing units, drawn back to the left) and its
// label, and the box its label and mark circle cover to the right.
struct ColumnCallout {
  Point2 at;
  double leader = 0;
  std::string label;
  struct {
    double x1, y1, x2, y2;
  } box{};
};
std::optional<ColumnCallout> ColumnBarCallout(const DrawingData& data, const cot_l_t& column, int line);

// One callout per bar line of form 0, form 1 of kinds 1 to 3 and form 2, on the outer bar line;
// sets the line's CalloutOffset to the leader it draws.
void DrawColumnBarCallouts(DrawContext& context, int column, const std::string& layer);

}  // namespace quorvat::drawgen
