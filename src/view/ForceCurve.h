// A member's internal force between the solver's output stations. The solver writes the forces at
// a few stations only; between two of them the force follows by statics from the station values
// and the loads that act on the member in between (point forces and moments, uniform,
// trapezoidal, self-weight and wind loads, in local or global directions), exactly for every kind
// of member load the program knows. The force diagrams of the view and of the member popup are
// drawn through these curves.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/MemberLoadDecoding.h"

namespace quorvat {

// The loads of one member in one load case in its local axes (1 along the member from end I),
// at distances from end I (end offsets included, as the solver measures them).
struct AlongPointLoad {
  double at = 0.0;
  std::array<double, 3> force{};
  std::array<double, 3> moment{};
};
struct AlongLinearLoad {
  double from = 0.0;
  double to = 0.0;
  std::array<double, 3> direction{};  // unit vector in local axes
  double valueFrom = 0.0;             // force per unit length at `from`
  double valueTo = 0.0;
};
struct MemberLoadsAlong {
  double length = 0.0;
  std::vector<AlongPointLoad> points;
  std::vector<AlongLinearLoad> lines;
  bool Empty() const { return points.empty() && lines.empty(); }
};

// What every member of a model shares when its loads are gathered: the plane of a plane structure,
// whose out-of-plane loads the solver leaves out, and the weight per length of each material and
// section pair for self weight.
class MemberLoadGatherer {
 public:
  explicit MemberLoadGatherer(const Model& model);
  // The loads of the member at `memberIndex` (model.Members) in load case `loadCase`: its own and
  // the slab-derived ones the model holds. Empty for a member without loads in the case, of no
  // length or naming a missing joint, and for a case outside 1..LoadCaseCount.
  MemberLoadsAlong Gather(int memberIndex, int loadCase) const;
  // The same into `out`, whose memory is reused member after member.
  void Gather(int memberIndex, int loadCase, MemberLoadsAlong& out) const;

 private:
  double WeightPerLength(const TGraphLine& member) const;

  const Model& model_;
  // Weights per length of the material and section pairs met so far (a model has few).
  struct Weight {
    const std::string* material;
    const std::string* section;
    double perLength;
  };
  mutable std::vector<Weight> weights_;
  MemberWindData wind_;
  int planeNormal_ = -1;  // 0 X, 1 Y, 2 Z: the normal of the plane of a plane frame or truss
  ElementIndex joints_;
};

// One point of a force curve: its position from end I, the value, and whether it is one of the
// solver's stations (the value read from the result file).
struct ForcePoint {
  double position = 0.0;
  double value = 0.0;
  bool station = false;
};

// The force `component` (1 N, 2 Q2, 3 Q3, 4 M1, 5 M2, 6 M3) at x (0..length; the value just past
// a load standing at x) from the `count` stations (positions from end I and values as the solver
// wrote them, at least one) and the loads between them. At a station it is the station's value.
double ForceBetweenStations(const MemberLoadsAlong& loads, int component, const double* positions,
                            const double* values, std::size_t count, double x);

// The curve of force `component` (1 N, 2 Q2, 3 Q3, 4 M1, 5 M2, 6 M3) through the `count` stations
// (positions and values as the solver wrote them) under `loads`. Between two stations the curve
// holds the points that show its shape: where a load starts, ends or stands, a point load's value
// on both sides (two points at one position), and points along a distributed load, with its
// turning points placed exactly. Where nothing acts between two stations the curve is straight
// and holds the stations alone. Station points come in station order, each flagged.
std::vector<ForcePoint> ForceCurve(const MemberLoadsAlong& loads, int component, const double* positions,
                                   const double* values, std::size_t count);
// The same curve appended to `curve`, for callers that keep the curves of many members in one run.
void AppendForceCurve(const MemberLoadsAlong& loads, int component, const double* positions, const double* values,
                      std::size_t count, std::vector<ForcePoint>& curve);

// The span extreme a popup marks: the turning point of the curve inside the member (a point whose
// neighbours both lie on the same side of it, below a maximum or above a minimum) of largest
// magnitude; when the curve has none, its value of largest magnitude. `found` is false for an
// empty curve.
struct SpanExtreme {
  bool found = false;
  double position = 0.0;
  double value = 0.0;
};
SpanExtreme SpanExtremeOf(const std::vector<ForcePoint>& curve);

}  // namespace quorvat
