// The geometry every elevation, dimension set, section placing and schedule shares: points on a
// beam's top edge or a column's face in drawing units, and the extents of members.
#include "drawgen/passes/ElevationGeometry.h"

#include <cassert>
#include <cmath>
#include <functional>
#include <numbers>

namespace quorvat::drawgen {

namespace {

// Zone ends closer than this (metres) are one place: the job writes them in millimetres.
constexpr double ZoneEndTolerance = 0.0005;
// The most stirrups one zone is drawn with.
constexpr double MaxZoneStirrups = 100000;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

using Better = std::function<bool(double candidate, double current)>;
const Better Lower = [](double candidate, double current) { return candidate < current; };
const Better Higher = [](double candidate, double current) { return candidate > current; };

// The running extreme from element 1 of `first`, over `first`[1..count] and then `second`[1..count];
// a value replaces the running one only when strictly better, so the first of equals stays.
template <typename Table>
double Extent(const Table& first, const Table& second, int count, const Better& better) {
  double value = first[1];
  for (int j = 1; j <= count; ++j) {
    if (better(first[j], value)) value = first[j];
  }
  for (int j = 1; j <= count; ++j) {
    if (better(second[j], value)) value = second[j];
  }
  return value;
}

double OverMembers(int count, const std::function<double(int)>& extent, const Better& better) {
  if (count < 1) return 0;
  double value = extent(1);
  for (int i = 2; i <= count; ++i) {
    const double candidate = extent(i);
    if (better(candidate, value)) value = candidate;
  }
  return value;
}

}  // namespace

double ElevationUnits(const DrawingData& data) {
  assert(data.ElevationScale != 0 && "the default tables set the scale before anything is drawn");
  return 1000.0 / data.ElevationScale;
}

Point2 BeamTopPoint(const DrawingData& data, double distance, double startX, double startY, double angle, double depth,
                    double levelOffset) {
  const double k = ElevationUnits(data);
  return {(startX + distance) * k, (startY + depth / 2 + levelOffset + distance * std::tan(Radians(angle))) * k};
}

Point2 ColumnFacePoint(const DrawingData& data, double height, double startX, double startY, double angle, double depth,
                       double eccentricity) {
  const double k = ElevationUnits(data);
  const double cosine = std::cos(Radians(angle));
  double run = 0;  // how far the face has moved along x at `height`
  if (std::abs(cosine) > UprightTolerance) {
    const double sine = std::sin(Radians(angle));
    assert(std::abs(sine) > UprightTolerance && "a column segment that does not rise is refused by the job check");
    run = (height - startY) * cosine / sine;
  }
  return {(startX + depth / 2 + eccentricity + run) * k, height * k};
}

double BeamMinY(const DrawingData& data, int beam) {
  const dam_l_t& b = data.Beams[beam];
  return Extent(b.StartY, b.EndY, b.SpanCount, Lower);
}

double BeamMaxY(const DrawingData& data, int beam) {
  const dam_l_t& b = data.Beams[beam];
  return Extent(b.StartY, b.EndY, b.SpanCount, Higher);
}

double BeamMinX(const DrawingData& data, int beam) {
  const dam_l_t& b = data.Beams[beam];
  return Extent(b.StartX, b.EndX, b.SpanCount, Lower);
}

double BeamMaxX(const DrawingData& data, int beam) {
  const dam_l_t& b = data.Beams[beam];
  return Extent(b.StartX, b.EndX, b.SpanCount, Higher);
}

double BeamMaxDepth(const DrawingData& data, int beam) {
  const dam_l_t& b = data.Beams[beam];
  return Extent(b.Depth, b.Depth, b.SpanCount, Higher);
}

double ColumnMinY(const DrawingData& data, int column) {
  const cot_l_t& c = data.Columns[column];
  return Extent(c.StartY, c.EndY, c.SegmentCount, Lower);
}

double ColumnMaxY(const DrawingData& data, int column) {
  const cot_l_t& c = data.Columns[column];
  return Extent(c.StartY, c.EndY, c.SegmentCount, Higher);
}

double ColumnMaxX(const DrawingData& data, int column) {
  const cot_l_t& c = data.Columns[column];
  return Extent(c.StartX, c.EndX, c.SegmentCount, Higher);
}

double BeamsMinX(const DrawingData& data, int count) {
  return OverMembers(
      count, [&](int i) { return BeamMinX(data, i); }, Lower);
}

double BeamsMaxX(const DrawingData& data, int count) {
  return OverMembers(
      count, [&](int i) { return BeamMaxX(data, i); }, Higher);
}

double ColumnsMaxY(const DrawingData& data, int count) {
  return OverMembers(
      count, [&](int i) { return ColumnMaxY(data, i); }, Higher);
}

bool EndsAtEndSupport(const dam_l_t& beam, const BarLine& bar) {
  const int e = bar.EndSpan;
  return std::abs(bar.EndPos - (beam.EndX[e] - beam.StartX[e])) < SupportEndTolerance;
}

double BeamSupportX(const dam_l_t& beam, int support) {
  assert(support >= 1 && support <= beam.SpanCount + 1);
  return support <= beam.SpanCount ? beam.StartX[support] : beam.EndX[beam.SpanCount];
}

std::vector<double> ZoneStirrupPositions(double start, double end, int spacingMm) {
  if (end < start - ZoneEndTolerance) return {};
  if (end - start <= ZoneEndTolerance) return {start};
  std::vector<double> out{start};
  if (spacingMm > 0) {
    const double spacing = spacingMm / 1000.0;
    // The stirrups a zone holds, counted before they are placed: a zone whose places a spacing no
    // longer moves (far beyond any member) or that holds more than a drawing can show is drawn by
    // its ends, never stepped through for ever.
    const double steps = (end - start) / spacing;
    if (std::isfinite(steps) && steps <= MaxZoneStirrups) {
      for (int n = 1; n <= static_cast<int>(steps) + 1; ++n) {
        const double at = start + n * spacing;
        if (at > end - spacing / 2 + ZoneEndTolerance) break;  // exactly half a spacing stays
        out.push_back(at);
      }
    }
  }
  out.push_back(end);
  return out;
}

double BeamSupportWidth(const dam_l_t& beam, int support) {
  assert(support >= 1 && support <= beam.SpanCount + 1);
  return support <= beam.SpanCount ? beam.SupportWidthStart[support] : beam.SupportWidthEnd[beam.SpanCount];
}

double BeamAxisX(const dam_l_t& beam, int axis) {
  const AxisLine& line = beam.Axes[axis];
  return BeamSupportX(beam, line.SpanIndex) - BeamSupportWidth(beam, line.SpanIndex) / 2 + line.Position;
}

}  // namespace quorvat::drawgen
