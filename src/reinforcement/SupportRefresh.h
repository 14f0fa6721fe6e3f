// A detailing member's supports taken again from the model as it stands: a section changed since
// the member was made, or a member file of an earlier version, gives other widths and axes.
#pragma once

#include <optional>
#include <vector>

#include "core/Bien.h"
#include "core/SectionAlong.h"

namespace quorvat {

// One support whose width or axis offset the model changed (model units).
struct SupportChange {
  int support = 0;  // 1-based
  double oldWidth = 0.0, oldAxis = 0.0;
  double width = 0.0, axisOffset = 0.0;
};

// One span whose section (b, h as the arrangement lays bars across them) the model changed.
struct SectionChange {
  int span = 0;  // 1-based
  double oldB = 0.0, oldH = 0.0;
  double b = 0.0, h = 0.0;
};

// Takes each span's b and h from the section of its model members as the model stands (a circle:
// b 0, h its diameter). Answers the spans that changed; a span whose members now have sections of
// different sizes is left as it was and its number added to `notOne`. Members without a section
// the model knows give nothing, and a span of only such members is kept.
std::vector<SectionChange> RefreshSections(const Model& model, TDetailingMember& member, std::vector<int>& notOne);
// The same with the model's members looked up in `index`, built once for many members.
std::vector<SectionChange> RefreshSections(const JointMembers& index, TDetailingMember& member, std::vector<int>& notOne);
// The spans RefreshSections would leave as they are for sections of different sizes (`notOne`),
// the member itself unchanged.
std::vector<int> SpansNotOfOneSection(const JointMembers& index, const TDetailingMember& member);

// What the assignment finds at support `k` (from 1) of `member` as the model stands
// (SupportAtJoint, from a model member of the span before or after it that ends at its joint): a
// member other than that one leaving its line there (crossed), with its width and axis; nothing
// where its joint or no such member of its spans is in the model.
std::optional<SupportAcross> SupportAcrossNow(const Model& model, const TDetailingMember& member, int k);
std::optional<SupportAcross> SupportAcrossNow(const JointMembers& index, const TDetailingMember& member, int k);

// Takes each support's width, axis offset and axis label from the member crossing the line there
// (SupportAtJoint, as the assignment found them), for every support whose joint a model member of
// the adjoining spans ends at and a crossing member still meets. Answers the supports whose width
// or axis offset changed. Supports the model no longer gives (a free end, a joint gone) are kept,
// and so is the label (with the axis's entered offset) of an axis whose member is no longer a line.
std::vector<SupportChange> RefreshSupports(const Model& model, TDetailingMember& member);
std::vector<SupportChange> RefreshSupports(const JointMembers& index, TDetailingMember& member);

}  // namespace quorvat
