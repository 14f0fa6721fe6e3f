// The bars of a continuous beam: corner diameters per face, bars per third, and their extents.
#pragma once

#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat {

// Prepares every span, fixes one corner diameter per face from the member-wide largest area,
// chooses the bars with it place by place, and extends the runs: corner bars over the whole beam;
// on top one set of bars over each support for the larger need of its two sides, bars through
// runs of spans whose top middle third needs more than the corners and over a cantilever to its
// tip; at the bottom each span's most demanding third over the span, and one set over two spans
// whose bars, side by side inside the support between them, would stand closer than the code
// allows. No third gets less than it requires, and the bars of every layer keep the code's clear
// spacing, within the spans and inside the supports, with larger corner bars when the member's own
// do not serve. The areas are then taken again at the depth of the bars as laid, and the bars
// laid again where a deeper second layer asks for more (CheckLaidDepth, LaidDepth.h). Leaves
// `Arranged` 0 when the member has no usable design results.
void ArrangeBeamBars(TDetailingMember& member, ArrangementWork& work);

// Empties every third of both faces (their patterns and runs; their required areas stay), to be
// laid again.
void ClearLaidBars(TDetailingMember& member);

// The passes after the preparation: the bars of every place with the member's corner indexes (or
// larger ones) and the first index of the setting the last span left, then the extents of the runs.
void LayBeamBars(TDetailingMember& member, ArrangementWork& work);

// The most a beam face `width` cm wide holds (cm2) in the two rows Arrange lays, its bars of one
// size of the range first..last (table indexes) each standing where the drawings place it at the
// face's `cover` and keeping the code's clear spacing (the top's when `top`): what a place no
// layout of the range serves is told. 0 where not even a corner pair fits.
double MostBeamFaceArea(double width, bool top, const BarCover& cover, int first, int last);
// The bars of table index `index` that the outer row and the second row under it hold at most,
// as MostBeamFaceArea counts them; {0, 0} where not even a corner pair fits.
struct BeamFaceRows {
  int outer = 0;
  int second = 0;
};
BeamFaceRows MostBeamFaceRows(double width, bool top, const BarCover& cover, int index);

}  // namespace quorvat
