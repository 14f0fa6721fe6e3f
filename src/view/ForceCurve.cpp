// A member's internal force between its stations, from the station values and the loads.
#include "view/ForceCurve.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "core/CommonPlane.h"
#include "core/MemberLoadDecoding.h"
#include "core/MemberAxes.h"
#include "core/SectionProperties.h"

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

  void Point(const DecodedPointLoad& load) {
    const Vector unit = Direction(load.global, load.direction, load.moment);
    AlongPointLoad p;
    p.at = std::clamp(load.at, 0.0, 1.0) * frame_.length;
    for (std::size_t d = 0; d < 3; ++d) (load.moment ? p.moment : p.force)[d] = unit[d] * load.value;
    out_.points.push_back(p);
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

// The sums of the loads between `from` (excluded) and `to` (point loads at `to` included when
// `atTo`): the force along local axis `sum` + 1 for `sum` 0..2, the moment about the point `to`
// about local axis `sum` - 2 for 3..5. A curve needs one sum at each of its many points, so each
// is made alone, in the one order of the loads.
enum LoadSum { Force1 = 0, Force2 = 1, Force3 = 2, Moment1 = 3, Moment2 = 4, Moment3 = 5 };

double LoadsBetween(const MemberLoadsAlong& loads, double from, double to, bool atTo, int sum) {
  double total = 0.0;
  for (const AlongPointLoad& p : loads.points) {
    if (!(p.at > from) || p.at > to || (!atTo && p.at == to)) continue;
    const double arm = p.at - to;
    if (sum < Moment1) {
      total += p.force[static_cast<std::size_t>(sum)];
      continue;
    }
    total += p.moment[static_cast<std::size_t>(sum - Moment1)];
    // (arm, 0, 0) x force
    if (sum == Moment2) total -= arm * p.force[2];
    if (sum == Moment3) total += arm * p.force[1];
  }
  for (const AlongLinearLoad& q : loads.lines) {
    const double lo = std::max(from, q.from);
    const double hi = std::min(to, q.to);
    if (!(hi > lo)) continue;
    const double span = q.to - q.from;
    const auto value = [&](double x) { return q.valueFrom + (q.valueTo - q.valueFrom) * (x - q.from) / span; };
    const double qa = value(lo);
    const double qb = value(hi);
    const double resultant = 0.5 * (qa + qb) * (hi - lo);
    if (sum < Moment1) {
      total += q.direction[static_cast<std::size_t>(sum)] * resultant;
      continue;
    }
    if (sum == Moment1) continue;  // (1, 0, 0) x direction has no part along axis 1
    const double firstMoment = (hi - lo) / 6.0 * (qa * (2.0 * lo + hi) + qb * (lo + 2.0 * hi));
    const double arm = firstMoment - to * resultant;  // moment arm times resultant, about `to`
    if (sum == Moment2) total -= q.direction[2] * arm;
    else total += q.direction[1] * arm;
  }
  return total;
}

// The force of `component` at x of a stretch that starts at the station xs with value vs (the
// value just past it) and shear `shear` there (Q2 for M3, Q3 for M2), the loads up to x included
// (point loads at x only when `atX`). The internal forces are those the part beyond the cut puts
// on the part before it: N, Q2, Q3 = minus the forces on the part before, M1, M2 = minus its
// moments about the cut, M3 = plus.
double ForceAt(const MemberLoadsAlong& loads, int component, double xs, double vs, double shear, double x, bool atX) {
  const double d = x - xs;
  switch (component) {
    case 1: return vs - LoadsBetween(loads, xs, x, atX, Force1);
    case 2: return vs - LoadsBetween(loads, xs, x, atX, Force2);
    case 3: return vs - LoadsBetween(loads, xs, x, atX, Force3);
    case 4: return vs - LoadsBetween(loads, xs, x, atX, Moment1);
    case 5: return vs + d * shear - LoadsBetween(loads, xs, x, atX, Moment2);
    default: return vs + d * shear + LoadsBetween(loads, xs, x, atX, Moment3);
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
  if (s.component == 6) return s.shear - LoadsBetween(s.loads, s.xs, x, true, Force2);
  if (s.component == 5) return s.shear - LoadsBetween(s.loads, s.xs, x, true, Force3);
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
  // Where the curve may break: the point loads inside and the ends of the distributed loads (the
  // list's memory kept from stretch to stretch).
  thread_local std::vector<double> breaks;
  breaks.clear();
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
    const double change = values[s] - values[s - 1];
    const bool atEnd = HoldsLoadAtIt(s, count);
    shear = component == 6 ? (change - LoadsBetween(loads, xs, xe, atEnd, Moment3)) / (xe - xs)
                           : (change + LoadsBetween(loads, xs, xe, atEnd, Moment2)) / (xe - xs);
  }
  return {loads, component, xs, values[s - 1], shear};
}

}  // namespace

