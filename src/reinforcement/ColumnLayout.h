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

// The bar marks of a column's faces about its second axis (faces 3 and 4, the faces across the
// section's width): the corner bars of faces 1 and 2 stand on them too, one of each pair on
// either face, and count there. Where a segment's design asks more of face 3 or 4 than those
// corners give, both faces get the same middle bars, spread along the depth between the
// corners: the fewest bars of the smallest diameter of the range that make up the larger of
// the two areas and stand at least a diameter and the upright spacing apart (BarSelection.h). One mark per segment, `Layer`
// ColumnSecondAxisLayer, `Placement` ColumnSecondAxisPlacement, the bars of both faces counted.
// A segment for which no diameter fits is noted among `emptySegments`. False when the member's
// marks are full.
bool AddSecondAxisBars(TDetailingMember& member, ArrangementWork& work);

inline constexpr int ColumnSecondAxisLayer = 5;
inline constexpr int ColumnSecondAxisPlacement = 4;

// Copies the bars of the third with the largest required area (the first of equal ones) over the
// face's three thirds, each keeping its own required area.
void CopyMostDemandingThird(std::array<TSpanThird, 3>& face);

}  // namespace quorvat
