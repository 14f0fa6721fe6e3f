// The model side of the Geometry menu.
#include "geometry/GeometryCommands.h"

#include <vector>

#include "core/DetailingSpanMembers.h"
#include "core/MemberJoining.h"
#include "core/Renumbering.h"
#include "shell/ElementDeletion.h"

namespace quorvat {

namespace {

template <typename Table>
bool AnySelected(const Table& table) {
  for (const auto& element : table)
    if (element.Selected != 0) return true;
  return false;
}

}  // namespace

GeometryMenuEnabling GeometryMenuOpening(const Model& model) {
  return {AnySelected(model.Members), AnySelected(model.Nodes)};
}

std::string SelectedMemberList(const Model& model) {
  std::string list;
  for (const TGraphLine& member : model.Members) {
    if (member.Selected == 0) continue;
    if (!list.empty()) list += ',';
    list += std::to_string(member.Number);
  }
  return list;
}

bool JoinSelectedMembers(Model& model, Reporter& reporter) {
  const std::string list = SelectedMemberList(model);
  if (list.find(',') == std::string::npos) return false;
  const std::vector<std::string> notWholeBefore = DetailingMembersNotWhole(model);
  if (!JoinMembers(model, list, reporter)) return false;
  // The joined member is new and not selected, so only the members it replaces go. The spans that
  // listed them list it already (JoinMembers); a span that could not keeps their numbers, and its
  // detailing member is named: Arrange leaves it out until it is assigned again.
  DeleteSelectedMembers(model);
  if (const std::string message = NotWholeMessage(DetailingMembersNotWhole(model), notWholeBefore); !message.empty())
    reporter.ShowMessageBox(message);
  return true;
}

bool RenumberJoints(Model& model) { return RenumberNodes(model); }

bool RenumberMembersByPosition(Model& model) { return RenumberMembers(model); }

}  // namespace quorvat
