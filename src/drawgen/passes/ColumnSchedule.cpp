// The column drawing's bar schedule: one block of rows per column below the common head, each
// column's label, and the steel weight of the drawing by diameter class.
#include "drawgen/passes/ColumnSchedule.h"

#include <algorithm>
#include <array>

#include "core/Text.h"
#include "drawgen/NumberText.h"
#include "drawgen/passes/BeamSchedule.h"
#include "drawgen/passes/ColumnCrossSections.h"
#include "drawgen/passes/ElevationGeometry.h"
#include "drawgen/passes/ScheduleTable.h"

namespace quorvat::drawgen {

std::string ColumnRunText(const BarListRow& row) {
  const std::string run = WholeMillimetres(row.RunLength);
  return row.Shape == ShapeCircularTie ? "D=" + run : run;
}

void DrawColumnScheduleHeader(DrawContext& context, int column) {
  DrawingData& data = context.data;
  double x0 = data.ColumnWorkList[1] + (data.ColumnCount > 1 ? ScheduleGapPerColumn * (data.ColumnCount - 1)
                                                               : OneColumnScheduleGap);
  // Clear of every column's sections, whatever their number and size.
  for (int i = 1; i <= data.ColumnCount; ++i) x0 = std::max(x0, ColumnSectionsRightX(data, i) + ScheduleClearance);
  double y0 = data.TableY[1];
  if (column == 1) {
    double highest = ColumnMaxY(data, 1);
    for (int i = 2; i <= data.ColumnCount; ++i) highest = std::max(highest, ColumnMaxY(data, i));
    y0 = highest * ElevationUnits(data);
  }
  SetScheduleReferencePoints(data, x0, y0);
  if (column == 1) DrawScheduleHead(context, BeamScheduleTitle);
}

void DrawColumnScheduleRows(DrawContext& context, int column) {
  DrawingData& data = context.data;
  cot_l_t& c = data.Columns[column];
  const double x0 = data.TableX[1];
  const double y0 = data.TableY[1];
  const std::array<double, 3> classes = DrawScheduleRows(
      context, x0, y0, c.BarList, c.BarListCount,
      [](const BarListRow& row) { return FixedLengthTexts(row, ColumnRunText(row)); });
  c.WeightClass1 = classes[0];
  c.WeightClass2 = classes[1];
  c.WeightClass3 = classes[2];
  const std::string name = UpperCaseAscii(c.Name);
  const std::string quantity = std::to_string(c.Quantity);
  if (c.BarListCount >= RotatedLabelRows) {
    DrawScheduleMemberLabel(context, x0, y0, c.BarListCount, "<" + name + ":" + quantity + ">");
  } else {
    DrawScheduleTwoLineLabel(context, x0, y0, c.BarListCount, name, "<SL:" + quantity + ">");
  }
  data.TableY[1] = y0 - ScheduleRowHeight * c.BarListCount;
}

void DrawColumnSchedule(DrawContext& context) {
  DrawMemberSchedule(context, context.data.Columns, context.data.ColumnCount, DrawColumnScheduleHeader, DrawColumnScheduleRows);
}

}  // namespace quorvat::drawgen
