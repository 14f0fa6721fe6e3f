// The dimensions of a beam: its stirrup zones, its axes and their supports' faces, its sections'
// sizes and the cut-off lengths of bars over one support.
#include "drawgen/passes/BeamDimensionSets.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "drawgen/DimensionWriter.h"
#include "drawgen/NumberList.h"
#include "drawgen/NumberText.h"
#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/BeamCutNumbers.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/BeamLaps.h"
#include "drawgen/passes/BeamSectionParts.h"
#include "drawgen/passes/ElevationGeometry.h"
#include "drawgen/passes/SectionSizeDims.h"

namespace quorvat::drawgen {

namespace {

// Room between the lowest callout under a section and its width dimension's line, drawing units.
constexpr double WidthDimTextRoom = 5.0;

// Face-to-axis lengths below this (metres; the job writes millimetres) are not dimensioned.
constexpr double FaceDimTolerance = 0.0005;

// A horizontal elevation dimension whose text is its length in millimetres, to the nearest
// whole millimetre (a half to the even neighbour).
std::string LengthText(const DrawingData& data, double x1, double x2) {
  return GeneralNumber(RoundHalfEven((x2 - x1) * 1000 / ElevationUnits(data)));
}

int LengthDimension(DrawContext& context, int counter, double x1, double x2, double y, const std::string& lineLayer,
                    const std::string& textLayer, double textShift = 0) {
  WriteDimension(context, ++counter, context.data.ElevationScale, x1, y, x2, y, lineLayer, textLayer,
                 LengthText(context.data, x1, x2), textShift);
  return counter;
}

// The depth of a section upwards right of it, its width below it, from its top-left corner.
int SectionSizeDims(DrawContext& context, const Point2& origin, const BeamCutSection& section, int counter,
                    const std::string& lineLayer, const std::string& textLayer) {
  return RectangleSizeDims(context, origin, section.Width, section.Depth, SectionDepthDimOffset,
                           SectionWidthDimDrop(section), counter, lineLayer, textLayer);
}

}  // namespace

double SectionWidthDimDrop(const BeamCutSection& section) {
  // Below the callouts under the section, with room for its text.
  return std::max(SectionWidthDimOffset, SectionCalloutsBelow(section) + WidthDimTextRoom);
}

double SupportAxisX(const dam_l_t& beam, int support) {
  for (int a = 1; a <= beam.AxisCount; ++a) {
    if (beam.Axes[a].SpanIndex == support) return BeamAxisX(beam, a);
  }
  return BeamSupportX(beam, support);
}

std::vector<StirrupZoneDim> BeamStirrupZoneDims(const DrawingData& data, int beam) {
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  const double y = InCombinedDrawing(data) ? BeamMinY(data, beam) * k - CombinedStirrupDimDepths * BeamMaxDepth(data, beam) * k
                                           : BeamMinY(data, beam) * k - StirrupDimDrop - BeamRowsDrop(data, beam);
  auto text = [&](const BarLine& zone) {
    return GeneralNumber((zone.EndPos - zone.StartPos) * 1000) + "-%%c" + GeneralNumber(zone.StirrupDiameter()) + "a" +
           GeneralNumber(zone.Spacing);
  };
  // The zones' texts stand in one row: those of short zones move apart where they would meet.
  std::vector<int> order;
  for (int j = 1; j <= b.StirrupCount; ++j) order.push_back(j);
  auto middle = [&](int j) {
    const BarLine& zone = b.Stirrups[j];
    return (b.StartX[zone.StartSpan] + (zone.StartPos + zone.EndPos) / 2) * k;
  };
  std::stable_sort(order.begin(), order.end(), [&](int p, int q) { return middle(p) < middle(q); });
  std::vector<double> centres, widths;
  for (const int j : order) {
    centres.push_back(middle(j));
    widths.push_back(DimensionTextWidth(data, text(b.Stirrups[j])));
  }
  const std::vector<double> sorted = SpreadTextShifts(centres, widths);
  std::vector<double> shift(static_cast<size_t>(b.StirrupCount) + 1, 0);
  for (size_t n = 0; n < order.size(); ++n) shift[static_cast<size_t>(order[n])] = sorted[n];

  std::vector<StirrupZoneDim> dims;
  for (int j = 1; j <= b.StirrupCount; ++j) {
    const BarLine& zone = b.Stirrups[j];
    const double x1 = (b.StartX[zone.StartSpan] + zone.StartPos) * k;
    const std::string t = text(zone);
    dims.push_back({x1, x1 + (zone.EndPos - zone.StartPos) * k, y, t, shift[static_cast<size_t>(j)],
                    DimensionTextWidth(data, t)});
  }
  return dims;
}

int DrawBeamStirrupDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                        const std::string& textLayer) {
  const DrawingData& data = context.data;
  for (const StirrupZoneDim& d : BeamStirrupZoneDims(data, beam)) {
    WriteDimension(context, ++counter, data.ElevationScale, d.x1, d.y, d.x2, d.y, lineLayer, textLayer, d.text, d.shift);
  }
  return counter;
}

int DrawBeamAxisDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                     const std::string& textLayer) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  // Each span from the axis of its start support (its own start when it has no support there)
  // to the axis of its end support, found by the support and not by the axis lines' order.
  const double drop = BeamRowsDrop(data, beam);
  const double y = InCombinedDrawing(data) ? CombinedAxisDimLevel : BeamMinY(data, beam) * k - AxisDimDrop - drop;
  for (int s = 1; s <= b.SpanCount; ++s) {
    const double x1 = b.SupportWidthStart[s] != 0 ? SupportAxisX(b, s) : b.StartX[s];
    counter = LengthDimension(context, counter, x1 * k, SupportAxisX(b, s + 1) * k, y, lineLayer, textLayer);
  }
  if (data.ColumnCount != 0) return counter;

  // Each axis to the faces of its own support, left to right; an axis outside its support is
  // measured from the nearer face on.
  const double yf = BeamMinY(data, beam) * k - FaceDimDrop - drop;
  for (int a = 1; a <= b.AxisCount; ++a) {
    const int support = b.Axes[a].SpanIndex;
    const double w = BeamSupportWidth(b, support);
    if (w == 0) continue;
    const double left = BeamSupportX(b, support) - w / 2;
    double stops[] = {left, BeamAxisX(b, a), left + w};
    std::sort(std::begin(stops), std::end(stops));
    std::vector<std::pair<double, double>> parts;
    for (int n = 0; n < 2; ++n) {
      if (stops[n + 1] - stops[n] > FaceDimTolerance) parts.push_back({stops[n] * k, stops[n + 1] * k});
    }
    // Two parts of a narrow support are shorter than their texts: the texts move apart.
    std::vector<double> lengths, widths;
    for (const auto& [x1, x2] : parts) {
      lengths.push_back(x2 - x1);
      widths.push_back(DimensionTextWidth(data, LengthText(data, x1, x2)));
    }
    const std::vector<double> shifts = ChainTextShifts(lengths, widths);
    for (size_t n = 0; n < parts.size(); ++n) {
      counter = LengthDimension(context, counter, parts[n].first, parts[n].second, yf, lineLayer, textLayer, shifts[n]);
    }
  }
  return counter;
}

int DrawBeamSectionDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                        const std::string& textLayer) {
  const int count = context.data.BeamCutCount;
  for (int j = 1; j <= count; ++j) {
    counter = SectionSizeDims(context, BeamSectionOrigin(context.data, beam, j), context.data.Beams[beam].CutSections[j],
                              counter, lineLayer, textLayer);
  }
  return counter;
}

std::vector<CutOffDim> BeamCutOffLayout(const DrawingData& data, int beam) {
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  // The pieces of a lapped bar are no bars over a support: their laps are dimensioned instead.
  const std::vector<BarLap> laps = BeamBarLaps(b);
  const auto lapped = [&laps](int j) {
    return std::any_of(laps.begin(), laps.end(), [j](const BarLap& lap) { return lap.first == j || lap.second == j; });
  };
  std::vector<CutOffDim> dims;
  constexpr double Same = 1e-6;
  // Where a dimension's text stands along the line, with the gap texts in a chain keep.
  const auto textSpan = [&data](const CutOffDim& d) {
    const double half = (DimensionTextWidth(data, d.text) + TextGapInChain) / 2;
    return std::pair{(d.x1 + d.x2) / 2 - half, (d.x1 + d.x2) / 2 + half};
  };
  auto add = [&](double x1, double x2, const std::string& text, bool over) {
    for (const CutOffDim& d : dims) {
      if (d.over == over && std::abs(d.x1 - x1) < Same && std::abs(d.x2 - x2) < Same) return;  // drawn once
    }
    CutOffDim dim{x1, x2, 0, text, over};
    const auto [from, to] = textSpan(dim);
    // The lowest row where it meets no other dimension (lines touching at an end do not meet),
    // nor its text another's.
    for (bool clash = true; clash;) {
      clash = false;
      for (const CutOffDim& d : dims) {
        if (d.over != over || d.row != dim.row) continue;
        const auto [dFrom, dTo] = textSpan(d);
        if ((x1 < d.x2 - Same && d.x1 < x2 - Same) || (from < dTo && dFrom < to)) {
          clash = true;
          ++dim.row;
          break;
        }
      }
    }
    dims.push_back(dim);
  };
  for (int j = 1; j <= b.BarCount; ++j) {
    const BarLine& bar = b.Bars[j];
    const int s = bar.StartSpan;
    const int e = bar.EndSpan;
    if (e - s != 1 || bar.StartPos == 0 || bar.EndPos > b.EndX[e] || lapped(j)) continue;
    for (const auto& [x1, x2] : {std::pair{(b.StartX[s] + bar.StartPos) * k, b.EndX[s] * k},
                                 std::pair{b.EndX[s] * k, (b.StartX[e] + bar.EndPos) * k}}) {
      add(x1, x2, LengthText(data, x1, x2), true);
    }
  }
  for (const BarLap& lap : laps) {
    const int kind = b.Bars[lap.first].Kind;
    const double millimetres = (lap.to - lap.from) * 1000;
    add(lap.from * k, lap.to * k, GeneralNumber(RoundHalfEven(millimetres)), kind == TopRow || kind == SecondTopRow);
  }
  return dims;
}