MemberLoadGatherer::MemberLoadGatherer(const Model& model)
    : model_(model), wind_(MemberWindDataOf(model)), joints_(ElementIndex::Build(model.Nodes)) {
  // A space frame keeps every load; a plane frame or truss those of its plane.
  if (model.StructureType == 1 || model.StructureType == 3) planeNormal_ = CommonPlaneNormal(model);
}

double MemberLoadGatherer::WeightPerLength(const TGraphLine& member) const {
  for (const Weight& w : weights_)
    if (*w.material == member.MaterialName && *w.section == member.SectionName) return w.perLength;
  double perLength = 0.0;
  const int material = FindByName(model_.Materials, member.MaterialName);
  const int section = FindByName(model_.Sections, member.SectionName);
  SectionProperties properties;
  if (material != 0 && section != 0 &&
      SectionPropertiesInModelUnits(model_.Sections[section], model_.LengthFactor, properties)) {
    perLength = model_.Materials[material].UnitWeight * properties.AX;
  }
  weights_.push_back({&member.MaterialName, &member.SectionName, perLength});
  return perLength;
}

MemberLoadsAlong MemberLoadGatherer::Gather(int memberIndex, int loadCase) const {
  MemberLoadsAlong out;
  Gather(memberIndex, loadCase, out);
  return out;
}

void MemberLoadGatherer::Gather(int memberIndex, int loadCase, MemberLoadsAlong& out) const {
  out.length = 0.0;
  out.points.clear();
  out.lines.clear();
  if (memberIndex < 0 || memberIndex >= static_cast<int>(model_.Members.size())) return;
  if (loadCase < 1 || loadCase > model_.LoadCaseCount) return;
  const TGraphLine& member = model_.Members[static_cast<std::size_t>(memberIndex)];
  if (!member.UserLoads.Has(loadCase) && !member.SlabLoads.Has(loadCase)) return;
  const int i = joints_.Find(member.NodeI);
  const int j = joints_.Find(member.NodeJ);
  if (i < 0 || j < 0) return;
  const TGraphNode& a = model_.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& b = model_.Nodes[static_cast<std::size_t>(j)];
  const auto& e = member.EndOffsets;
  const Point3 endI{a.X + e[0], a.Y + e[1], a.Z + e[2]};
  const Point3 endJ{b.X + e[3], b.Y + e[4], b.Z + e[5]};
  MemberFrame frame;
  frame.length = std::hypot(endJ.x - endI.x, endJ.y - endI.y, endJ.z - endI.z);
  if (!(frame.length > 0.0) ||
      !ComputeMemberLocalAxes(endI, endJ, member.AxisMode, member.AxisData.data(), frame.axes)) {
    return;
  }
  out.length = frame.length;
  Gathering gather(frame, planeNormal_, out);
  DecodedMemberLoad decoded;
  for (const TMemberLoadBlock* block : {&member.UserLoads.Get(loadCase), &member.SlabLoads.Get(loadCase)}) {
    for (const TMemberLoad& load : block->Loads) {
      const double weight = load.Type == MemberLoadType::SelfWeight ? WeightPerLength(member) : 0.0;
      // A wind load without the model's wind data is left out, as the analysis refuses it.
      if (!DecodeMemberLoad(model_, wind_, a.Z, b.Z, weight, load, decoded)) continue;
      for (int k = 0; k < decoded.pointCount; ++k) gather.Point(decoded.points[static_cast<std::size_t>(k)]);
      for (int k = 0; k < decoded.lineCount; ++k) {
        const DecodedLinearLoad& q = decoded.lines[static_cast<std::size_t>(k)];
        gather.Line(q.global, q.direction, q.from, q.to, q.valueFrom, q.valueTo);
      }
    }
  }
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
  AppendForceCurve(loads, component, positions, values, count, curve);
  return curve;
}

void AppendForceCurve(const MemberLoadsAlong& loads, int component, const double* positions, const double* values,
                      std::size_t count, std::vector<ForcePoint>& curve) {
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
