// Beam bars longer than the bars that can be bought: cut lengths, lap lengths and lapped pieces.
#include "reinforcement/BarLaps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "core/BeamBarEnd.h"
#include "core/LongestRun.h"
#include "core/SideBarLevels.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat {

namespace {

// An end within this of its span's length sits on the end support (as the generator tests it).
constexpr double AtSpanEnd = 0.0001;

// Laps in tension, ribbed and plain bars: w, dl, the least number of diameters, the least length.
constexpr double RibbedFactor = 0.9;
constexpr double PlainFactor = 1.55;
constexpr double AddedDiameters = 11.0;
constexpr double LeastDiameters = 20.0;
constexpr double LeastLap = 0.25;
constexpr double UnknownMaterialsDiameters = 50.0;

// One row of the codes' table of laps and anchorages: w, dl, the least number of diameters and
// the least length in metres.
struct LengthRule {
  double factor, added, leastDiameters, least;
};
constexpr LengthRule TensionAnchorageRibbed{0.7, 11.0, 20.0, 0.25};
constexpr LengthRule TensionAnchoragePlain{1.2, 11.0, 20.0, 0.25};
constexpr LengthRule CompressionAnchorageRibbed{0.5, 8.0, 12.0, 0.2};
constexpr LengthRule CompressionAnchoragePlain{0.8, 8.0, 15.0, 0.2};
// Laps and lapped bar ends fall on a grid of 10 mm: this many steps to the metre.
constexpr double GridSteps = 100.0;
// The least lapped piece, metres, and in laps.
constexpr double LeastPieceMetres = 1.0;
constexpr double LeastPieceLaps = 2.0;

// Positions measured along the whole beam from the start of span 1.
class BeamLine {
 public:
  explicit BeamLine(const BeamBarGeometry& beam) : beam_(beam) {
    starts_.push_back(0.0);
    for (const double length : beam.spanLengths) starts_.push_back(starts_.back() + length);
  }
  int Spans() const { return static_cast<int>(beam_.spanLengths.size()); }
  double SpanStart(int span) const { return starts_[static_cast<std::size_t>(std::clamp(span, 1, Spans() + 1) - 1)]; }
  double Length(int span) const { return beam_.spanLengths[static_cast<std::size_t>(span - 1)]; }
  bool Supported(int support) const {
    return support >= 1 && support <= static_cast<int>(beam_.supported.size()) &&
           beam_.supported[static_cast<std::size_t>(support - 1)];
  }
  double At(int span, double pos) const { return SpanStart(span) + pos; }

  // True when x lies on a support's place or inside its width.
  bool InSupport(double x, double tolerance) const {
    for (int k = 1; k <= Spans() + 1; ++k) {
      const double width = beam_.supportWidths[static_cast<std::size_t>(k - 1)];
      if (std::fabs(x - SpanStart(k)) < width / 2 + tolerance) return true;
    }
    return false;
  }

  // A piece's start at x lies in the span that runs on from x; its end in the span that reaches x.
  std::pair<int, double> StartPlace(double x) const {
    int span = 1;
    while (span < Spans() && x >= SpanStart(span + 1)) ++span;
    return {span, x - SpanStart(span)};
  }
  std::pair<int, double> EndPlace(double x) const {
    int span = 1;
    while (span < Spans() && x > SpanStart(span + 1)) ++span;
    return {span, x - SpanStart(span)};
  }

