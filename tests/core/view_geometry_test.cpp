// Geometric tests on model coordinates shared by the view and the member commands.
#include <gtest/gtest.h>

#include "core/ViewGeometry.h"

namespace quorvat {
namespace {

TEST(PointOnLine3D, Table) {
  struct Case {
    const char* what;
    double p[3];
    double a[3];
    double b[3];
    bool on;
  };
  const Case cases[] = {
      {"between the points", {1, 2, 3}, {0, 0, 0}, {2, 4, 6}, true},
      {"beyond the second point", {3, 6, 9}, {0, 0, 0}, {2, 4, 6}, true},
      {"before the first point", {-1, -2, -3}, {0, 0, 0}, {2, 4, 6}, true},
      {"off the line", {1, 2, 3.5}, {0, 0, 0}, {2, 4, 6}, false},
      {"vertical line: t from z", {5, 5, 7}, {5, 5, 0}, {5, 5, 3}, true},
      {"vertical line, beside it", {5, 5.1, 7}, {5, 5, 0}, {5, 5, 3}, false},
      {"line in the YZ plane: t from y", {2, 3, -3}, {2, 0, 0}, {2, 1, -1}, true},
      {"line along X, point beside in z", {7, 0, 2e-5}, {0, 0, 0}, {1, 0, 0}, false},
      {"within the tolerance", {7, 9e-6, -9e-6}, {0, 0, 0}, {1, 0, 0}, true},
      {"x change within the tolerance gives no parameter", {0, 0.5, 0}, {0, 0, 0}, {9e-6, 1, 0}, true},
      {"coincident line points: the point itself", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, true},
      {"coincident line points: another point", {2, 1, 1}, {1, 1, 1}, {1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointOnLine3D(c.p[0], c.p[1], c.p[2], c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2]), c.on)
        << c.what;
  }
}

}  // namespace
}  // namespace quorvat
