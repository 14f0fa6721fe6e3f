// Geometric routines on model and projected coordinates shared by the view and the member commands.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Bien.h"
#include "core/ViewGeometry.h"

namespace quorvat {
namespace {

// Each case tests whether point p lies on the unbounded line through a and b, so points before a
// or beyond b also count. A point 9e-6 off the line passes and one 2e-5 off fails. When the line
// barely changes in x, its parameter is taken from y or z instead. When a and b coincide, only
// that same point counts as on the line.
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
  // The case text is streamed after the check so that a failure names the case that broke.
  for (const Case& c : cases) {
    EXPECT_EQ(PointOnLine3D(c.p[0], c.p[1], c.p[2], c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2]), c.on)
        << c.what;
  }
}

}  // namespace
}  // namespace quorvat

namespace quorvat {
namespace {

// Compares each coordinate separately to within 1e-9. That is tight enough to catch a result that
// is only roughly right.
bool Near(Point2 a, Point2 b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; }

// The lines are unbounded, so a crossing may lie outside both pairs of points. For example, x = 2
// and the line through (0,0) and (1,3) meet at (2,6). In the nearly vertical case, the x change of
// 5e-5 is small enough that x is taken as exactly 2. A slanted line would give about 2.0000167 at
// y = 3, which Near would reject.
TEST(LineIntersection2D, Table) {
  struct Case {
    const char* what;
    Point2 a, b, c, d;
    bool meet;
    Point2 at;
  };
  const Case cases[] = {
      {"two slanted lines", {0, 0}, {2, 2}, {0, 4}, {4, 0}, true, {2, 2}},
      {"vertical and horizontal", {3, 0}, {3, 9}, {0, 5}, {8, 5}, true, {3, 5}},
      {"horizontal and vertical", {0, 5}, {8, 5}, {3, 0}, {3, 9}, true, {3, 5}},
      {"vertical and slanted", {2, 0}, {2, 1}, {0, 0}, {1, 3}, true, {2, 6}},
      {"slanted and horizontal", {0, 0}, {1, 2}, {5, 4}, {9, 4}, true, {2, 4}},
      {"two verticals", {1, 0}, {1, 5}, {2, 0}, {2, 5}, false, {}},
      {"two horizontals", {0, 1}, {5, 1}, {0, 2}, {5, 2}, false, {}},
      {"parallel slanted lines", {0, 0}, {1, 1}, {0, 1}, {1, 2}, false, {}},
      {"nearly vertical counts as vertical", {2, 0}, {2 + 5e-5, 9}, {0, 3}, {9, 3}, true, {2, 3}},
  };
  for (const Case& c : cases) {
    // A sentinel value, so that a point left unwritten cannot pass by chance. It is checked only
    // when the lines are expected to meet.
    Point2 at{-99, -99};
    EXPECT_EQ(LineIntersection2D(c.a, c.b, c.c, c.d, at), c.meet) << c.what;
    if (c.meet) {
      EXPECT_TRUE(Near(at, c.at)) << c.what << ": " << at.x << ", " << at.y;
    }
  }
}

TEST(SegmentsIntersect, FanOfAQuadrilateral) {
  // Apex (0,0) over the edges (0,10)-(10,10) and (10,10)-(10,0): the square itself.
  const Point2 t{0, 0}, v2{10, 0}, v1{10, 10}, v0{0, 10};
  // A point inside the square, a point near the edge v1-v2 and the corner v1 all count as covered.
  // Points beyond the far edge or behind the apex do not.
  EXPECT_TRUE(SegmentsIntersect(t, v2, v1, v0, {5, 5}));
  EXPECT_TRUE(SegmentsIntersect(t, v2, v1, v0, {9, 2}));
  EXPECT_TRUE(SegmentsIntersect(t, v2, v1, v0, {10, 10})) << "a corner";
  EXPECT_FALSE(SegmentsIntersect(t, v2, v1, v0, {11, 5}));
  EXPECT_FALSE(SegmentsIntersect(t, v2, v1, v0, {-1, -1}));
}

TEST(OffsetLine, MovesByTheDistanceAcross) {
  Point2 m1, m2;
  // A positive distance moves a horizontal line towards larger y, here from 5 to 8.
  OffsetLine({0, 5}, {10, 5}, 3, m1, m2);
  EXPECT_TRUE(Near(m1, {0, 8}) && Near(m2, {10, 8}));
  // On a vertical line, a negative distance moves it towards smaller x, here from 4 to 2.
  OffsetLine({4, 0}, {4, 10}, -2, m1, m2);
  EXPECT_TRUE(Near(m1, {2, 0}) && Near(m2, {2, 10}));
  // A 45 degree line moved by d in y travels d / cos 45 vertically: d across.
  OffsetLine({0, 0}, {10, 10}, 1, m1, m2);
  EXPECT_NEAR(m1.y, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(m1.x, 0.0, 1e-12);
}

TEST(InsetQuad, SidesMovedInwards) {
  // Each side moves 10 inwards, so the 100 by 100 square becomes 10..90 on both axes.
  const std::array<ScreenPixel, 4> square = InsetQuad(10, {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}});
  EXPECT_EQ(square, (std::array<ScreenPixel, 4>{{{10, 10}, {90, 10}, {90, 90}, {10, 90}}}));
  // Inset corners that lie on x 0 or y 0 are found corners, not "nothing found".
  const std::array<ScreenPixel, 4> onAxes = InsetQuad(10, {{{-10, -10}, {30, -10}, {30, 10}, {-10, 10}}});
  // The rectangle's y range of -10..10, inset by 10 from each side, collapses to y = 0. Its x
  // range of -10..30 becomes 0..20, so the corners are returned as a flat quad along the x axis.
  EXPECT_EQ(onAxes, (std::array<ScreenPixel, 4>{{{0, 0}, {20, 0}, {20, 0}, {0, 0}}}));
}

// Members are addressed by zero-based index: members 1 to 4 are indices 0 to 3. The call returns
// false only for parallel lines. `inside` tells whether the crossing lies within both members.
TEST(MemberIntersection, CrossingAndSkewMembers) {
  Model model;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 4, 0, 0);
  b.Joint(3, 2, -2, 0);
  b.Joint(4, 2, 2, 0);
  b.Joint(5, 2, -2, 1);
  b.Joint(6, 2, 2, 1);
  b.Joint(7, 0, 0, 5);
  b.Member(1, 1, 2);
  b.Member(2, 3, 4);  // crosses member 1 at (2, 0, 0)
  b.Member(3, 5, 6);  // passes above member 1
  b.Member(4, 1, 7);  // meets member 1 at its end only
  Point3 p;
  bool inside = false;
  ASSERT_TRUE(MemberIntersection(model, 0, 1, p, inside));
  EXPECT_TRUE(inside);
  EXPECT_NEAR(p.x, 2, 1e-12);
  EXPECT_NEAR(p.y, 0, 1e-12);
  ASSERT_TRUE(MemberIntersection(model, 0, 2, p, inside));
  EXPECT_FALSE(inside) << "skew lines do not meet";
  ASSERT_TRUE(MemberIntersection(model, 0, 3, p, inside));
  EXPECT_FALSE(inside) << "a shared end is no crossing";
  EXPECT_FALSE(MemberIntersection(model, 0, 0, p, inside)) << "parallel";
  EXPECT_EQ(CrossProduct({1, 0, 0}, {0, 1, 0}).z, 1.0);
}

// Joints are addressed by their numbers, so joint 9 is missing. p[0] and p[1] are the offset
// line's ends, and p[3] is the second joint itself.
TEST(DimensionPoints, LineBesideTheJoints) {
  Model model;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 6, 0, 0);
  b.Joint(3, 6, 0, 4);
  b.Joint(4, 6, 0, 4);
  std::array<TPoint3, 4> p{};
  // Along X the cross axis is global Z: the line stands 1.5 above the joints.
  ASSERT_TRUE(DimensionPoints(model, 1, 2, 1.5, p));
  EXPECT_NEAR(p[0].Z, 1.5, 1e-12);
  EXPECT_NEAR(p[1].X, 6, 1e-12);
  EXPECT_NEAR(p[1].Z, 1.5, 1e-12);
  EXPECT_NEAR(p[3].X, 6, 1e-12);
  EXPECT_NEAR(p[3].Z, 0, 1e-12);
  // Upright the cross axis is global X.
  ASSERT_TRUE(DimensionPoints(model, 2, 3, -1, p));
  // The upright pair stands at x = 6, so an offset of -1 puts the line at x = 5.
  EXPECT_NEAR(p[0].X, 5, 1e-12);
  EXPECT_NEAR(p[1].Z, 4, 1e-12);
  EXPECT_FALSE(DimensionPoints(model, 3, 4, 1, p)) << "coincident joints";
  EXPECT_FALSE(DimensionPoints(model, 1, 9, 1, p)) << "a missing joint";
}