 private:
  const BeamBarGeometry& beam_;
  std::vector<double> starts_;
};

// A stretch of the beam in which the centre of a lap may lie.
struct LapZone {
  double from, to;
};

std::vector<LapZone> LapZones(const BeamLine& line, bool top, double lap) {
  std::vector<LapZone> zones;
  const int spans = line.Spans();
  if (top) {
    // The middle third of every span held at both ends; a third shorter than the lap takes it
    // centred at mid-span. A cantilever's top bars carry its whole length: no lap there.
    for (int j = 1; j <= spans; ++j) {
      if (!line.Supported(j) || !line.Supported(j + 1)) continue;
      const double start = line.SpanStart(j);
      const double length = line.Length(j);
      LapZone zone{start + length / 3 + lap / 2, start + 2 * length / 3 - lap / 2};
      if (zone.from > zone.to) zone.from = zone.to = start + length / 2;
      zones.push_back(zone);
    }
    return zones;
  }
  // Within a quarter of the spans on either side of every support; at an inner support a lap too
  // long for that is centred on the support.
  for (int k = 1; k <= spans + 1; ++k) {
    if (!line.Supported(k)) continue;
    const double x = line.SpanStart(k);
    const double before = k > 1 ? line.Length(k - 1) / 4 : 0.0;
    const double after = k <= spans ? line.Length(k) / 4 : 0.0;
    LapZone zone{x - before + lap / 2, x + after - lap / 2};
    if (zone.from > zone.to) {
      if (k == 1 || k == spans + 1) continue;
      zone.from = zone.to = x;
    }
    zones.push_back(zone);
  }
  return zones;
}

bool Valid(const BeamBar& bar, const BeamBarGeometry& beam) {
  const int spans = static_cast<int>(beam.spanLengths.size());
  return spans >= 1 && beam.spanDepths.size() == beam.spanLengths.size() &&
         beam.supportWidths.size() == beam.spanLengths.size() + 1 && bar.startSpan >= 1 && bar.startSpan <= spans &&
         bar.endSpan >= bar.startSpan && bar.endSpan <= spans;
}

// The drawings' rows work in metres and millimetres, the placement rule in centimetres.
constexpr double CmPerMetre = 100.0;
constexpr double MmPerCm = 10.0;
// Without the covers the rows stand this far from their faces, the second rows twice as far
// (metres).
constexpr double FixedRowLevel = 0.05;
// Where the covers give no edge, the outer bars of a row stand this far inside the sides (mm).
constexpr double FixedRowInset = 40.0;
// Levels and widths closer than this (metres) are the same; lines closer than SamePlace along the
// beam (metres) do not run beside each other.
constexpr double SameLevel = 0.001;
constexpr double SamePlace = 1e-6;

double Of(const std::vector<double>& values, int oneBased) { return values[static_cast<std::size_t>(oneBased - 1)]; }

int LayerOf(const BeamBar& bar) { return bar.layer != 0 ? bar.layer : bar.top ? 3 : 1; }
bool TopLayer(int layer) { return layer == 3 || layer == 4; }
bool RowLayer(int layer) { return layer >= 1 && layer <= 4; }
// The side bars' layer.
constexpr int SideLayer = 5;
bool InBeam(const BeamBarGeometry& beam, int j) { return j >= 1 && j <= static_cast<int>(beam.spanLengths.size()); }

// The stretch of `bar` within span j, positions in the span.
bool WithinSpan(const BeamBar& bar, const BeamBarGeometry& beam, int j, double& from, double& to) {
  if (bar.startSpan > j || bar.endSpan < j) return false;
  from = bar.startSpan == j ? bar.startPos : 0.0;
  to = bar.endSpan == j ? bar.endPos : Of(beam.spanLengths, j);
  return true;
}

// The largest bar (mm) of the lines of `layer` that run beside [from, to] in span j; a stretch of
// no length (a bar ending at the span's edge) meets the lines that pass its place.
double LargestBeside(const BeamBarGeometry& beam, int layer, int j, double from, double to) {
  const double same = SamePlace * beam.unitsPerMetre;
  double largest = 0.0;
  for (const BeamBar& other : beam.rows) {
    double a = 0.0, e = 0.0;
    if (LayerOf(other) != layer || !WithinSpan(other, beam, j, a, e)) continue;
    const bool beside = to - from > same ? a < to - same && from + same < e : a <= from + same && to - same <= e;
    if (beside) largest = std::max(largest, other.diameter);
  }
  return largest;
}

// The cover of a face's bars where they end (model units): the design's, else the fixed one.
double FaceCover(const BeamBarGeometry& beam, bool top) {
  if (!beam.hasCovers) return FixedBarEndCover * beam.unitsPerMetre;
  return top ? beam.topCover : beam.bottomCover;
}

// The cover a face's rows are placed by, in the rule's centimetres.
BarCover RowCover(const BeamBarGeometry& beam, bool top) {
  return BarCover(FaceCover(beam, top), beam.leastOverBar, beam.leastToStirrupInside)
      .Scaled(CmPerMetre / beam.unitsPerMetre);
}

// The span whose level `bar` keeps in span j: the one a bar run on past a soffit step keeps, else j.
int LevelSpanOf(const BeamBar& bar, const BeamBarGeometry& beam, int j) {
  return InBeam(beam, bar.levelSpan) && bar.levelSpan >= bar.startSpan && bar.levelSpan <= bar.endSpan ? bar.levelSpan
                                                                                                         : j;
}

// Whether `bar` stands in the rows of span j: it keeps its own level there, or that of a span as deep
// (the tops are flush).
bool StandsAtOwnLevel(const BeamBar& bar, const BeamBarGeometry& beam, int j) {
  const int m = LevelSpanOf(bar, beam, j);
  return m == j || !InBeam(beam, j) ||
         std::fabs(Of(beam.spanDepths, m) - Of(beam.spanDepths, j)) <= SameLevel * beam.unitsPerMetre;
}

// Where the bars of side bar line `bar` stand among the beam's side bars (StandOfSideBars).
SideBarStand SideBarsOf(const BeamBar& bar, const BeamBarGeometry& beam) {
  const BeamLine line(beam);
  std::vector<SideBarLine> lines;
  std::size_t own = beam.rows.size();
  for (const BeamBar& piece : beam.rows) {
    if (LayerOf(piece) != SideLayer || piece.count <= 0) continue;
    const bool sameLine = piece.diameter == bar.diameter && piece.count == bar.count && piece.startSpan == bar.startSpan &&
                          piece.endSpan == bar.endSpan && piece.startPos == bar.startPos && piece.endPos == bar.endPos;
    if (&piece == &bar || (own == beam.rows.size() && sameLine)) own = lines.size();
    lines.push_back({line.At(piece.startSpan, piece.startPos), line.At(piece.endSpan, piece.endPos), piece.count});
  }
  if (own == beam.rows.size()) {
    own = lines.size();
    lines.push_back({0.0, 0.0, std::max(bar.count, 0)});
  }
  return StandOfSideBars(lines, own, SamePlace * beam.unitsPerMetre);
}

// The depths below span j's top of the lines of `bar`: one for a row, one or two for side bars.
std::vector<double> RowDepths(const BeamBar& bar, const BeamBarGeometry& beam, int j) {
  const double u = beam.unitsPerMetre;
  const double depth = Of(beam.spanDepths, j);
  const int layer = LayerOf(bar);
  if (!RowLayer(layer)) {
    if (layer == SideLayer) return SideBarsOf(bar, beam).Depths(depth);
    if (bar.count == 2) return {depth / 2};
    if (bar.count == 4) return {depth / 3, depth * 2 / 3};
    return {};
  }
  const bool top = TopLayer(layer);
  const bool outer = layer == 1 || layer == 3;
  if (!beam.hasCovers) {
    const double level = (outer ? 1.0 : 2.0) * FixedRowLevel * u;
    return {top ? level : depth - level};
  }
  double from = 0.0, to = 0.0;
  if (!WithinSpan(bar, beam, j, from, to)) from = to = 0.0;
  const BarCover coverCm = RowCover(beam, top);
  const double first = LargestBeside(beam, top ? 3 : 1, j, from, to);
  double centreCm = 0.0;
  if (outer) {
    centreCm = OuterRowCentre(coverCm, std::max(first, bar.diameter) / MmPerCm);
  } else {
    const double second = std::max(LargestBeside(beam, layer, j, from, to), bar.diameter);
    centreCm = SecondRowCentre(coverCm, first / MmPerCm, second / MmPerCm, top);
  }
  const double centre = centreCm / CmPerMetre * u;
  return {top ? centre : depth - centre};
}

// Whether `bar` ends on support k: it starts at position 0 of span k, or ends at the end of span k - 1.
bool EndsOnSupport(const BeamBar& bar, const BeamBarGeometry& beam, int k) {
  if (bar.startPos == 0.0 && bar.startSpan == k) return true;
  return bar.endSpan == k - 1 && InBeam(beam, k - 1) && std::fabs(bar.endPos - Of(beam.spanLengths, k - 1)) < AtSpanEnd;
}

}  // namespace

