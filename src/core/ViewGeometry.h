// Geometric routines on model and projected coordinates shared by the view, the member commands
// and the load dialogs: points on lines, crossings of lines, offsets and member fractions.
#pragma once

#include <array>

#include "core/MemberAxes.h"
#include "core/ScreenGeometry.h"

namespace quorvat {

struct Model;
class Reporter;

// True when the point (x, y, z) lies on the infinite line through A and B, beyond the two points
// included. The line parameter comes from the first of x, y, z in which A and B differ by more
// than the coincidence tolerance; the point is on when every coordinate of it lies within that
// tolerance of the line's point at that parameter. With A and B coincident the line is undefined:
// the answer is then whether the point coincides with A, and callers must not pass such lines.
bool PointOnLine3D(double x, double y, double z, double ax, double ay, double az, double bx, double by,
                   double bz);

// A point of the plane in real coordinates (projected pixels before rounding).
struct Point2 {
  double x = 0.0;
  double y = 0.0;
};

// Below this a coordinate difference of two points of a plane line counts as none: the line is
// vertical or horizontal.
inline constexpr double PlaneLineTolerance = 1e-4;

// The axis along the normal of the view plane `viewPlane` (1 XY, 2 XZ, 3 YZ): 2 (z), 1 (y) or
// 0 (x); -1 for none (3D). It also indexes the plane's level text in the model's `ViewRange`.
int NormalAxis(int viewPlane);

// u x v.
Point3 CrossProduct(const Point3& u, const Point3& v);

// The meeting point of the lines AB and CD; false for parallel lines (both vertical or both
// horizontal included), leaving `meeting` as it was.
bool LineIntersection2D(Point2 a, Point2 b, Point2 c, Point2 d, Point2& meeting);

// The fan test of a convex quadrilateral: true when R lies between the apex T and the edge V0-V1
// or the edge V1-V2, on the segment from T to where the line T-R meets that edge.
bool SegmentsIntersect(Point2 apex, Point2 v2, Point2 v1, Point2 v0, Point2 r);

// The line through P1 and P2 moved parallel by `distance`: a horizontal line in y, a vertical one
// in x, any other line in y by as much as puts it `distance` away across.
void OffsetLine(Point2 p1, Point2 p2, double distance, Point2& moved1, Point2& moved2);

// The corners of the quadrilateral whose sides are the plate's projected sides moved inwards by
// `distance`, in whole pixels. A corner for which no moved pair of sides meets inside the plate
// keeps the plate's own corner.
std::array<ScreenPixel, 4> InsetQuad(double distance, const std::array<Point2, 4>& corners);

// The meeting point of the lines of two members (indices in model.Members), solved in the first
// of the planes XY, YZ, ZX in which they are not parallel. `inside` is true when the lines
// really meet there and the point lies strictly between the ends of one of the members in some
// coordinate. False for parallel members, a bad index or a missing end joint.
bool MemberIntersection(const Model& model, int memberA, int memberB, Point3& point, bool& inside);

// The points of a dimension between two joints (numbers): points[0] and points[1] the ends of
// the dimension line, parallel to the line between the joints and moved sideways by `offset`
// along the cross axis a member between them would have as its local axis 2; points[2] and
// points[3] the joints themselves, to which the extension lines run. False, with nothing set,
// for a missing joint or two coincident joints.
bool DimensionPoints(const Model& model, int jointNumber1, int jointNumber2, double offset,
                     std::array<TPoint3, 4>& points);

// Message of AbsoluteToRelative when a distance lies beyond the member's end.
inline constexpr const char* BadAbsoluteDistanceText = "Sai khoảng cách tuyệt đối";

// The distances from end I of the member at `memberIndex` as fractions of its length, in order.
// The first fraction above 1 stops the work with a message; its place (1..4) is returned, the
// fractions before it are set and the rest left as they were. 0 when all four are within the
// member. A member of no length is a caller's error.
int AbsoluteToRelative(const Model& model, int memberIndex, const std::array<double, 4>& distances,
                       std::array<double, 4>& fractions, Reporter& reporter);

}  // namespace quorvat
