// The section-cut numbers on a column elevation: at one fifth of each segment's height, the number
// of the section its cut shows, half a segment depth outside each face, with a line over it.
#pragma once

#include "drawgen/DrawContext.h"

namespace quorvat::drawgen {

// The numbers of every segment of column `column`. In the column drawing segment i reads cut i
// of the column's own Cuts; in the combined drawing the running counter CombinedState4 goes on
// from the previous column through CombinedColumnCutPoints, each number raised by CombinedState1.
void DrawColumnCutNumbers(DrawContext& context, int column);

}  // namespace quorvat::drawgen
