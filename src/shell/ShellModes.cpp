// The three modes of the main window and what entering or leaving each does to the program state.
#include "shell/ShellModes.h"

#include <algorithm>

#include "core/Language.h"
#include "shell/ShellTexts.h"

namespace quorvat {

namespace {

void ClearResultLayers(Model& model) {
  model.ShowForceDiagram = false;
  model.ShowLoadDiagram = false;
  model.ShowDisplacement = false;
  model.ShowDesignResults = false;
  model.ShowReactions = false;
}

}  // namespace

std::string CurrentLoadCaseLabel(int loadCase) {
  return GetText(TextId::CurrentLoadCaseLabel) + std::to_string(loadCase);
}

std::string LabelOfCurrentLoadCase(const Model& model) {
  const bool current = model.CurrentLoadCase >= 1 && model.CurrentLoadCase <= model.LoadCaseCount;
  return current ? CurrentLoadCaseLabel(model.CurrentLoadCase) : std::string();
}

MainToolbarLayout ToolbarLayoutFor(ShellMode mode) {
  MainToolbarLayout layout;
  switch (mode) {
    case ShellMode::Model:
      break;
    case ShellMode::Results:
      layout.FileButtons = false;
      layout.WindowButtons = false;
      layout.LockAndRun = false;
      layout.ResultButtons = true;
      break;
    case ShellMode::Drawing:
      layout.FileButtons = false;
      layout.WindowButtons = false;
      layout.LockAndRun = false;
      break;
  }
  return layout;
}

void ClearSelectionFlags(Model& model) {
  for (auto& node : model.Nodes) node.Selected = 0;
  for (auto& member : model.Members) member.Selected = 0;
  for (auto& shell : model.Shells) shell.Selected = 0;
}

void EnterResultsModeState(Model& model) {
  model.CurrentLoadCase = 1;
  model.DisplayFlags.ShowMemberLoads = true;
  model.DisplayFlags.ShowJointLoads = true;
  ClearResultLayers(model);
  model.Animate = false;
}

void EnterDrawingModeState(Model& model) {
  model.BarsArranged = std::any_of(model.DetailingMembers.begin(), model.DetailingMembers.end(),
                                   [](const TDetailingMember& m) { return m.Arranged != 0; });
  ClearResultLayers(model);
  model.Animate = false;
}

void ReturnToModelModeState(Model& model, int modelModeLoadCase) {
  ClearResultLayers(model);
  model.ShowLoadValues = false;
  ClearSelectionFlags(model);
  model.ShowLoadDiagram = true;
  // The results may have shown another case or the envelope; the loads go on in the case the
  // engineer had chosen, and the first one when that one is gone.
  const bool kept = modelModeLoadCase >= 1 && modelModeLoadCase <= model.LoadCaseCount;
  model.CurrentLoadCase = kept ? modelModeLoadCase : (model.LoadCaseCount >= 1 ? 1 : 0);
}

void LeaveResultsModeByExitState(Model& model) {
  model.Animate = false;
  ClearResultLayers(model);
  model.ShowLoadDiagram = true;
}

}  // namespace quorvat