double BarEndInsetAt(const BeamBar& bar, const BeamBarGeometry& beam, int support) {
  const bool top = TopLayer(LayerOf(bar));
  if (!EndsByRows(beam) || support < 1 || support > static_cast<int>(beam.supportCages.size())) {
    return FaceCover(beam, top);
  }
  const double toCm = CmPerMetre / beam.unitsPerMetre;
  const double d = bar.diameter / MmPerCm;
  const double cage = Of(beam.supportCages, support) * toCm;
  // The top bars that end on the support come down it in legs: every other bar ends inside them.
  double legs = 0.0, largestLeg = 0.0;
  if (!top) {
    for (const BeamBar& other : beam.rows) {
      if (!TopLayer(LayerOf(other)) || !(other.diameter > 0.0) || !EndsOnSupport(other, beam, support)) continue;
      const double legDiameter = other.diameter / MmPerCm;
      const double leg = BarEndInset(OuterRowCentre(RowCover(beam, true), legDiameter), legDiameter, cage, 0.0, 0.0);
      legs = std::max(legs, leg + legDiameter / 2);
      largestLeg = std::max(largestLeg, legDiameter);
    }
  }
  const double clear = LeastClearSpacing(false, std::max(d, largestLeg));
  return BarEndInset(OuterRowCentre(RowCover(beam, top), d), d, cage, legs, clear) / toCm;
}

