// Restraint patterns given to the selected joints.
#include "definition/JointRestraints.h"

#include "core/Language.h"
#include "core/TextIds.h"

namespace quorvat {

std::string RestraintPattern(const RestraintTicks& ticks) {
  std::string pattern;
  for (bool ticked : ticks) pattern += ticked ? '1' : '0';
  return pattern;
}

RestraintTicks PresetTicks(int preset) {
  assert(preset >= 0 && preset < static_cast<int>(RestraintPresets.size()));
  RestraintTicks ticks{};
  const std::string pattern = RestraintPresets[static_cast<std::size_t>(preset)];
  for (std::size_t k = 0; k < ticks.size(); ++k) ticks[k] = pattern[k] == '1';
  return ticks;
}

RestraintTicks PresentRestraintTicks(const Model& model) {
  RestraintTicks ticks{};
  bool any = false;
  for (const TGraphNode& node : model.Nodes) {
    if (node.Selected == 0) continue;
    std::string pattern = "000000";
    if (node.Restraint >= 1 && node.Restraint <= model.RestraintPatterns.Count())
      pattern = model.RestraintPatterns[node.Restraint].str();
    for (std::size_t k = 0; k < ticks.size(); ++k) {
      const bool held = k < pattern.size() && pattern[k] == '1';
      ticks[k] = any ? ticks[k] && held : held;
    }
    any = true;
  }
  return ticks;
}

RestraintOutcome AssignRestraintPattern(ModelEdit& edit, const RestraintTicks& ticks) {
  RestraintOutcome outcome;
  edit.Apply(ChangeProperties | ChangeSelection, [&](Model& m) {
    const int number = FindOrAddRestraintPattern(m, RestraintPattern(ticks));
    if (number < 0) {
      // Only a table filled from a model file with other texts can be full.
      outcome.Message = GetText(TextId::RestraintTableFull);
      return false;
    }
    outcome.Pattern = number;
    for (TGraphNode& node : m.Nodes) {
      if (node.Selected == 0) continue;
      node.Restraint = static_cast<std::uint8_t>(number);
      node.Selected = 0;
      ++outcome.Changed;
    }
    return outcome.Changed > 0;
  });
  return outcome;
}

}  // namespace quorvat
