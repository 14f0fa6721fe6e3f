// Geometric routines on model and projected coordinates shared by the view and the member commands.
#include "core/ViewGeometry.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

int NormalAxis(int viewPlane) {
  switch (viewPlane) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 0;
    default: return -1;
  }
}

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

Point3 CrossProduct(const Point3& u, const Point3& v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

namespace {

bool Vertical(Point2 a, Point2 b) { return std::fabs(a.x - b.x) < PlaneLineTolerance; }
bool Horizontal(Point2 a, Point2 b) { return std::fabs(a.y - b.y) < PlaneLineTolerance; }

// The meeting point of a vertical or horizontal line AB with the line CD; false when both are of
// the same kind.
bool MeetAxisLine(Point2 a, Point2 b, Point2 c, Point2 d, Point2& meeting) {
  if (Vertical(a, b)) {
    if (Vertical(c, d)) return false;
    if (Horizontal(c, d)) {
      meeting = {a.x, c.y};
      return true;
    }
    meeting = {a.x, c.y + (d.y - c.y) * (a.x - c.x) / (d.x - c.x)};
    return true;
  }
  if (Horizontal(c, d)) return false;
  if (Vertical(c, d)) {
    meeting = {c.x, a.y};
    return true;
  }
  meeting = {c.x + (d.x - c.x) * (a.y - c.y) / (d.y - c.y), a.y};
  return true;
}

double Distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
Point2 Middle(Point2 a, Point2 b) { return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}; }

// R lies between T and the edge E1-E2 along the line from T.
bool FanHit(Point2 apex, Point2 e1, Point2 e2, Point2 r) {
  Point2 x;
  if (!LineIntersection2D(e1, e2, apex, r, x)) return false;
  return Distance(x, Middle(e1, e2)) <= Distance(e1, e2) / 2.0 && Distance(r, Middle(apex, x)) <= Distance(apex, x) / 2.0;
}

}  // namespace

bool LineIntersection2D(Point2 a, Point2 b, Point2 c, Point2 d, Point2& meeting) {
  if (Vertical(a, b) || Horizontal(a, b)) return MeetAxisLine(a, b, c, d, meeting);
  if (Vertical(c, d) || Horizontal(c, d)) return MeetAxisLine(c, d, a, b, meeting);
  const double kAB = (b.y - a.y) / (b.x - a.x);
  const double kCD = (d.y - c.y) / (d.x - c.x);
  if (kAB == kCD) return false;
  const double bAB = a.y - kAB * a.x;
  const double bCD = c.y - kCD * c.x;
  const double x = (bCD - bAB) / (kAB - kCD);
  meeting = {x, bCD + kCD * x};
  return true;
}

bool SegmentsIntersect(Point2 apex, Point2 v2, Point2 v1, Point2 v0, Point2 r) {
  return FanHit(apex, v0, v1, r) || FanHit(apex, v1, v2, r);
}

void OffsetLine(Point2 p1, Point2 p2, double distance, Point2& moved1, Point2& moved2) {
  if (Horizontal(p1, p2)) {
    moved1 = {p1.x, p1.y + distance};
    moved2 = {p2.x, p2.y + distance};
    return;
  }
  if (Vertical(p1, p2)) {
    moved1 = {p1.x + distance, p1.y};
    moved2 = {p2.x + distance, p2.y};
    return;
  }
  const double cosine = (p2.x - p1.x) / Distance(p1, p2);
  moved1 = {p1.x, p1.y + distance / cosine};
  moved2 = {p2.x, p2.y + distance / cosine};
}

