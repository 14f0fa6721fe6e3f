// The bar schedule of a detailing member: every distinct kind of bar becomes one mark.
#pragma once

#include "core/DetailingMemberRecord.h"

namespace quorvat {

// Rebuilds `Marks` and `MarkCount` from the runs of the member's thirds, span by span, bottom
// (first side) before top, in run order. Runs of the same row, placement, diameter and extent
// (fractions within 0.0001) share a mark. False when the runs need more marks than a member
// holds: the member then keeps no schedule (`MarkCount` 0).
bool BuildBarSchedule(TDetailingMember& member);

}  // namespace quorvat
