// The bars of a beam whose soffit steps: bottom bars small enough to be anchored at the steps.
#pragma once

#include "core/Bien.h"
#include "reinforcement/ArrangementWork.h"

namespace quorvat {

// Arranges a beam (ArrangeBeamBars). Where a bottom bar cannot be anchored where the soffit steps
// (ShortStepAnchorages), the bottom bars are laid again with the largest smaller corner bars of
// the setting's range whose bars are all anchored at every step and still carry the design at the
// clear spacing: more bars, the same area or more. Where no diameter of the range does, the beam
// keeps its first bars, and the check after the layout names it.
void ArrangeSteppedBeamBars(TDetailingMember& member, ArrangementWork& work);

}  // namespace quorvat