std::array<ScreenPixel, 4> InsetQuad(double distance, const std::array<Point2, 4>& corners) {
  // The four ways to move the two sides at a corner, in the order their results are tried; a
  // later one that meets inside the plate replaces an earlier one.
  static constexpr double kSigns[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::array<ScreenPixel, 4> inset{};
  for (std::size_t k = 0; k < 4; ++k) {
    const Point2 before = corners[(k + 3) % 4], corner = corners[k], after = corners[(k + 1) % 4];
    bool found = false;
    Point2 best;
    for (const auto& signs : kSigns) {
      Point2 a1, a2, b1, b2, meeting;
      OffsetLine(before, corner, signs[0] * distance, a1, a2);
      OffsetLine(corner, after, signs[1] * distance, b1, b2);
      if (!LineIntersection2D(a1, a2, b1, b2, meeting)) continue;
      if (SegmentsIntersect(corners[0], corners[1], corners[2], corners[3], meeting)) {
        best = meeting;
        found = true;
      }
    }
    // An explicit flag rather than a zero coordinate: a corner that really lies on x 0 or y 0 is
    // a found corner like any other.
    inset[k] = found ? ScreenPixel{RoundPixel(best.x), RoundPixel(best.y)}
                     : ScreenPixel{RoundPixel(corner.x), RoundPixel(corner.y)};
  }
  return inset;
}

namespace {

bool MemberEnds(const Model& model, int memberIndex, Point3& endI, Point3& endJ) {
  if (memberIndex < 0 || memberIndex >= static_cast<int>(model.Members.size())) return false;
  const TGraphLine& member = model.Members[static_cast<std::size_t>(memberIndex)];
  const int i = FindNodeIndex(model, member.NodeI);
  const int j = FindNodeIndex(model, member.NodeJ);
  if (i < 0 || j < 0) return false;
  const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
  endI = {a.X, a.Y, a.Z};
  endJ = {b.X, b.Y, b.Z};
  return true;
}

std::array<double, 3> Coordinates(const Point3& p) { return {p.x, p.y, p.z}; }

}  // namespace

bool MemberIntersection(const Model& model, int memberA, int memberB, Point3& point, bool& inside) {
  Point3 a1, a2, b1, b2;
  if (!MemberEnds(model, memberA, a1, a2) || !MemberEnds(model, memberB, b1, b2)) return false;
  const std::array<double, 3> pa = Coordinates(a1), pb = Coordinates(b1);
  const std::array<double, 3> qa = Coordinates(a2), qb = Coordinates(b2);
  std::array<double, 3> da{}, db{};
  for (std::size_t k = 0; k < 3; ++k) {
    da[k] = qa[k] - pa[k];
    db[k] = qb[k] - pb[k];
  }
  // Planes XY, YZ, ZX: the first in which the two directions are not parallel gives s and t.
  static constexpr std::size_t kPlanes[3][2] = {{0, 1}, {1, 2}, {2, 0}};
  for (const auto& plane : kPlanes) {
    const std::size_t u = plane[0], v = plane[1];
    const double determinant = da[u] * (-db[v]) - da[v] * (-db[u]);
    if (determinant == 0.0) continue;
    const double ru = pb[u] - pa[u], rv = pb[v] - pa[v];
    const double s = (ru * (-db[v]) - rv * (-db[u])) / determinant;
    const double t = (da[u] * rv - da[v] * ru) / determinant;
    std::array<double, 3> onA{}, onB{};
    for (std::size_t k = 0; k < 3; ++k) {
      onA[k] = pa[k] + s * da[k];
      onB[k] = pb[k] + t * db[k];
    }
    point = {onA[0], onA[1], onA[2]};
    bool meet = true;
    for (std::size_t k = 0; k < 3; ++k) meet = meet && std::fabs(onA[k] - onB[k]) < CoincidenceTolerance;
    bool strictlyWithin = false;
    for (std::size_t k = 0; k < 3; ++k) {
      const auto strictly = [&](double lo, double hi) {
        return onA[k] > std::min(lo, hi) && onA[k] < std::max(lo, hi);
      };
      strictlyWithin = strictlyWithin || strictly(pa[k], qa[k]) || strictly(pb[k], qb[k]);
    }
    inside = meet && strictlyWithin;
    return true;
  }
  return false;
}

bool DimensionPoints(const Model& model, int jointNumber1, int jointNumber2, double offset,
                     std::array<TPoint3, 4>& points) {
  const int i = FindNodeIndex(model, jointNumber1);
  const int j = FindNodeIndex(model, jointNumber2);
  if (i < 0 || j < 0) return false;
  const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
  const double noAngle[3] = {0.0, 0.0, 0.0};
  MemberLocalAxes axes;
  if (!ComputeMemberLocalAxes({a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}, AxisModeAngle, noAngle, axes)) return false;
  const Point3 side{axes.axis2.x * offset, axes.axis2.y * offset, axes.axis2.z * offset};
  points = {TPoint3{a.X + side.x, a.Y + side.y, a.Z + side.z}, TPoint3{b.X + side.x, b.Y + side.y, b.Z + side.z},
            TPoint3{a.X, a.Y, a.Z}, TPoint3{b.X, b.Y, b.Z}};
  return true;
}

int AbsoluteToRelative(const Model& model, int memberIndex, const std::array<double, 4>& distances,
                       std::array<double, 4>& fractions, Reporter& reporter) {
  Point3 endI, endJ;
  const bool found = MemberEnds(model, memberIndex, endI, endJ);
  assert(found && "AbsoluteToRelative needs a member with both end joints");
  (void)found;
  const double length = std::sqrt((endJ.x - endI.x) * (endJ.x - endI.x) + (endJ.y - endI.y) * (endJ.y - endI.y) +
                                  (endJ.z - endI.z) * (endJ.z - endI.z));
  assert(length > 0.0 && "AbsoluteToRelative needs a member of some length");
  for (std::size_t k = 0; k < 4; ++k) {
    const double fraction = distances[k] / length;
    if (fraction > 1.0) {
      reporter.ShowMessageBox(BadAbsoluteDistanceText);
      return static_cast<int>(k) + 1;
    }
    fractions[k] = fraction;
  }
  return 0;
}

}  // namespace quorvat
