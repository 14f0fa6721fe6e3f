// The two vector routines on which the drawing geometry rests.
#include "drawgen/Vectors.h"

#include <cmath>
#include <numbers>

namespace quorvat::drawgen {

double VectorAngle(double dx, double dy) {
  const double pi = std::numbers::pi;
  const bool flatY = std::fabs(dy) < VectorAxisTolerance;
  const bool flatX = std::fabs(dx) < VectorAxisTolerance;
  // The rules apply in this order, a later one overriding an earlier one.
  double radians = 0;
  if (flatY && dx > 0) radians = 0;
  if (flatY && dx < 0) radians = pi;
  if (flatX && dy > 0) radians = pi / 2;
  if (flatX && dy < 0) radians = 3 * pi / 2;
  if (std::fabs(dx) >= VectorAxisTolerance && std::fabs(dy) >= VectorAxisTolerance) {
    radians = std::atan(dy / dx);
    if (dx < 0) {
      radians += pi;
    } else if (dy < 0) {
      radians += 2 * pi;
    }
  }
  return radians * 180 / pi;
}

Point2 PolarOffset(double x0, double y0, double angle, double dx, double dy) {
  const double length = std::sqrt(dx * dx + dy * dy);
  const double phi = (angle + VectorAngle(dx, dy)) * std::numbers::pi / 180;
  return {x0 + length * std::cos(phi), y0 + length * std::sin(phi)};
}

}  // namespace quorvat::drawgen
