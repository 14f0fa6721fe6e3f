// Tests of screen points and segments against pixel tolerances and rectangles.
#include <gtest/gtest.h>

#include "core/ScreenGeometry.h"

namespace quorvat {
namespace {

TEST(ScreenGeometry, PointNearSegment) {
  struct Case {
    const char* what;
    ScreenPixel p, e1, e2;
    bool hit;
  };
  // The tolerance is counted along one axis, not as perpendicular distance: (35, 30) lies about
  // 3.5 px from the line y = x yet misses because it is 5 px across, and the shallow case is
  // measured upward; fewer than 5 px hits, and an end pixel itself does not.
  const Case cases[] = {
      {"horizontal: 4 px off", {30, 24}, {10, 20}, {50, 20}, true},
      {"horizontal: 5 px off", {30, 25}, {10, 20}, {50, 20}, false},
      {"horizontal: on the end pixel", {10, 20}, {10, 20}, {50, 20}, false},
      {"horizontal: ends given right to left", {30, 16}, {50, 20}, {10, 20}, true},
      {"vertical: 4 px off", {14, 60}, {10, 20}, {10, 100}, true},
      {"vertical: beyond the end", {10, 101}, {10, 20}, {10, 100}, false},
      {"diagonal: on the line", {30, 30}, {0, 0}, {60, 60}, true},
      {"diagonal: 4 px across", {34, 30}, {0, 0}, {60, 60}, true},
      {"diagonal: 5 px across", {35, 30}, {0, 0}, {60, 60}, false},
      {"shallow: 3 px above", {40, 17}, {0, 10}, {80, 30}, true},
      {"shallow: past the end", {81, 30}, {0, 10}, {80, 30}, false},
      // A member one or two pixels off the vertical: no whole pixel lies strictly inside its box
      // across, yet a click on it or beside it picks it.
      {"one pixel wide box: on the line", {100, 50}, {100, 0}, {101, 100}, true},
      {"one pixel wide box: 3 px beside", {97, 50}, {100, 0}, {101, 100}, true},
      {"one pixel wide box: 6 px beside", {94, 50}, {100, 0}, {101, 100}, false},
      {"two pixel wide box: 2 px right", {103, 20}, {100, 0}, {102, 100}, true},
      {"one pixel high box: 4 px below", {50, 104}, {0, 100}, {100, 101}, true},
      {"one pixel high box: along, beyond the end", {101, 101}, {0, 100}, {100, 101}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PointNearSegment(c.p, c.e1, c.e2), c.hit) << c.what;
}

TEST(ScreenGeometry, PointsAndBoxes) {
  // Near means each axis differs by less than 10: (9, 9) is about 12.7 px away and still near,
  // while (10, 0) is not.
  EXPECT_TRUE(PointsNear({0, 0}, {9, 9}));
  EXPECT_TRUE(PointsNear({0, 0}, {-9, 9}));
  EXPECT_FALSE(PointsNear({0, 0}, {10, 0}));
  EXPECT_FALSE(PointsNear({0, 0}, {0, 10}));
  // Corners in any order, edges included.
  EXPECT_TRUE(PointInScreenBox({10, 50}, {40, 20}, {10, 20}));
  EXPECT_TRUE(PointInScreenBox({10, 50}, {40, 20}, {25, 35}));
  EXPECT_FALSE(PointInScreenBox({10, 50}, {40, 20}, {41, 35}));
  // Both ends must lie inside, edges included: (100, 50) touches the right edge and counts, while
  // (101, 50) is out.
  EXPECT_TRUE(SegmentInRect({0, 0}, {100, 100}, {0, 0}, {100, 50}));
  EXPECT_FALSE(SegmentInRect({0, 0}, {100, 100}, {0, 0}, {101, 50}));
}

TEST(ScreenGeometry, SegmentsCross) {
  struct Case {
    const char* what;
    ScreenPixel a, b, c, d;
    bool cross;
  };
  // Collinear overlapping segments and parallel ones do not cross, while segments that share an
  // end do.
  const Case cases[] = {
      {"an X", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
      {"apart", {0, 0}, {10, 10}, {20, 0}, {30, 10}, false},
      {"two verticals", {0, 0}, {0, 10}, {0, 5}, {0, 20}, false},
      {"overlapping horizontals", {0, 5}, {10, 5}, {5, 5}, {20, 5}, false},
      {"parallel diagonals", {0, 0}, {10, 10}, {0, 2}, {10, 12}, false},
      {"vertical through a horizontal", {5, 0}, {5, 10}, {0, 5}, {10, 5}, true},
      {"horizontal through a vertical", {0, 5}, {10, 5}, {5, 0}, {5, 10}, true},
      {"vertical beside a short horizontal", {15, 0}, {15, 10}, {0, 5}, {10, 5}, false},
      {"touching at an end", {0, 0}, {10, 10}, {10, 10}, {20, 0}, true},
      {"lines meet beyond the segments", {0, 0}, {4, 4}, {0, 10}, {4, 6}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SegmentsCross(c.a, c.b, c.c, c.d), c.cross) << c.what;
}

TEST(ScreenGeometry, SegmentsAndQuadsAgainstRectangles) {
  const ScreenPixel r1{10, 10}, r2{50, 40};
  EXPECT_TRUE(SegmentHitsRect(r1, r2, {20, 20}, {30, 30})) << "inside";
  EXPECT_TRUE(SegmentHitsRect(r1, r2, {0, 25}, {100, 25})) << "through";
  EXPECT_FALSE(SegmentHitsRect(r1, r2, {0, 0}, {100, 0})) << "above";

  const ScreenPixel small[4] = {{20, 20}, {30, 20}, {30, 30}, {20, 30}};
  const ScreenPixel large[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const ScreenPixel apart[4] = {{200, 200}, {210, 200}, {210, 210}, {200, 210}};
  EXPECT_TRUE(QuadInRect(r1, r2, small));
  // QuadInRect needs the whole quad inside, so large, which contains the rectangle, is refused
  // here yet hits it below.
  EXPECT_FALSE(QuadInRect(r1, r2, large));
  EXPECT_TRUE(QuadHitsRect(r1, r2, small)) << "a side inside";
  EXPECT_TRUE(QuadHitsRect(r1, r2, large)) << "the rectangle inside the plate";
  EXPECT_FALSE(QuadHitsRect(r1, r2, apart));
}

TEST(ScreenGeometry, CentreAndArrowhead) {
  const ScreenPixel quad[4] = {{0, 0}, {11, 0}, {11, 9}, {0, 9}};
  // Midpoints (5.5 -> 6, 0) and (5.5 -> 6, 9); their mean (6, 4.5 -> 4), halves to even.
  EXPECT_EQ(QuadCentre(quad), (ScreenPixel{6, 4}));

  ScreenPixel c1, c2;
  // The corners stand 12 px back from the tip at (0, 60), at y = 48, and are spread 4 px across, a
  // third of the length.
  ArrowheadPoints({0, 0}, {0, 60}, 12, c1, c2);  // vertical: the corners differ in x only
  EXPECT_EQ(c1.y, 48);
  EXPECT_EQ(c2.y, 48);
  EXPECT_EQ(std::abs(c1.x - c2.x), 4);
  ArrowheadPoints({100, 5}, {40, 5}, 6, c1, c2);  // horizontal, to the left: y only
  // 40 + 6 = 46: the corners stand back from the tip towards the tail.
  EXPECT_EQ(c1.x, 46);
  EXPECT_EQ(c2.x, 46);
  EXPECT_EQ(std::abs(c1.y - c2.y), 2);
  // A zero-length arrow puts both corners on the tip.
  ArrowheadPoints({7, 7}, {7, 7}, 6, c1, c2);
  EXPECT_EQ(c1, (ScreenPixel{7, 7}));
  EXPECT_EQ(c2, (ScreenPixel{7, 7}));
}

}  // namespace
}  // namespace quorvat
