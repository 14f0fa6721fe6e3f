// The combined drawing's bar schedule: one table of all members' rows right of the beams, labelled
// with the drawing's name and count, its totals counted for every like drawing.
#pragma once

#include "drawgen/DrawContext.h"

namespace quorvat::drawgen {

// The table stands this far (drawing units) right of the rightmost beam end.
inline constexpr double CombinedScheduleGap = 480.0;

// The table's reference points, at the level of the columns' highest point, with the title and head.
void DrawCombinedScheduleHeader(DrawContext& context);

// Rows 1..CombinedRowCount with their weights (into each row's Weight and TotalWeight1..3), the
// border and the label "<NAME:CombinedNumber>"; moves the table's origin below them.
void DrawCombinedScheduleRows(DrawContext& context);

// Head, rows, and the totals times CombinedNumber (the members' own Quantity is not used here).
void DrawCombinedSchedule(DrawContext& context);

}  // namespace quorvat::drawgen
