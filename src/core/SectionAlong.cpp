// How wide a member's section is along a direction, taken across the member's own local axes.
#include "core/SectionAlong.h"

#include <cmath>
#include <cstdint>

#include "core/Numbers.h"
#include "core/ShortText.h"
#include "core/StructuralLine.h"
#include "core/ViewGeometry.h"

namespace quorvat {

std::pair<double, double> SectionSizesOnAxes(const TTDThanh& section) {
  const auto& d = section.Values;
  switch (section.Shape) {
    case ShapeRectangle: return {d[1], d[0]};
    case ShapeCircle: return {d[0], d[0]};
    case ShapeTee: return {d[3], d[0]};
    case ShapeI: return {d[1], d[2]};
    case ShapeBox: return {d[3], d[0]};
    default: return {0.0, 0.0};
  }
}

double SupportWidth(const TTDThanh& section, const MemberLocalAxes& axes, const Point3& along) {
  if (section.Shape == ShapeCircle) return section.Values[0];
  // The section's size along local axis 2 and along local axis 3.
  const auto [depth2, width3] = SectionSizesOnAxes(section);
  if (depth2 == 0.0 && width3 == 0.0) return 0.0;
  // The line crosses the section's bounding rectangle through its centre: it leaves it where it
  // first meets a side, after depth2 / |cos| towards the sides across axis 2, or width3 / |cos|
  // towards those across axis 3.
  const auto cosine = [&along](const Point3& axis) {
    return std::fabs(along.x * axis.x + along.y * axis.y + along.z * axis.z);
  };
  constexpr double Across = 1e-9;  // below this the line runs parallel to those sides
  const double c2 = cosine(axes.axis2);
  const double c3 = cosine(axes.axis3);
  if (c2 < Across && c3 < Across) return 0.0;
  if (c2 < Across) return width3 / c3;
  if (c3 < Across) return depth2 / c2;
  return std::min(depth2 / c2, width3 / c3);
}

std::pair<double, double> SpanSectionSize(const TTDThanh* section) {
  if (section == nullptr) return {0.0, 0.0};
  const auto& d = section->Values;
  switch (section->Shape) {
    case ShapeRectangle: return {d[0], d[1]};
    case ShapeCircle: return {0.0, d[0]};
    case ShapeTee: return {d[1], d[3]};
    case ShapeI: return {d[0], d[1]};
    case ShapeBox: return {d[0], d[3]};
    default: return {0.0, 0.0};
  }
}

TPoint3 SupportJointPoint(const TGraphNode& node) { return {node.X, node.Y, node.Z}; }

const TGraphNode* SupportJoint(const Model& model, int number) {
  const int index = FindNodeIndex(model, number);
  return index < 0 ? nullptr : &model.Nodes[static_cast<std::size_t>(index)];
}

bool OnSupportLine(const TPoint3& p, const TPoint3& a, const TPoint3& b, double tolerance) {
  // A and B at one point (an upright axis seen in plan) make no line: P stands on it at that point.
  if (SupportPointsCoincide(a, b)) return DistanceFromLine(p, a, a) <= tolerance;
  return PointsInLine(a, p, b, tolerance);
}

bool SupportPointsCoincide(const TPoint3& a, const TPoint3& b) {
  return std::fabs(a.X - b.X) < CoincidenceTolerance && std::fabs(a.Y - b.Y) < CoincidenceTolerance &&
         std::fabs(a.Z - b.Z) < CoincidenceTolerance;
}

std::optional<ArchAxisLine> LineOfArchAxis(const Model& model, const TTrucKT& axis) {
  int number = 0;
  if (!ParseInteger(axis.MemberText, number)) return std::nullopt;
  const int index = FindMemberIndex(model, number);
  if (index < 0) return std::nullopt;
  const TGraphLine& member = model.Members[static_cast<std::size_t>(index)];
  const TGraphNode* a = SupportJoint(model, member.NodeI);
  const TGraphNode* b = SupportJoint(model, member.NodeJ);
  if (a == nullptr || b == nullptr || SupportPointsCoincide(SupportJointPoint(*a), SupportJointPoint(*b))) {
    return std::nullopt;
  }
  return ArchAxisLine{SupportJointPoint(*a), SupportJointPoint(*b)};
}

bool OnAxisInPlan(const TPoint3& p, const ArchAxisLine& line, double tolerance) {
  return OnSupportLine({p.X, p.Y, 0.0}, {line.a.X, line.a.Y, 0.0}, {line.b.X, line.b.Y, 0.0}, tolerance);
}

const TTDThanh* SectionNamed(const Model& model, const std::string& name) {
  for (const TTDThanh& section : model.Sections)
    if (section.Name == name) return &section;
  return nullptr;
}

namespace {

// The first axis that crosses the line at `joint`: its line passes through the joint but not
// through the listed member's other end; else the first that does so in plan, at any floor (an
// axis is a line of the plan, whichever floor's member it was defined by). Axes naming no member,
// or a member without two joints or without length, are passed over.
const TTrucKT* CrossingAxis(const Model& model, const TPoint3& joint, const TPoint3& otherEnd) {
  const double tolerance = StructuralLineTolerance(model.LengthFactor);
  const TTrucKT* inPlan = nullptr;
  for (const TTrucKT& axis : model.ArchAxes) {
    const std::optional<ArchAxisLine> line = LineOfArchAxis(model, axis);
    if (!line) continue;
    if (OnSupportLine(joint, line->a, line->b, tolerance) && !OnSupportLine(otherEnd, line->a, line->b, tolerance))
      return &axis;
    if (inPlan == nullptr && OnAxisInPlan(joint, *line, tolerance) && !OnAxisInPlan(otherEnd, *line, tolerance))
      inPlan = &axis;
  }
  return inPlan;
}

// The member that ends at joint `node` and leaves the line there, if any; `anyEnds` tells whether
// any member other than the listed one ends there at all.
const TGraphLine* CrossingMember(const Model& model, std::size_t listed, int node, const TPoint3& a,
                                 const TPoint3& b, bool& anyEnds) {
  anyEnds = false;
  for (std::size_t k = 0; k < model.Members.size(); ++k) {
    if (k == listed) continue;
    const TGraphLine& other = model.Members[k];
    int far = 0;
    if (other.NodeI == node) far = other.NodeJ;
    else if (other.NodeJ == node) far = other.NodeI;
    else continue;
    anyEnds = true;
    const TGraphNode* farNode = SupportJoint(model, far);
    if (farNode != nullptr &&
        !OnSupportLine(SupportJointPoint(*farNode), a, b, StructuralLineTolerance(model.LengthFactor)))
      return &other;
  }
  return nullptr;
}

// The width a crossing member gives the line a-b at a support: its section's size along the line,
// taken across its own local axes; 0 without a section, or for a member whose axes cannot be had.
double CrossingWidth(const Model& model, const TGraphLine& crossing, const TPoint3& a, const TPoint3& b) {
  const TTDThanh* section = SectionNamed(model, crossing.SectionName);
  const TGraphNode* i = SupportJoint(model, crossing.NodeI);
  const TGraphNode* j = SupportJoint(model, crossing.NodeJ);
  if (section == nullptr || i == nullptr || j == nullptr) return 0.0;
  MemberLocalAxes axes;
  if (!ComputeMemberLocalAxes({i->X, i->Y, i->Z}, {j->X, j->Y, j->Z}, crossing.AxisMode, crossing.AxisData.data(),
                              axes))
    return 0.0;
  const double length = std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
  const Point3 along{(b.X - a.X) / length, (b.Y - a.Y) / length, (b.Z - a.Z) / length};
  return SupportWidth(*section, axes, along);
}

}  // namespace

SupportAcross SupportAtJoint(const Model& model, std::size_t listed, int node, const TPoint3& joint,
                             const TPoint3& otherEnd, const TPoint3& a, const TPoint3& b) {
  SupportAcross found;
  const TGraphLine* crossing = CrossingMember(model, listed, node, a, b, found.anyEnds);
  if (crossing == nullptr) return found;
  found.crossed = true;
  // Decided from the geometry and the crossing member's own axes alone: what a view shows does
  // not change a support's width.
  found.width = CrossingWidth(model, *crossing, a, b);
  // An upright line (a column) is supported over the depth of the deepest beam that frames in:
  // a shallower one on the other side does not end the joint.
  if (std::fabs(b.Z - a.Z) > std::hypot(b.X - a.X, b.Y - a.Y)) {
    for (std::size_t k = 0; k < model.Members.size(); ++k) {
      const TGraphLine& other = model.Members[k];
      if (k == listed || &other == crossing || (other.NodeI != node && other.NodeJ != node)) continue;
      const TGraphNode* far = SupportJoint(model, other.NodeI == node ? other.NodeJ : other.NodeI);
      if (far == nullptr || OnSupportLine(SupportJointPoint(*far), a, b, StructuralLineTolerance(model.LengthFactor)))
        continue;
      found.width = std::max(found.width, CrossingWidth(model, other, a, b));
    }
  }
  // The axis stands where its line crosses the detailing member's line: at the joint, the
  // support's centre, whatever offset the axis was entered with; so the bays between axes are the
  // model's spans.
  found.axisOffset = found.width / 2;
  if (const TTrucKT* axis = CrossingAxis(model, joint, otherEnd)) found.label = CutShortText(axis->Label, 5);
  return found;
}

}  // namespace quorvat