// The member is 4 long. The distance 1 becomes the fraction 0.25, and 5 lies beyond the end, so
// conversion stops there. The return value is 2, the one-based position of the failing distance,
// and the later entries keep their -1.
TEST(AbsoluteToRelative, FirstDistanceBeyondTheEndStops) {
  Model model;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 0, 0, 4);
  b.Member(1, 1, 2);
  qvtest::RecordingReporter reporter;
  std::array<double, 4> fractions{-1, -1, -1, -1};
  EXPECT_EQ(AbsoluteToRelative(model, 0, {1, 5, 2, 3}, fractions, reporter), 2);
  EXPECT_EQ(fractions, (std::array<double, 4>{0.25, -1, -1, -1}));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], BadAbsoluteDistanceText);

  // All four distances pass: 0→0, 4→1, -1→-0.25 and 2→0.5. The call returns 0 and adds no message,
  // and every fraction from the first call is overwritten.
  EXPECT_EQ(AbsoluteToRelative(model, 0, {0, 4, -1, 2}, fractions, reporter), 0);
  EXPECT_EQ(fractions, (std::array<double, 4>{0, 1, -0.25, 0.5})) << "negative distances pass";
  EXPECT_EQ(reporter.messages.size(), 1u);
}

}  // namespace
}  // namespace quorvat
