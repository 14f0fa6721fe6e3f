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
// A bar line: a diameter above 0, a count of 0 or more and at most what fits side by side round
// the member's largest section, and an end that does not lie before the start along the member.
std::string BeamBarFault(const dam_l_t& beam, const BarLine& bar);
std::string ColumnBarFault(const cot_l_t& column, const BarLine& bar);

}  // namespace quorvat::drawgen
