// Where a beam bar ends over a support and what that end and its cranks add to the bar: the one
// rule by which Arrange decides a bar's laps and its anchorage where the soffit steps, and by which
// the drawings' bar schedule cuts it. Lengths in any one unit (the model's in the arrangement,
// metres in the drawings).
#pragma once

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

// The end over a support `supportWidth` wide of a bar whose face's cover is `endCover`: it runs on
// to that cover inside the support's far face. A top bar (`bentDown`) turns down there into a leg
// from its own row's centre, `rowFromTop` below the top, to the centre of the bottom outer row,
// `bottomFromTop` below the top; any other bar ends in the leg `up` it was laid with (0: straight).
BarEndOnSupport EndOnSupport(double supportWidth, double endCover, bool bentDown, double rowFromTop,
                             double bottomFromTop, double up);

// What a bar that ends on a support holds inside it from its near face: all but `endCover`.
double HeldInSupport(double supportWidth, double endCover);

// What a crank adds to a bar against the straight run: the slope over `run` that carries it `rise`
// up, down or aside.
double CrankAddition(double run, double rise);

// What a crank across the plan adds where the bars move `offset` aside (at 1 in
// PlanCrankRunPerOffset).
double PlanCrankAddition(double offset);

}  // namespace quorvat