int CutOffRowCount(const DrawingData& data, int beam) {
  int rows = 0;
  for (const CutOffDim& d : BeamCutOffLayout(data, beam)) rows = d.over ? std::max(rows, d.row + 1) : rows;
  return rows;
}

int BottomLapRowCount(const DrawingData& data, int beam) {
  int rows = 0;
  for (const CutOffDim& d : BeamCutOffLayout(data, beam)) rows = d.over ? rows : std::max(rows, d.row + 1);
  return rows;
}

namespace {

// The half depth of the ordinary beam the fixed levels are laid out for, metres.
constexpr double OrdinaryHalfDepth = 0.25;

// How far the beam's top rises over its line and its soffit falls under it at most, drawing units.
std::pair<double, double> TopAndSoffit(const DrawingData& data, int beam) {
  const dam_l_t& b = data.Beams[beam];
  const double line = BeamMinY(data, beam) * ElevationUnits(data);
  double top = 0, soffit = 0;
  for (int s = 1; s <= b.SpanCount; ++s) {
    for (const double along : {0.0, b.EndX[s] - b.StartX[s]}) {
      for (const double depth : {b.Depth[s], -b.Depth[s]}) {
        const double y = BeamTopPoint(data, along, b.StartX[s], b.StartY[s], b.Angle[s], depth, b.LevelOffset[s]).y;
        (depth > 0 ? top : soffit) = std::max(depth > 0 ? top : soffit, depth > 0 ? y - line : line - y);
      }
    }
  }
  return {top, soffit};
}

// How much deeper than an ordinary beam's the soffit lies, drawing units.
double DeeperSoffit(const DrawingData& data, int beam) {
  return std::max(0.0, TopAndSoffit(data, beam).second - OrdinaryHalfDepth * ElevationUnits(data));
}

}  // namespace

double CutOffDimLevel(const DrawingData& data, int beam) {
  const double k = ElevationUnits(data);
  const double top = TopAndSoffit(data, beam).first;
  return BeamMinY(data, beam) * k + std::max(CutOffDimRise, top + CutOffDimRise - OrdinaryHalfDepth * k);
}

namespace {

// The least room between a cut number under the soffit and the text of a lap dimension under it.
constexpr double LapTextUnderCutNumbers = 0.5;

// How much further down than its fixed level the first row of bottom lap dimensions stands so
// that its texts (MarkTextHeight over their line) keep clear of the cut numbers under the
// deepest soffit (drawing units; 0 without such laps, and in the combined drawing, whose rows are
// laid out apart).
double LapDropUnderCutNumbers(const DrawingData& data, int beam) {
  if (InCombinedDrawing(data) || BottomLapRowCount(data, beam) == 0) return 0;
  const double line = BeamMinY(data, beam) * ElevationUnits(data);
  const double fixed = line - BottomLapDimDrop - DeeperSoffit(data, beam);
  const double numbersFoot = line - TopAndSoffit(data, beam).second - CutNumberClearance - CutNumberHeight / 2;
  const double textTop = fixed + data.MarkTextHeight * 1.5;
  return std::max(0.0, textTop - (numbersFoot - LapTextUnderCutNumbers));
}

}  // namespace

double BottomLapDimLevel(const DrawingData& data, int beam) {
  const double drop = InCombinedDrawing(data) ? 0 : DeeperSoffit(data, beam) + LapDropUnderCutNumbers(data, beam);
  return BeamMinY(data, beam) * ElevationUnits(data) - BottomLapDimDrop - drop;
}

double BeamRowsDrop(const DrawingData& data, int beam) {
  if (InCombinedDrawing(data)) return 0;
  return DeeperSoffit(data, beam) + LapDropUnderCutNumbers(data, beam) +
         std::max(BottomLapRowCount(data, beam) - 1, 0) * CutOffRowPitch;
}

double CutOffDimY(const DrawingData& data, int beam, const CutOffDim& dim) {
  return dim.over ? CutOffDimLevel(data, beam) + dim.row * CutOffRowPitch
                  : BottomLapDimLevel(data, beam) - dim.row * CutOffRowPitch;
}

int DrawBeamCutOffDims(DrawContext& context, int beam, int counter, const std::string& lineLayer,
                       const std::string& textLayer) {
  const DrawingData& data = context.data;
  for (const CutOffDim& d : BeamCutOffLayout(data, beam)) {
    const double y = CutOffDimY(data, beam, d);
    WriteDimension(context, ++counter, data.ElevationScale, d.x1, y, d.x2, y, lineLayer, textLayer, d.text);
  }
  return counter;
}

int DrawCombinedBeamSectionDims(DrawContext& context, int section, int counter, const std::string& lineLayer,
                                const std::string& textLayer) {
  return SectionSizeDims(context, CombinedBeamSectionOrigin(context.data, section),
                         context.data.CombinedBeamCuts[section], counter, lineLayer, textLayer);
}

}  // namespace quorvat::drawgen
