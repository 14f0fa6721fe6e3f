// What the Load menu and its submenus enable when they open, and when the load commands run.
#include "loads/LoadMenuEnabling.h"

#include <algorithm>

#include "loads/LoadEntry.h"

namespace quorvat {

namespace {
template <typename Records>
bool AnySelected(const Records& records) {
  return std::any_of(records.begin(), records.end(), [](const auto& r) { return r.Selected != 0; });
}
}  // namespace

bool AnyJointSelected(const Model& model) { return AnySelected(model.Nodes); }
bool AnyMemberSelected(const Model& model) { return AnySelected(model.Members); }

LoadMenuEnabling LoadMenuOpening(const Model& model) {
  const bool current = model.CurrentLoadCase != 0;
  LoadMenuEnabling enabling;
  enabling.JointLoads = current && AnyJointSelected(model);
  enabling.MemberLoads = current && AnyMemberSelected(model);
  enabling.AutomaticLoads = current;
  enabling.WindLoads = !model.WindZone.empty();
  return enabling;
}

bool CombinationItemsEnabled(const Model& model) { return model.LoadCaseCount > 0; }

bool LoadCasesCommandEnabled(const CommandState& state) { return NeedsEditableModel(state); }

bool CombinationCommandEnabled(const CommandState& state) {
  return NeedsEditableModel(state) && CombinationItemsEnabled(state.model);
}

bool JointLoadsCommandEnabled(const CommandState& state) {
  return NeedsEditableModel(state) && DialogLoadCase(state.model) != 0 && AnyJointSelected(state.model);
}

}  // namespace quorvat
