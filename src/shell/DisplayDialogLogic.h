// The display dialog's switches: which flag each check box sets, in the order of the boxes.
#pragma once

#include <array>
#include <cstddef>

#include "core/Bien.h"

namespace quorvat {

// The boxes in their order: joints, joint labels, member labels, sections, restraints, grid,
// member loads, joint loads, local axes, edit toolbar, materials, designs, column sections,
// continuous beams, truss, tension-only, compression-only, rigid zones, releases, load values.
// (The box of force values that follows them switches nothing.)
inline constexpr std::size_t DisplaySwitchCount = 20;
using DisplaySwitches = std::array<bool, DisplaySwitchCount>;

DisplaySwitches ReadDisplaySwitches(const Model& model);
void WriteDisplaySwitches(Model& model, const DisplaySwitches& switches);

}  // namespace quorvat
