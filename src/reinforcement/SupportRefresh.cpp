// A detailing member's supports taken again from the model as it stands.
#include "reinforcement/SupportRefresh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Numbers.h"
#include "core/SectionAlong.h"
#include "core/ShortText.h"
#include "core/ViewGeometry.h"

namespace quorvat {

namespace {

// Widths and offsets closer than this (a thousandth of a millimetre in metres) are the same.
constexpr double SameLength = 1e-6;

// The axis of that label (as a support holds it, cut to 5 characters) whose member is not a line
// of the model: no member of its number, or one without two joints apart.
const TTrucKT* AxisWithoutLine(const Model& model, const std::string& label) {
  for (const TTrucKT& axis : model.ArchAxes) {
    if (CutShortText(axis.Label, 5) != label) continue;
    // An axis with a line labels only where its line crosses.
    return LineOfArchAxis(model, axis) ? nullptr : &axis;
  }
  return nullptr;
}

}  // namespace

namespace {

// The sizes (b, h) of the sections of span `span`'s model members, in its order; members the model
// lacks, or without a section it knows, give none.
std::vector<std::pair<double, double>> SpanMemberSizes(const JointMembers& index, const TDetailingSpan& span) {
  const Model& model = index.model();
  std::vector<std::pair<double, double>> sizes;
  for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
    const int listed = index.MemberIndex(span.SpanMembers[static_cast<std::size_t>(m)]);
    if (listed < 0) continue;
    const TTDThanh* section = SectionNamed(model, model.Members[static_cast<std::size_t>(listed)].SectionName);
    if (section == nullptr) continue;  // a member without a section gives nothing to take
    sizes.push_back(SpanSectionSize(section));
  }
  return sizes;
}

bool SameSize(const std::pair<double, double>& a, const std::pair<double, double>& b) {
  return std::fabs(a.first - b.first) <= SameLength && std::fabs(a.second - b.second) <= SameLength;
}

// Whether sizes of more than one size are among `sizes`.
bool NotOneSize(const std::vector<std::pair<double, double>>& sizes) {
  return !std::all_of(sizes.begin(), sizes.end(), [&](const auto& size) { return SameSize(size, sizes.front()); });
}

}  // namespace

std::vector<SectionChange> RefreshSections(const Model& model, TDetailingMember& member, std::vector<int>& notOne) {
  return RefreshSections(JointMembers(model), member, notOne);
}

std::vector<SectionChange> RefreshSections(const JointMembers& index, TDetailingMember& member, std::vector<int>& notOne) {
  std::vector<SectionChange> changes;
  const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
  for (int j = 1; j <= spans; ++j) {
    TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j - 1)];
    const std::vector<std::pair<double, double>> sizes = SpanMemberSizes(index, span);
    if (sizes.empty()) continue;
    if (NotOneSize(sizes)) {
      notOne.push_back(j);
      continue;
    }
    if (SameSize(sizes.front(), {span.SectionB, span.SectionH})) continue;
    changes.push_back({j, span.SectionB, span.SectionH, sizes.front().first, sizes.front().second});
    span.SectionB = sizes.front().first;
    span.SectionH = sizes.front().second;
  }
  return changes;
}

std::vector<int> SpansNotOfOneSection(const JointMembers& index, const TDetailingMember& member) {
  std::vector<int> notOne;
  const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
  for (int j = 1; j <= spans; ++j) {
    const std::vector<std::pair<double, double>> sizes = SpanMemberSizes(index, member.Spans[static_cast<std::size_t>(j - 1)]);
    if (!sizes.empty() && NotOneSize(sizes)) notOne.push_back(j);
  }
  return notOne;
}

std::optional<SupportAcross> SupportAcrossNow(const Model& model, const TDetailingMember& member, int k) {
  return SupportAcrossNow(JointMembers(model), member, k);
}

std::optional<SupportAcross> SupportAcrossNow(const JointMembers& index, const TDetailingMember& member, int k) {
  const Model& model = index.model();
  const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
  const TDetailingSupport& support = member.Supports[static_cast<std::size_t>(k - 1)];
  const TGraphNode* joint = index.Joint(support.Node);
  if (joint == nullptr) return std::nullopt;
  // A model member of the span before or after the support that ends at its joint.
  for (int j = std::max(1, k - 1); j <= std::min(k, spans); ++j) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j - 1)];
    for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
      const int listed = index.MemberIndex(span.SpanMembers[static_cast<std::size_t>(m)]);
      if (listed < 0) continue;
      const TGraphLine& line = model.Members[static_cast<std::size_t>(listed)];
      if (line.NodeI != support.Node && line.NodeJ != support.Node) continue;
      const TGraphNode* i = index.Joint(line.NodeI);
      const TGraphNode* other = index.Joint(line.NodeI == support.Node ? line.NodeJ : line.NodeI);
      const TGraphNode* jEnd = index.Joint(line.NodeJ);
      if (i == nullptr || other == nullptr || jEnd == nullptr) continue;
      if (SupportPointsCoincide(SupportJointPoint(*i), SupportJointPoint(*jEnd))) continue;
      return SupportAtJoint(index, static_cast<std::size_t>(listed), support.Node, SupportJointPoint(*joint),
                            SupportJointPoint(*other), SupportJointPoint(*i), SupportJointPoint(*jEnd));
    }
  }
  return std::nullopt;
}

std::vector<SupportChange> RefreshSupports(const Model& model, TDetailingMember& member) {
  return RefreshSupports(JointMembers(model), member);
}

std::vector<SupportChange> RefreshSupports(const JointMembers& index, TDetailingMember& member) {
  const Model& model = index.model();
  std::vector<SupportChange> changes;
  const int supports = std::min<int>(member.SupportCount, MaxDetailingSupports);
  for (int k = 1; k <= supports; ++k) {
    TDetailingSupport& support = member.Supports[static_cast<std::size_t>(k - 1)];
    std::optional<SupportAcross> found = SupportAcrossNow(index, member, k);
    if (!found || !found->crossed) continue;
    SupportAcross& across = *found;
    if (across.label.empty() && !support.AxisLabel.view().empty()) {
      // An axis whose member the model no longer gives as a line still labels the support it
      // labelled, at the offset it was entered with: nothing else says where it runs.
      if (const TTrucKT* kept = AxisWithoutLine(model, support.AxisLabel.str())) {
        across.label = support.AxisLabel.str();
        across.axisOffset = kept->LeftOffset;
      }
    }
    if (std::fabs(across.width - support.Width) > SameLength ||
        std::fabs(across.axisOffset - support.AxisPosition) > SameLength) {
      changes.push_back({k, support.Width, support.AxisPosition, across.width, across.axisOffset});
    }
    support.Width = across.width;
    support.AxisPosition = across.axisOffset;
    support.AxisLabel = across.label;
  }
  return changes;
}

}  // namespace quorvat
