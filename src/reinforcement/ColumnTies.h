// The ties of a column face: which of its bars a tie holds in a bend besides the corner bars.
#pragma once

#include <vector>

#include "core/DetailingMemberRecord.h"
#include "reinforcement/ArrangementWork.h"

namespace quorvat {

// A face wider than this (mm), or holding more bars than FewestBarsHeldByOneTie, needs more than
// the perimeter tie (TCXDVN 356:2005, 8.7.3).
inline constexpr double WidestFaceOfOneTie = 400.0;
inline constexpr int FewestBarsHeldByOneTie = 4;
// The bends of the ties that hold a face's bars stand at most this far apart along it (mm).
inline constexpr double FarthestHeldBars = 400.0;

// The bars of one column face that links (cross ties through the section, hooked round the bar
// and its twin on the opposite face) must hold, numbered 1..bars from one corner, the corners
// themselves held by the perimeter tie: none where one tie may hold the face (a face of at most
// WidestFaceOfOneTie mm with at most FewestBarsHeldByOneTie bars); otherwise at least every other
// bar, the held bars at most FarthestHeldBars apart, taken from the first corner on. `face` is
// the face's width and `pitch` the distance between neighbouring bars' centres, both mm.
std::vector<int> BarsHeldByLinks(double face, int bars, double pitch);

// The largest main bar (mm) that segment `s` (from 1) of a column holds as its marks stand, any
// part of a mark within the segment counted; 0 for none.
int LargestBarOfSegment(const TDetailingMember& column, int s);

// The least tie (mm) that holds a compressed bar of `largestBar` mm: a quarter of it (TCVN
// 356-2005 for tied cages, BS 8110 3.12.7.1), taken up to the bar table's next size.
int LeastTieFor(int largestBar);

// Raises each segment's ties (every third) thinner than LeastTieFor its largest bar to that size,
// their spacing kept (a thicker tie at the spacing asked gives more shear steel), each segment
// raised told in `notes` (TiesThickened).
void RaiseColumnTies(TDetailingMember& column, std::vector<ArrangementNote>& notes);

}  // namespace quorvat
