// How wide a member's section is along a direction, taken across the member's own local axes.
#include "core/SectionAlong.h"

#include <algorithm>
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

// The width a crossing member gives the line a-b at a support: its section's size along the line,
// taken across its own local axes; 0 without a section, or for a member whose axes cannot be had.
double CrossingWidth(const JointMembers& index, const TGraphLine& crossing, const TPoint3& a, const TPoint3& b) {
  const TTDThanh* section = SectionNamed(index.model(), crossing.SectionName);
  const TGraphNode* i = index.Joint(crossing.NodeI);
  const TGraphNode* j = index.Joint(crossing.NodeJ);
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

JointMembers::JointMembers(const Model& model)
    : model_(model), joints_(ElementIndex::Build(model.Nodes)), members_(ElementIndex::Build(model.Members)) {
  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    const TGraphLine& member = model.Members[m];
    for (const int joint : {static_cast<int>(member.NodeI), static_cast<int>(member.NodeJ)}) {
      if (joint <= 0) continue;
      if (static_cast<std::size_t>(joint) >= atJoint_.size()) atJoint_.resize(static_cast<std::size_t>(joint) + 1);
      std::vector<int>& at = atJoint_[static_cast<std::size_t>(joint)];
      if (at.empty() || at.back() != static_cast<int>(m)) at.push_back(static_cast<int>(m));
    }
  }
}

const TGraphNode* JointMembers::Joint(int number) const {
  const int i = joints_.Find(number);
  return i < 0 ? nullptr : &model_.Nodes[static_cast<std::size_t>(i)];
}

const std::vector<int>& JointMembers::MembersAt(int joint) const {
  static const std::vector<int> none;
  if (joint <= 0 || static_cast<std::size_t>(joint) >= atJoint_.size()) return none;
  return atJoint_[static_cast<std::size_t>(joint)];
}

bool ColumnAbove(const JointMembers& index, std::size_t member, int joint) {
  const TGraphLine& line = index.model().Members[member];
  const TGraphNode* at = index.Joint(joint);
  const TGraphNode* far = index.Joint(line.NodeI == joint ? line.NodeJ : line.NodeI);
  if (at == nullptr || far == nullptr) return false;
  const double rise = far->Z - at->Z;
  return rise > 0.0 && rise > std::hypot(far->X - at->X, far->Y - at->Y);
}

SupportAcross SupportAtJoint(const JointMembers& index, std::size_t listed, int node, const TPoint3& joint,
                             const TPoint3& otherEnd, const TPoint3& a, const TPoint3& b) {
  const Model& model = index.model();
  const double tolerance = StructuralLineTolerance(model.LengthFactor);
  const bool upright = std::fabs(b.Z - a.Z) > std::hypot(b.X - a.X, b.Y - a.Y);
  SupportAcross found;
  // The widest of the columns under the joint, of those standing on it and of every member
  // crossing; -1 where there is none. Decided from the geometry and the crossing members' own axes
  // alone: neither the members' numbers nor what a view shows change a support's width.
  double under = -1.0, onIt = -1.0, widest = -1.0;
  for (const int k : index.MembersAt(node)) {
    if (static_cast<std::size_t>(k) == listed) continue;
    const TGraphLine& other = model.Members[static_cast<std::size_t>(k)];
    found.anyEnds = true;
    const TGraphNode* far = index.Joint(other.NodeI == node ? other.NodeJ : other.NodeI);
    if (far == nullptr || OnSupportLine(SupportJointPoint(*far), a, b, tolerance)) continue;
    found.crossed = true;
    const double width = CrossingWidth(index, other, a, b);
    widest = std::max(widest, width);
    if (upright) continue;
    const double rise = far->Z - joint.Z;
    if (std::fabs(rise) <= std::hypot(far->X - joint.X, far->Y - joint.Y)) continue;
    double& column = rise < 0.0 ? under : onIt;
    column = std::max(column, width);
  }
  if (!found.crossed) return found;
  found.width = under >= 0.0 ? under : onIt >= 0.0 ? onIt : widest;
  // The axis stands where its line crosses the detailing member's line: at the joint, the
  // support's centre, whatever offset the axis was entered with; so the bays between axes are the
  // model's spans.
  found.axisOffset = found.width / 2;
  if (const TTrucKT* axis = CrossingAxis(model, joint, otherEnd)) found.label = CutShortText(axis->Label, 5);
  return found;
}

SupportAcross SupportAtJoint(const Model& model, std::size_t listed, int node, const TPoint3& joint,
                             const TPoint3& otherEnd, const TPoint3& a, const TPoint3& b) {
  return SupportAtJoint(JointMembers(model), listed, node, joint, otherEnd, a, b);
}

}  // namespace quorvat
