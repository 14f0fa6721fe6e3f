// Tests of screen points and segments against pixel tolerances and rectangles, as the model view
// picks, selects and draws with them; all in whole pixels.
#pragma once

namespace quorvat {

// A pixel of the view, y downwards.
struct ScreenPixel {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPixel&, const ScreenPixel&) = default;
};

// A real pixel coordinate made whole, halves to even.
int RoundPixel(double value);

// How far from a segment a click still picks it, in pixels (exclusive).
inline constexpr int PickTolerance = 5;
// How far apart two clicks may lie and still pick the same point, in pixels (inclusive).
inline constexpr int SamePointTolerance = 9;

// True when P lies within the pick tolerance of the segment E1-E2: across the segment within the
// tolerance band, along it strictly between the ends, so that a click on an end pixel or beyond
// is no hit.
bool PointNearSegment(ScreenPixel p, ScreenPixel e1, ScreenPixel e2);

// True when both the horizontal and the vertical distance are at most the same-point tolerance.
bool PointsNear(ScreenPixel a, ScreenPixel b);

// True when P lies in the box spanned by two corners given in any order, edges included.
bool PointInScreenBox(ScreenPixel corner1, ScreenPixel corner2, ScreenPixel p);

// True when both ends of the segment lie in the rectangle (corners in any order), edges included.
bool SegmentInRect(ScreenPixel r1, ScreenPixel r2, ScreenPixel a, ScreenPixel b);

// True when the segments A-B and C-D cross, the crossing rounded to whole pixels and edges
// included. Parallel segments never cross, overlapping ones included.
bool SegmentsCross(ScreenPixel a, ScreenPixel b, ScreenPixel c, ScreenPixel d);

// True when the segment lies in the rectangle or crosses one of its four sides.
bool SegmentHitsRect(ScreenPixel r1, ScreenPixel r2, ScreenPixel a, ScreenPixel b);

// True when the four corners of the quadrilateral lie in the rectangle.
bool QuadInRect(ScreenPixel r1, ScreenPixel r2, const ScreenPixel (&quad)[4]);

// True when both rectangle corners lie inside the quadrilateral or one of its sides hits the
// rectangle.
bool QuadHitsRect(ScreenPixel r1, ScreenPixel r2, const ScreenPixel (&quad)[4]);

// The mean of the midpoints of sides 1-2 and 3-4, each midpoint and the result in whole pixels.
ScreenPixel QuadCentre(const ScreenPixel (&quad)[4]);

// The two back corners of an arrowhead of `length` pixels whose tip is B on the segment A-B: the
// base point lies `length` back from B towards A, the corners length/6 to either side of it. A
// segment of no length gives A and B.
void ArrowheadPoints(ScreenPixel a, ScreenPixel b, int length, ScreenPixel& corner1, ScreenPixel& corner2);

}  // namespace quorvat
