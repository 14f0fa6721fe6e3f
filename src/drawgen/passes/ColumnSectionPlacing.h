// Where a column is cut for its cross-sections, what each cut meets, which cuts show the same
// section and how the distinct sections are numbered.
#pragma once

#include "drawgen/CutRecords.h"
#include "drawgen/DrawingData.h"
#include "drawgen/Table.h"

namespace quorvat::drawgen {

// The group slot of `record` that a bar line of `lineForm` and `kind` fills at a cut: the
// perimeter for bars all round, the side, inner or middle group for the outer rows, inner rows
// and centre lines of bars on two faces; null for a line that fills none.
BarSlot* ColumnGroupSlot(ColumnCutRecord& record, int lineForm, int kind);

// The level of a column's cut in segment `segment`: a third of the way up from its start.
double ColumnCutLevel(const cot_l_t& column, int segment);

// Fills `record` for a cut at level `z` of segment `segment`: the segment's sizes, the stirrup
// zone the cut lies in (start included, end excluded; zone 1 when it lies in none) and the bar
// lines it meets (both ends included) in their groups, a later line of a group replacing the
// earlier one. Levels are StartY of the segment named plus the distance, as the job gives them.
void FillColumnCutRecord(const cot_l_t& column, int segment, double z, int number, ColumnCutRecord& record);

// Two column cuts show the same section: equal sizes, the same bar line (count, mark and
// diameter) in every group and the same stirrup, spacing included.
bool SameColumnSection(const ColumnCutRecord& a, const ColumnCutRecord& b);

// The drawn summary of a distinct section, numbered `number`.
ColumnCutSection SummariseColumnCut(const ColumnCutRecord& record, int number);

// Appends one cut per segment of `column` to `cuts` and `records` from cut `count` + 1 on,
// numbering them on from there; returns the new count.
template <typename CutTable, typename RecordTable>
int AppendColumnCuts(const cot_l_t& column, CutTable& cuts, RecordTable& records, int count) {
  records.EnsureSize(count + column.SegmentCount);
  for (int s = 1; s <= column.SegmentCount; ++s) {
    ++count;
    const double z = ColumnCutLevel(column, s);
    cuts[count] = {column.StartX[s], z, count};
    FillColumnCutRecord(column, s, z, count, records[count]);
  }
  return count;
}

// Places the sections of column `column`: fills its CutCount, Cuts, CutBars and CutSections and
// sets ColumnCutCount to the number of distinct sections. Every call rebuilds the same tables
// from the same input, so both passes over a drawing see the same sections.
void PlaceColumnSections(DrawingData& data, int column);

}  // namespace quorvat::drawgen
