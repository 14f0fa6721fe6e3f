// Which buttons of the edit toolbar are enabled, from the model's state.
#include "shell/EditToolbar.h"

#include <algorithm>

namespace quorvat {

namespace {

template <typename Records>
bool AnySelected(const Records& records) {
  return std::any_of(records.begin(), records.end(), [](const auto& r) { return r.Selected != 0; });
}

}  // namespace

EditToolbarEnabling ComputeEditToolbarEnabling(const Model& model, bool drawingMenuBarVisible) {
  EditToolbarEnabling result;
  auto set = [&result](int button, bool enabled) { result.Buttons[static_cast<std::size_t>(button)] = enabled; };

  if (model.ResultsLocked) {
    set(EditButton::SelectJoints, !drawingMenuBarVisible);
    for (int button = EditButton::AssignMaterial; button <= EditButton::AssignDesign; ++button) set(button, false);
    set(EditButton::Grid, false);
    set(EditButton::AddFrame, false);
    return result;
  }

  const bool jointSelected = AnySelected(model.Nodes);
  const bool memberSelected = AnySelected(model.Members);
  const bool loadCaseChosen = model.CurrentLoadCase >= 1;

  set(EditButton::SelectJoints, true);
  set(EditButton::LoadCases, true);
  set(EditButton::Grid, true);
  set(EditButton::Supports, jointSelected);
  for (int button : {EditButton::AssignSection, EditButton::LocalAxes, EditButton::AssignDesign}) {
    set(button, memberSelected);
  }
  set(EditButton::AssignMaterial, memberSelected || AnySelected(model.Shells));
  const bool memberLoads = !model.Members.empty() && memberSelected && loadCaseChosen;
  for (int button : {EditButton::PointLoad, EditButton::UniformLoad, EditButton::TrapezoidalLoad}) set(button, memberLoads);
  set(EditButton::JointLoad, !model.Nodes.empty() && jointSelected && loadCaseChosen);
  set(EditButton::Combinations, model.LoadCaseCount >= 1);
  set(EditButton::AddFrame, model.Nodes.size() >= 3 || !model.GridPoints.empty());
  return result;
}

}  // namespace quorvat
