// The dimensions of a column: its stirrup zones, its storeys with the lap at each foot, its foot
// from the axis, and its sections' sizes.
#include "drawgen/passes/ColumnDimensionSets.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawgen/DimensionWriter.h"
#include "drawgen/NumberList.h"
#include "drawgen/NumberText.h"
#include "drawgen/passes/ColumnBars.h"
#include "drawgen/passes/ColumnCrossSections.h"
#include "drawgen/passes/ElevationGeometry.h"
#include "drawgen/passes/SectionSizeDims.h"

namespace quorvat::drawgen {

namespace {

// The x (drawing units) of segment `s`'s axis line at level `z`: its right face less half its
// depth and its eccentricity, so that a leaning segment's dimensions lean with it.
double ReferenceX(const DrawingData& data, const cot_l_t& c, int s, double z) {
  const double k = ElevationUnits(data);
  return ColumnFacePoint(data, z, c.StartX[s], c.StartY[s], c.Angle[s], c.Depth[s], c.Eccentricity[s]).x -
         (c.Depth[s] / 2 + c.Eccentricity[s]) * k;
}

// What a column's zone and storey dimensions say: each zone's level, length, diameter and
// spacing, each storey's level and lengths. Two columns that say the same draw the same dimensions.
std::vector<double> DimsSignature(const cot_l_t& c) {
  std::vector<double> out;
  for (int j = 1; j <= c.StirrupCount; ++j) {
    const BarLine& z = c.Stirrups[j];
    const int s = std::clamp(z.StartSpan, 1, std::max(c.SegmentCount, 1));
    out.insert(out.end(), {c.StartY[s] + z.StartPos, z.EndPos - z.StartPos, static_cast<double>(z.StirrupDiameter()),
                           static_cast<double>(z.Spacing), c.Depth[s] / 2 + c.Eccentricity[s]});
  }
  for (int s = 1; s <= c.SegmentCount; ++s) out.insert(out.end(), {c.StartY[s], c.DrawnLength[s], c.Length[s]});
  return out;
}

bool SameSignature(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i] - b[i]) > SameDimTolerance) return false;
  }
  return true;
}

// In the combined drawing every column's zones and storeys stand left of the frame: a column
// that says what an earlier one says draws none of them (they would lie on the earlier ones),
// every other one its own row, one pitch further left for each earlier column that drew.
int CombinedDimRow(const DrawingData& data, int column, bool& repeat) {
  const std::vector<double> mine = DimsSignature(data.Columns[column]);
  std::vector<std::vector<double>> drawn;
  repeat = false;
  for (int i = 1; i < column; ++i) {
    std::vector<double> other = DimsSignature(data.Columns[i]);
    if (std::none_of(drawn.begin(), drawn.end(), [&](const auto& d) { return SameSignature(d, other); })) {
      drawn.push_back(std::move(other));
    }
  }
  repeat = std::any_of(drawn.begin(), drawn.end(), [&](const auto& d) { return SameSignature(d, mine); });
  return static_cast<int>(drawn.size());
}

// Where the zone and storey dimensions of segment `s` stand: `offset` left of its reference line,
// or, in the combined drawing, left of the frame whatever the column's own place, in its row.
double LeftDimX(const DrawingData& data, int column, int s, double z, double offset) {
  const double k = ElevationUnits(data);
  const cot_l_t& c = data.Columns[column];
  if (InCombinedDrawing(data)) {
    bool repeat = false;
    const int row = CombinedDimRow(data, column, repeat);
    return BeamsMinX(data, data.BeamCount) * k - (c.Depth[s] / 2 + c.Eccentricity[s]) * k - offset -
           row * CombinedColumnDimPitch;
  }
  return ReferenceX(data, c, s, z) - offset;
}

// True when the column's zone and storey dimensions are drawn already (the combined drawing).
bool RepeatsAnEarlierColumn(const DrawingData& data, int column) {
  if (!InCombinedDrawing(data)) return false;
  bool repeat = false;
  CombinedDimRow(data, column, repeat);
  return repeat;
}

// The text of an elevation length of `units` drawing units: whole thousandths of a unit, in
// millimetres of the model.
std::string ElevationLengthText(const DrawingData& data, double units) {
  return GeneralNumber(RoundHalfEven(units * 1000) / ElevationUnits(data));
}

// Whether stirrup line `j` is the last one starting in its segment.
bool LastZoneOfSegment(const cot_l_t& c, int j) {
  for (int n = j + 1; n <= c.StirrupCount; ++n) {
    if (c.Stirrups[n].StartSpan == c.Stirrups[j].StartSpan) return false;
  }
  return true;
}

int SectionDims(DrawContext& context, const Point2& origin, const ColumnCutSection& section, int counter,
                const std::string& lineLayer, const std::string& textLayer) {
  const DrawingData& data = context.data;
  if (section.Width != 0) {
    // The width runs down the sheet and the depth across it, as the depth does in the elevation.
    return RectangleSizeDims(context, origin, section.Depth, section.Width, ColumnSectionDepthDimOffset,
                             ColumnSectionWidthDimOffset, counter, lineLayer, textLayer);
  }
  // A circle about the origin: its diameter one radius below its lowest point.
  const double diameter = section.Depth * 1000.0 / data.SectionScale;
  const double y = origin.y - diameter;
  WriteDimension(context, ++counter, data.SectionScale, origin.x - diameter / 2, y, origin.x + diameter / 2, y,
                 lineLayer, textLayer, GeneralNumber(diameter * data.SectionScale));
  return counter;
}

}  // namespace

