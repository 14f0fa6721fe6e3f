// Filling a detailing member from the model members of one straight line.
#include "detailing/DetailingMemberFilling.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <tuple>

#include "core/Numbers.h"
#include "core/ShortText.h"
#include "core/ViewGeometry.h"

namespace quorvat {

namespace {

// Section shape codes that have a row in the width and size tables.
constexpr std::uint8_t ShapeRectangle = 0;  // "CN"
constexpr std::uint8_t ShapeCircle = 1;     // "TR"
constexpr std::uint8_t ShapeTee = 2;        // "CT"
constexpr std::uint8_t ShapeI = 3;          // "CI"
constexpr std::uint8_t ShapeBox = 4;        // "HP"

// The record counts supports and spans from 0; the filling speaks of support 1 and span 1, as the
// drawings do. These two are the one place where the numbering changes.
TDetailingSupport& SupportNo(TDetailingMember& entry, int k) {
  assert(k >= 1 && k <= MaxDetailingSupports);
  return entry.Supports[static_cast<std::size_t>(k - 1)];
}
TDetailingSpan& SpanNo(TDetailingMember& entry, int k) {
  assert(k >= 1 && k <= MaxDetailingSpans);
  return entry.Spans[static_cast<std::size_t>(k - 1)];
}

TPoint3 PointOf(const TGraphNode& node) { return {node.X, node.Y, node.Z}; }

const TGraphNode* NodeOf(const Model& model, int number) {
  const int index = FindNodeIndex(model, number);
  return index < 0 ? nullptr : &model.Nodes[static_cast<std::size_t>(index)];
}

bool OnLine(const TPoint3& p, const TPoint3& a, const TPoint3& b) {
  return PointOnLine3D(p.X, p.Y, p.Z, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
}

bool Coincide(const TPoint3& a, const TPoint3& b) {
  return std::fabs(a.X - b.X) < CoincidenceTolerance && std::fabs(a.Y - b.Y) < CoincidenceTolerance &&
         std::fabs(a.Z - b.Z) < CoincidenceTolerance;
}

double Distance(const TPoint3& a, const TPoint3& b) {
  return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
}

const TTDThanh* SectionNamed(const Model& model, const std::string& name) {
  for (const TTDThanh& section : model.Sections)
    if (section.Name == name) return &section;
  return nullptr;
}

// Distance along the line, measured in the direction in which x + y + z grows; on a line where
// that sum does not change, in the direction of growing z, then y, then x. Sorting by it is the
// order of x + y + z wherever that order is defined, and a fixed order everywhere else.
class LineAxis {
 public:
  LineAxis(const TPoint3& a, const TPoint3& b) : origin_(a) {
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    assert(length > 0.0 && "the caller refuses members without length");
    const double sum = dx + dy + dz;
    double sign = 1.0;
    if (std::fabs(sum) > CoincidenceTolerance) sign = sum > 0 ? 1.0 : -1.0;
    else if (std::fabs(dz) > CoincidenceTolerance) sign = dz > 0 ? 1.0 : -1.0;
    else if (std::fabs(dy) > CoincidenceTolerance) sign = dy > 0 ? 1.0 : -1.0;
    else sign = dx > 0 ? 1.0 : -1.0;
    ux_ = sign * dx / length;
    uy_ = sign * dy / length;
    uz_ = sign * dz / length;
  }
  double Along(const TPoint3& p) const {
    return (p.X - origin_.X) * ux_ + (p.Y - origin_.Y) * uy_ + (p.Z - origin_.Z) * uz_;
  }

 private:
  TPoint3 origin_;
  double ux_ = 0.0, uy_ = 0.0, uz_ = 0.0;
};

struct FoundSupport {
  std::uint16_t node = 0;
  TPoint3 point;
  double width = 0.0;
  double axisOffset = 0.0;
  std::uint8_t kind = 0;
  std::string label;
};

struct ListedMember {
  const TGraphLine* member = nullptr;
  std::size_t index = 0;
  TPoint3 i, j;
};

// The first axis that crosses the line at `joint`: its line passes through the joint but not
// through the listed member's other end. Axes naming no member, or a member without two joints
// or without length, are passed over.
const TTrucKT* CrossingAxis(const Model& model, const TPoint3& joint, const TPoint3& otherEnd) {
  for (const TTrucKT& axis : model.ArchAxes) {
    int number = 0;
    if (!ParseInteger(axis.MemberText, number)) continue;
    const int index = FindMemberIndex(model, number);
    if (index < 0) continue;
    const TGraphLine& member = model.Members[static_cast<std::size_t>(index)];
    const TGraphNode* a = NodeOf(model, member.NodeI);
    const TGraphNode* b = NodeOf(model, member.NodeJ);
    if (a == nullptr || b == nullptr || Coincide(PointOf(*a), PointOf(*b))) continue;
    if (OnLine(joint, PointOf(*a), PointOf(*b)) && !OnLine(otherEnd, PointOf(*a), PointOf(*b))) return &axis;
  }
  return nullptr;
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
    const TGraphNode* farNode = NodeOf(model, far);
    if (farNode != nullptr && !OnLine(PointOf(*farNode), a, b)) return &other;
  }
  return nullptr;
}

// The width a crossing member gives the line a-b at a support: its section's size along the line,
// taken across its own local axes; 0 without a section, or for a member whose axes cannot be had.
double CrossingWidth(const Model& model, const TGraphLine& crossing, const TPoint3& a, const TPoint3& b) {
  const TTDThanh* section = SectionNamed(model, crossing.SectionName);
  const TGraphNode* i = NodeOf(model, crossing.NodeI);
  const TGraphNode* j = NodeOf(model, crossing.NodeJ);
  if (section == nullptr || i == nullptr || j == nullptr) return 0.0;
  MemberLocalAxes axes;
  if (!ComputeMemberLocalAxes({i->X, i->Y, i->Z}, {j->X, j->Y, j->Z}, crossing.AxisMode, crossing.AxisData.data(),
                              axes))
    return 0.0;
  const double length = Distance(a, b);
  const Point3 along{(b.X - a.X) / length, (b.Y - a.Y) / length, (b.Z - a.Z) / length};
  return SupportWidth(*section, axes, along);
}

// A span's b and h from the section of a member in it; 0 and 0 without a row for its shape.
std::pair<double, double> SpanSection(const TTDThanh* section) {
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

}  // namespace

double SupportWidth(const TTDThanh& section, const MemberLocalAxes& axes, const Point3& along) {
  const auto& d = section.Values;
  double depth2 = 0.0;  // the section's size along local axis 2
  double width3 = 0.0;  // and along local axis 3
  switch (section.Shape) {
    case ShapeRectangle: depth2 = d[1], width3 = d[0]; break;
    case ShapeCircle: return d[0];
    case ShapeTee: depth2 = d[3], width3 = d[0]; break;
    case ShapeI: depth2 = d[1], width3 = d[2]; break;
    case ShapeBox: depth2 = d[3], width3 = d[0]; break;
    default: return 0.0;
  }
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

FillOutcome FillDetailingMember(const Model& model, TDetailingMember& entry, const std::vector<int>& memberNumbers,
                                const std::string& typeName) {
  assert(!memberNumbers.empty());
  const TCKien* type = nullptr;
  for (const TCKien& candidate : model.MemberTypes)
    if (candidate.Name == typeName) type = &candidate;  // the last of the name gives the values
  if (type == nullptr) return FillOutcome::NoSuchType;

  std::vector<ListedMember> listed;
  for (int number : memberNumbers) {
    const int index = FindMemberIndex(model, number);
    assert(index >= 0 && "the caller lists existing members");
    ListedMember entryMember;
    entryMember.index = static_cast<std::size_t>(index);
    entryMember.member = &model.Members[entryMember.index];
    const TGraphNode* i = NodeOf(model, entryMember.member->NodeI);
    const TGraphNode* j = NodeOf(model, entryMember.member->NodeJ);
    assert(i != nullptr && j != nullptr && "the caller lists members with both joints");
    entryMember.i = PointOf(*i);
    entryMember.j = PointOf(*j);
    listed.push_back(entryMember);
  }
  const TPoint3 a = listed.front().i;
  const TPoint3 b = listed.front().j;
  const LineAxis line(a, b);

  // Supports: crossing members and free ends, at each end of each listed member in list order.
  std::vector<FoundSupport> supports;
  const auto known = [&supports](int node) {
    return std::any_of(supports.begin(), supports.end(), [node](const FoundSupport& s) { return s.node == node; });
  };
  for (const ListedMember& m : listed) {
    for (const bool atJ : {false, true}) {
      const int node = atJ ? m.member->NodeJ : m.member->NodeI;
      const TPoint3& joint = atJ ? m.j : m.i;
      const TPoint3& otherEnd = atJ ? m.i : m.j;
      bool anyEnds = false;
      const TGraphLine* crossing = CrossingMember(model, m.index, node, a, b, anyEnds);
      if (known(node)) continue;
      FoundSupport support;
      support.node = static_cast<std::uint16_t>(node);
      support.point = joint;
      if (crossing != nullptr) {
        support.kind = 1;
        // Decided from the geometry and the crossing member's own axes alone: what a view shows
        // does not change a support's width.
        support.width = CrossingWidth(model, *crossing, a, b);
        support.axisOffset = support.width / 2;
        if (const TTrucKT* axis = CrossingAxis(model, joint, otherEnd)) {
          support.axisOffset = axis->LeftOffset;
          support.label = CutShortText(axis->Label, 5);
        }
      } else if (!anyEnds) {
        const TGraphNode* free = NodeOf(model, node);
        support.kind = free != nullptr && free->Restraint != 0 ? 1 : 0;
      } else {
        continue;  // only members that continue the line end here
      }
      supports.push_back(support);
    }
  }
  if (static_cast<int>(supports.size()) > MaxDetailingSupports) return FillOutcome::TooManySupports;
  if (supports.size() < 2) return FillOutcome::NoSpan;
  std::stable_sort(supports.begin(), supports.end(), [&line](const FoundSupport& p, const FoundSupport& q) {
    return line.Along(p.point) < line.Along(q.point);
  });

  // A column's foot at or below ground counts from the embedment depth up.
  const bool embedded = type->Kind == 0 && model.EmbedDepth > 0;
  const auto measured = [&](TPoint3 p) {
    if (embedded && p.Z < CoincidenceTolerance) p.Z = model.EmbedDepth;
    return p;
  };

  TDetailingMember filled = entry;
  filled.Supports = {};
  filled.Spans = {};
  filled.Kind = type->Kind;
  const TPoint3 start = measured(supports.front().point);
  filled.StartPoint = {start.X, start.Y, start.Z};
  filled.EndPoint = {supports.back().point.X, supports.back().point.Y, supports.back().point.Z};
  const int supportCount = static_cast<int>(supports.size());
  for (int k = 1; k <= supportCount; ++k) {
    const FoundSupport& found = supports[static_cast<std::size_t>(k - 1)];
    TDetailingSupport& support = SupportNo(filled, k);
    support.Node = found.node;
    support.Position = Distance(start, measured(found.point));
    support.AxisPosition = found.axisOffset;
    support.Width = found.width;
    support.SupportKind = found.kind;
    support.AxisLabel = found.label;
  }
  filled.SupportCount = static_cast<std::uint8_t>(supportCount);

  for (int k = 1; k < supportCount; ++k) {
    const TPoint3& lower = supports[static_cast<std::size_t>(k - 1)].point;
    const TPoint3& upper = supports[static_cast<std::size_t>(k)].point;
    TDetailingSpan& span = SpanNo(filled, k);
    span.Elevation = lower.Z - model.EmbedDepth;
    span.TypeHS = type->HS;
    span.TypeH1 = type->H1;
    span.TypeH = type->H;
    span.TypeAP = type->AP;
    span.TypeAT = type->AT;
    span.Length = Distance(lower, upper);
    if (embedded) {
      const double foot = std::min(lower.Z, upper.Z);
      if (foot <= -CoincidenceTolerance) span.Length -= -foot + model.EmbedDepth;
      else if (foot < CoincidenceTolerance) span.Length -= model.EmbedDepth;
    }
    const double from = line.Along(lower) - CoincidenceTolerance;
    const double to = line.Along(upper) + CoincidenceTolerance;
    const auto between = [from, to](double t) { return t >= from && t <= to; };
    int members = 0;
    for (const ListedMember& m : listed) {
      if (!between(line.Along(m.i)) || !between(line.Along(m.j))) continue;
      if (members == MaxSpanMembers) return FillOutcome::TooManySpanMembers;
      span.SpanMembers[static_cast<std::size_t>(members++)] = m.member->Number;
      std::tie(span.SectionB, span.SectionH) = SpanSection(SectionNamed(model, m.member->SectionName));
    }
    span.MemberCount = static_cast<std::uint8_t>(members);
  }
  filled.SpanCount = static_cast<std::uint8_t>(supportCount - 1);
  entry = filled;
  return FillOutcome::Filled;
}

}  // namespace quorvat
