// Tests of screen points and segments against pixel tolerances and rectangles.
#include "core/ScreenGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/ViewGeometry.h"

namespace quorvat {

namespace {

// Inclusive of both bounds, which may come in either order, so a box's corners need not be sorted.
bool Between(int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); }
// Exclusive of both bounds, so equal bounds never admit any value.
bool StrictlyBetween(int value, int a, int b) { return value > std::min(a, b) && value < std::max(a, b); }

}  // namespace

// std::nearbyint rounds in the current floating-point rounding mode, which by default is to
// nearest with halves to even: 2.5 gives 2, 3.5 gives 4.
int RoundPixel(double value) { return static_cast<int>(std::nearbyint(value)); }

bool PointNearSegment(ScreenPixel p, ScreenPixel e1, ScreenPixel e2) {
  // A segment of no length takes this branch, and since StrictlyBetween then fails, it is never
  // hit.
  if (e1.y == e2.y) return std::abs(p.y - e1.y) < PickTolerance && StrictlyBetween(p.x, e1.x, e2.x);
  if (e1.x == e2.x) return std::abs(p.x - e1.x) < PickTolerance && StrictlyBetween(p.y, e1.y, e2.y);
  const double x1 = e1.x, y1 = e1.y, x2 = e2.x, y2 = e2.y;
  // Along the segment the point must lie strictly between the ends; across it only the tolerance
  // band counts, so that a member drawn one or two pixels off the vertical (or the horizontal),
  // whose box has no whole pixel strictly inside it across, can still be picked.
  if (std::abs(e2.y - e1.y) >= std::abs(e2.x - e1.x)) {
    // xl is the segment's x at the click's row; y1 differs from y2 here because both flat cases
    // are already handled. Example: e1 (0,0), e2 (10,100), p.y 50 gives xl 5, so p.x must lie in
    // 1..9.
    const double xl = x1 + (x1 - x2) * (p.y - y1) / (y1 - y2);
    return RoundPixel(xl - PickTolerance) < p.x && p.x < RoundPixel(xl + PickTolerance) &&
           StrictlyBetween(p.y, e1.y, e2.y);
  }
  // x1 differs from x2 here, so the division is defined; yl is the segment's y at the click's
  // column.
  const double yl = y1 + (y1 - y2) * (p.x - x1) / (x1 - x2);
  return RoundPixel(yl - PickTolerance) < p.y && p.y < RoundPixel(yl + PickTolerance) &&
         StrictlyBetween(p.x, e1.x, e2.x);
}

// A square 19 pixels wide centred on A, edges included.
bool PointsNear(ScreenPixel a, ScreenPixel b) {
  return std::abs(a.x - b.x) <= SamePointTolerance && std::abs(a.y - b.y) <= SamePointTolerance;
}

bool PointInScreenBox(ScreenPixel corner1, ScreenPixel corner2, ScreenPixel p) {
  return Between(p.x, corner1.x, corner2.x) && Between(p.y, corner1.y, corner2.y);
}

bool SegmentInRect(ScreenPixel r1, ScreenPixel r2, ScreenPixel a, ScreenPixel b) {
  return PointInScreenBox(r1, r2, a) && PointInScreenBox(r1, r2, b);
}

bool SegmentsCross(ScreenPixel a, ScreenPixel b, ScreenPixel c, ScreenPixel d) {
  const bool firstVertical = a.x == b.x;
  const bool secondVertical = c.x == d.x;
  // Two vertical segments never count as crossing, even when they overlap on one line.
  if (firstVertical && secondVertical) return false;
  if (firstVertical || secondVertical) {
    const ScreenPixel v1 = firstVertical ? a : c, v2 = firstVertical ? b : d;
    const ScreenPixel o1 = firstVertical ? c : a, o2 = firstVertical ? d : b;
    // The other segment is not vertical, so o2.x differs from o1.x; y is its height at the
    // vertical's x.
    const double slope = static_cast<double>(o2.y - o1.y) / (o2.x - o1.x);
    const int y = RoundPixel(o1.y + slope * (v1.x - o1.x));
    return Between(y, v1.y, v2.y) && Between(v1.x, o1.x, o2.x);
  }
  // Equal slopes compared in whole numbers, so that parallel segments are never taken to cross.
  if (static_cast<long long>(b.y - a.y) * (d.x - c.x) == static_cast<long long>(d.y - c.y) * (b.x - a.x)) return false;
  // Neither segment is vertical and the slopes differ, so both divisions and xc below are defined.
  const double m1 = static_cast<double>(b.y - a.y) / (b.x - a.x);
  const double m2 = static_cast<double>(d.y - c.y) / (d.x - c.x);
  const double b1 = a.y - m1 * a.x;
  const double b2 = c.y - m2 * c.x;
  const double xc = (b2 - b1) / (m1 - m2);
  const int x = RoundPixel(xc);
  const int y = RoundPixel(b1 + m1 * xc);
  // The rounded crossing must lie within both segments' boxes, ends included.
  return Between(y, a.y, b.y) && Between(y, c.y, d.y) && Between(x, a.x, b.x) && Between(x, c.x, d.x);
}

