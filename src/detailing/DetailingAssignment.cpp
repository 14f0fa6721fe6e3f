// The member-assignment dialog's OK: groups of collinear selected members become detailing members.
#include "detailing/DetailingAssignment.h"

#include <cassert>
#include <cmath>

#include "core/Language.h"
#include "core/ShortText.h"
#include "core/Tcvn3.h"
#include "core/StructuralLine.h"
#include "core/ViewGeometry.h"
#include "detailing/DetailingMemberFilling.h"
#include "detailing/DetailingTexts.h"

namespace quorvat {

namespace {

// Where a member's two joints lie; `found` stays false when either joint number has no node in the
// model.
struct Ends {
  bool found = false;
  TPoint3 i, j;
};

// Looks up both joints by number and returns the default, with `found` false, as soon as either
// one is missing.
Ends EndsOf(const Model& model, const TGraphLine& member) {
  const int i = FindNodeIndex(model, member.NodeI);
  const int j = FindNodeIndex(model, member.NodeJ);
  if (i < 0 || j < 0) return {};
  const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
  return {true, {a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}};
}

// True only when both joints were found and the ends differ by at least CoincidenceTolerance along
// some axis. For example, ends at (0,0,0) and (0,0,0.5×tolerance) count as no length.
bool HasLength(const Ends& ends) {
  return ends.found && (std::fabs(ends.i.X - ends.j.X) >= CoincidenceTolerance ||
                        std::fabs(ends.i.Y - ends.j.Y) >= CoincidenceTolerance ||
                        std::fabs(ends.i.Z - ends.j.Z) >= CoincidenceTolerance);
}

// Whether both ends of `member` lie on the line of `first`, within what the model file keeps of the
// joints (a grid line typed or saved to three decimals stays one line).
bool LiesOn(const Ends& member, const Ends& first, double tolerance) {
  return PointsInLine(first.i, member.i, first.j, tolerance) && PointsInLine(first.i, member.j, first.j, tolerance);
}

std::string MemberText(int number) { return std::to_string(number); }

}  // namespace

// `firsts` runs parallel to `groups` and holds the table position of each group's first member.
// That first member's ends define the line that later members are tested against.
std::vector<std::vector<int>> GroupSelectedMembers(const Model& model) {
  std::vector<std::size_t> firsts;  // positions of each group's first member
  std::vector<std::vector<int>> groups;
  // The collinearity tolerance follows the model's length factor, so it scales with the model's
  // length unit.
  const double tolerance = StructuralLineTolerance(model.LengthFactor);
  for (std::size_t k = 0; k < model.Members.size(); ++k) {
    const TGraphLine& member = model.Members[k];
    if (member.Selected == 0) continue;
    const Ends ends = EndsOf(model, member);
    bool placed = false;
    // Only the first group that matches takes the member, and later groups are not tested.
    for (std::size_t g = 0; g < groups.size() && !placed; ++g) {
      if (!LiesOn(ends, EndsOf(model, model.Members[firsts[g]]), tolerance)) continue;
      // A later member with the same number as the group's first is placed in the group but not
      // listed twice.
      if (member.Number != model.Members[firsts[g]].Number) groups[g].push_back(member.Number);
      placed = true;
    }
    if (!placed) {
      firsts.push_back(k);
      groups.push_back({member.Number});
    }
  }
  return groups;
}

std::optional<DetailingAssignment> PlanDetailingAssignment(const Model& model, const std::string& name,
                                                           const std::string& typeName, std::string& refusal) {
  // An empty name is refused before any member is looked at.
  if (name.empty()) {
    refusal = GetText(TextId::AssignedMemberNameMissing);
    return std::nullopt;
  }
  DetailingAssignment plan;
  // In table order, the first selected member without length names the refusal. `usedMembers`
  // keeps the positions so that Apply can clear the selection.
  for (std::size_t k = 0; k < model.Members.size(); ++k) {
    const TGraphLine& member = model.Members[k];
    if (member.Selected == 0) continue;
    if (!HasLength(EndsOf(model, member))) {
      refusal = FormatText(TextId::DetailingMemberWithoutLength, {MemberText(member.Number)});
      return std::nullopt;
    }
    plan.usedMembers.push_back(k);
  }
  const std::vector<std::vector<int>> groups = GroupSelectedMembers(model);
  // One new entry per group: with 198 entries already there and 3 groups, the total 201 exceeds
  // 200 and is the number the message shows.
  const std::size_t total = static_cast<std::size_t>(model.DetailingMembers.Count()) + groups.size();
  if (total > static_cast<std::size_t>(MaxDetailingMembers)) {
    refusal = FormatText(TextId::DetailingMembersFull, {std::to_string(total)});
    return std::nullopt;
  }
  // Only the plan collects entries, so a refusal from any group leaves the model untouched. The
  // message names that group's first member number.
  for (const std::vector<int>& group : groups) {
    TDetailingMember entry;  // empty: no marks, not arranged, no bar data
    entry.Name = CutShortText(name, ShortText<15>::Capacity);
    switch (FillDetailingMember(model, entry, group, typeName)) {
      case FillOutcome::Filled:
        plan.entries.push_back(entry);
        continue;
      case FillOutcome::TooManySupports:
        refusal = FormatText(TextId::DetailingTooManySupports, {MemberText(group.front())});
        return std::nullopt;
      case FillOutcome::TooManySpanMembers:
        refusal = FormatText(TextId::DetailingSpanTooManyMembers, {MemberText(group.front())});
        return std::nullopt;
      case FillOutcome::NoSpan:
        refusal = FormatText(TextId::DetailingLineWithoutSpan, {MemberText(group.front())});
        return std::nullopt;
      case FillOutcome::NoSuchType:
        assert(false && "the dialog offers only the names of existing types");
        return std::nullopt;
    }
  }
  // With several groups, the notice gives their count, the cut name converted from TCVN3, and each
  // group's first member number, joined by ", ".
  if (groups.size() > 1) {
    std::string firsts;
    for (const std::vector<int>& group : groups) firsts += (firsts.empty() ? "" : ", ") + MemberText(group.front());
    plan.notice = FormatText(TextId::AssignedSeveralLines,
                             {std::to_string(groups.size()), Tcvn3ToUtf8(plan.entries.front().Name.str()), firsts});
  }
  return plan;
}

// Nothing is checked here; it assumes a plan made from this same model state. Clearing the
// selection means a repeated OK finds nothing selected.
void ApplyDetailingAssignment(Model& model, const DetailingAssignment& assignment) {
  for (const TDetailingMember& entry : assignment.entries) model.DetailingMembers.Add(entry);
  for (std::size_t k : assignment.usedMembers) model.Members[k].Selected = 0;
}

}  // namespace quorvat
