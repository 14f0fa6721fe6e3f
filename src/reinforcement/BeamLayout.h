// The bars of a continuous beam: corner diameters per face, bars per third, and their extents.
#pragma once

#include "reinforcement/ArrangementWork.h"

namespace quorvat {

// Prepares every span, fixes one corner diameter per face from the member-wide largest area,
// chooses every third's bars with it, and extends the runs: corner bars over the whole beam, top
// bars over the supports and over runs of spans whose top middle third needs more than the
// corners, bottom bars over their span with its most demanding layout. Leaves `Arranged` 0 when
// the member has no usable design results.
void ArrangeBeamBars(TDetailingMember& member, ArrangementWork& work);

// The passes after the preparation: the bars of every third with the member's corner indexes and
// the first index of the setting the last span left, then the extents of the runs.
void LayBeamBars(TDetailingMember& member, ArrangementWork& work);

}  // namespace quorvat
