// A beam's steel checked at the depth of the bars as they are laid: the design takes the bars'
// centroid at its cover, a second layer lies deeper.
#pragma once

#include <optional>

#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarLaps.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat {

// The distance (cm) from the face of the centroid of a third's bars, each row where it stands
// (BarPlacement.h): the outer row's centres at `cover` (never less than one and a half of its
// largest bar), the second row's below them by the two rows' largest half diameters and the least
// clear distance between rows. `cover` for a third without bars.
double LaidCentroid(const TSpanThird& third, const BarCover& cover, bool top);

// The area (cm2) a rectangular section `b` x `h` (cm) needs on a face for the moment that `area`
// carries with its centroid `designCover` from the face, once the centroid lies `laidCover` from
// it: the moment from the area at the design's depth, As Rs = xi Rb b h0 and M = xi (1 - xi / 2)
// Rb b h0², and the area for that moment at the laid depth (strengths Rs and Rb in one unit, the
// materials' steelStrength and concreteStrength). `area` itself when the bars lie no deeper;
// nothing when the section cannot carry the moment at that depth without compression steel.
std::optional<double> AreaAtLaidDepth(double area, double b, double h, double designCover, double laidCover,
                                      const LapMaterials& materials);

// The same centroid from the marks of a beam's face that pass the place `at` (counted in spans:
// span s runs from s - 1 to s), as the bars stand after an edit by hand, whatever runs its thirds keep.
double LaidCentroidOfMarks(const TDetailingMember& member, double at, const BarCover& cover, bool top);

// A beam's demands `designed` (as the design results give them) taken at the depth of its marks as
// they stand: each third at the centroid of the bars passing its middle, a span's ends at those of
// its end thirds, the outer rows at `coversCm` (the design's covers to the bars' centres, cm). A
// place whose section cannot carry its moment at that depth without compression steel keeps the
// design's area and is named in `uncarried` (NeedsCompressionSteel: span, third, face, the area
// asked, and the section's b and h in the model's unit).
std::vector<SpanDemand> DemandsAtMarksDepth(const TDetailingMember& member, int lengthUnit,
                                            const MemberCovers& coversCm, const std::vector<SpanDemand>& designed,
                                            const LapMaterials& materials, std::vector<ArrangementNote>& uncarried);

// After a beam's bars are laid: each third's required area and the member's demands taken again
// at the depth of the bars laid there; where that asks for more than is laid, the bars are laid
// again for the larger areas (a few times at most). The demands the check compares with are
// those of the bars laid last, so that a place still short is named. A place whose section cannot
// carry its moment at the laid depth without compression steel keeps the design's area and is
// named (NeedsCompressionSteel). Nothing changes without the design's covers or the member's
// materials.
void CheckLaidDepth(TDetailingMember& member, ArrangementWork& work);

}  // namespace quorvat
