// Where the bars of a row stand across a member's face and how far from its faces the rows stand:
// the one rule by which Arrange lays and checks the rows and the drawings place every bar.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvat {

// The order of places from left to right: 1, 2, ..., 0, ..., -2, -1.
bool PlaceLeftOf(int a, int b);

// One line of a row as it stands at one place along a beam: the places of its bars (MarkPlaces)
// and their diameter (the unit of the row's width).
struct RowLine {
  std::vector<int> places;
  double diameter = 0.0;
};

// Where the bars of a row stand across a face `width` wide whose outer bars' centres stand `edge`
// in from its sides (any one unit): the row's places (each distinct place its lines hold) spread
// evenly, in their order from left to right (PlaceLeftOf); a row of one place stands at its side,
// or in the middle for place 0. At a place two lines hold (a lap's two pieces) the first stands at
// the place and the other beside it, touching, towards the row's middle (to the right at the
// middle). Answers the centres of each line's bars from the face's left side, in the order of the
// line's places.
std::vector<std::vector<double>> RowCentres(double width, double edge, const std::vector<RowLine>& lines);

// The same with the row's outer bars standing against the stirrup's legs: the bars at its two
// outer places (the first line holding each) with their outer faces `side` in from the face's
// sides (SideInset), their centres half their own diameter further in; the places between spread
// evenly between those two centres.
std::vector<std::vector<double>> RowCentresAtSide(double width, double side, const std::vector<RowLine>& lines);

// One line of a row along a stretch of a member: its places and diameter (RowLine) and where it
// starts and ends along the member (any one unit).
struct RowRun {
  RowLine line;
  double from = 0.0;
  double to = 0.0;
};

// Where a place of a row stands across the face, set once along a stretch: its centre from the
// face's left side.
struct FixedPlace {
  int place = 0;
  double centre = 0.0;
};

// The places of a row set once along a span (`runs`, the row's lines within it) where anywhere in
// it a lap's pair stands (two lines holding one place beside each other, over more than `same`).
// Along each stretch between the runs' ends a place takes the room of its first bar and of every
// bar beside it towards the row's middle (to the right at the middle); the row's outer places
// stand with their outer faces `side` in from the face's sides (the span's side inset), and the
// others at the widest clear gap that neighbouring places keep along every stretch where they
// stand together (halfway between the places packed to either side at that gap). So every bar
// keeps one place in every section of the span, each lap's pair and its neighbours stand at least
// that gap clear, and a pair takes no room from bars it never stands beside; with one stretch the
// rooms stand at equal clear gaps. None where the row holds no pair in the span: such a row
// spreads its places evenly at each section (RowCentresAtSide).
std::vector<FixedPlace> FixedRowPlaces(double width, double side, const std::vector<RowRun>& runs, double same);

// The centres of the bars of `lines` (the row's lines standing at one section) as RowCentresAtSide
// gives them, but at the places `fixed` sets (FixedRowPlaces) where it sets every place the lines
// hold: each line's first bar at its place, a further line holding that place beside it, touching,
// towards the row's middle (to the right at the middle).
std::vector<std::vector<double>> RowCentresAtPlaces(double width, double side, const std::vector<FixedPlace>& fixed,
                                                    const std::vector<RowLine>& lines);

// The clear gap FixedRowPlaces keeps between the rooms of neighbouring places (`width` where it
// sets fewer than two places); the unit of its arguments.
double FixedRowGap(double width, double side, const std::vector<RowRun>& runs, double same);

// Both at once, the places worked out once: FixedRowPlaces, and FixedRowGap where it sets places
// (`width` where it sets none).
struct FixedRow {
  std::vector<FixedPlace> places;
  double gap = 0.0;
};
FixedRow FixedRowOf(double width, double side, const std::vector<RowRun>& runs, double same);

// The least clear distance between the bars of neighbouring places of a row standing at `centres`
// (per line, as RowCentres gives them) of `lines`, a lap's two touching pieces one place; `width`
// when the row holds fewer than two places.
double RowClearSpacing(double width, const std::vector<RowLine>& lines, const std::vector<std::vector<double>>& centres);

