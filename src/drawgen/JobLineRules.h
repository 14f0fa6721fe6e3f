// What a line of the drawing job must hold for a drawing to show it, checked as the line is read.
#pragma once

#include <string>

#include "drawgen/MemberRecords.h"

namespace quorvat::drawgen {

// Each check gives the fault of the line just read into the member (what is wrong, with the
// value), or an empty text when the line can be drawn. The reader puts the file, the line and the
// member before it.

// Span j of a beam: a width and a depth above 0, supports of no negative width, an end that does
// not lie before the start along the drawing's x axis.
std::string BeamSpanFault(const dam_l_t& beam, int j);
// Segment j of a column: a depth above 0 (a width of 0 marks a circular section, a negative one
// none), a top that does not lie below the bottom.
std::string ColumnSegmentFault(const cot_l_t& column, int j);
// A bar line: both ends on spans (segments) the member has, each within the length of its span, a
// position code the drawing knows (beam bars 1 to 5; column bars of form 1: 1 to 3), a column
// bar's head bend -1, 0, 1 or 2, a diameter above 0, a section at each of its spans that holds two
// of its bars side by side, a column bar's head stop within the segment it ends in, a count of 0 or more and at most what fits
// side by side round the member's largest section, and an end that does not lie before the start
// along the member; a beam bar line's places in its row (newer jobs) only on a line of a row, one a
// bar, none twice, none beyond what the beam's widest span holds across it side by side.
std::string BeamBarFault(const dam_l_t& beam, const BarLine& bar);
std::string ColumnBarFault(const cot_l_t& column, const BarLine& bar);

// The part of those checks the check after reading shares: the line's ends on the member's spans
// (segments).
std::string BarSpansFault(const BarLine& bar, int spanCount, bool column);
// Stirrup line `index` (1-based among the member's stirrup lines): both ends on spans (segments)
// the member has and a spacing above 0.
std::string StirrupFault(const BarLine& stirrup, int index, int spanCount, bool column);
// Its diameter: above 0 and at most the largest bar of the bar diameter table.
std::string StirrupDiameterFault(const BarLine& stirrup, int index);
// Then each end of the stirrup line within the length of its span (segment) and the supports at
// its ends, as a bar's: a zone beyond them is no stirrups a drawing can show.
std::string StirrupPlaceFault(const dam_l_t& beam, const BarLine& stirrup, int index);
std::string StirrupPlaceFault(const cot_l_t& column, const BarLine& stirrup, int index);

// A member's placement line (LOPBV, newer jobs): covers that leave the bars inside the section (a
// beam's top and bottom together below its smallest depth, a column's below half its smallest
// size), the least concrete over a bar and to the stirrups' inside below half the smallest
// section size, a beam's column cages no larger than a building. Empty without a placement line.
std::string BeamPlacementFault(const dam_l_t& beam);
std::string ColumnPlacementFault(const cot_l_t& column);
// An axis line of a member (label `label`, in UTF-8): its position within the member's extent (its
// length, or its largest section size where that is more).
std::string BeamAxisFault(const dam_l_t& beam, double position, const std::string& label);
std::string ColumnAxisFault(const cot_l_t& column, double position, const std::string& label);

// Whether a column bar line's count is one its form of line can stand: bars all round by fours
// (any count of 1 or more round a circle), two faces by pairs, a centre line at most 2, the faces
// across the drawing's plane by pairs of 1 or more. The column elevation stops on a line that does
// not, naming its place (BarLine::JobLine).
bool ColumnBarCountFits(const cot_l_t& column, const BarLine& bar);

}  // namespace quorvat::drawgen
