// The member-assignment dialog's OK (`TfrmGanCK`): the selected members grouped into straight
// lines, each line a new detailing member of one name and member type, all or nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// What one OK makes: the new entries in order, and the members it takes out of the selection.
struct DetailingAssignment {
  std::vector<TDetailingMember> entries;
  std::vector<std::size_t> usedMembers;  // positions in Members
  // Where the selection makes more than one member, all of the one name (its members lie on more
  // than one straight line: a bend, however small, starts another): how many and why, in the
  // current language, for the dialog to say before it closes. Empty for one member.
  std::string notice;
};

// The selected members in groups, in member-table order: a member joins the first group on
// whose first member's line both its ends lie, else it starts a group. Each group lists member
// numbers, its first member first. Members without length must have been refused before.
std::vector<std::vector<int>> GroupSelectedMembers(const Model& model);

// Plans the OK for the name typed (TCVN3, cut to 15 bytes) and member type `typeName`. Refused,
// with the message in `refusal` (UTF-8) and nothing planned, when: the name is empty; a selected
// member has no length (its ends within the coincidence tolerance, or a joint missing); the new
// entries would raise the detailing members above 200; or a line needs more than 51 supports, more
// than 50 members in one span, or has fewer than two supports. Each new entry starts empty (no
// bar marks, not arranged), so nothing of an earlier record can reach the files.
std::optional<DetailingAssignment> PlanDetailingAssignment(const Model& model, const std::string& name,
                                                           const std::string& typeName, std::string& refusal);

// Appends the planned entries and clears the selection of the members used.
void ApplyDetailingAssignment(Model& model, const DetailingAssignment& assignment);

}  // namespace quorvat
