// The analysis options (`TfrmLuachon`): the structure-type text and the six output switches.
#pragma once

#include <array>

#include "core/Bien.h"

namespace quorvat {

// The six boxes in the order of `OutputSwitches`: combination, design, then the reports of
// displacements, reactions, internal forces and design.
struct AnalysisOptionsState {
  int StructureIndex = -1;  // -1: no type selected
  std::array<bool, 6> Checked{};
  bool CombinationEnabled = false;
  bool DesignEnabled = false;
};

// What the dialog shows on activation. The report boxes show the stored switches; the two analysis
// boxes are proposed on (and enabled) whenever combination, or design of a member with a design
// definition, is possible, and off and disabled otherwise.
AnalysisOptionsState AnalysisOptionsOnActivation(const Model& model);

// Clicking the combination box: checked enables the design box (its check unchanged); unchecked
// unchecks and disables it.
void SetCombinationChecked(AnalysisOptionsState& state, bool checked);

// OK: the structure-type text by the selection (kept when none) and the six switches, a disabled
// box counting as off. `StructureType` and `ModelModified` are not touched.
void ApplyAnalysisOptions(const AnalysisOptionsState& state, Model& model);

}  // namespace quorvat
