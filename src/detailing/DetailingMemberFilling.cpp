// Filling a detailing member from the model members of one straight line.
#include "detailing/DetailingMemberFilling.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <tuple>

#include "core/DetailingSpanMembers.h"
#include "core/Numbers.h"
#include "core/ShortText.h"
#include "core/ViewGeometry.h"

namespace quorvat {

namespace {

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

}  // namespace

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
    const TGraphNode* i = SupportJoint(model, entryMember.member->NodeI);
    const TGraphNode* j = SupportJoint(model, entryMember.member->NodeJ);
    assert(i != nullptr && j != nullptr && "the caller lists members with both joints");
    entryMember.i = SupportJointPoint(*i);
    entryMember.j = SupportJointPoint(*j);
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
  const JointMembers index(model);
  for (const ListedMember& m : listed) {
    for (const bool atJ : {false, true}) {
      const int node = atJ ? m.member->NodeJ : m.member->NodeI;
      const TPoint3& joint = atJ ? m.j : m.i;
      const TPoint3& otherEnd = atJ ? m.i : m.j;
      const SupportAcross found = SupportAtJoint(index, m.index, node, joint, otherEnd, a, b);
      if (known(node)) continue;
      FoundSupport support;
      support.node = static_cast<std::uint16_t>(node);
      support.point = joint;
      if (found.crossed) {
        support.kind = 1;
        support.width = found.width;
        support.axisOffset = found.axisOffset;
        support.label = found.label;
      } else if (!found.anyEnds) {
        const TGraphNode* free = SupportJoint(model, node);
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

  // Where the supports stand along the line: a column's foot at or below ground counts from the
  // embedment depth up.
  std::vector<TPoint3> points;
  for (const FoundSupport& found : supports) points.push_back(found.point);
  const LaidSupports laid = LayAlongSupports(points, type->Kind == 0, model.EmbedDepth);

  TDetailingMember filled = entry;
  filled.Supports = {};
  filled.Spans = {};
  filled.Kind = type->Kind;
  filled.StartPoint = {laid.start.X, laid.start.Y, laid.start.Z};
  filled.EndPoint = {supports.back().point.X, supports.back().point.Y, supports.back().point.Z};
  const int supportCount = static_cast<int>(supports.size());
  for (int k = 1; k <= supportCount; ++k) {
    const FoundSupport& found = supports[static_cast<std::size_t>(k - 1)];
    TDetailingSupport& support = SupportNo(filled, k);
    support.Node = found.node;
    support.Position = laid.positions[static_cast<std::size_t>(k - 1)];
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
    span.Elevation = laid.levels[static_cast<std::size_t>(k - 1)];
    span.TypeHS = type->HS;
    span.TypeH1 = type->H1;
    span.TypeH = type->H;
    span.TypeAP = type->AP;
    span.TypeAT = type->AT;
    span.Length = laid.lengths[static_cast<std::size_t>(k - 1)];
    const double from = line.Along(lower) - CoincidenceTolerance;
    const double to = line.Along(upper) + CoincidenceTolerance;
    const auto between = [from, to](double t) { return t >= from && t <= to; };
    int members = 0;
    for (const ListedMember& m : listed) {
      if (!between(line.Along(m.i)) || !between(line.Along(m.j))) continue;
      if (members == MaxSpanMembers) return FillOutcome::TooManySpanMembers;
      span.SpanMembers[static_cast<std::size_t>(members++)] = m.member->Number;
      std::tie(span.SectionB, span.SectionH) = SpanSectionSize(SectionNamed(model, m.member->SectionName));
    }
    span.MemberCount = static_cast<std::uint8_t>(members);
  }
  filled.SpanCount = static_cast<std::uint8_t>(supportCount - 1);
  entry = filled;
  return FillOutcome::Filled;
}

}  // namespace quorvat