namespace {

// The end of `bar` over support `support` of span `span` (EndOnSupport): on into the support to its
// end's inset (BarEndInsetAt) and its leg, a top bar's from its row down to the bottom outer row.
BarEndOnSupport EndOf(const BeamBar& bar, const BeamBarGeometry& beam, int support, int span, double up) {
  const double u = beam.unitsPerMetre;
  const int layer = LayerOf(bar);
  const bool top = TopLayer(layer);
  double fromTop = FixedBarEndCover * u;
  double bottomFromTop = Of(beam.spanDepths, span) - FixedBarEndCover * u;
  if (top && beam.hasCovers) {
    BeamBar bottom = bar;
    bottom.layer = 1;
    bottom.top = false;
    bottom.diameter = 0.0;
    fromTop = RowDepths(bar, beam, span).front();
    bottomFromTop = RowDepths(bottom, beam, span).front();
  }
  return EndOnSupport(Of(beam.supportWidths, support), BarEndInsetAt(bar, beam, support), top, fromTop, bottomFromTop,
                      top ? 0.0 : up);
}

double StartAllowance(const BeamBar& bar, const BeamBarGeometry& beam) {
  return bar.startPos == 0.0 ? EndOf(bar, beam, bar.startSpan, bar.startSpan, bar.startUp).Allowance() : 0.0;
}
double FinishAllowance(const BeamBar& bar, const BeamBarGeometry& beam) {
  const double length = Of(beam.spanLengths, bar.endSpan);
  return std::fabs(bar.endPos - length) < AtSpanEnd
             ? EndOf(bar, beam, bar.endSpan + 1, bar.endSpan, bar.endUp).Allowance()
             : 0.0;
}

// What the cranks up or down add where `bar` goes on through a support with its row at another
// level (the tops flush): across the support, no steeper than 45 degrees.
double LevelCrankAllowance(const BeamBar& bar, const BeamBarGeometry& beam) {
  if (InBeam(beam, bar.levelSpan)) return 0.0;
  double added = 0.0;
  for (int j = bar.startSpan; j < bar.endSpan; ++j) {
    const std::vector<double> before = RowDepths(bar, beam, j);
    const std::vector<double> after = RowDepths(bar, beam, j + 1);
    if (before.empty() || before.size() != after.size()) continue;
    double rise = 0.0;
    for (std::size_t l = 0; l < before.size(); ++l) rise = std::max(rise, std::fabs(after[l] - before[l]));
    if (rise <= SameLevel * beam.unitsPerMetre) continue;
    const double half = std::max(Of(beam.supportWidths, j + 1) / 2, rise / 2);
    added += CrankAddition(2 * half, after.front() - before.front());
  }
  return added;
}

// The centres of the bars of `bar` across span j's section at `x` along the beam, mm from the
// beam's middle line: each at its place in its row among the lines that stand in the row there,
// with the covers and the least concrete the corner bars at the span's side inset
// (RowCentresAtSide, SpanSideInset); with the covers alone (decisions made before) the outer bars
// as far in as the face's outer row, without them at the fixed inset (RowCentres).
std::vector<double> BarsAcross(const BeamBar& bar, const BeamBarGeometry& beam, const BeamLine& line, int j,
                               double x) {
  const double u = beam.unitsPerMetre;
  const int layer = LayerOf(bar);
  std::vector<RowLine> inRow;
  double outerLargest = 0.0;
  int own = -1;
  const auto add = [&](const BeamBar& other) {
    const int of = LayerOf(other);
    if (of == (TopLayer(layer) ? 3 : 1)) outerLargest = std::max(outerLargest, other.diameter);
    if (of != layer) return;
    if (&other == &bar) own = static_cast<int>(inRow.size());
    inRow.push_back({other.places, other.diameter});
  };
  for (const BeamBar& other : beam.rows) {
    if (other.count < 1 || !RowLayer(LayerOf(other)) || !StandsAtOwnLevel(other, beam, j)) continue;
    if (line.At(other.startSpan, other.startPos) <= x && x <= line.At(other.endSpan, other.endPos)) {
      if (other == bar && own < 0) {
        add(bar);
      } else {
        add(other);
      }
    }
  }
  if (own < 0) {
    own = static_cast<int>(inRow.size());
    add(bar);
    own = static_cast<int>(inRow.size()) - 1;
  }
  const double mmPerUnit = 1000.0 / u;
  const double width = Of(beam.spanWidths, j) * mmPerUnit;
  if (CornersAtSideInset(beam)) {
    // Where the row holds a lap's pair in the span its places are set once along it.
    const double spanFrom = line.SpanStart(j), spanTo = line.SpanStart(j + 1);
    const double same = SamePlace * u;
    std::vector<RowRun> runs;
    for (const BeamBar& other : beam.rows) {
      if (other.count < 1 || LayerOf(other) != layer || !StandsAtOwnLevel(other, beam, j)) continue;
      const double from = line.At(other.startSpan, other.startPos), to = line.At(other.endSpan, other.endPos);
      if (from < spanTo - same && spanFrom + same < to) {
        runs.push_back({{other.places, other.diameter}, std::max(from, spanFrom), std::min(to, spanTo)});
      }
    }
    const double side = SpanSideInset(beam, j);
    const std::vector<FixedPlace> fixed = FixedRowPlaces(width, side, runs, same);
    const std::vector<std::vector<double>> centres =
        fixed.empty() ? RowCentresAtSide(width, side, inRow) : RowCentresAtPlaces(width, side, fixed, inRow);
    std::vector<double> across;
    for (const double centre : centres[static_cast<std::size_t>(own)]) across.push_back(centre - width / 2);
    return across;
  }
  const double inset = beam.hasCovers
                           ? OuterRowCentre(RowCover(beam, TopLayer(layer)), outerLargest / MmPerCm) / CmPerMetre * 1000.0
                           : FixedRowInset;
  const std::vector<std::vector<double>> centres = RowCentres(width, inset, inRow);
  std::vector<double> across;
  for (const double centre : centres[static_cast<std::size_t>(own)]) across.push_back(centre - width / 2);
  return across;
}

}  // namespace

