// Where a beam bar ends over a support and what that end and its cranks add to the bar: the one
// rule by which Arrange decides a bar's laps and its anchorage where the soffit steps, and by which
// the drawings' bar schedule cuts it. Lengths in any one unit (the model's in the arrangement,
// metres in the drawings).
#pragma once

#include <vector>

namespace quorvat {

// How far inside a support's far face a bar ends, and how far from the faces the rows a top bar's
// leg joins stand, in a member whose design gives no covers (metres).
inline constexpr double FixedBarEndCover = 0.05;

// A crank across the plan, where the width changes at a support, runs this many times its offset
// along the beam.
inline constexpr double PlanCrankRunPerOffset = 6.0;

// One end of a beam bar that sits on a support: how far it runs on past the support's centre line,
// and the leg it turns into there.
struct BarEndOnSupport {
  double run = 0.0;
  double leg = 0.0;
  double Allowance() const { return run + leg; }
};

// How far in from a support's far face the end of a bar `diameter` across stands (its leg's centre
// line, or the end of a straight bar), by the rule its row stands by: no nearer the face than its
// row stands to its own face, `rowInset`, by the least concrete over the bar and over the stirrup or
// tie it passes; in a column (`cageInside` above 0: how far in from the column's faces the inner
// faces of its bars stand) inside the column's bars and ties, touching them at the nearest; and a bar
// that top bars' legs come down past there (`legsInside` above 0: how far in from the face their
// inner faces stand) that far in and `clear` beyond, so that the legs pass clear of its end. Any one
// unit.
double BarEndInset(double rowInset, double diameter, double cageInside, double legsInside, double clear);

// The end over a support `supportWidth` wide of a bar whose end stands `endCover` inside the
// support's far face (BarEndInset; decisions saved before it kept the face's design cover): it runs
// on to there. A top bar (`bentDown`) turns down there into a leg
// from its own row's centre, `rowFromTop` below the top, to the centre of the bottom outer row,
// `bottomFromTop` below the top; any other bar ends in the leg `up` it was laid with (0: straight).
BarEndOnSupport EndOnSupport(double supportWidth, double endCover, bool bentDown, double rowFromTop,
                             double bottomFromTop, double up);

// A column turned to the beam's line at a support, seen from above: its section's size `along` its
// own axis that stands `angle` degrees anticlockwise from the beam's line (from the beam's start
// towards its end), and `across` that axis, centred on the beam's line at the support. All 0 where
// the column stands square to the line or none stands there.
struct TurnedColumn {
  double along = 0.0;
  double across = 0.0;
  double angle = 0.0;
  bool operator==(const TurnedColumn&) const = default;
};

// Whether the column is turned: both sizes given and the angle not a whole number of right angles.
bool IsTurned(const TurnedColumn& column);

// The length of the beam's line inside the turned column (through its centre).
double TurnedChord(const TurnedColumn& column);

// How far from the support's centre along the beam, towards `towards` (-1 the beam's start, +1 its
// end), a point `offset` across the beam from its line (positive to the left, looking from the
// beam's start towards its end) stands at the most while every face of the column stays at least
// `inset` from it: the faces on that side bound it. Where the column is too narrow across at that
// offset for any point to keep the inset from all four (TurnedDeepestAt less than `inset`), the
// point of the line that keeps the most (TurnedDeepestAt's `at`). Any one unit.
double TurnedReach(const TurnedColumn& column, double offset, double inset, int towards);

// Of the points of the beam's line `offset` across (as TurnedReach), the one that stands deepest in
// the turned column: `depth` the least distance from it to any of the four faces (negative where
// the line passes beside the column: how far it stays outside the face it is furthest outside of),
// `at` where it stands along the beam from the support's centre (towards the beam's end positive).
struct TurnedDeepest {
  double depth = 0.0;
  double at = 0.0;
};
TurnedDeepest TurnedDeepestAt(const TurnedColumn& column, double offset);

// The length of the beam's line `offset` across inside the turned column: 0 where it passes beside it.
double TurnedLengthAt(const TurnedColumn& column, double offset);

// Where the faces of the turned column meet the beam, a band `halfWidth` either side of its line,
// on the side `towards`: the distances from the support's centre along the beam (as TurnedReach,
// nothing kept off the faces) at each edge of the band that crosses the column and at each corner
// of the column within the band on that side, the furthest first.
std::vector<double> TurnedFaceReaches(const TurnedColumn& column, double halfWidth, int towards);

// What a bar that ends on a support holds inside it from its near face: all but `endCover`.
double HeldInSupport(double supportWidth, double endCover);

// What a crank adds to a bar against the straight run: the slope over `run` that carries it `rise`
// up, down or aside.
double CrankAddition(double run, double rise);

// What a crank across the plan adds where the bars move `offset` aside (at 1 in
// PlanCrankRunPerOffset).
double PlanCrankAddition(double offset);

}  // namespace quorvat
