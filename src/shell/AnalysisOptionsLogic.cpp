// The analysis options: what the dialog proposes and what OK writes.
#include "shell/AnalysisOptionsLogic.h"

#include <algorithm>

#include "shell/UnitsDialogLogic.h"

namespace quorvat {

AnalysisOptionsState AnalysisOptionsOnActivation(const Model& model) {
  AnalysisOptionsState state;
  state.StructureIndex = StructureTypeIndexOf(model.StructureTypeText);
  for (std::size_t i = 2; i < state.Checked.size(); ++i) state.Checked[i] = model.OutputSwitches[i];
  const bool combinations = model.CombinationKind != 0;
  const bool designed = std::any_of(model.Members.begin(), model.Members.end(),
                                    [](const TGraphLine& member) { return !member.DesignName.empty(); });
  state.CombinationEnabled = state.Checked[0] = combinations;
  state.DesignEnabled = state.Checked[1] = combinations && designed;
  return state;
}

void SetCombinationChecked(AnalysisOptionsState& state, bool checked) {
  state.Checked[0] = checked;
  state.DesignEnabled = checked;
  if (!checked) state.Checked[1] = false;
}

void ApplyAnalysisOptions(const AnalysisOptionsState& state, Model& model) {
  if (state.StructureIndex >= 0 && state.StructureIndex < StructureTypeCount)
    model.StructureTypeText = StructureTypeTextForIndex(state.StructureIndex);
  model.OutputSwitches[0] = state.CombinationEnabled && state.Checked[0];
  model.OutputSwitches[1] = state.DesignEnabled && state.Checked[1];
  for (std::size_t i = 2; i < state.Checked.size(); ++i) model.OutputSwitches[i] = state.Checked[i];
}

}  // namespace quorvat
