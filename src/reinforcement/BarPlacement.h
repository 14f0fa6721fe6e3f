// Where a bar stands in a member's section: the one rule by which Arrange lays and checks the
// bars, the drawing job hands to the drawings and the drawings place every bar.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/DrawingDecisions.h"

namespace quorvat {

// The bars a mark stands for in every section it passes: its own count, or for a mark that gives
// none (one of an older file, or one edited by hand) by its placement: 2 for the corner pair or a
// middle pair, 1 for a single middle bar, 0 for any other placement, whose count cannot be told.
int MarkBars(const TBarRun& mark);

// Where the bars of a beam mark stand in their row, as Arrange lays a row: its bars spread evenly
// across the face, the corner pair at the two ends, a single middle bar in the middle, a middle
// pair (or more middle bars) next to the corners inwards, the bars of a second row from its ends
// inwards. A place counts from the row's left end (1, 2, ...) or from its right end (-1, -2, ...);
// 0 is the middle. In order from left to right: a corner pair is {1, -1}, a middle bar {0}, a
// middle pair {2, -2}, three middle bars {2, 0, -2}, four bars of a second row {1, 2, -2, -1}. A
// row's places are its bars however many other marks share the row, so that a bar keeps its place
// along the member. None for the side bars and for a mark whose placement a beam row does not
// know.
std::vector<int> MarkPlaces(const TBarRun& mark);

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

// The least concrete TCVN 356-2005 asks of a member (cm): over its main bars 2.0 cm in a column
// and in a beam at least 25 cm deep, 1.5 cm in a shallower beam (8.3.2); over its stirrups and ties
// 1.5 cm in a member at least 25 cm deep, 1.0 cm below, never less than the stirrup itself
// (8.3.3). `depth` is the beam's depth, the larger side of a column (cm); `stirrupDiameter` cm.
struct LeastConcrete {
  double overBar = 0.0;
  double overStirrup = 0.0;
  double toStirrupInside = 0.0;  // the stirrup's cover and its diameter
};
LeastConcrete LeastConcreteOf(bool column, double depth, double stirrupDiameter);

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

// How far inside a column's faces (cm) the centres of its bars stand, the section's largest bar
// `largestDiameter` cm across: OuterRowCentre of the column's cover `cover` (cm), as the drawings
// place them; a column whose design gives no cover (0) keeps the fixed ColumnBarInset.
double ColumnBarCentre(const BarCover& cover, double largestDiameter);

// How far (cm) from a beam's face the centres of its second row stand: under the outer row by the
// two rows' half diameters and the least clear distance between rows (LeastClearSpacing of the
// larger bar).
double SecondRowCentre(const BarCover& cover, double firstDiameter, double secondDiameter, bool top);

// The covers to the bars' centres a member's design settings give, in the model's unit: top and
// bottom for a beam (the largest of its spans' settings, ABV and its second cover), the larger of
// the two for a column (both fields); with them the least concrete the code asks of the member
// (LeastConcreteOf its deepest span, and its settings' largest stirrup). Nothing when no span
// names a setting with a cover.
// A beam's covers carry with them where its bars must end in its supports: at support k ([k - 1])
// how far in from the faces of the column there the inner faces of the column's bars stand
// (SupportCagesOf; 0 where no column stands), so that the bars end inside them; empty for a column,
// and in decisions saved before the bars' ends stood by their rows' rule, whose bars end at the
// design's cover inside the support's far face.
struct MemberCovers {
  double top = 0.0;
  double bottom = 0.0;
  double overBar = 0.0;
  double toStirrupInside = 0.0;
  std::vector<double> supportCages{};
  BarCover Top() const { return {top, overBar, toStirrupInside}; }
  BarCover Bottom() const { return {bottom, overBar, toStirrupInside}; }
  MemberCovers Scaled(double factor) const {
    MemberCovers scaled{top * factor, bottom * factor, overBar * factor, toStirrupInside * factor, supportCages};
    for (double& cage : scaled.supportCages) cage *= factor;
    return scaled;
  }
};
std::optional<MemberCovers> CoversOf(const Model& model, const TDetailingMember& member);

// How far in from the faces of the column at each support of beam `member` (model units, support k
// at [k - 1]) the inner faces of the column's bars stand at the most: its bars' centres by its cover
// and the code's least concrete (ColumnBarCentre) for the largest bar its design settings allow,
// and half that bar; the larger of the columns above and below (a member at the joint upright, or
// with a column's setting); 0 where no column of concrete design ends at the support's joint.
std::vector<double> SupportCagesOf(const Model& model, const TDetailingMember& member);
// The same from the member's design settings `designs`, as MemberDesigns (MemberMaterials.h) finds
// them.
std::optional<MemberCovers> CoversOf(const Model& model, const TDetailingMember& member,
                                     const std::vector<const TTKeBT*>& designs);

// Where the design setting's cover was raised to lay a member's bars: per face (1 bottom, 2 top; a
// column's 1) the setting's cover and the deepest that the centres of its outer bars stand,
// anywhere along the member (both cm). None where every bar stands at the setting's cover.
struct RaisedCover {
  int face = 0;
  double setting = 0.0;
  double laid = 0.0;
};
std::vector<RaisedCover> RaisedCovers(const TDetailingMember& member, const MemberCovers& coversCm);
// The same said for the engineer, one line a face (text 18370): member, face, both in mm.
std::vector<std::string> RaisedCoverLines(const TDetailingMember& member, const MemberCovers& coversCm);

// Where the bars of each of a beam's marks stand in their row (per mark, in mark order), as
// MarkPlaces gives them, but for a mark that runs on past a support into part of the next span (a
// start or end inside a span) and there, or anywhere along it, would share a place with another
// mark of its row: it takes free places of the row instead (for an odd bar the middle where free,
// else the first free place from the left end inwards; half the others from each end inwards),
// where every row it stands in keeps the code's clear spacing with them (each span's width and
// side inset, as TightPlaces checks the rows) and no free place lies more than one place past
// its own bars from an end (the most decisions keep); otherwise it keeps its places, and the rows
// it shares are counted bar by bar. `coversCm` as TightPlaces takes them, `toCm` the centimetres
// of the model's length unit. The job's lines and TightPlaces stand the bars by these places.
std::vector<std::vector<int>> BeamMarkPlaces(const TDetailingMember& beam, const MemberCovers& coversCm, double toCm);

// The places of a beam (one per span third and face) whose rows, as the marks lay them, stand
// closer than the code allows with the outer rows at `covers` (cm): in each row the clear
// distance between the bars spread evenly across the span's width, the row's corner bars at the
// span's side inset (SideInset, of the marks that stand at the outer rows' corners in the span). With the laps as decided (`laps`, their places along the beam
// in model units), a place also counts where a lap's pair stands too tight in its row (its
// `TooTight`), so that a lap and the marks' rows at one place count once.
//
// With `named`, each place whose rows stand too close is added to it: its span, third (1..3), face
// (1 bottom, 2 top), and the least clear distance of its rows with what the code asks there (cm);
// a place tight only for a lap's pair is counted, not named.
struct TightPlace {
  int span = 0;
  int third = 0;
  int face = 0;
  double clear = 0.0;
  double needed = 0.0;
};
int TightPlaces(const TDetailingMember& beam, const MemberCovers& coversCm, int lengthUnit,
                const std::vector<TDecidedLapNote>* laps = nullptr, std::vector<TightPlace>* named = nullptr);

}  // namespace quorvat
