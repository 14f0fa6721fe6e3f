// The combined drawing's bar schedule: one table of all members' rows right of the beams.
#include "drawgen/passes/CombinedSchedule.h"

#include <array>
#include <string>

#include "drawgen/NumberText.h"
#include "drawgen/passes/BeamSchedule.h"
#include "drawgen/passes/ElevationGeometry.h"
#include "drawgen/passes/ScheduleTable.h"

namespace quorvat::drawgen {

void DrawCombinedScheduleHeader(DrawContext& context) {
  DrawingData& data = context.data;
  const double k = ElevationUnits(data);
  SetScheduleReferencePoints(data, BeamsMaxX(data, data.BeamCount) * k + CombinedScheduleGap,
                             ColumnsMaxY(data, data.ColumnCount) * k);
  DrawScheduleHead(context, BeamScheduleTitle);
}

void DrawCombinedScheduleRows(DrawContext& context) {
  DrawingData& data = context.data;
  // The rows' texts are those of a column row, but the sketch column shows every run length alike.
  const std::array<double, 3> classes = DrawLabelledRows(
      context, data.ScheduleRows, data.CombinedRowCount,
      [](const BarListRow& row) { return FixedLengthTexts(row, WholeMillimetres(row.RunLength)); },
      data.CombinedName, data.CombinedNumber);
  data.TotalWeight1 = classes[0];
  data.TotalWeight2 = classes[1];
  data.TotalWeight3 = classes[2];
}

void DrawCombinedSchedule(DrawContext& context) {
  DrawCombinedScheduleHeader(context);
  DrawCombinedScheduleRows(context);
  DrawingData& data = context.data;
  const double times = data.CombinedNumber;
  DrawScheduleTotals(context, data.TableX[1], data.TableY[1],
                     {times * data.TotalWeight1, times * data.TotalWeight2, times * data.TotalWeight3});
}

}  // namespace quorvat::drawgen
