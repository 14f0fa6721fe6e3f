// The beam drawing's bar schedule: one block of rows per beam below a common head, each beam's
// label, and the steel weight of the drawing by diameter class.
#include "drawgen/passes/BeamSchedule.h"

#include <array>
#include <string>

#include "core/Text.h"
#include "drawgen/NumberText.h"
#include "drawgen/passes/ElevationGeometry.h"
#include "drawgen/passes/ScheduleTable.h"

namespace quorvat::drawgen {

void DrawBeamScheduleHeader(DrawContext& context, int beam) {
  DrawingData& data = context.data;
  double x0 = data.BeamWorkList[1];
  for (int i = 2; i <= data.BeamCount; ++i) {
    if (data.BeamWorkList[i] > x0) x0 = data.BeamWorkList[i];
  }
  double y0 = data.TableY[1];
  if (beam == 1) {
    double highest = BeamMaxY(data, 1);
    for (int i = 2; i <= data.BeamCount; ++i) {
      if (BeamMaxY(data, i) > highest) highest = BeamMaxY(data, i);
    }
    y0 = highest * ElevationUnits(data);
  }
  SetScheduleReferencePoints(data, x0, y0);
  if (beam == 1) DrawScheduleHead(context, BeamScheduleTitle);
}

void DrawBeamScheduleRows(DrawContext& context, int beam) {
  DrawingData& data = context.data;
  dam_l_t& b = data.Beams[beam];
  const double x0 = data.TableX[1];
  const double y0 = data.TableY[1];
  std::array<double, 3> classes{};
  for (int n = 1; n <= b.BarListCount; ++n) {
    BarListRow& row = b.BarList[n];
    row.Weight = RowWeight(row);
    const ScheduleRowTexts texts = {std::to_string(row.Mark),          GeneralNumber(row.RunLength * 1000),
                                    std::to_string(row.Diameter),      GeneralNumber(row.TotalLength * 1000),
                                    std::to_string(row.Count),         GeneralNumber(row.Count * row.TotalLength),
                                    WeightText(row.Weight)};
    DrawScheduleRow(context, x0, y0, n, row, texts);
    classes[static_cast<size_t>(DiameterClass(row.Diameter) - 1)] += row.Weight;
  }
  b.WeightClass1 = classes[0];
  b.WeightClass2 = classes[1];
  b.WeightClass3 = classes[2];
  DrawScheduleMemberLabel(context, x0, y0, b.BarListCount,
                          "<" + UpperCaseAscii(b.Name) + ":" + std::to_string(b.Quantity) + ">");
  data.TableY[1] = y0 - ScheduleRowHeight * b.BarListCount;
}

void DrawBeamSchedule(DrawContext& context) {
  DrawMemberSchedule(context, context.data.Beams, context.data.BeamCount, DrawBeamScheduleHeader, DrawBeamScheduleRows);
}

}  // namespace quorvat::drawgen
