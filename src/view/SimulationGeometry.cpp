// The bodies of the 3D simulation window: member prisms and plate slabs as flat-shaded polygons.
#include "view/SimulationGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ViewGeometry.h"

namespace quorvat {

namespace {

// A plate normal shorter than this fraction of the product of its two side lengths has no
// direction to trust: the three corners lie on one line as far as doubles can tell.
constexpr double CollinearRatio = 1e-12;

Point3 Add(const Point3& u, const Point3& v) { return {u.x + v.x, u.y + v.y, u.z + v.z}; }
Point3 Sub(const Point3& u, const Point3& v) { return {u.x - v.x, u.y - v.y, u.z - v.z}; }
Point3 Scale(const Point3& u, double s) { return {u.x * s, u.y * s, u.z * s}; }
double Dot(const Point3& u, const Point3& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
double Length(const Point3& u) { return std::sqrt(Dot(u, u)); }
Point3 Unit(const Point3& u) { return Scale(u, 1.0 / Length(u)); }

}  // namespace

SegmentCrossFrame SegmentFrame(const Point3& p, const Point3& q, double angleDegrees) {
  const Point3 d = Sub(q, p);
  Point3 r1{1, 0, 0};
  Point3 r2{0, 1, 0};
  // |d x Z| is the horizontal run of the segment.
  if (std::hypot(d.x, d.y) > VerticalRunLimit) {
    const Point3 z{0, 0, 1};
    r1 = Unit(Sub(Scale(z, Dot(d, d)), Scale(d, Dot(d, z))));
    r2 = Unit(CrossProduct(d, r1));
  }
  const double theta = std::fmod(angleDegrees, 360.0) * std::numbers::pi / 180.0;
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  return {Add(Scale(r1, c), Scale(r2, s)), Add(Scale(r1, -s), Scale(r2, c))};
}

std::array<Point3, 4> PrismCorners(const Point3& p, const Point3& q, const SegmentCrossFrame& frame, double a,
                                   double b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const Point3 centre = Add(p, Scale(Sub(q, p), t));
  const Point3 alongA = Scale(frame.First, a);
  const Point3 alongB = Scale(frame.Second, b);
  return {Add(Add(centre, alongA), alongB), Add(Sub(centre, alongA), alongB), Sub(Sub(centre, alongA), alongB),
          Sub(Add(centre, alongA), alongB)};
}

SimulationBody BodyFaces(const SimulationBodyCorners& corners) {
  const std::array<Point3, 4>& s = corners.Start;
  const std::array<Point3, 4>& e = corners.End;
  return {{{{s[0], s[1], s[2], s[3]}, EndFaceShade},
           {{e[0], e[1], e[2], e[3]}, EndFaceShade},
           {{s[0], s[1], e[1], e[0]}, SideFaceShadeA},
           {{s[1], s[2], e[2], e[1]}, SideFaceShadeB},
           {{s[2], s[3], e[3], e[2]}, SideFaceShadeA},
           {{s[3], s[0], e[0], e[3]}, SideFaceShadeB}}};
}

SimulationBodyCorners PrismBodyCorners(const Point3& p, const Point3& q, double a, double b, double angleDegrees) {
  const SegmentCrossFrame frame = SegmentFrame(p, q, angleDegrees);
  return {PrismCorners(p, q, frame, a, b, 0.0), PrismCorners(p, q, frame, a, b, 1.0)};
}

SimulationBody PrismBody(const Point3& p, const Point3& q, double a, double b, double angleDegrees) {
  return BodyFaces(PrismBodyCorners(p, q, a, b, angleDegrees));
}

std::vector<SimulationPolygon> PrismFaces(const Point3& p, const Point3& q, double a, double b,
                                          double angleDegrees) {
  const SimulationBody body = PrismBody(p, q, a, b, angleDegrees);
  return {body.begin(), body.end()};
}

std::optional<SimulationBodyCorners> PlateBodyCorners(const std::array<Point3, 4>& c, double thickness) {
  const Point3 side1 = Sub(c[0], c[1]);
  const Point3 side3 = Sub(c[2], c[1]);
  const Point3 normal = CrossProduct(side1, side3);
  const double length = Length(normal);
  if (!(length > CollinearRatio * Length(side1) * Length(side3))) return std::nullopt;
  const Point3 n = Scale(normal, thickness / length);
  return SimulationBodyCorners{c, {Add(c[0], n), Add(c[1], n), Add(c[2], n), Add(c[3], n)}};
}

std::optional<SimulationBody> PlateBody(const std::array<Point3, 4>& c, double thickness) {
  const std::optional<SimulationBodyCorners> corners = PlateBodyCorners(c, thickness);
  if (!corners) return std::nullopt;
  return BodyFaces(*corners);
}

std::vector<SimulationPolygon> PlateFaces(const std::array<Point3, 4>& c, double thickness) {
  const std::optional<SimulationBody> body = PlateBody(c, thickness);
  if (!body) return {};
  return {body->begin(), body->end()};
}

}  // namespace quorvat
