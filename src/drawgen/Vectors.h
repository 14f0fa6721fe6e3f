// The two vector routines on which the drawing geometry rests.
#pragma once

namespace quorvat::drawgen {

// Below this size (in the units of the vector) a component counts as zero.
inline constexpr double VectorAxisTolerance = 1e-4;

// The direction of (dx, dy) in degrees, 0 <= result < 360. A component smaller than the tolerance
// counts as zero; the zero vector has no direction and gives 0.
double VectorAngle(double dx, double dy);

struct Point2 {
  double x = 0;
  double y = 0;
};

// The point reached from (x0, y0) by the vector (dx, dy) turned by `angle` degrees.
Point2 PolarOffset(double x0, double y0, double angle, double dx, double dy);

}  // namespace quorvat::drawgen
