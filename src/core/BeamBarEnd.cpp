// Where a beam bar ends over a support and what that end and its cranks add to the bar.
#include "core/BeamBarEnd.h"

#include <algorithm>
#include <cmath>

namespace quorvat {

double BarEndInset(double rowInset, double diameter, double cageInside, double legsInside, double clear) {
  double inset = rowInset;
  if (cageInside > 0.0) inset = std::max(inset, cageInside + diameter / 2);
  if (legsInside > 0.0) inset = std::max(inset, legsInside + clear + diameter / 2);
  return inset;
}

BarEndOnSupport EndOnSupport(double supportWidth, double endCover, bool bentDown, double rowFromTop,
                             double bottomFromTop, double up) {
  BarEndOnSupport end;
  end.run = supportWidth / 2 - endCover;
  end.leg = bentDown ? bottomFromTop - rowFromTop : up;
  return end;
}

double HeldInSupport(double supportWidth, double endCover) { return supportWidth - endCover; }

double CrankAddition(double run, double rise) { return std::hypot(run, rise) - run; }

double PlanCrankAddition(double offset) {
  return CrankAddition(PlanCrankRunPerOffset * offset, offset);
}

}  // namespace quorvat
