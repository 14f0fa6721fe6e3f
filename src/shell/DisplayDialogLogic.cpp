// The display dialog's switches.
#include "shell/DisplayDialogLogic.h"

namespace quorvat {

namespace {

// The flags in the order of the boxes (const for a const model).
template <typename M>
auto Flags(M& model) {
  auto& f = model.DisplayFlags;
  return std::array{&f.ShowJoints,      &f.ShowJointLabels,   &f.ShowMemberLabels,   &f.ShowSections,
          &f.ShowRestraints,  &f.ShowGrid,          &f.ShowMemberLoads,    &f.ShowJointLoads,
          &f.ShowLocalAxes,   &f.ShowToolbar,       &f.ShowMaterials,      &f.ShowDesigns,
          &f.ShowColumnSections, &f.ShowComponentNames, &f.ShowTruss,     &f.ShowTensionOnly,
          &f.ShowCompressionOnly, &f.ShowRigidZones, &f.ShowReleases,     &model.ShowLoadValues};
}

}  // namespace

DisplaySwitches ReadDisplaySwitches(const Model& model) {
  DisplaySwitches switches{};
  const auto flags = Flags(model);
  for (std::size_t i = 0; i < DisplaySwitchCount; ++i) switches[i] = *flags[i];
  return switches;
}

void WriteDisplaySwitches(Model& model, const DisplaySwitches& switches) {
  const auto flags = Flags(model);
  for (std::size_t i = 0; i < DisplaySwitchCount; ++i) *flags[i] = switches[i];
}

}  // namespace quorvat
