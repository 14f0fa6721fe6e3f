// A beam's steel checked at the depth of the bars as they are laid: the design takes the bars'
// centroid at its cover, a second layer lies deeper.
#pragma once

#include <optional>

#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarLaps.h"

namespace quorvat {

// The distance (cm) from the face of the centroid of a third's bars, each row where it stands
// (BarPlacement.h): the outer row's centres at `cover` (never nearer than the code's least
// concrete over its largest bar and its stirrup allow), the second row's below them by the two
// rows' largest half diameters and the least clear distance between rows. The design's cover for
// a third without bars.
double LaidCentroid(const TSpanThird& third, const BarCover& cover, bool top);

// The area (cm2) a rectangular section `b` x `h` (cm) needs on a face for the moment that `area`
// carries with its centroid `designCover` from the face, once the centroid lies `laidCover` from
// it: the moment from the area at the design's depth, As Rs = xi Rb b h0 and M = xi (1 - xi / 2)
// Rb b h0², and the area for that moment at the laid depth (strengths Rs and Rb in one unit, the
// materials' steelStrength and concreteStrength). `area` itself when the bars lie no deeper;
// nothing when the section cannot carry the moment at that depth without compression steel.
std::optional<double> AreaAtLaidDepth(double area, double b, double h, double designCover, double laidCover,
                                      const LapMaterials& materials);

// After a beam's bars are laid: each third's required area and the member's demands taken again
// at the depth of the bars laid there; where that asks for more than is laid, the bars are laid
// again for the larger areas (a few times at most). The demands the check compares with are
// those of the bars laid last, so that a place still short is named. A place whose section cannot
// carry its moment at the laid depth without compression steel keeps the design's area and is
// named (NeedsCompressionSteel). Nothing changes without the design's covers or the member's
// materials.
void CheckLaidDepth(TDetailingMember& member, ArrangementWork& work);

}  // namespace quorvat
