#include "core/StructuralLine.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace quorvat {

namespace {

struct V3 {
  double x, y, z;
};
V3 Minus(const TPoint3& a, const TPoint3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
double Dot(const V3& u, const V3& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
double Norm(const V3& u) { return std::sqrt(Dot(u, u)); }
V3 Cross(const V3& u, const V3& v) { return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}; }

}  // namespace

double StructuralLineTolerance(int lengthFactor) {
  return StructuralLineToleranceMetres * static_cast<double>(std::max(lengthFactor, 1));
}

double SavedCoordinate(double value) {
  double saved = 0.0;
  return ParseReal(FixedText(value, SavedCoordinateDecimals), saved) ? saved : value;
}

std::string SavedLengthText(double value) { return RealText(SavedCoordinate(value)); }

TPoint3 SavedPoint(const TPoint3& p) { return {SavedCoordinate(p.X), SavedCoordinate(p.Y), SavedCoordinate(p.Z)}; }

double DistanceFromLine(const TPoint3& p, const TPoint3& a, const TPoint3& b) {
  const V3 along = Minus(b, a);
  const V3 off = Minus(p, a);
  const double length = Norm(along);
  if (!(length > 0.0)) return Norm(off);
  return Norm(Cross(along, off)) / length;
}

bool PointNearLine(const TPoint3& p, const TPoint3& a, const TPoint3& b, double tolerance) {
  return DistanceFromLine(p, a, b) <= tolerance;
}

bool PointsInLine(const TPoint3& a, const TPoint3& j, const TPoint3& b, double tolerance) {
  // The middle one of the three, by position along the longest of the three distances, is the
  // one measured against the line through the other two: that measure is the least sensitive to
  // the round-off of the points.
  const double ab = Norm(Minus(a, b));
  const double aj = Norm(Minus(a, j));
  const double jb = Norm(Minus(j, b));
  if (ab >= aj && ab >= jb) return PointNearLine(j, a, b, tolerance);
  if (aj >= jb) return PointNearLine(b, a, j, tolerance);
  return PointNearLine(a, j, b, tolerance);
}

}  // namespace quorvat
