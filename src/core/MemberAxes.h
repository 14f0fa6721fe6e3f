// Local axes of a member and the points along them that the view draws with and the solver uses.
#pragma once

#include <array>

namespace quorvat {

struct Model;
struct TGraphLine;
struct TPoint3;

// The length of a member between its end joints; 0 when an end joint is missing or the two
// coincide (every coordinate within CoincidenceTolerance): such a member has no length to measure
// along or to fit rigid zones into.
double MemberLength(const Model& model, const TGraphLine& member);

struct Point3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// Unit vectors of a member's local axes: 1 from end I to end J, 2 and 3 across it.
struct MemberLocalAxes {
  Point3 axis1;
  Point3 axis2;
  Point3 axis3;
};

// Local-axis modes of a member (the member record's mode byte).
constexpr int AxisModeAngle = 0;           // axes turned by the angle BETA (degrees) about axis 1
constexpr int AxisModeReferencePoint = 1;  // axis 2 points towards the reference point DP

// Computes the local axes of a member from its end points and local-axis data (`axisValues`
// holds the angle first in mode 0, the reference point x, y, z in mode 1). Axis 2 is the part of
// global Z across the member, or global X for a vertical member (one whose horizontal run is
// under 1/400 of its length, whatever the length unit); the angle turns axes 2 and 3
// about axis 1. With a reference point, axis 2 is the part of the line from end I to the point
// that lies across the member (the default axes when the point lies on the member's line).
// Returns false, leaving `axes` as it was, for a member of zero length.
bool ComputeMemberLocalAxes(const Point3& endI, const Point3& endJ, int axisMode,
                            const double axisValues[3], MemberLocalAxes& axes);

// The four points of a station along a member (the pure part of MemberStationPoints): the station
// point S at `position` (a fraction of the length, or a distance from end I when `absolute`; then
// limited to 0..1), and the points at the given lengths from S along the local axes; point 1
// runs along the member from S. Returns false for a member of zero length.
struct StationPoints {
  Point3 alongAxis1;
  Point3 alongAxis2;
  Point3 alongAxis3;
  Point3 station;
};
bool ComputeStationPoints(const Point3& endI, const Point3& endJ, int axisMode,
                          const double axisValues[3], bool absolute, double position,
                          double length1, double length2, double length3, StationPoints& points);

// `MemberStationPoints` of the member at `memberIndex` in model.Members, between its end joints
// (found by number): points[0..2] at the given lengths along local axes 1, 2, 3 from the station
// point, points[3] the station point itself. Returns false, with nothing set, for an index outside
// the table, a missing end joint or a member of zero length.
bool MemberStationPoints(const Model& model, int memberIndex, bool absolute, double position, double length1,
                         double length2, double length3, std::array<TPoint3, 4>& points);

}  // namespace quorvat