double SpanSideInset(const BeamBarGeometry& beam, int j) {
  if (!CornersAtSideInset(beam) || !InBeam(beam, j)) return 0.0;
  const double same = SamePlace * beam.unitsPerMetre;
  SideInset side;
  for (const BeamBar& bar : beam.rows) {
    const int layer = LayerOf(bar);
    double from = 0.0, to = 0.0;
    if ((layer != 1 && layer != 3) || !(bar.diameter > 0.0) || !WithinSpan(bar, beam, j, from, to)) continue;
    if (to - from <= same || !StandsAtOwnLevel(bar, beam, j) || !StandsAtCorner(bar.places, bar.count)) continue;
    side.Take(RowCover(beam, layer == 3), bar.diameter / MmPerCm);
  }
  return side.at * MmPerCm;
}

namespace {

// What the cranks across the plan add where `bar` goes on through a support into a span of another
// width: at each such support the most any of its bars moves aside.
double PlanCrankAllowance(const BeamBar& bar, const BeamBarGeometry& beam) {
  const double u = beam.unitsPerMetre;
  const int layer = LayerOf(bar);
  if (!RowLayer(layer) || beam.spanWidths.size() != beam.spanLengths.size()) return 0.0;
  const BeamLine line(beam);
  double added = 0.0;
  for (int j = bar.startSpan; j < bar.endSpan; ++j) {
    if (!StandsAtOwnLevel(bar, beam, j) || !StandsAtOwnLevel(bar, beam, j + 1)) continue;
    const double change = std::fabs(Of(beam.spanWidths, j) - Of(beam.spanWidths, j + 1));
    if (change <= SameLevel * u) continue;
    double offset = 0.0;
    if (static_cast<int>(bar.places.size()) != bar.count) {
      // Bars without places: a line of several keeps its outer bars at each span's faces.
      if (bar.count >= 2) offset = change / 2;
    } else {
      const double x = line.SpanStart(j + 1);
      const std::vector<double> before = BarsAcross(bar, beam, line, j, x);
      const std::vector<double> after = BarsAcross(bar, beam, line, j + 1, x);
      for (std::size_t k = 0; k < before.size() && k < after.size(); ++k) {
        offset = std::max(offset, std::fabs(after[k] - before[k]) / 1000.0 * u);
      }
    }
    if (offset > SameLevel * u) added += PlanCrankAddition(offset);
  }
  return added;
}

}  // namespace

