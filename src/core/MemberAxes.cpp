// Local axes of a member and its station points.
#include "core/MemberAxes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Bien.h"

namespace quorvat {
namespace {

// A member whose horizontal run is less than this fraction of its length counts as vertical and
// takes the column axes. Relative to the length so that a model gets the same axes in metres,
// centimetres and millimetres; 1/400 keeps what models in metres always had for columns of
// about 4 m (0.01 m), and stays far below the slope of any brace or rafter.
constexpr double VerticalLeanLimit = 1.0 / 400.0;
// A reference point nearer than this (relative to the member length) to the member's line gives
// no direction of its own.
constexpr double ReferencePointOnLineLimit = 1e-9;

Point3 Sub(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3 Scale(const Point3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
Point3 Add(const Point3& a, const Point3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double Dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3 Cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norm(const Point3& a) { return std::sqrt(Dot(a, a)); }
Point3 Normalised(const Point3& a) {
  const double n = Norm(a);
  return n > 0.0 ? Scale(a, 1.0 / n) : a;
}

}  // namespace

bool ComputeMemberLocalAxes(const Point3& endI, const Point3& endJ, int axisMode,
                            const double axisValues[3], MemberLocalAxes& axes) {
  const Point3 a1 = Sub(endJ, endI);
  const double length = Norm(a1);
  if (length <= 0.0) return false;
  const Point3 unit1 = Scale(a1, 1.0 / length);
  const Point3 globalZ{0.0, 0.0, 1.0};

  Point3 axis2;
  Point3 axis3;
  if (Norm(Cross(a1, globalZ)) > VerticalLeanLimit * length) {
    axis2 = Normalised(Sub(Scale(globalZ, Dot(a1, a1)), Scale(a1, Dot(a1, globalZ))));
    axis3 = Normalised(Cross(a1, axis2));
  } else {
    // Global X and Y, made exactly square to a member that is only nearly vertical.
    const Point3 globalX{1.0, 0.0, 0.0};
    const Point3 globalY{0.0, 1.0, 0.0};
    axis2 = Normalised(Sub(globalX, Scale(unit1, Dot(unit1, globalX))));
    axis3 = Sub(globalY, Scale(unit1, Dot(unit1, globalY)));
    axis3 = Normalised(Sub(axis3, Scale(axis2, Dot(axis2, axis3))));
  }

  if (axisMode == AxisModeReferencePoint) {
    const Point3 toPoint = Sub(Point3{axisValues[0], axisValues[1], axisValues[2]}, endI);
    const Point3 across = Sub(toPoint, Scale(unit1, Dot(toPoint, unit1)));
    if (Norm(across) > ReferencePointOnLineLimit * length) {
      axes.axis1 = unit1;
      axes.axis2 = Normalised(across);
      axes.axis3 = Normalised(Cross(unit1, axes.axis2));
      return true;
    }
  }

  const double angleDegrees = axisMode == AxisModeAngle ? std::fmod(axisValues[0], 360.0) : 0.0;
  const double beta = angleDegrees * std::numbers::pi / 180.0;
  const Point3 turned2 = Normalised(Add(Scale(axis2, std::cos(beta)), Scale(axis3, std::sin(beta))));
  axes.axis1 = unit1;
  axes.axis2 = turned2;
  axes.axis3 = Normalised(Cross(unit1, turned2));
  return true;
}

bool ComputeStationPoints(const Point3& endI, const Point3& endJ, int axisMode,
                          const double axisValues[3], bool absolute, double position,
                          double length1, double length2, double length3, StationPoints& points) {
  MemberLocalAxes axes;
  if (!ComputeMemberLocalAxes(endI, endJ, axisMode, axisValues, axes)) return false;
  const Point3 span = Sub(endJ, endI);
  const double length = Norm(span);
  double t = absolute ? position / length : position;
  t = std::clamp(t, 0.0, 1.0);
  points.station = Add(endI, Scale(span, t));
  points.alongAxis1 = Add(points.station, Scale(span, length1 / length));
  points.alongAxis2 = Add(points.station, Scale(axes.axis2, length2));
  points.alongAxis3 = Add(points.station, Scale(axes.axis3, length3));
  return true;
}

bool MemberStationPoints(const Model& model, int memberIndex, bool absolute, double position, double length1,
                         double length2, double length3, std::array<TPoint3, 4>& points) {
  if (memberIndex < 0 || memberIndex >= static_cast<int>(model.Members.size())) return false;
  const TGraphLine& member = model.Members[static_cast<std::size_t>(memberIndex)];
  const int i = FindNodeIndex(model, member.NodeI);
  const int j = FindNodeIndex(model, member.NodeJ);
  if (i < 0 || j < 0) return false;
  const TGraphNode& nodeI = model.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& nodeJ = model.Nodes[static_cast<std::size_t>(j)];
  StationPoints station;
  if (!ComputeStationPoints({nodeI.X, nodeI.Y, nodeI.Z}, {nodeJ.X, nodeJ.Y, nodeJ.Z}, member.AxisMode,
                            member.AxisData.data(), absolute, position, length1, length2, length3, station))
    return false;
  const auto toPoint = [](const Point3& p) { return TPoint3{p.x, p.y, p.z}; };
  points = {toPoint(station.alongAxis1), toPoint(station.alongAxis2), toPoint(station.alongAxis3),
            toPoint(station.station)};
  return true;
}

double MemberLength(const Model& model, const TGraphLine& member) {
  const int i = FindNodeIndex(model, member.NodeI);
  const int j = FindNodeIndex(model, member.NodeJ);
  if (i < 0 || j < 0) return 0.0;
  const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
  const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
  if (std::fabs(dx) < CoincidenceTolerance && std::fabs(dy) < CoincidenceTolerance && std::fabs(dz) < CoincidenceTolerance)
    return 0.0;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace quorvat
