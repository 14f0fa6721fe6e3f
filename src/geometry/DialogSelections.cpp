// Selecting joints or members by number lists, planes and sections.
#include "geometry/DialogSelections.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/Language.h"
#include "core/ModelText.h"
#include "geometry/GeometryTexts.h"
#include "view/ViewSelection.h"

namespace quorvat {

namespace {

// A field of a number list as a whole number: an optional sign, then decimal digits only. A number
// too long for an int is whole but names no element; it counts as one no element bears.
bool ReadWholeNumber(const std::string& field, long long& value) {
  std::size_t at = 0;
  bool negative = false;
  if (at < field.size() && (field[at] == '+' || field[at] == '-')) negative = field[at++] == '-';
  if (at == field.size()) return false;
  long long number = 0;
  for (; at < field.size(); ++at) {
    const char c = field[at];
    if (c < '0' || c > '9') return false;
    if (number <= MaxElementNumber) number = number * 10 + (c - '0');
  }
  value = negative ? -number : number;
  return true;
}

int KindOf(SelectionTarget target) { return static_cast<int>(target); }

double CoordinateOf(const TGraphNode& node, PlaneChoice plane) {
  switch (plane) {
    case PlaneChoice::XY: return node.Z;
    case PlaneChoice::XZ: return node.Y;
    case PlaneChoice::YZ: return node.X;
  }
  return node.Z;
}

template <typename Table>
void ClearSelection(Table& table) {
  for (auto& element : table) element.Selected = 0;
}

// The member's two ends by their joints' indices; false when a joint is missing.
bool MemberEnds(const ElementIndex& joints, const TGraphLine& member, int& i, int& j) {
  i = joints.Find(member.NodeI);
  j = joints.Find(member.NodeJ);
  return i >= 0 && j >= 0;
}

}  // namespace

void SelectByNumberList(Model& model, SelectionTarget target, std::string_view list, Reporter& reporter) {
  const bool joints = target == SelectionTarget::Joints;
  if (joints) ClearSelection(model.Nodes);
  else ClearSelection(model.Members);
  std::unordered_set<int> numbers;
  for (const std::string& field : SplitFields(list, ',')) {
    long long number = 0;
    if (!ReadWholeNumber(field, number)) {
      reporter.ShowMessageBox(GetText(joints ? GeometryText::JointListInvalid : GeometryText::MemberListInvalid));
      continue;
    }
    if (number >= 1 && number <= MaxElementNumber) numbers.insert(static_cast<int>(number));
  }
  // The first element bearing each number, as a search of the table from its start finds it.
  const auto selectFirst = [&numbers](auto& table) {
    std::unordered_set<int> done;
    for (auto& element : table) {
      if (numbers.count(element.Number) != 0 && done.insert(element.Number).second) element.Selected = 1;
    }
  };
  if (joints) selectFirst(model.Nodes);
  else selectFirst(model.Members);
  RebuildSelectionList(model, KindOf(target));
}

bool SelectByPlane(Model& model, SelectionTarget target, PlaneChoice plane, int jointNumber, double from, double to,
                   Reporter& reporter) {
  double lo = std::min(from, to);
  double hi = std::max(from, to);
  if (jointNumber >= 1) {
    const int at = FindNodeIndex(model, jointNumber);
    if (at < 0) {
      const bool joints = target == SelectionTarget::Joints;
      reporter.ShowMessageBox(GetText(joints ? GeometryText::JointPlaneMissingBefore : GeometryText::MemberPlaneMissingBefore) +
                              std::to_string(jointNumber) +
                              GetText(joints ? GeometryText::JointPlaneMissingAfter : GeometryText::MemberPlaneMissingAfter));
      return false;
    }
    lo = hi = CoordinateOf(model.Nodes[static_cast<std::size_t>(at)], plane);
  }
  const auto inside = [lo, hi](double c) {
    return (c > lo || std::fabs(c - lo) < PlaneTolerance) && (c < hi || std::fabs(c - hi) < PlaneTolerance);
  };
  if (target == SelectionTarget::Joints) {
    for (TGraphNode& node : model.Nodes) node.Selected = inside(CoordinateOf(node, plane)) ? 1 : 0;
  } else {
    const ElementIndex joints = ElementIndex::Build(model.Nodes);
    for (TGraphLine& member : model.Members) {
      int i = -1, j = -1;
      member.Selected = MemberEnds(joints, member, i, j) &&
                                inside(CoordinateOf(model.Nodes[static_cast<std::size_t>(i)], plane)) &&
                                inside(CoordinateOf(model.Nodes[static_cast<std::size_t>(j)], plane))
                            ? 1
                            : 0;
    }
  }
  RebuildSelectionList(model, KindOf(target));
  return true;
}

std::vector<std::string> SectionChoices(const Model& model) {
  std::vector<std::string> names;
  for (const TTDThanh& section : model.Sections) names.push_back(section.Name);
  return names;
}

bool SelectBySection(Model& model, int entry) {
  if (entry < 0 || entry >= model.Sections.Count()) return false;
  const std::string& name = model.Sections[entry + 1].Name;
  for (TGraphLine& member : model.Members) member.Selected = member.SectionName == name ? 1 : 0;
  RebuildSelectionList(model, KindOf(SelectionTarget::Members));
  return true;
}

}  // namespace quorvat
