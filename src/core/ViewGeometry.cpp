// Geometric tests on model coordinates shared by the view and the member commands.
#include "core/ViewGeometry.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/Bien.h"

namespace quorvat {

bool PointOnLine3D(double x, double y, double z, double ax, double ay, double az, double bx, double by,
                   double bz) {
  const std::array<double, 3> p{x, y, z};
  const std::array<double, 3> a{ax, ay, az};
  const std::array<double, 3> b{bx, by, bz};
  // The parameter is read off the first coordinate that really changes along the line, so that a
  // line parallel to a coordinate plane never divides by its zero extent in that coordinate.
  double t = 0.0;
  for (std::size_t k = 0; k < 3; ++k) {
    const double extent = b[k] - a[k];
    if (std::fabs(extent) > CoincidenceTolerance) {
      t = (p[k] - a[k]) / extent;
      break;
    }
  }
  for (std::size_t k = 0; k < 3; ++k) {
    if (!(std::fabs(p[k] - (a[k] + (b[k] - a[k]) * t)) < CoincidenceTolerance)) return false;
  }
  return true;
}

}  // namespace quorvat