double BarCutLength(const BeamBar& bar, const BeamBarGeometry& beam) {
  if (!Valid(bar, beam)) return 0.0;
  const BeamLine line(beam);
  return line.At(bar.endSpan, bar.endPos) - line.At(bar.startSpan, bar.startPos) + StartAllowance(bar, beam) +
         FinishAllowance(bar, beam) + LevelCrankAllowance(bar, beam) + PlanCrankAllowance(bar, beam);
}

double BarRowDepth(const BeamBar& bar, const BeamBarGeometry& beam, int j) {
  if (!InBeam(beam, j) || beam.spanDepths.size() != beam.spanLengths.size()) return -1.0;
  const std::vector<double> depths = RowDepths(bar, beam, j);
  return depths.empty() ? -1.0 : depths.front();
}

namespace {

// Rounded up to the grid; a length a rounding error above a grid line stays on that line.
double UpToGrid(double length) { return std::ceil(length * GridSteps - 1e-9) / GridSteps; }

double CodeLength(double diameter, const LengthRule& rule, const LapMaterials* materials) {
  const double d = diameter / 1000.0;
  double diameters = UnknownMaterialsDiameters;
  if (materials != nullptr && materials->steelStrength > 0 && materials->concreteStrength > 0) {
    diameters = std::max(rule.factor * materials->steelStrength / materials->concreteStrength + rule.added,
                         rule.leastDiameters);
  }
  return UpToGrid(std::max(diameters * d, rule.least));
}

}  // namespace

double LapLength(double diameter, const LapMaterials* materials) {
  const bool plain = materials != nullptr && materials->plainBars;
  return CodeLength(diameter, {plain ? PlainFactor : RibbedFactor, AddedDiameters, LeastDiameters, LeastLap},
                    materials);
}

double LapLength(double diameter1, double diameter2, const LapMaterials* materials) {
  return LapLength(std::max(diameter1, diameter2), materials);
}

double AnchorageLength(double diameter, BarStress stress, const LapMaterials* materials) {
  const bool plain = materials != nullptr && materials->plainBars;
  const LengthRule& rule = stress == BarStress::Tension ? (plain ? TensionAnchoragePlain : TensionAnchorageRibbed)
                                                        : (plain ? CompressionAnchoragePlain : CompressionAnchorageRibbed);
  return CodeLength(diameter, rule, materials);
}

BentBar BentAnchorage(double depth, double cover, double anchorage, double diameter) {
  BentBar bar;
  bar.straight = std::max(depth - cover, 0.0);
  const double least = LeastLegDiameters * diameter / 1000.0;
  bar.leg = UpToGrid(std::max(anchorage - bar.straight, least));
  return bar;
}

double LeastPieceLength(double lapLength, double unitsPerMetre) {
  return std::max(LeastPieceMetres * unitsPerMetre, LeastPieceLaps * lapLength);
}