// Whether a row standing at `centres` (per line, as RowCentres gives them) of `lines` keeps the
// least clear distance between the bars of every two neighbouring places (a lap's two touching
// pieces one place): LeastClearSpacing of the larger of the two bars, `perCm` of the row's unit
// to the centimetre.
bool RowKeepsClearSpacing(const std::vector<RowLine>& lines, const std::vector<std::vector<double>>& centres, bool top,
                          double perCm);

// The least clear distance (the row's unit) between two neighbouring places of that row, and what
// the code asks between those two bars, for the pair that falls furthest short of it; nothing
// where every pair keeps it (RowKeepsClearSpacing).
struct ClearShortfall {
  double clear = 0.0;
  double needed = 0.0;
};
std::optional<ClearShortfall> RowClearShortfall(const std::vector<RowLine>& lines,
                                                const std::vector<std::vector<double>>& centres, bool top,
                                                double perCm);

// The least clear distance (cm) between the bars of one row of a beam and between its two rows:
// 30 mm between top bars, 25 mm between bottom bars, never less than the largest bar.
double LeastClearSpacing(bool top, double largestDiameter);

// The cover a face's bars are placed by (any one length unit): the design's cover to the bars'
// centres, and the least concrete the code asks over them (TCVN 356-2005, 8.3.2: over a main bar
// at least its diameter and `overBar`; 8.3.3: over the stirrups `stirrupCover`, which with the
// stirrups' diameter makes `toStirrupInside`, how far in from the face the bars' outer faces stand
// at least). A plain number is a design cover alone: the bars then keep no more than their own
// diameter of concrete, as jobs written before the least covers were given place them.
struct BarCover {
  double design = 0.0;
  double overBar = 0.0;
  double toStirrupInside = 0.0;

  BarCover() = default;
  BarCover(double designCover) : design(designCover) {}  // NOLINT: a design cover alone
  BarCover(double designCover, double leastOverBar, double leastToStirrupInside)
      : design(designCover), overBar(leastOverBar), toStirrupInside(leastToStirrupInside) {}
  // The same cover in another unit (`factor` of it to one of this).
  BarCover Scaled(double factor) const { return {design * factor, overBar * factor, toStirrupInside * factor}; }
  bool operator==(const BarCover&) const = default;
};

// How far from a face the centres of its outer row stand, and how far the row's outer bars stand
// from the side faces (the unit of `cover` and `diameter`): the member's design cover to the bars'
// centres, but never so near that a bar of the row, the largest `largestDiameter` across, has less
// concrete over it than its diameter and the code's least, or its stirrup less than the code's
// least: the largest of the design cover, overBar (at least the bar) and half the bar, and
// toStirrupInside and half the bar.
double OuterRowCentre(const BarCover& cover, double largestDiameter);

// How far in from a beam's sides the outer face of a corner bar `cornerDiameter` across of a face
// whose bars are placed by `cover` asks to stand (the unit of both): where the face's rule puts the
// centres of an outer row of such bars (OuterRowCentre), less half the bar.
double CornerSideInset(const BarCover& cover, double cornerDiameter);

// Whether a row's line whose bars stand at `places` (MarkPlaces) holds a corner of its row: a place
// 1 or -1, or no places known for its `count` bars (then any of them may stand at a corner).
bool StandsAtCorner(const std::vector<int>& places, int count);

// Every row of a beam's span (top and bottom, outer and second) has its corner bars with their
// outer faces at one inset from the sides, so that one stirrup's legs touch them all: the side
// inset, the largest CornerSideInset of the bars that stand at a corner of the top or the bottom
// outer row anywhere in the span, each by its own face's cover (the unit of the covers). A row's
// corner bar then has its centre the side inset and half its diameter in from the side. Arrange
// checks every row's clear spacing at it, and the drawings place the rows and the stirrup by it.
struct SideInset {
  double at = 0.0;
  void Take(const BarCover& cover, double cornerDiameter) { at = std::max(at, CornerSideInset(cover, cornerDiameter)); }
};

// How far (cm) from a beam's face the centres of its second row stand: under the outer row by the
// two rows' half diameters and the least clear distance between rows (LeastClearSpacing of the
// larger bar).
double SecondRowCentre(const BarCover& cover, double firstDiameter, double secondDiameter, bool top);

}  // namespace quorvat
