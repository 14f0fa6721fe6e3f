// The beam drawing's bar schedule: one block of rows per beam below a common head, each beam's
// label, and the steel weight of the drawing by diameter class.
#include "drawgen/passes/BeamSchedule.h"

#include <array>
#include <cmath>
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

namespace {

// A bar's run as its row writes it: with legs, the cut length less the legs as the sketch writes
// them, so that the sketch's parts add up to the cut length to the millimetre.
std::string RunText(const BarListRow& row) {
  // A stirrup's and a link's hooks are written on their sketch (mm): the run is the straight part.
  if (row.Shape == ShapeClosedStirrup || row.Shape == ShapeTieLink || (row.StartLeg == 0 && row.EndLeg == 0)) {
    return WholeMillimetres(row.RunLength);
  }
  const auto mm = [](double metres) { return std::round(metres * 1000); };
  return GeneralNumber(mm(row.TotalLength) - mm(row.StartLeg) - mm(row.EndLeg));
}

}  // namespace

void DrawBeamScheduleRows(DrawContext& context, int beam) {
  dam_l_t& b = context.data.Beams[beam];
  const std::array<double, 3> classes = DrawLabelledRows(
      context, b.BarList, b.BarListCount,
      [](const BarListRow& row) {
        return ScheduleRowTexts{std::to_string(row.Mark),          RunText(row),
                                std::to_string(row.Diameter),      WholeMillimetres(row.TotalLength),
                                std::to_string(row.Count),         CutMetres(row.Count, row.TotalLength),
                                WeightText(row.Weight)};
      },
      b.Name, b.Quantity);
  b.WeightClass1 = classes[0];
  b.WeightClass2 = classes[1];
  b.WeightClass3 = classes[2];
}

void DrawBeamSchedule(DrawContext& context) {
  DrawMemberSchedule(context, context.data.Beams, context.data.BeamCount, DrawBeamScheduleHeader, DrawBeamScheduleRows);
}

}  // namespace quorvat::drawgen
