// The section-cut numbers on a column elevation: at one fifth of each segment's height (above the
// lap a newer job gives, where that reaches higher), the number
// of the section its cut shows, half a segment depth outside each face, with a line over it.
#include "drawgen/passes/ColumnCutNumbers.h"

#include <algorithm>
#include <string>

#include "core/DxfWriter.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/passes/BeamCutNumbers.h"
#include "drawgen/passes/ColumnDimensionSets.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// The numbers stand this far above the fifth of the segment's height (drawing units).
constexpr double CutNumberRise = 5.0;
constexpr double CutLevelFraction = 1.0 / 5;
// Above a lap the numbers stand this far (metres) over its end.
constexpr double CutAboveLap = 0.1;

bool GivesLaps(const cot_l_t& column) {
  for (int k = 1; k <= column.BarCount; ++k) {
    if (column.Bars[k].LapsGiven) return true;
  }
  return false;
}

}  // namespace

void DrawColumnCutNumbers(DrawContext& context, int column) {
  DrawingData& data = context.data;
  const cot_l_t& c = data.Columns[column];
  const bool combined = data.BeamCount != 0;
  if (!combined) data.CombinedState4 = 0;
  const double k = ElevationUnits(data);
  const double w = data.StyleWidth[4];
  const std::string& layer = data.LayerName[5];
  for (int i = 1; i <= c.SegmentCount; ++i) {
    const int g = ++data.CombinedState4;
    double level = (c.EndY[i] - c.StartY[i]) * CutLevelFraction;
    // A newer job gives its laps, which may reach past the fifth of a storey: the numbers then
    // stand above the lap's dimension.
    if (GivesLaps(c)) level = std::max(level, StoreyLap(c, i) + CutAboveLap);
    const Point2 p = ColumnFacePoint(data, c.StartY[i] + level, c.StartX[i], c.StartY[i], c.Angle[i], c.Depth[i],
                                     c.Eccentricity[i]);
    const int number =
        combined ? data.CombinedColumnCutPoints[g].Number + data.CombinedState1 : c.Cuts[g].Number;
    const std::string text = std::to_string(number);
    const double L = static_cast<double>(text.size()) * CutNumberHeight * w;
    for (const double x : {p.x + c.Depth[i] * k / 2, p.x - 1.5 * c.Depth[i] * k}) {
      const double y = p.y + CutNumberRise;
      DxfText(context.file, layer, text, x, y, CutNumberHeight, 0, w, data.StyleName[2]);
      ViewDxfLine(context.file, layer, x + L, y + L, x - L, y + L);
    }
  }
}

}  // namespace quorvat::drawgen
