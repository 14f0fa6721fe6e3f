// Breaking members where the selected members cross or meet.
#include "geometry/IntersectionBreaking.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/FloorLoadCarrying.h"
#include "core/Language.h"
#include "core/ViewGeometry.h"
#include "geometry/CoincidentJoints.h"
#include "geometry/ElementTablesSnapshot.h"
#include "geometry/GeometryTexts.h"
#include "geometry/MemberSplitting.h"

namespace quorvat {

namespace {

// A member's ends as the cuts leave them; empty for a member naming a missing joint.
struct MemberLine {
  bool known = false;
  TPoint3 a, b;
};

std::vector<MemberLine> MemberLines(const Model& model) {
  const ElementIndex joints = ElementIndex::Build(model.Nodes);
  std::vector<MemberLine> lines(model.Members.size());
  for (std::size_t m = 0; m < lines.size(); ++m) {
    const int i = joints.Find(model.Members[m].NodeI);
    const int j = joints.Find(model.Members[m].NodeJ);
    if (i < 0 || j < 0) continue;
    const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
    const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
    lines[m] = {true, {a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}};
  }
  return lines;
}

double Coordinate(const TPoint3& p, int k) { return k == 0 ? p.X : k == 1 ? p.Y : p.Z; }

// The point lies on the member's line strictly between its ends in at least one coordinate.
bool CutsMember(const MemberLine& line, const TPoint3& p) {
  if (!line.known) return false;
  // A point outside the member's box widened by the tolerance can be neither on its line between
  // the ends nor strictly inside it: most members are passed over here.
  for (int k = 0; k < 3; ++k) {
    const double lo = std::min(Coordinate(line.a, k), Coordinate(line.b, k));
    const double hi = std::max(Coordinate(line.a, k), Coordinate(line.b, k));
    if (Coordinate(p, k) < lo - CoincidenceTolerance || Coordinate(p, k) > hi + CoincidenceTolerance) return false;
  }
  if (!PointOnLine3D(p.X, p.Y, p.Z, line.a.X, line.a.Y, line.a.Z, line.b.X, line.b.Y, line.b.Z)) return false;
  for (int k = 0; k < 3; ++k) {
    if ((Coordinate(line.a, k) - Coordinate(p, k)) * (Coordinate(line.b, k) - Coordinate(p, k)) < 0.0) return true;
  }
  return false;
}

// The place of a point along the member, from end I.
double FractionAlong(const MemberLine& line, const TPoint3& p) {
  const double dx = line.b.X - line.a.X, dy = line.b.Y - line.a.Y, dz = line.b.Z - line.a.Z;
  const double t = ((p.X - line.a.X) * dx + (p.Y - line.a.Y) * dy + (p.Z - line.a.Z) * dz) / (dx * dx + dy * dy + dz * dz);
  return std::clamp(t, 0.0, 1.0);
}

// The point lies on the member itself, ends included, not merely on its line beyond an end.
bool Touches(const MemberLine& line, const TPoint3& p) {
  if (!line.known) return false;
  for (int k = 0; k < 3; ++k) {
    const double lo = std::min(Coordinate(line.a, k), Coordinate(line.b, k));
    const double hi = std::max(Coordinate(line.a, k), Coordinate(line.b, k));
    if (Coordinate(p, k) < lo - CoincidenceTolerance || Coordinate(p, k) > hi + CoincidenceTolerance) return false;
  }
  return PointOnLine3D(p.X, p.Y, p.Z, line.a.X, line.a.Y, line.a.Z, line.b.X, line.b.Y, line.b.Z);
}

// Points where two selected members really meet: the point must lie on both of them (within the
// coincidence tolerance) and strictly inside at least one. Lines that would meet only where one
// member is produced beyond its end give no point, so nothing is cut where no member arrives.
std::vector<TPoint3> MeetingPoints(Model& model, const std::vector<MemberLine>& lines) {
  std::vector<TPoint3> points;
  const int count = static_cast<int>(model.Members.size());
  for (int i = 0; i + 1 < count; ++i) {
    if (model.Members[static_cast<std::size_t>(i)].Selected == 0) continue;
    for (int j = i + 1; j < count; ++j) {
      if (model.Members[static_cast<std::size_t>(j)].Selected == 0) continue;
      Point3 p;
      bool inside = false;
      if (!MemberIntersection(model, i, j, p, inside) || !inside) continue;
      const TPoint3 at{p.x, p.y, p.z};
      if (Touches(lines[static_cast<std::size_t>(i)], at) && Touches(lines[static_cast<std::size_t>(j)], at))
        points.push_back(at);
    }
  }
  for (TGraphLine& member : model.Members) member.Selected = 0;
  return points;
}

}  // namespace

bool BreakAtIntersections(Model& model, Reporter& reporter) {
  ElementTablesSnapshot before(model);
  std::vector<MemberLine> lines = MemberLines(model);
  const std::vector<TPoint3> points = MeetingPoints(model, lines);
  if (points.empty()) return false;

  CoincidentJoints places(model);
  bool changed = false;
  bool floorLoadsSplit = false;
  for (const TPoint3& p : points) {
    // Pieces made while this point cuts are examined from the next point on.
    const std::size_t present = model.Members.size();
    for (std::size_t m = 0; m < present; ++m) {
      if (!CutsMember(lines[m], p)) continue;
      int at = places.Find(p.X, p.Y, p.Z);
      if (at < 0) {
        at = AddNode(model, p.X, p.Y, p.Z);
        if (at < 0) {
          before.Restore(model);
          reporter.ShowMessageBox(GetText(TextId::GeometryTooManyElements));
          return false;
        }
        places.Add(at, p.X, p.Y, p.Z);
      }
      const TGraphNode& joint = model.Nodes[static_cast<std::size_t>(at)];
      const TGraphLine& member = model.Members[m];
      // A joint that is an end of the member already (a point a hair from its end) makes no cut.
      if (joint.Number == member.NodeI || joint.Number == member.NodeJ) continue;
      const TPoint3 q{joint.X, joint.Y, joint.Z};
      const double fraction = FractionAlong(lines[m], q);
      if (!(fraction > 0.0 && fraction < 1.0)) continue;
      // Each piece takes the floor loads over it, as it takes the member's own loads.
      if (FloorLoadCount(member) > 0) floorLoadsSplit = true;
      if (SplitMember(model, static_cast<int>(m), {{joint.Number, fraction}}) == 0) {
        before.Restore(model);
        reporter.ShowMessageBox(GetText(TextId::GeometryTooManyElements));
        return false;
      }
      lines.push_back({true, q, lines[m].b});
      lines[m].b = q;
      changed = true;
    }
  }
  if (floorLoadsSplit) FloorLoadsCarried(model);
  return changed;
}

}  // namespace quorvat