namespace {

// A bottom bar's end over support k of span `span` held `anchorage` (model units): on into the
// support to where its end stands inside the far face (BarEndInsetAt), and bent up there into a leg that makes up the rest
// (BentAnchorage, at least 10 d), no higher than the span's depth less both covers. The leg, and
// whether the end is held so.
std::pair<double, bool> BottomLegAt(const BeamBar& bar, const BeamBarGeometry& beam, int k, int span, double anchorage) {
  const double u = beam.unitsPerMetre;
  const double held = HeldInSupport(Of(beam.supportWidths, k), BarEndInsetAt(bar, beam, k));
  if (held >= anchorage - 1e-9 * u) return {0.0, true};
  const double room = Of(beam.spanDepths, span) - FaceCover(beam, true) - FaceCover(beam, false);
  const double leg = BentAnchorage(held / u, 0.0, anchorage / u, bar.diameter).leg * u;
  if (leg > room + 1e-9 * u) return {std::max(room, 0.0), false};
  return {leg, true};
}

}  // namespace

LapSplit AnchoredAtSupports(const BeamBar& bar, const BeamBarGeometry& beam, const LapRules& rules) {
  LapSplit split;
  split.anchored = true;
  const double tolerance = 1e-9 * beam.unitsPerMetre;
  // The piece of the bar over spans [from, to], stopped and anchored at the inner supports it
  // ends or starts on.
  bool held = true;
  const auto pieceOver = [&](int from, int to) {
    BeamBar piece = bar;
    if (from != bar.startSpan) {
      piece.startSpan = from;
      piece.startPos = 0.0;
      piece.startUp = 0.0;
    }
    if (to != bar.endSpan) {
      piece.endSpan = to;
      piece.endPos = Of(beam.spanLengths, to);
      piece.endUp = 0.0;
    }
    return piece;
  };
  const auto anchor = [&](BeamBar& piece, bool count) {
    // A top bar's legs at a support where the soffit steps would come down where the bottom bars
    // there were anchored without them: it does not stop there.
    if (piece.top) {
      const auto steps = [&](int k) {
        return k > 1 && k <= static_cast<int>(beam.spanDepths.size()) &&
               std::fabs(Of(beam.spanDepths, k - 1) - Of(beam.spanDepths, k)) > tolerance;
      };
      if (count && ((piece.startSpan != bar.startSpan && steps(piece.startSpan)) ||
                    (piece.endSpan != bar.endSpan && steps(piece.endSpan + 1)))) {
        held = false;
      }
      return;
    }
    if (LayerOf(piece) == 5 || rules.anchorage <= 0.0) return;
    if (piece.startSpan != bar.startSpan || piece.startPos != bar.startPos) {
      const auto [leg, ok] = BottomLegAt(piece, beam, piece.startSpan, piece.startSpan, rules.anchorage);
      piece.startUp = leg;
      if (count) held = held && ok;
    }
    if (piece.endSpan != bar.endSpan || piece.endPos != bar.endPos) {
      const auto [leg, ok] = BottomLegAt(piece, beam, piece.endSpan + 1, piece.endSpan, rules.anchorage);
      piece.endUp = leg;
      if (count) held = held && ok;
    }
  };
  const auto measured = [&](const BeamBar& piece) {
    BeamBarGeometry with = beam;
    const auto own = std::find(with.rows.begin(), with.rows.end(), bar);
    if (own != with.rows.end()) *own = piece;
    return BarCutLength(piece, with);
  };
  int from = bar.startSpan;
  while (from <= bar.endSpan) {
    // As many whole spans as the stock holds.
    int to = from;
    for (int next = from + 1; next <= bar.endSpan; ++next) {
      BeamBar longer = pieceOver(from, next);
      anchor(longer, false);
      if (measured(longer) > rules.stockLength + tolerance) break;
      to = next;
    }
    BeamBar piece = pieceOver(from, to);
    anchor(piece, true);
    if (measured(piece) > rules.stockLength + tolerance) held = false;
    split.pieces.push_back(piece);
    from = to + 1;
  }
  if (!held) {
    split = {};
    split.pieces.push_back(bar);
    split.tooLong = true;
  }
  return split;
}

