// A member's internal force between its stations, from the station values and the loads.
#include "view/ForceCurve.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "core/CommonPlane.h"
#include "core/MemberAxes.h"
#include "core/SectionProperties.h"
#include "view/MemberLoads.h"

namespace quorvat {

namespace {

using Vector = std::array<double, 3>;

// Points along a stretch of distributed load, its ends included: a parabola (a uniform load's
// moment) drawn through them departs from its chords by 1/64 of its rise.
constexpr int SamplesPerStretch = 8;
// Halvings of a turning point's bracket, enough to reach the precision of a double.
constexpr int TurningPointSteps = 100;

double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vector Of(const Point3& p) { return {p.x, p.y, p.z}; }

bool InFamily(int type, int first, int& direction) {
  direction = type - first;
  return direction >= 0 && direction < 3;
}

template <typename Table>
int FindByName(const Table& table, const std::string& name) {
  for (int i = 1; i <= table.Count(); ++i)
    if (table[i].Name == name) return i;
  return 0;
}

// The member's frame: its offset ends, length and local axes.
struct MemberFrame {
  double length = 0.0;
  MemberLocalAxes axes;
  Vector Local(const Vector& global) const {
    return {Dot(global, Of(axes.axis1)), Dot(global, Of(axes.axis2)), Dot(global, Of(axes.axis3))};
  }
};

// The part of a global force or moment the analysis keeps: a plane structure keeps forces in its
// plane and moments about its normal.
Vector Kept(const Vector& v, int planeNormal, bool moment) {
  if (planeNormal < 0) return v;
  Vector kept{};
  for (std::size_t d = 0; d < 3; ++d) {
    const bool normal = static_cast<int>(d) == planeNormal;
    kept[d] = moment == normal ? v[d] : 0.0;
  }
  return kept;
}

class Gathering {
 public:
  Gathering(const MemberFrame& frame, int planeNormal, MemberLoadsAlong& out)
      : frame_(frame), planeNormal_(planeNormal), out_(out) {}

  // The local direction of a load along local axis `direction` + 1 or global X, Y, Z.
  Vector Direction(bool global, int direction, bool moment) const {
    Vector g{};
    if (global) {
      g[static_cast<std::size_t>(direction)] = 1.0;
    } else {
      const Point3& axis = direction == 0 ? frame_.axes.axis1 : direction == 1 ? frame_.axes.axis2 : frame_.axes.axis3;
      g = Of(axis);
    }
    return frame_.Local(Kept(g, planeNormal_, moment));
  }

  void Points(const TMemberLoad& load, bool global, int direction, bool moment) {
    const Vector unit = Direction(global, direction, moment);
    for (std::size_t k = 0; k < 4; ++k) {
      const double value = load.Values[2 * k + 1];
      if (value == 0.0) continue;
      AlongPointLoad p;
      p.at = std::clamp(load.Values[2 * k], 0.0, 1.0) * frame_.length;
      for (std::size_t d = 0; d < 3; ++d) (moment ? p.moment : p.force)[d] = unit[d] * value;
      out_.points.push_back(p);
    }
  }

  // A linear stretch between fractions `start` and `end` of the length, cut to the member.
  void Line(bool global, int direction, double start, double end, double startValue, double endValue) {
    const double from = std::clamp(start, 0.0, 1.0);
    const double to = std::clamp(end, 0.0, 1.0);
    if (!(to > from)) return;
    const auto valueAt = [&](double t) {
      return end > start ? startValue + (endValue - startValue) * (t - start) / (end - start) : startValue;
    };
    AlongLinearLoad q;
    q.direction = Direction(global, direction, false);
    q.from = from * frame_.length;
    q.to = to * frame_.length;
    q.valueFrom = valueAt(from);
    q.valueTo = valueAt(to);
    out_.lines.push_back(q);
  }

