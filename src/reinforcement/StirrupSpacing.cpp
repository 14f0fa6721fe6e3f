// The stirrup spacing a third of a span is laid with: buildable steps within the limits.
#include "reinforcement/StirrupSpacing.h"

#include <algorithm>
#include <cmath>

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

}  // namespace quorvat
