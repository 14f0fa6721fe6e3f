// Where a beam bar ends over a support and what that end and its cranks add to the bar.
#include "core/BeamBarEnd.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <numbers>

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

namespace {

// An angle within this (degrees) of a whole number of right angles leaves the column square.
constexpr double SquareAngle = 1e-6;

// The column's two axes in the beam's plan: the beam's line along x, its left across y.
struct ColumnAxes {
  double c, s;  // cosine and sine of the angle from the beam's line to the column's first axis
};
ColumnAxes AxesOf(const TurnedColumn& column) {
  const double radians = column.angle * std::numbers::pi / 180.0;
  return {std::cos(radians), std::sin(radians)};
}

// The stretch of the beam's line at `offset` across whose points keep `inset` from the faces of
// the column whose axes stand at `axes` (half-sizes less the inset: `a` along its first axis, `b`
// along the second): each pair of faces bounds it between two points, where the line crosses
// them at all.
std::pair<double, double> InsideAt(const ColumnAxes& axes, double a, double b, double offset) {
  double from = -std::numeric_limits<double>::infinity(), to = std::numeric_limits<double>::infinity();
  const auto bound = [&](double slope, double at, double half) {
    // |x * slope + at| <= half
    if (std::fabs(slope) < 1e-12) return;
    double x1 = (-half - at) / slope, x2 = (half - at) / slope;
    if (x1 > x2) std::swap(x1, x2);
    from = std::max(from, x1);
    to = std::min(to, x2);
  };
  bound(axes.c, offset * axes.s, a);   // the faces across the first axis
  bound(-axes.s, offset * axes.c, b);  // those across the second
  return {from, to};
}

}  // namespace

bool IsTurned(const TurnedColumn& column) {
  if (!(column.along > 0.0) || !(column.across > 0.0) || !std::isfinite(column.angle)) return false;
  const double off = std::fmod(std::fabs(column.angle), 90.0);
  return off > SquareAngle && 90.0 - off > SquareAngle;
}

double TurnedChord(const TurnedColumn& column) {
  const auto [from, to] = InsideAt(AxesOf(column), column.along / 2, column.across / 2, 0.0);
  return to - from;
}

double TurnedReach(const TurnedColumn& column, double offset, double inset, int towards) {
  const auto [from, to] = InsideAt(AxesOf(column), column.along / 2 - inset, column.across / 2 - inset, offset);
  if (from <= to && inset <= std::min(column.along, column.across) / 2) return towards < 0 ? -from : to;
  const double at = TurnedDeepestAt(column, offset).at;
  return towards < 0 ? -at : at;
}

TurnedDeepest TurnedDeepestAt(const TurnedColumn& column, double offset) {
  const ColumnAxes axes = AxesOf(column);
  const double a = column.along / 2, b = column.across / 2;
  // The faces kept `depth` from a point of the line leave a stretch of it, shorter the deeper:
  // the deepest is where the stretch closes. Every point of the line keeps -(|offset| + a + b), no
  // point more than the smaller half-size.
  const auto stretch = [&](double depth) { return InsideAt(axes, a - depth, b - depth, offset); };
  const auto kept = [&](double depth) {
    const auto [from, to] = stretch(depth);
    return from <= to;
  };
  double outside = -(std::fabs(offset) + a + b), inside = std::min(a, b);
  if (kept(inside)) outside = inside;
  for (int step = 0; step < 200 && inside - outside > 0.0; ++step) {
    const double depth = outside + (inside - outside) / 2;
    if (depth <= outside || depth >= inside) break;
    (kept(depth) ? outside : inside) = depth;
  }
  const auto [from, to] = stretch(outside);
  return {outside, (from + to) / 2};
}

double TurnedLengthAt(const TurnedColumn& column, double offset) {
  const auto [from, to] = InsideAt(AxesOf(column), column.along / 2, column.across / 2, offset);
  return std::max(to - from, 0.0);
}

std::vector<double> TurnedFaceReaches(const TurnedColumn& column, double halfWidth, int towards) {
  const ColumnAxes axes = AxesOf(column);
  std::vector<double> reaches;
  for (const double edge : {halfWidth, -halfWidth}) {
    const auto [from, to] = InsideAt(axes, column.along / 2, column.across / 2, edge);
    if (from <= to) reaches.push_back(towards < 0 ? -from : to);
  }
  // The corners: (+-a, +-b) on the column's axes.
  const double a = column.along / 2, b = column.across / 2;
  for (const double p : {a, -a}) {
    for (const double q : {b, -b}) {
      const double x = p * axes.c - q * axes.s;
      const double y = p * axes.s + q * axes.c;
      if (std::fabs(y) < halfWidth && towards * x > 0.0) reaches.push_back(towards * x);
    }
  }
  std::sort(reaches.begin(), reaches.end(), std::greater<>());
  return reaches;
}

double HeldInSupport(double supportWidth, double endCover) { return supportWidth - endCover; }

double CrankAddition(double run, double rise) { return std::hypot(run, rise) - run; }

double PlanCrankAddition(double offset) {
  return CrankAddition(PlanCrankRunPerOffset * offset, offset);
}

}  // namespace quorvat
