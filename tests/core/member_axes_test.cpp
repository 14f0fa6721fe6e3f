// Local axes of members and their station points.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Bien.h"
#include "core/MemberAxes.h"

namespace quorvat {
namespace {

void ExpectVector(const Point3& v, double x, double y, double z) {
  EXPECT_NEAR(v.x, x, 1e-12);
  EXPECT_NEAR(v.y, y, 1e-12);
  EXPECT_NEAR(v.z, z, 1e-12);
}

double Dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct AxesCase {
  const char* name;
  Point3 endI, endJ;
  int mode;
  double values[3];
  Point3 axis2, axis3;
};

TEST(MemberAxes, AxesByCase) {
  const double s = std::sqrt(0.5);
  const AxesCase cases[] = {
      // A beam along X: axis 2 is Z, axis 3 = 1 x 2 = -Y.
      {"beam along X", {0, 0, 0}, {5, 0, 0}, 0, {0, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {"beam along Y", {0, 0, 0}, {0, 4, 0}, 0, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
      // A column upwards: axis 2 is X, axis 3 = Z x X = Y.
      {"column up", {0, 0, 0}, {0, 0, 3}, 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      // A column downwards keeps axis 2 = X; axis 3 follows the cross product: -Y.
      {"column down", {0, 0, 3}, {0, 0, 0}, 0, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}},
      // An angle of 90 turns a column's axis 2 from X onto Y; axis 3 = Z x Y = -X.
      {"column turned 90", {0, 0, 0}, {0, 0, 3}, 0, {90, 0, 0}, {0, 1, 0}, {-1, 0, 0}},
      // An angle of 90 turns axis 2 of a beam along X onto its axis 3.
      {"beam turned 90", {0, 0, 0}, {5, 0, 0}, 0, {90, 0, 0}, {0, -1, 0}, {0, 0, -1}},
      {"beam turned 450", {0, 0, 0}, {5, 0, 0}, 0, {450, 0, 0}, {0, -1, 0}, {0, 0, -1}},
      // A sloping member: axis 2 is the part of Z across it.
      {"rafter", {0, 0, 0}, {1, 0, 1}, 0, {0, 0, 0}, {-s, 0, s}, {0, -1, 0}},
      // A reference point sets axis 2 towards itself.
      {"reference point", {0, 0, 0}, {5, 0, 0}, 1, {2, 3, 0}, {0, 1, 0}, {0, 0, 1}},
      // A reference point on the member's line gives the default axes.
      {"point on line", {0, 0, 0}, {5, 0, 0}, 1, {7, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      // A nearly vertical member (leaning less than 1/400 of its length) counts as a column.
      {"almost vertical", {0, 0, 0}, {0.005, 0, 3}, 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemberLocalAxes axes;
    ASSERT_TRUE(ComputeMemberLocalAxes(c.endI, c.endJ, c.mode, c.values, axes));
    if (std::string(c.name) != "almost vertical") {
      ExpectVector(axes.axis2, c.axis2.x, c.axis2.y, c.axis2.z);
      ExpectVector(axes.axis3, c.axis3.x, c.axis3.y, c.axis3.z);
    } else {
      EXPECT_NEAR(axes.axis2.x, 1.0, 1e-5);
      EXPECT_NEAR(std::fabs(axes.axis3.y), 1.0, 1e-5);
    }
    // Always a right-handed set of unit vectors at right angles.
    EXPECT_NEAR(Dot(axes.axis1, axes.axis2), 0.0, 1e-12);
    EXPECT_NEAR(Dot(axes.axis2, axes.axis3), 0.0, 1e-12);
    EXPECT_NEAR(Dot(axes.axis1, axes.axis3), 0.0, 1e-12);
    const Point3 cross{axes.axis1.y * axes.axis2.z - axes.axis1.z * axes.axis2.y,
                       axes.axis1.z * axes.axis2.x - axes.axis1.x * axes.axis2.z,
                       axes.axis1.x * axes.axis2.y - axes.axis1.y * axes.axis2.x};
    EXPECT_NEAR(Dot(cross, axes.axis3), 1.0, 1e-12);
  }
}

// Whether a member counts as vertical depends on its lean relative to its length, never on the
// length unit: a 4 m column leaning 5 mm along Y (1/800) has the column axes in metres,
// centimetres and millimetres; leaning 20 mm (1/200) it takes the part of Z across it, which lies
// along -Y.
TEST(MemberAxes, VerticalTestIsRelativeToTheLength) {
  const double values[3] = {0, 0, 0};
  for (const double unit : {1.0, 100.0, 1000.0}) {
    SCOPED_TRACE(unit);
    MemberLocalAxes axes;
    ASSERT_TRUE(ComputeMemberLocalAxes({0, 0, 0}, {0, 0.005 * unit, 4 * unit}, 0, values, axes));
    ExpectVector(axes.axis2, 1, 0, 0);
    ASSERT_TRUE(ComputeMemberLocalAxes({0, 0, 0}, {0, 0.02 * unit, 4 * unit}, 0, values, axes));
    EXPECT_NEAR(axes.axis2.y, -1.0, 1e-4);
    EXPECT_GT(axes.axis2.z, 0.0);
    // The station points of the view follow the same axes.
    StationPoints points;
    ASSERT_TRUE(ComputeStationPoints({0, 0, 0}, {0, 0.005 * unit, 4 * unit}, 0, values, false, 0, 0, unit, 0, points));
    ExpectVector(points.alongAxis2, unit, 0, 0);
  }
}

TEST(MemberAxes, ZeroLengthHasNoAxes) {
  MemberLocalAxes axes;
  const double values[3] = {0, 0, 0};
  EXPECT_FALSE(ComputeMemberLocalAxes({1, 2, 3}, {1, 2, 3}, 0, values, axes));
  StationPoints points;
  EXPECT_FALSE(ComputeStationPoints({1, 2, 3}, {1, 2, 3}, 0, values, false, 0.5, 1, 1, 1, points));
}

TEST(MemberAxes, StationPointsRelativeAndAbsolute) {
  const double values[3] = {0, 0, 0};
  StationPoints points;
  ASSERT_TRUE(ComputeStationPoints({0, 0, 0}, {8, 0, 0}, 0, values, false, 0.25, 1, 2, 3, points));
  ExpectVector(points.station, 2, 0, 0);
  ExpectVector(points.alongAxis1, 3, 0, 0);
  ExpectVector(points.alongAxis2, 2, 0, 2);
  ExpectVector(points.alongAxis3, 2, -3, 0);
  // A distance from end I; beyond the member it is limited to end J.
  ASSERT_TRUE(ComputeStationPoints({0, 0, 0}, {8, 0, 0}, 0, values, true, 6, 0, 0, 0, points));
  ExpectVector(points.station, 6, 0, 0);
  ASSERT_TRUE(ComputeStationPoints({0, 0, 0}, {8, 0, 0}, 0, values, true, 12, 0, 0, 0, points));
  ExpectVector(points.station, 8, 0, 0);
  ASSERT_TRUE(ComputeStationPoints({0, 0, 0}, {8, 0, 0}, 0, values, false, -1, 0, 0, 0, points));
  ExpectVector(points.station, 0, 0, 0);
}

TEST(MemberAxes, MemberStationPointsOfTheModel) {
  Model model;
  ResetModel(model);
  AddNode(model, 0, 0, 0);
  AddNode(model, 0, 0, 4);
  const int column = AddMember(model, 1, 2);
  model.Members[static_cast<std::size_t>(column)].AxisData = {90, 0, 0};
  std::array<TPoint3, 4> points;
  ASSERT_TRUE(MemberStationPoints(model, column, false, 0.5, 1, 2, 3, points));
  EXPECT_DOUBLE_EQ(points[3].Z, 2.0);
  EXPECT_DOUBLE_EQ(points[0].Z, 3.0);
  // A column turned by 90: axis 2 becomes global Y, axis 3 = Z x Y = -X.
  EXPECT_NEAR(points[1].Y, 2.0, 1e-12);
  EXPECT_NEAR(points[2].X, -3.0, 1e-12);
  EXPECT_FALSE(MemberStationPoints(model, 5, false, 0.5, 1, 2, 3, points));
  model.Members[0].NodeJ = 9;
  EXPECT_FALSE(MemberStationPoints(model, 0, false, 0.5, 1, 2, 3, points));
}

// One length for every subsystem (loads measure distances along it, rigid zones must fit in it).
TEST(MemberAxes, MemberLengthIsZeroWithoutTwoDistinctEnds) {
  const struct {
    TPoint3 end;  // end J; end I at the origin
    bool missingEnd;
    double length;
  } cases[] = {
      {{3, 4, 0}, false, 5.0},         // 3-4-5 by hand
      {{0, 0, 2e-5}, false, 2e-5},     // just beyond the coincidence tolerance of 1e-5
      {{5e-6, 5e-6, 5e-6}, false, 0},  // every coordinate within it: coinciding joints
      {{3, 4, 0}, true, 0},
  };
  for (const auto& c : cases) {
    Model model;
    ResetModel(model);
    AddNode(model, 0, 0, 0);
    AddNode(model, c.end.X, c.end.Y, c.end.Z);
    const int member = AddMember(model, 1, 2);
    if (c.missingEnd) model.Members[static_cast<std::size_t>(member)].NodeJ = 9;
    EXPECT_NEAR(MemberLength(model, model.Members[static_cast<std::size_t>(member)]), c.length, 1e-15)
        << c.end.X << "," << c.end.Y << "," << c.end.Z;
  }
}

}  // namespace
}  // namespace quorvat
