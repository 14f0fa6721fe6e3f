// Where a beam bar ends over a support and what that end and its cranks add to the bar.
#include "core/BeamBarEnd.h"

#include <cmath>

namespace quorvat {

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