bool SegmentHitsRect(ScreenPixel r1, ScreenPixel r2, ScreenPixel a, ScreenPixel b) {
  // A segment wholly inside need not touch any side, so this test comes first.
  if (SegmentInRect(r1, r2, a, b)) return true;
  // The corners are listed in turn around the rectangle, so the four pairs below are its sides.
  const ScreenPixel c1 = r1, c2{r2.x, r1.y}, c3 = r2, c4{r1.x, r2.y};
  return SegmentsCross(a, b, c1, c2) || SegmentsCross(a, b, c2, c3) || SegmentsCross(a, b, c3, c4) ||
         SegmentsCross(a, b, c4, c1);
}

bool QuadInRect(ScreenPixel r1, ScreenPixel r2, const ScreenPixel (&quad)[4]) {
  return std::all_of(std::begin(quad), std::end(quad), [&](ScreenPixel p) { return PointInScreenBox(r1, r2, p); });
}

bool QuadHitsRect(ScreenPixel r1, ScreenPixel r2, const ScreenPixel (&quad)[4]) {
  const auto inside = [&](ScreenPixel p) {
    return SegmentsIntersect({double(quad[0].x), double(quad[0].y)}, {double(quad[1].x), double(quad[1].y)},
                             {double(quad[2].x), double(quad[2].y)}, {double(quad[3].x), double(quad[3].y)},
                             {double(p.x), double(p.y)});
  };
  // Only when both corners pass the test does the rectangle count without looking at the sides;
  // otherwise side k to k+1, wrapping from 3 to 0, is tested.
  if (inside(r1) && inside(r2)) return true;
  for (int k = 0; k < 4; ++k) {
    if (SegmentHitsRect(r1, r2, quad[k], quad[(k + 1) % 4])) return true;
  }
  return false;
}

ScreenPixel QuadCentre(const ScreenPixel (&quad)[4]) {
  // Midpoints are rounded before they are averaged: x of 0, 3, 4 and 7 gives 2 and 6, then 4.
  const int x12 = RoundPixel((quad[0].x + quad[1].x) / 2.0), y12 = RoundPixel((quad[0].y + quad[1].y) / 2.0);
  const int x34 = RoundPixel((quad[2].x + quad[3].x) / 2.0), y34 = RoundPixel((quad[2].y + quad[3].y) / 2.0);
  return {RoundPixel((x12 + x34) / 2.0), RoundPixel((y12 + y34) / 2.0)};
}

void ArrowheadPoints(ScreenPixel a, ScreenPixel b, int length, ScreenPixel& corner1, ScreenPixel& corner2) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double span = std::hypot(dx, dy);
  if (span == 0.0) {
    corner1 = a;
    corner2 = b;
    return;
  }
  const double ux = dx / span, uy = dy / span;
  // The base point lies `length` back from B; the corners sit off it along the perpendicular (-uy,
  // ux). Example: A (0,0), B (60,0), length 12 gives base (48,0), side 2, corners (48,2) and
  // (48,-2).
  const double baseX = b.x - ux * length, baseY = b.y - uy * length;
  const double side = length / 6.0;
  corner1 = {RoundPixel(baseX - uy * side), RoundPixel(baseY + ux * side)};
  corner2 = {RoundPixel(baseX + uy * side), RoundPixel(baseY - ux * side)};
}

}  // namespace quorvat
