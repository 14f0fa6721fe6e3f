// The stirrup spacing a third of a span is laid with: buildable steps within the limits.
#include "reinforcement/StirrupSpacing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "reinforcement/BarDiameterTable.h"

namespace quorvat {

namespace {

constexpr double FineStep = 1.0;     // cm, below CoarseFrom
constexpr double CoarseStep = 5.0;   // cm, from CoarseFrom up
constexpr double CoarseFrom = 10.0;  // cm
// A spacing that is a step within rounding (15.000000001 from 1 / (1/15)) stays on that step.
constexpr double StepRoundOff = 1e-9;

double Down(double spacing, double step) { return step * std::floor(spacing / step + StepRoundOff); }

}  // namespace

double RoundStirrupSpacingDown(double spacing) {
  if (!(spacing >= FineStep)) return spacing;
  return spacing >= CoarseFrom - StepRoundOff ? Down(spacing, CoarseStep) : Down(spacing, FineStep);
}

double ThirdStirrupSpacing(double need, double limit) {
  double spacing = MaxArrangedStirrupSpacing;
  if (need > 0.0) spacing = std::min(spacing, need);
  if (limit > 0.0) spacing = std::min(spacing, limit);
  return RoundStirrupSpacingDown(spacing);
}

double DrawnLegsSpacing(double spacing, int legs) {
  return legs > DrawnStirrupLegs ? spacing * DrawnStirrupLegs / legs : spacing;
}

double StirrupLegArea(int diameter) { return std::numbers::pi * diameter * diameter / 400.0; }

ThirdStirrups LayThirdStirrups(double area, double limit, int least) {
  const auto spacingOf = [&](int diameter) {
    return ThirdStirrupSpacing(area > 0.0 ? DrawnStirrupLegs * StirrupLegArea(diameter) / area : 0.0, limit);
  };
  ThirdStirrups laid{least, spacingOf(least)};
  if (laid.spacing >= LeastStirrupSpacing - StepRoundOff || !(area > 0.0) || least <= 0) return laid;
  for (int k = 1; k <= BarDiameterCount; ++k) {
    const int size = static_cast<int>(std::lround(10.0 * BarDiameter(k)));
    if (size <= least || size > ThickestLaidStirrup) continue;
    laid = {size, spacingOf(size)};
    if (laid.spacing >= LeastStirrupSpacing - StepRoundOff) return laid;
  }
  laid.diameter = 0;
  return laid;
}

}  // namespace quorvat
