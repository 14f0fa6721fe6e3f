// Breaking members where the selected members cross or meet.
#pragma once

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// Finds the meeting point of every pair of selected members whose lines really meet at a point
// strictly inside one of them, then cuts, point by point in the order found, every member on whose
// line the point lies strictly inside (selected or not, the pieces of earlier cuts included),
// through SplitMember. The joint at a point is the latest within the coincidence tolerance, else a
// new one. Every member's selection byte is cleared. A break that would pass 65535 joints or
// members is refused with a message and leaves the model as it was. Answers whether a member was
// cut.
bool BreakAtIntersections(Model& model, Reporter& reporter);

}  // namespace quorvat