 private:
  const MemberFrame& frame_;
  int planeNormal_;
  MemberLoadsAlong& out_;
};

// The loads between `from` (excluded) and `to` (point loads at `to` included when `atTo`) as the
// force and the moment about the point `to` they put on the member.
void LoadsBetween(const MemberLoadsAlong& loads, double from, double to, bool atTo, Vector& force, Vector& moment) {
  force = {};
  moment = {};
  for (const AlongPointLoad& p : loads.points) {
    if (!(p.at > from) || p.at > to || (!atTo && p.at == to)) continue;
    const double arm = p.at - to;
    for (std::size_t d = 0; d < 3; ++d) {
      force[d] += p.force[d];
      moment[d] += p.moment[d];
    }
    // (arm, 0, 0) x force
    moment[1] -= arm * p.force[2];
    moment[2] += arm * p.force[1];
  }
  for (const AlongLinearLoad& q : loads.lines) {
    const double lo = std::max(from, q.from);
    const double hi = std::min(to, q.to);
    if (!(hi > lo)) continue;
    const double span = q.to - q.from;
    const auto value = [&](double x) { return q.valueFrom + (q.valueTo - q.valueFrom) * (x - q.from) / span; };
    const double qa = value(lo);
    const double qb = value(hi);
    const double total = 0.5 * (qa + qb) * (hi - lo);
    const double firstMoment = (hi - lo) / 6.0 * (qa * (2.0 * lo + hi) + qb * (lo + 2.0 * hi));
    const double arm = firstMoment - to * total;  // moment arm times total, about `to`
    for (std::size_t d = 0; d < 3; ++d) force[d] += q.direction[d] * total;
    // (1, 0, 0) x direction
    moment[1] -= q.direction[2] * arm;
    moment[2] += q.direction[1] * arm;
  }
}

// The force of `component` at x of a stretch that starts at the station xs with value vs (the
// value just past it) and shear `shear` there (Q2 for M3, Q3 for M2), the loads up to x included
// (point loads at x only when `atX`). The internal forces are those the part beyond the cut puts
// on the part before it: N, Q2, Q3 = minus the forces on the part before, M1, M2 = minus its
// moments about the cut, M3 = plus.
double ForceAt(const MemberLoadsAlong& loads, int component, double xs, double vs, double shear, double x, bool atX) {
  Vector f, m;
  LoadsBetween(loads, xs, x, atX, f, m);
  const double d = x - xs;
  switch (component) {
    case 1: return vs - f[0];
    case 2: return vs - f[1];
    case 3: return vs - f[2];
    case 4: return vs - m[0];
    case 5: return vs + d * shear - m[1];
    default: return vs + d * shear + m[2];
  }
}

// Whether a distributed load bends the curve of `component`: its part along the component's own
// axis (N along 1; Q2 and M3 along 2; Q3 and M2 along 3) bends a moment, and a force when it
// varies (a uniform load changes a force at a steady rate); no distributed load twists a member.
bool Bends(const AlongLinearLoad& q, int component) {
  const bool varies = q.valueFrom != q.valueTo;
  switch (component) {
    case 1: return q.direction[0] != 0.0 && varies;
    case 2: return q.direction[1] != 0.0 && varies;
    case 3: return q.direction[2] != 0.0 && varies;
    case 5: return q.direction[2] != 0.0;
    case 6: return q.direction[1] != 0.0;
    default: return false;
  }
}

// The solver's station holds a load standing at it (its value just past it), except at end J.
bool HoldsLoadAtIt(std::size_t station, std::size_t count) { return station + 1 < count; }

struct Stretch {
  const MemberLoadsAlong& loads;
  int component;
  double xs, vs, shear;
  double At(double x, bool atX) const { return ForceAt(loads, component, xs, vs, shear, x, atX); }
};

// The slope of the curve at x inside a stretch of distributed load: for a moment its shear
// (Q2 = dM3/dx, Q3 = dM2/dx), for a force minus the load along the force's axis.
double Slope(const Stretch& s, double x) {
  Vector f, m;
  LoadsBetween(s.loads, s.xs, x, true, f, m);
  if (s.component == 6) return s.shear - f[1];
  if (s.component == 5) return s.shear - f[2];
  const std::size_t axis = s.component == 1 ? 0 : s.component == 2 ? 1 : 2;
  double slope = 0.0;
  for (const AlongLinearLoad& q : s.loads.lines) {
    if (x < q.from || x > q.to) continue;
    slope -= q.direction[axis] * (q.valueFrom + (q.valueTo - q.valueFrom) * (x - q.from) / (q.to - q.from));
  }
  return slope;
}

// The turning point between a and c (samples on both sides of it): where the slope changes sign,
// halved down to the precision of the numbers.
ForcePoint TurningPoint(const Stretch& s, double a, double c) {
  const bool risingAtA = Slope(s, a) > 0.0;
  for (int step = 0; step < TurningPointSteps && c - a > 0.0; ++step) {
    const double middle = 0.5 * (a + c);
    if (middle <= a || middle >= c) break;
    if ((Slope(s, middle) > 0.0) == risingAtA) a = middle;
    else c = middle;
  }
  const double x = 0.5 * (a + c);
  return {x, s.At(x, true), false};
}

// The points strictly inside the stretch (a, b) under a distributed load: samples, with any
// turning point between them put in its exact place.
void CurvedPiece(const Stretch& s, double a, double b, std::vector<ForcePoint>& out) {
  std::array<ForcePoint, SamplesPerStretch + 1> samples;
  for (int k = 0; k <= SamplesPerStretch; ++k) {
    const double x = k == SamplesPerStretch ? b : a + (b - a) * k / SamplesPerStretch;
    // Past a load standing at a, before one standing at b.
    samples[static_cast<std::size_t>(k)] = {x, s.At(x, k < SamplesPerStretch), false};
  }
  for (std::size_t k = 1; k < SamplesPerStretch; ++k) {
    const ForcePoint& p = samples[k];
    const double before = samples[k - 1].value;
    const double after = samples[k + 1].value;
    const bool maximum = p.value > before && p.value >= after;
    const bool minimum = p.value < before && p.value <= after;
    out.push_back(maximum || minimum ? TurningPoint(s, samples[k - 1].position, samples[k + 1].position) : p);
  }
}

// The curve after station s (already in `out`) up to station s + 1 at xe, ending with the value
// just before xe.
void StretchPoints(const Stretch& s, double xe, std::vector<ForcePoint>& out) {
  // Where the curve may break: the point loads inside and the ends of the distributed loads.
  std::vector<double> breaks;
  for (const AlongPointLoad& p : s.loads.points)
    if (p.at > s.xs && p.at < xe) breaks.push_back(p.at);
  for (const AlongLinearLoad& q : s.loads.lines) {
    for (const double x : {q.from, q.to})
      if (x > s.xs && x < xe) breaks.push_back(x);
  }
  breaks.push_back(xe);
  std::sort(breaks.begin(), breaks.end());
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  double a = s.xs;
  for (const double b : breaks) {
    bool curved = false;
    for (const AlongLinearLoad& q : s.loads.lines) curved = curved || (q.from < b && q.to > a && Bends(q, s.component));
    if (curved) CurvedPiece(s, a, b, out);
    const double before = s.At(b, false);
    out.push_back({b, before, false});
    if (b != xe) {
      // A load standing at b: its value past it too.
      const double past = s.At(b, true);
      if (past != before) out.push_back({b, past, false});
    }
    a = b;
  }
}

// The stretch from station s - 1 to station s: for a moment (M2, M3) the shear at its start, from
// the two moments and the loads between them.
Stretch StretchOf(const MemberLoadsAlong& loads, int component, const double* positions, const double* values,
                  std::size_t count, std::size_t s) {
  const double xs = positions[s - 1];
  const double xe = positions[s];
  double shear = 0.0;
  if (component == 5 || component == 6) {
    Vector f, m;
    LoadsBetween(loads, xs, xe, HoldsLoadAtIt(s, count), f, m);
    const double change = values[s] - values[s - 1];
    shear = component == 6 ? (change - m[2]) / (xe - xs) : (change + m[1]) / (xe - xs);
  }
  return {loads, component, xs, values[s - 1], shear};
}

}  // namespace

MemberLoadGatherer::MemberLoadGatherer(const Model& model)
    : model_(model), joints_(ElementIndex::Build(model.Nodes)) {
  // A space frame keeps every load; a plane frame or truss those of its plane.
  if (model.StructureType == 1 || model.StructureType == 3) planeNormal_ = CommonPlaneNormal(model);
}

double MemberLoadGatherer::WeightPerLength(const TGraphLine& member) const {
  const int material = FindByName(model_.Materials, member.MaterialName);
  const int section = FindByName(model_.Sections, member.SectionName);
  if (material == 0 || section == 0) return 0.0;
  SectionProperties properties;
  if (!SectionPropertiesInModelUnits(model_.Sections[section], model_.LengthFactor, properties)) return 0.0;
  return model_.Materials[material].UnitWeight * properties.AX;
}

MemberLoadsAlong MemberLoadGatherer::Gather(int memberIndex, int loadCase) const {
  MemberLoadsAlong out;
  if (memberIndex < 0 || memberIndex >= static_cast<int>(model_.Members.size())) return out;
  if (loadCase < 1 || loadCase > model_.LoadCaseCount) return out;
  const TGraphLine& member = model_.Members[static_cast<std::size_t>(memberIndex)];
  if (!member.UserLoads.Has(loadCase) && !member.SlabLoads.Has(loadCase)) return out;
  const int i = joints_.Find(member.NodeI);
  const int j = joints_.Find(member.NodeJ);
  if (i < 0 || j < 0) return out;
  const TGraphNode& a = model_.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& b = model_.Nodes[static_cast<std::size_t>(j)];
  const auto& e = member.EndOffsets;
  const Point3 endI{a.X + e[0], a.Y + e[1], a.Z + e[2]};
  const Point3 endJ{b.X + e[3], b.Y + e[4], b.Z + e[5]};
  MemberFrame frame;
  frame.length = std::hypot(endJ.x - endI.x, endJ.y - endI.y, endJ.z - endI.z);
  if (!(frame.length > 0.0) ||
      !ComputeMemberLocalAxes(endI, endJ, member.AxisMode, member.AxisData.data(), frame.axes)) {
    return out;
  }
  out.length = frame.length;
  Gathering gather(frame, planeNormal_, out);
  namespace T = MemberLoadType;
  for (const TMemberLoadBlock* block : {&member.UserLoads.Get(loadCase), &member.SlabLoads.Get(loadCase)}) {
    for (const TMemberLoad& load : block->Loads) {
      const int type = load.Type;
      const auto& v = load.Values;
      int d = 0;
      if (InFamily(type, T::PointForceLocal1, d)) gather.Points(load, false, d, false);
      else if (InFamily(type, T::PointMomentLocal1, d)) gather.Points(load, false, d, true);
      else if (InFamily(type, T::PointForceX, d)) gather.Points(load, true, d, false);
      else if (InFamily(type, T::PointMomentX, d)) gather.Points(load, true, d, true);
      else if (type == T::UniformLocal || type == T::UniformGlobal) {
        const double from = std::min(v[0], v[2]);
        const double to = std::max(v[0], v[2]);
        if (!(to > from)) continue;
        for (int c = 0; c < 3; ++c) {
          const double q = v[static_cast<std::size_t>(2 * c + 1)];
          if (q != 0.0) gather.Line(type == T::UniformGlobal, c, from, to, q, q);
        }
      } else if (InFamily(type, T::TrapezoidalLocal1, d) || InFamily(type, T::TrapezoidalX, d)) {
        for (std::size_t k = 0; k < 3; ++k) {
          const double p0 = v[2 * k], q0 = v[2 * k + 1], p1 = v[2 * k + 2], q1 = v[2 * k + 3];
          if (!(p1 > p0) || (q0 == 0.0 && q1 == 0.0)) continue;
          gather.Line(type >= T::TrapezoidalX, d, p0, p1, q0, q1);
        }
      } else if (type == T::SelfWeight) {
        const double weight = WeightPerLength(member);
        for (int c = 0; c < 3; ++c) {
          const double q = v[static_cast<std::size_t>(2 * c + 1)] * weight;
          if (q != 0.0) gather.Line(true, c, 0.0, 1.0, q, q);
        }
      } else if (InFamily(type, T::WindLocal1, d) || InFamily(type, T::WindX, d)) {
        MemberWindShape w;
        if (!WindShapeOf(model_, a.Z, b.Z, load, w)) continue;
        if (w.endPosition > w.startPosition && (w.startValue != 0.0 || w.endValue != 0.0)) {
          gather.Line(type >= T::WindX, d, w.startPosition, w.endPosition, w.startValue, w.endValue);
        }
      }
    }
  }
  return out;
}

double ForceBetweenStations(const MemberLoadsAlong& loads, int component, const double* positions,
                            const double* values, std::size_t count, double x) {
  std::size_t s = 1;
  while (s < count && positions[s] < x) ++s;
  if (s >= count || positions[s] == x || loads.Empty() || !(positions[s] > positions[s - 1])) {
    // A station, or beyond the last: the nearest station's value.
    const std::size_t nearest = s >= count ? count - 1 : (positions[s] == x ? s : s - 1);
    return values[nearest];
  }
  return StretchOf(loads, component, positions, values, count, s).At(x, true);
}

std::vector<ForcePoint> ForceCurve(const MemberLoadsAlong& loads, int component, const double* positions,
                                   const double* values, std::size_t count) {
  std::vector<ForcePoint> curve;
  curve.reserve(count);
  for (std::size_t s = 0; s < count; ++s) {
    if (s > 0 && !loads.Empty() && positions[s] > positions[s - 1]) {
      const double xe = positions[s];
      StretchPoints(StretchOf(loads, component, positions, values, count, s), xe, curve);
      // The value just before the station is the station's own unless a load stands at it.
      bool loadAtIt = false;
      for (const AlongPointLoad& p : loads.points) loadAtIt = loadAtIt || p.at == xe;
      if (!(loadAtIt && HoldsLoadAtIt(s, count))) curve.pop_back();
    }
    curve.push_back({positions[s], values[s], true});
  }
  return curve;
}

SpanExtreme SpanExtremeOf(const std::vector<ForcePoint>& curve) {
  SpanExtreme extreme;
  if (curve.empty()) return extreme;
  // Runs of equal values (a plateau, or a point on both sides of nothing) count as one point.
  std::size_t i = 0;
  while (i < curve.size()) {
    std::size_t j = i;
    while (j + 1 < curve.size() && curve[j + 1].value == curve[i].value) ++j;
    if (i > 0 && j + 1 < curve.size()) {
      const double v = curve[i].value;
      const double before = curve[i - 1].value;
      const double after = curve[j + 1].value;
      const bool turning = (v > before && v > after) || (v < before && v < after);
      if (turning && (!extreme.found || std::fabs(v) > std::fabs(extreme.value))) {
        extreme = {true, curve[i].position, v};
      }
    }
    i = j + 1;
  }
  if (extreme.found) return extreme;
  for (const ForcePoint& p : curve) {
    if (!extreme.found || std::fabs(p.value) > std::fabs(extreme.value)) extreme = {true, p.position, p.value};
  }
  return extreme;
}

}  // namespace quorvat
