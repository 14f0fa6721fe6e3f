// Restraint patterns given to the selected joints: six ticks become a pattern of the model's
// shared table, and every selected joint takes its number.
#pragma once

#include <array>
#include <string>

#include "core/Bien.h"
#include "shell/ModelEdit.h"

namespace quorvat {

// Ticks in the order of the pattern: translations along X, Y, Z, rotations about X, Y, Z.
using RestraintTicks = std::array<bool, 6>;

// "1" for a restrained (ticked) component, "0" for a free one.
std::string RestraintPattern(const RestraintTicks& ticks);

// The preset buttons, left to right: fixed, pinned, X only, Y only, Z only, X with all rotations,
// Y with all rotations, Z with all rotations, free.
inline constexpr std::array<const char*, 9> RestraintPresets{"111111", "111000", "100000", "010000", "001000",
                                                             "100111", "010111", "001111", "000000"};
RestraintTicks PresetTicks(int preset);

// What the dialog opens with: a component is ticked when every selected joint is restrained in it
// (none selected: nothing ticked). A pattern number outside the table counts as free.
RestraintTicks PresentRestraintTicks(const Model& model);

struct RestraintOutcome {
  int Pattern = 0;          // the number the joints took (0 free)
  int Changed = 0;          // joints changed (and deselected)
  std::string Message;      // a refusal: the table is full, no joint changed
  bool Refused() const { return !Message.empty(); }
};

// Finds or appends the pattern of the ticks (also with no joint selected) and gives its number
// to every selected joint, clearing its selection. The model counts as modified only when a joint
// changed. When the table holds no room for a new pattern nothing changes.
RestraintOutcome AssignRestraintPattern(ModelEdit& edit, const RestraintTicks& ticks);

}  // namespace quorvat
