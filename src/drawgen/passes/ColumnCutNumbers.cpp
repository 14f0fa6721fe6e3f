// The section-cut numbers on a column elevation: at one fifth of each segment's height (above the
// lap a newer job gives, where that reaches higher, and off the bar callouts), the number
// of the section its cut shows, half a segment depth outside each face, with a line over it.
#include "drawgen/passes/ColumnCutNumbers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <string>

#include "core/DxfWriter.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/passes/BeamCutNumbers.h"
#include "drawgen/passes/ColumnBars.h"
#include "drawgen/passes/ColumnDimensionSets.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// The numbers stand this far above the fifth of the segment's height (drawing units).
constexpr double CutNumberRise = 5.0;
constexpr double CutLevelFraction = 1.0 / 5;
// Above a lap the numbers stand this far (metres) over its end.
constexpr double CutAboveLap = 0.1;
// Numbers that would stand on a bar callout move by this much (metres) at a time.
constexpr double CutNumberStep = 0.05;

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
    const int number =
        combined ? data.CombinedColumnCutPoints[g].Number + data.CombinedState1 : c.Cuts[g].Number;
    const std::string text = std::to_string(number);
    const double L = static_cast<double>(text.size()) * CutNumberHeight * w;
    // The numbers at `level` over the segment's foot: their x and y, and whether they stand clear
    // of the bar callouts (a short segment, a free top, has its callouts where its numbers go).
    const auto place = [&](double at) {
      const Point2 p = ColumnFacePoint(data, c.StartY[i] + at, c.StartX[i], c.StartY[i], c.Angle[i], c.Depth[i],
                                       c.Eccentricity[i]);
      return std::pair{std::array{p.x + c.Depth[i] * k / 2, p.x - 1.5 * c.Depth[i] * k}, p.y + CutNumberRise};
    };
    const auto clear = [&](double at) {
      const auto [xs, y] = place(at);
      for (int n = 1; n <= c.BarCount; ++n) {
        const std::optional<ColumnCallout> callout = ColumnBarCallout(data, c, n);
        if (!callout) continue;
        const auto& b = callout->box;
        for (const double x : xs) {
          if (x - L < b.x2 && b.x1 < x + L && y - CutNumberHeight / 2 < b.y2 && b.y1 < y + L) return false;
        }
      }
      return true;
    };
    // The nearest level clear of them within the segment, upwards first.
    const double height = c.EndY[i] - c.StartY[i];
    for (int step = 1; !clear(level) && step * CutNumberStep <= height; ++step) {
      if (level + step * CutNumberStep <= height && clear(level + step * CutNumberStep)) {
        level += step * CutNumberStep;
      } else if (level - step * CutNumberStep >= 0 && clear(level - step * CutNumberStep)) {
        level -= step * CutNumberStep;
      }
    }
    const auto [xs, y] = place(level);
    for (const double x : xs) {
      DxfText(context.file, layer, text, x, y, CutNumberHeight, 0, w, data.StyleName[2]);
      ViewDxfLine(context.file, layer, x + L, y + L, x - L, y + L);
    }
  }
}

}  // namespace quorvat::drawgen