LapSplit SplitBarAtLaps(const BeamBar& bar, const BeamBarGeometry& beam, const LapRules& rules) {
  LapSplit split;
  const double lap = rules.lapLength;
  if (lap <= 0 || BarCutLength(bar, beam) <= rules.stockLength || BarCutLength(bar, beam) == 0.0) {
    split.pieces.push_back(bar);
    return split;
  }
  const BeamLine line(beam);
  const double u = beam.unitsPerMetre;
  const double grid = u / GridSteps;
  const double tolerance = 1e-9 * u;
  const double first = line.At(bar.startSpan, bar.startPos);
  const double last = line.At(bar.endSpan, bar.endPos);
  // A bar that is no length a beam has (a place not finite, or beyond any building) is not cut:
  // the search below steps along it on the 10 mm grid.
  if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(lap) || !std::isfinite(rules.stockLength) ||
      std::fabs(last - first) > LongestBuildingRun * u || lap > LongestBuildingRun * u) {
    split.pieces.push_back(bar);
    split.tooLong = true;
    return split;
  }
  const std::vector<LapZone> zones = LapZones(line, bar.top, lap);
  const auto onGrid = [u](double x) { return std::floor(x / u * GridSteps + 1e-9) / GridSteps * u; };
  const auto inZone = [&](double centre) {
    return std::any_of(zones.begin(), zones.end(), [&](const LapZone& z) {
      return centre >= z.from - tolerance && centre <= z.to + tolerance;
    });
  };
  const auto clear = [&](double end) {
    const double centre = end - lap / 2;
    if (line.InSupport(end, tolerance) || line.InSupport(end - lap, tolerance)) return false;
    return std::none_of(rules.avoid.begin(), rules.avoid.end(),
                        [&](double a) { return std::fabs(a - centre) < rules.apart - tolerance; });
  };

  const auto roomy = [&](double end) {
    return std::none_of(rules.crowded.begin(), rules.crowded.end(), [&](const std::pair<double, double>& c) {
      return end - lap < c.second - tolerance && end > c.first + tolerance;
    });
  };

  // The piece of the bar from `from` to `to` along the beam, and its cut length measured as the
  // drawings measure its line: with its own ends, legs and cranks, standing in its row where the
  // whole bar stood.
  const auto pieceOf = [&](double from, double to) {
    BeamBar piece = bar;
    if (from != first) {
      std::tie(piece.startSpan, piece.startPos) = line.StartPlace(from);
      piece.startUp = 0.0;
    }
    if (to != last) {
      std::tie(piece.endSpan, piece.endPos) = line.EndPlace(to);
      piece.endUp = 0.0;
    }
    return piece;
  };
  const auto pieceLength = [&](double from, double to) {
    const BeamBar piece = pieceOf(from, to);
    BeamBarGeometry measured = beam;
    const auto own = std::find(measured.rows.begin(), measured.rows.end(), bar);
    if (own != measured.rows.end()) *own = piece;
    return BarCutLength(piece, measured);
  };

  double start = first;
  double allowance = StartAllowance(bar, beam);
  std::vector<std::pair<double, double>> spans;  // the pieces along the beam
  while (pieceLength(start, last) > rules.stockLength + tolerance) {
    // The piece ends where its lap ends: within its stock, leaving the rest of the bar a piece of
    // the least length, and long enough itself.
    double latest = onGrid(std::min(start + rules.stockLength - allowance, last - rules.leastPiece + lap));
    const double earliest = std::max(start + rules.leastPiece, start + lap + grid);
    std::optional<double> chosen;
    // A piece whose cranks or legs take it past the stock ends earlier, by as much as it is over.
    while (latest >= earliest - tolerance) {
      chosen.reset();
      // Only in the zones, and only where the row holds the pair.
      for (double end = latest; end >= earliest - tolerance; end -= grid) {
        if (!clear(end) || !inZone(end - lap / 2) || !roomy(end)) continue;
        chosen = end;
        break;
      }
      if (!chosen) break;
      const double over = pieceLength(start, *chosen) - rules.stockLength;
      if (over <= tolerance) break;
      latest = onGrid(*chosen - std::max(over, grid));
      chosen.reset();
    }
    if (!chosen) return AnchoredAtSupports(bar, beam, rules);
    spans.emplace_back(start, *chosen);
    split.centres.push_back(*chosen - lap / 2);
    start = *chosen - lap;
    allowance = 0.0;
  }
  spans.emplace_back(start, last);
  for (const auto& [from, to] : spans) split.pieces.push_back(pieceOf(from, to));
  return split;
}

}  // namespace quorvat
