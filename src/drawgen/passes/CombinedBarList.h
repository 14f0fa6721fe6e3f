// The combined drawing's one bar list for all beams and columns: equal pieces of any members share
// a row and a mark, the beam rows first, then the column pieces that no beam row holds.
#pragma once

#include "drawgen/DrawContext.h"
#include "drawgen/DrawingData.h"

namespace quorvat::drawgen {

// The top storey's bars stop this far (metres) short of the column's top in the combined list.
inline constexpr double CombinedTopBarShortening = 0.05;

// The piece of bar line `line` of `column` in the combined list: the column list's piece, and on
// the top segment a bar all round 0.05 m shorter, an outer row of bars on two faces its lap and
// 0.05 m shorter than its lapped length.
BarListRow CombinedColumnBarPiece(const cot_l_t& column, int line, int number);

// Fills ScheduleRows[1..CombinedRowCount] and writes the row marks into the Number of every bar and
// stirrup line of every beam and column. Pieces are merged when their diameters are equal and their
// lengths exactly so. Each member's BarList receives its own pieces and its BarListCount the
// position of its last piece before the merge. Stops the run (nothing saved) when the beam rows
// and the column pieces together exceed the list's rows.
void BuildCombinedBarList(DrawContext& context);

}  // namespace quorvat::drawgen
