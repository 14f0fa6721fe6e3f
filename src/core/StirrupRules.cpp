// Construction limits of stirrups.
#include "core/StirrupRules.h"

#include <algorithm>
#include <limits>

namespace quorvat {
namespace {

constexpr double ShallowSectionDepth = 45.0;  // cm: up to it the support zone takes h/2 and 15 cm
constexpr double ShallowSupportSpacing = 15.0;
constexpr double DeepSupportSpacing = 30.0;
constexpr double MiddleZoneSpacing = 50.0;
constexpr double ThickStirrupDepth = 80.0;    // cm: above it stirrups are at least 8 mm
constexpr double LeastShearFlowFactor = 0.25;  // of Rbt b
constexpr double TcvnTieBarMultiple = 15.0;     // tied cages of compressed members
constexpr double TcvnMostTieSpacing = 50.0;     // cm
constexpr double Bs8110TieBarMultiple = 12.0;   // the smallest compression bar

}  // namespace

double LargestStirrupSpacing(double depth, StirrupZone zone) {
  if (!(depth > 0.0)) return 0.0;
  const double support = depth <= ShallowSectionDepth ? std::min(depth / 2.0, ShallowSupportSpacing)
                                                      : std::min(depth / 3.0, DeepSupportSpacing);
  if (zone == StirrupZone::Support) return support;
  return std::max(support, std::min(0.75 * depth, MiddleZoneSpacing));
}

int SmallestStirrupDiameter(double depth) { return depth > ThickStirrupDepth ? 8 : 6; }

double LeastStirrupShearFlow(double rbt, double width) { return LeastShearFlowFactor * rbt * width; }

double LargestSpacingForLeastShearFlow(double rsw, double area, double rbt, double width) {
  if (!(rsw > 0.0) || !(area > 0.0)) return 0.0;
  const double least = LeastStirrupShearFlow(rbt, width);
  if (!(least > 0.0)) return std::numeric_limits<double>::infinity();
  return rsw * area / least;
}

double LargestColumnTieSpacing(int smallestMainBar, bool bs8110) {
  if (smallestMainBar <= 0) return std::numeric_limits<double>::infinity();
  const double bar = smallestMainBar / 10.0;  // cm
  if (bs8110) return Bs8110TieBarMultiple * bar;
  return std::min(TcvnTieBarMultiple * bar, TcvnMostTieSpacing);
}

}  // namespace quorvat
