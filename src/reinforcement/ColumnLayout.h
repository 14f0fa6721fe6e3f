// The bars of a column line, segment by segment.
#pragma once

#include "reinforcement/ArrangementWork.h"

namespace quorvat {

// Prepares every segment, chooses each third's bars (perimeter bars for a circular section, both
// faces symmetric for a "DX" setting, each face on its own otherwise) and gives every segment the
// bars of its most demanding third over its whole height. Leaves `Arranged` 0 when the member has
// no usable design results.
void ArrangeColumnBars(TDetailingMember& member, ArrangementWork& work);

// The passes after the preparation: each third's bars with the range and layout text the last
// segment's preparation left, then every segment's most demanding third over its whole height.
void LayColumnBars(TDetailingMember& member, ArrangementWork& work);

// Copies the bars of the third with the largest required area (the first of equal ones) over the
// face's three thirds, each keeping its own required area.
void CopyMostDemandingThird(std::array<TSpanThird, 3>& face);

}  // namespace quorvat