int StoreyLapDiameter(const cot_l_t& column, int segment) {
  const int below = std::max(segment - 1, 1);
  for (int j = 1; j <= column.BarCount; ++j) {
    if (column.Bars[j].StartSpan == below) return column.Bars[j].Diameter;
  }
  return 0;
}

double StoreyLap(const cot_l_t& column, int segment) {
  for (int j = 1; j <= column.BarCount; ++j) {
    const BarLine& bar = column.Bars[j];
    if (bar.LapsGiven && bar.StartSpan == segment) return bar.LapBelow;
  }
  return LapDiameters * StoreyLapDiameter(column, segment) / 1000.0;
}

int DrawColumnStirrupDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                          const std::string& textLayer) {
  const DrawingData& data = context.data;
  const cot_l_t& c = data.Columns[column];
  const double k = ElevationUnits(data);
  if (RepeatsAnEarlierColumn(data, column)) return counter;
  for (int j = 1; j <= c.StirrupCount; ++j) {
    const BarLine& zone = c.Stirrups[j];
    const int s = zone.StartSpan;
    const double z = c.StartY[s] + zone.StartPos;
    const double y1 = z * k;
    // The top zone of a segment reaches the segment's drawn top, which the preparation may have
    // raised to the beam above; its count stays that of its own length.
    const double top = LastZoneOfSegment(c, j) ? c.DrawnLength[s] : zone.EndPos;
    const double x = LeftDimX(data, column, s, z, ColumnZoneDimOffset);
    const std::string text = GeneralNumber(RoundHalfEven((zone.EndPos - zone.StartPos) * 1000 / zone.Spacing)) +
                             "%%c" + GeneralNumber(zone.StirrupDiameter()) + "a" + GeneralNumber(zone.Spacing);
    WriteDimension(context, ++counter, data.ElevationScale, x, y1, x, y1 + (top - zone.StartPos) * k, lineLayer,
                   textLayer, text);
  }
  return counter;
}

int DrawColumnStoreyDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                         const std::string& textLayer) {
  const DrawingData& data = context.data;
  const cot_l_t& c = data.Columns[column];
  const double k = ElevationUnits(data);
  const bool repeat = RepeatsAnEarlierColumn(data, column);
  for (int s = 1; s <= c.SegmentCount; ++s) {
    const double y1 = c.StartY[s] * k;
    // The line spans the segment as drawn; the text gives its length as the job gives it.
    if (!repeat) {
      const double x = LeftDimX(data, column, s, c.StartY[s], ColumnStoreyDimOffset);
      WriteDimension(context, ++counter, data.ElevationScale, x, y1, x, y1 + c.DrawnLength[s] * k, lineLayer,
                     textLayer, GeneralNumber(c.Length[s] * 1000));
    }

    // The lap at the segment's foot: as the job gives it, or thirty diameters of the bars below in
    // an older job; a segment that no bar line laps into has no lap to show.
    const double lapLength = StoreyLap(c, s);
    if (!(lapLength > 0)) continue;
    const double xl = ReferenceX(data, c, s, c.StartY[s]) - ColumnLapDimOffset;
    const double lap = lapLength * 1000 / data.ElevationScale;
    WriteDimension(context, ++counter, data.ElevationScale, xl, y1, xl, y1 + lap, lineLayer, textLayer,
                   ElevationLengthText(data, lap));
  }
  if (c.SegmentCount < 1) return counter;

  const double y = ColumnMinY(data, column) * k - ColumnFootDimDrop;
  const double depth = c.Depth[1];
  const double x = c.StartX[1];
  const double axis = c.AxisPosition;
  // The right part first, then the left, their texts moved apart where they would touch (two
  // 150 mm parts at 1:40 are narrower than their texts).
  std::vector<std::pair<double, double>> parts;
  // Without an axis the foot is dimensioned whole.
  if (!c.AxisLabel.empty() && std::abs(axis) != depth / 2) {
    parts = {{x + axis, x + depth / 2}, {x - depth / 2, x + axis}};
  } else {
    parts = {{x - depth / 2, x + depth / 2}};
  }
  std::vector<double> lengths, widths;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    lengths.push_back(std::abs(it->second - it->first) * k);
    widths.push_back(DimensionTextWidth(data, ElevationLengthText(data, (it->second - it->first) * k)));
  }
  const std::vector<double> shifts = ChainTextShifts(lengths, widths);  // left to right
  for (size_t n = 0; n < parts.size(); ++n) {
    const auto [x1, x2] = parts[n];
    WriteDimension(context, ++counter, data.ElevationScale, x1 * k, y, x2 * k, y, lineLayer, textLayer,
                   ElevationLengthText(data, (x2 - x1) * k), shifts[parts.size() - 1 - n]);
  }
  return counter;
}

int DrawColumnSectionDims(DrawContext& context, int column, int counter, const std::string& lineLayer,
                          const std::string& textLayer) {
  const int count = context.data.ColumnCutCount;
  for (int j = 1; j <= count; ++j) {
    counter = SectionDims(context, ColumnSectionOrigin(context.data, column, j),
                          context.data.Columns[column].CutSections[j], counter, lineLayer, textLayer);
  }
  return counter;
}

int DrawCombinedColumnSectionDims(DrawContext& context, int section, int counter, const std::string& lineLayer,
                                  const std::string& textLayer) {
  return SectionDims(context, CombinedColumnSectionOrigin(context.data, section),
                     context.data.CombinedColumnCuts[section], counter, lineLayer, textLayer);
}

}  // namespace quorvat::drawgen
