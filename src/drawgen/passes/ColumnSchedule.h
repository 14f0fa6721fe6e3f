// The column drawing's bar schedule: one block of rows per column below the common head, each
// column's label, and the steel weight of the drawing by diameter class.
#pragma once

#include <string>

#include "drawgen/DrawContext.h"

namespace quorvat::drawgen {

// A column schedule starts this far right of column 1's sections when the job has one column,
// this far further for every column after the first; and at least this far right of every
// column's sections and callouts.
inline constexpr double OneColumnScheduleGap = 50.0;
inline constexpr double ScheduleGapPerColumn = 200.0;
inline constexpr double ScheduleClearance = 50.0;

// Below this many rows a column's label is written in two horizontal lines.
inline constexpr int RotatedLabelRows = 4;

// The texts of a column row: the tie's inner diameter after "D=" for a circular tie, the length
// in whole millimetres, the total length with 2 decimals, each to 6 significant digits.
std::string ColumnRunText(const BarListRow& row);

// Sets the table's reference points for column `column` (the title and the head with column 1).
void DrawColumnScheduleHeader(DrawContext& context, int column);
// The column's rows with their weights (into each row's Weight and the column's class weights),
// its border and label; moves the table's origin below them.
void DrawColumnScheduleRows(DrawContext& context, int column);
// The whole schedule: every column, then the totals of all columns times their Quantity.
void DrawColumnSchedule(DrawContext& context);

}  // namespace quorvat::drawgen
