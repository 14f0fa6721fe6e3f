// A detailing member's supports taken again from the model as it stands.
#include "reinforcement/SupportRefresh.h"

#include <algorithm>
#include <cmath>

#include "core/SectionAlong.h"

namespace quorvat {

namespace {

// Widths and offsets closer than this (a thousandth of a millimetre in metres) are the same.
constexpr double SameLength = 1e-6;

}  // namespace

std::vector<SupportChange> RefreshSupports(const Model& model, TDetailingMember& member) {
  std::vector<SupportChange> changes;
  const int supports = std::min<int>(member.SupportCount, MaxDetailingSupports);
  const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
  for (int k = 1; k <= supports; ++k) {
    TDetailingSupport& support = member.Supports[static_cast<std::size_t>(k - 1)];
    const TGraphNode* joint = SupportJoint(model, support.Node);
    if (joint == nullptr) continue;
    // A model member of the span before or after the support that ends at its joint.
    bool found = false;
    for (int j = std::max(1, k - 1); j <= std::min(k, spans) && !found; ++j) {
      const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j - 1)];
      for (int m = 0; m < span.MemberCount && m < MaxSpanMembers && !found; ++m) {
        const int index = FindMemberIndex(model, span.SpanMembers[static_cast<std::size_t>(m)]);
        if (index < 0) continue;
        const TGraphLine& line = model.Members[static_cast<std::size_t>(index)];
        if (line.NodeI != support.Node && line.NodeJ != support.Node) continue;
        const TGraphNode* i = SupportJoint(model, line.NodeI);
        const TGraphNode* other = SupportJoint(model, line.NodeI == support.Node ? line.NodeJ : line.NodeI);
        const TGraphNode* jEnd = SupportJoint(model, line.NodeJ);
        if (i == nullptr || other == nullptr || jEnd == nullptr) continue;
        if (SupportPointsCoincide(SupportJointPoint(*i), SupportJointPoint(*jEnd))) continue;
        found = true;
        const SupportAcross across =
            SupportAtJoint(model, static_cast<std::size_t>(index), support.Node, SupportJointPoint(*joint),
                           SupportJointPoint(*other), SupportJointPoint(*i), SupportJointPoint(*jEnd));
        if (!across.crossed) continue;
        if (std::fabs(across.width - support.Width) > SameLength ||
            std::fabs(across.axisOffset - support.AxisPosition) > SameLength) {
          changes.push_back({k, support.Width, support.AxisPosition, across.width, across.axisOffset});
        }
        support.Width = across.width;
        support.AxisPosition = across.axisOffset;
        support.AxisLabel = across.label;
      }
    }
  }
  return changes;
}

}  // namespace quorvat
