// The model side of the Geometry menu.
#include "geometry/GeometryCommands.h"

#include <vector>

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

template <typename Table>
std::vector<std::uint16_t> NumbersOf(const Table& table) {
  std::vector<std::uint16_t> numbers;
  numbers.reserve(table.size());
  for (const auto& element : table) numbers.push_back(element.Number);
  return numbers;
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
  if (!JoinMembers(model, list, reporter)) return false;
  // The joined member is new and not selected, so only the members it replaces go.
  XoaPTThanh(model);
  return true;
}

bool RenumberJoints(Model& model) {
  const std::vector<std::uint16_t> before = NumbersOf(model.Nodes);
  RenumberNodes(model);
  return NumbersOf(model.Nodes) != before;
}

bool RenumberMembersByPosition(Model& model) {
  const std::vector<std::uint16_t> before = NumbersOf(model.Members);
  RenumberMembers(model);
  return NumbersOf(model.Members) != before;
}

}  // namespace quorvat
