// The selection commands' work on the model.
#include "view/SelectionCommands.h"

#include <cmath>
#include <unordered_set>

#include "view/ViewSelection.h"

namespace quorvat {

namespace {

template <typename Table>
void SetAll(Table& table, std::uint8_t selected) {
  for (auto& element : table) element.Selected = selected;
}

template <typename Table>
void SelectListed(Table& table, const std::unordered_set<int>& numbers) {
  for (auto& element : table) {
    if (numbers.count(element.Number) != 0) element.Selected = 1;
  }
}

}  // namespace

void ClearForPickMode(Model& model, TMouseControl mode) {
  switch (mode) {
    case mcSelectPoi:
      SetAll(model.Members, 0);
      SetAll(model.Shells, 0);
      break;
    case mcSelectFra:
      SetAll(model.Nodes, 0);
      SetAll(model.Shells, 0);
      break;
    case mcSelectCKien:
      SetAll(model.Nodes, 0);
      break;
    case mcSelectShe:
      SetAll(model.Nodes, 0);
      SetAll(model.Members, 0);
      break;
    default:
      break;
  }
}

void SelectParallelMembers(Model& model, Axis axis) {
  const ElementIndex joints = ElementIndex::Build(model.Nodes);
  const std::size_t view = static_cast<std::size_t>(model.ActiveView - 1);
  const int along = static_cast<int>(axis);
  for (TGraphLine& member : model.Members) {
    member.Selected = 0;
    const int i = joints.Find(member.NodeI), j = joints.Find(member.NodeJ);
    if (i < 0 || j < 0) continue;
    const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
    const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
    // Single precision, as the coordinates are compared in the model's own storage.
    const float da[3] = {float(a.X) - float(b.X), float(a.Y) - float(b.Y), float(a.Z) - float(b.Z)};
    bool parallel = true;
    for (int k = 0; k < 3; ++k) {
      if (k != along && std::abs(da[k]) >= ParallelTolerance) parallel = false;
    }
    if (parallel) member.Selected = member.Visible[view] == 1 ? 1 : 0;
  }
  RebuildSelectionList(model, 2);
}

void SelectAllJoints(Model& model) {
  SetAll(model.Nodes, 1);
  SetAll(model.Members, 0);
  SetAll(model.Shells, 0);
  RebuildSelectionList(model, 1);
}

void SelectAllMembers(Model& model) {
  SetAll(model.Nodes, 0);
  SetAll(model.Members, 1);
  SetAll(model.Shells, 0);
  RebuildSelectionList(model, 2);
}

void RestorePreviousSelection(Model& model) {
  const std::unordered_set<int> numbers(model.SelectionList.begin(), model.SelectionList.end());
  switch (model.SelectionKind) {
    case 1: SelectListed(model.Nodes, numbers); break;
    case 2: SelectListed(model.Members, numbers); break;
    case 3: SelectListed(model.Shells, numbers); break;
    default: break;
  }
}

SelectMenuEnabling SelectMenuOpening(const Model& model) {
  SelectMenuEnabling enabling;
  enabling.Joints = !model.Nodes.empty();
  enabling.Members = !model.Members.empty();
  enabling.Plates = !model.Shells.empty();
  enabling.Previous = enabling.Joints && enabling.Members;
  return enabling;
}

}  // namespace quorvat
