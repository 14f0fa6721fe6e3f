// One beam bar and the one measuring of it.
#include "core/BeamBarMeasure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvat {

namespace {

// An end within this (metres) of its span's length sits on the end support.
constexpr double AtSpanEnd = 0.0001;
// The rows rule works in centimetres, the sections in millimetres.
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

bool TopLayer(int layer) { return layer == 3 || layer == 4; }
bool RowLayer(int layer) { return layer >= 1 && layer <= 4; }
bool InBeam(const BeamBarGeometry& beam, int j) { return j >= 1 && j <= static_cast<int>(beam.spanLengths.size()); }

bool Valid(const BeamBar& bar, const BeamBarGeometry& beam) {
  const int spans = static_cast<int>(beam.spanLengths.size());
  return spans >= 1 && beam.spanDepths.size() == beam.spanLengths.size() &&
         beam.supportWidths.size() == beam.spanLengths.size() + 1 && bar.startSpan >= 1 && bar.startSpan <= spans &&
         bar.endSpan >= bar.startSpan && bar.endSpan <= spans;
}

// The level offset of span j: as the record gives it, else with the tops flush.
double LevelOffset(const BeamBarGeometry& beam, int j) {
  if (beam.levelOffsets.size() == beam.spanLengths.size()) return Of(beam.levelOffsets, j);
  return (beam.spanDepths.front() - Of(beam.spanDepths, j)) / 2;
}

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
    if (BarLayer(other) != layer || !WithinSpan(other, beam, j, a, e)) continue;
    const bool beside = to - from > same ? a < to - same && from + same < e : a <= from + same && to - same <= e;
    if (beside) largest = std::max(largest, other.diameter);
  }
  return largest;
}

// The cover a face's rows are placed by, in the rule's centimetres.
BarCover RowCover(const BeamBarGeometry& beam, bool top) {
  return BarCover(FaceCover(beam, top), beam.leastOverBar, beam.leastToStirrupInside)
      .Scaled(CmPerMetre / beam.unitsPerMetre);
}

// Whether `bar` ends on support k: it starts at position 0 of span k, or ends at the end of span k - 1.
bool EndsOnSupport(const BeamBar& bar, const BeamBarGeometry& beam, int k) {
  if (bar.startPos == 0.0 && bar.startSpan == k) return true;
  return bar.endSpan == k - 1 && InBeam(beam, k - 1) && FinishesOnSupport(bar, beam);
}

// The row's lines as they stand in span j's section at `x` along the beam, and which is `bar`'s:
// the lines of its row that stand at their own level there, `bar` itself where it is one of them
// (or equal to one), else after them.
struct RowAtSection {
  std::vector<RowLine> lines;
  std::size_t own = 0;
  double outerLargest = 0.0;  // the largest bar of the face's outer row there (mm)
};
RowAtSection RowAt(const BeamBar& bar, const BeamBarGeometry& beam, const BeamLine& line, int j, double x) {
  const int layer = BarLayer(bar);
  RowAtSection row;
  row.lines.reserve(beam.rows.size() + 1);
  bool found = false;
  for (const BeamBar& other : beam.rows) {
    if (other.count < 1 || !RowLayer(BarLayer(other)) || !StandsAtOwnLevel(other, beam, j)) continue;
    if (!(line.At(other.startSpan, other.startPos) <= x && x <= line.At(other.endSpan, other.endPos))) continue;
    const int of = BarLayer(other);
    if (of == (TopLayer(layer) ? 3 : 1)) row.outerLargest = std::max(row.outerLargest, other.diameter);
    if (of != layer) continue;
    if (!found && (&other == &bar || other == bar)) {
      row.own = row.lines.size();
      found = true;
    }
    row.lines.push_back({other.places, other.diameter});
  }
  if (!found) {
    if (BarLayer(bar) == (TopLayer(layer) ? 3 : 1)) row.outerLargest = std::max(row.outerLargest, bar.diameter);
    row.own = row.lines.size();
    row.lines.push_back({bar.places, bar.diameter});
  }
  return row;
}

// The centres of the bars of `bar` across span j's section at `x` along the beam, mm from the
// beam's middle line: each at its place in its row among the lines that stand in the row there;
// with the covers and the least concrete the corner bars at the span's side inset, at the places
// set once along the span where the row holds a lap's pair (RowCentresAtPlaces) else spread
// (RowCentresAtSide); with the covers alone (decisions made before) the outer bars as far in as
// the face's outer row, without them at the fixed inset (RowCentres).
std::vector<double> BarsAcross(const BeamBar& bar, const BeamBarGeometry& beam, const BeamLine& line, int j, double x,
                               SpanRowsOf& rows) {
  const int layer = BarLayer(bar);
  const RowAtSection row = RowAt(bar, beam, line, j, x);
  const double width = Of(beam.spanWidths, j) * 1000.0 / beam.unitsPerMetre;
  std::vector<std::vector<double>> centres;
  if (CornersAtSideInset(beam)) {
    const double side = rows.SideInset(j);
    const std::vector<FixedPlace> fixed = rows.FixedPlaces(j, layer);
    centres = fixed.empty() ? RowCentresAtSide(width, side, row.lines) : RowCentresAtPlaces(width, side, fixed, row.lines);
  } else {
    const double inset =
        beam.hasCovers ? OuterRowCentre(RowCover(beam, TopLayer(layer)), row.outerLargest / MmPerCm) * MmPerCm
                       : FixedRowInset;
    centres = RowCentres(width, inset, row.lines);
  }
  std::vector<double> across;
  for (const double centre : centres[row.own]) across.push_back(centre - width / 2);
  return across;
}

}  // namespace

BeamLine::BeamLine(const BeamBarGeometry& beam) : beam_(beam) {
  starts_.push_back(0.0);
  for (const double length : beam.spanLengths) starts_.push_back(starts_.back() + length);
  for (int k = 1; k <= Spans() + 1 && k <= static_cast<int>(beam.supportWidths.size()); ++k) {
    const double width = beam.supportWidths[static_cast<std::size_t>(k - 1)];
    if (width > widest_) widest_ = width;
  }
}

double BeamLine::SpanStart(int span) const {
  return starts_[static_cast<std::size_t>(std::clamp(span, 1, Spans() + 1) - 1)];
}

bool BeamLine::Supported(int support) const {
  return support >= 1 && support <= static_cast<int>(beam_.supported.size()) &&
         beam_.supported[static_cast<std::size_t>(support - 1)];
}

bool BeamLine::InSupport(double x, double tolerance) const {
  // Only the supports whose places lie within the widest support's half width of x can hold it:
  // those found among the places in order (with room to spare for the rounding), each then asked
  // as every support is.
  const double reach = std::max(widest_, 0.0) / 2 + std::fabs(tolerance);
  const double spare = 2 * reach + 1e-9 * (std::fabs(x) + reach + 1.0);
  if (std::isfinite(spare)) {
    const auto first = std::lower_bound(starts_.begin(), starts_.end(), x - spare);
    for (auto at = first; at != starts_.end() && *at <= x + spare; ++at) {
      const int k = static_cast<int>(at - starts_.begin()) + 1;
      const double width = beam_.supportWidths[static_cast<std::size_t>(k - 1)];
      if (std::fabs(x - SpanStart(k)) < width / 2 + tolerance) return true;
    }
    return false;
  }
  for (int k = 1; k <= Spans() + 1; ++k) {
    const double width = beam_.supportWidths[static_cast<std::size_t>(k - 1)];
    if (std::fabs(x - SpanStart(k)) < width / 2 + tolerance) return true;
  }
  return false;
}

std::pair<int, double> BeamLine::StartPlace(double x) const {
  int span = 1;
  while (span < Spans() && x >= SpanStart(span + 1)) ++span;
  return {span, x - SpanStart(span)};
}

std::pair<int, double> BeamLine::EndPlace(double x) const {
  int span = 1;
  while (span < Spans() && x > SpanStart(span + 1)) ++span;
  return {span, x - SpanStart(span)};
}

int BarLayer(const BeamBar& bar) { return bar.layer != 0 ? bar.layer : bar.top ? 3 : 1; }

double FaceCover(const BeamBarGeometry& beam, bool top) {
  if (!beam.hasCovers) return FixedBarEndCover * beam.unitsPerMetre;
  return top ? beam.topCover : beam.bottomCover;
}

int LevelSpanOf(const BeamBar& bar, const BeamBarGeometry& beam, int j) {
  return InBeam(beam, bar.levelSpan) && bar.levelSpan >= bar.startSpan && bar.levelSpan <= bar.endSpan ? bar.levelSpan
                                                                                                         : j;
}

bool SameSpanLevel(double depthA, double offsetA, double depthB, double offsetB, double unitsPerMetre) {
  const double same = SameLevel * unitsPerMetre;
  return std::fabs(depthA - depthB) <= same && std::fabs(offsetA - offsetB) <= same;
}

bool StandsAtOwnLevel(const BeamBar& bar, const BeamBarGeometry& beam, int j) {
  const int m = LevelSpanOf(bar, beam, j);
  return m == j || !InBeam(beam, j) ||
         SameSpanLevel(Of(beam.spanDepths, m), LevelOffset(beam, m), Of(beam.spanDepths, j), LevelOffset(beam, j),
                       beam.unitsPerMetre);
}

SideBarStand SideBarsOf(const BeamBar& bar, const BeamBarGeometry& beam) {
  const BeamLine line(beam);
  std::vector<SideBarLine> lines;
  std::size_t own = beam.rows.size();
  for (const BeamBar& piece : beam.rows) {
    if (BarLayer(piece) != SideLayer || piece.count <= 0) continue;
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

std::vector<double> BarRowDepths(const BeamBar& bar, const BeamBarGeometry& beam, int j) {
  const double u = beam.unitsPerMetre;
  const double depth = Of(beam.spanDepths, j);
  const int layer = BarLayer(bar);
  if (layer == SideLayer) return SideBarsOf(bar, beam).Depths(depth);
  if (!RowLayer(layer)) return {};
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

double BarRowDepth(const BeamBar& bar, const BeamBarGeometry& beam, int j) {
  if (!InBeam(beam, j) || beam.spanDepths.size() != beam.spanLengths.size()) return -1.0;
  const std::vector<double> depths = BarRowDepths(bar, beam, j);
  return depths.empty() ? -1.0 : depths.front();
}

double SpanSideInset(const BeamBarGeometry& beam, int j) {
  if (!CornersAtSideInset(beam) || !InBeam(beam, j)) return 0.0;
  const double same = SamePlace * beam.unitsPerMetre;
  SideInset side;
  for (const BeamBar& bar : beam.rows) {
    const int layer = BarLayer(bar);
    double from = 0.0, to = 0.0;
    if ((layer != 1 && layer != 3) || !(bar.diameter > 0.0) || !WithinSpan(bar, beam, j, from, to)) continue;
    if (to - from <= same || !StandsAtOwnLevel(bar, beam, j) || !StandsAtCorner(bar.places, bar.count)) continue;
    side.Take(RowCover(beam, layer == 3), bar.diameter / MmPerCm);
  }
  return side.at * MmPerCm;
}

std::vector<FixedPlace> SpanRowFixedPlaces(const BeamBarGeometry& beam, int j, int layer) {
  if (!CornersAtSideInset(beam) || !InBeam(beam, j) || beam.spanWidths.size() != beam.spanLengths.size()) return {};
  std::vector<RowRun> runs;
  for (const BeamBar& bar : beam.rows) {
    double from = 0.0, to = 0.0;
    if (BarLayer(bar) != layer || bar.count < 1 || !WithinSpan(bar, beam, j, from, to) || !StandsAtOwnLevel(bar, beam, j)) {
      continue;
    }
    if (static_cast<int>(bar.places.size()) != bar.count) return {};
    runs.push_back({{bar.places, bar.diameter}, from, to});
  }
  const double width = Of(beam.spanWidths, j) * 1000.0 / beam.unitsPerMetre;
  return FixedRowPlaces(width, SpanSideInset(beam, j), runs, SamePlace * beam.unitsPerMetre);
}

double SpanRowsOf::SideInset(int j) {
  if (!InBeam(beam_, j)) return SpanSideInset(beam_, j);
  if (side_.size() < beam_.spanLengths.size()) side_.resize(beam_.spanLengths.size());
  std::optional<double>& side = side_[static_cast<std::size_t>(j - 1)];
  if (!side) side = SpanSideInset(beam_, j);
  return *side;
}

std::vector<FixedPlace> SpanRowsOf::FixedPlaces(int j, int layer) {
  if (!InBeam(beam_, j) || !RowLayer(layer)) return SpanRowFixedPlaces(beam_, j, layer);
  if (fixed_.size() < beam_.spanLengths.size()) fixed_.resize(beam_.spanLengths.size());
  std::optional<std::vector<FixedPlace>>& fixed = fixed_[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(layer - 1)];
  if (!fixed) fixed = SpanRowFixedPlaces(beam_, j, layer);
  return *fixed;
}

namespace {

// The column at support k where it stands turned to the beam's line; nullptr where none does.
const TurnedColumn* TurnedAt(const BeamBarGeometry& beam, int k) {
  if (k < 1 || static_cast<std::size_t>(k) > beam.supportTurns.size() ||
      beam.supportTurns.size() != beam.supportWidths.size()) {
    return nullptr;
  }
  const TurnedColumn& column = beam.supportTurns[static_cast<std::size_t>(k - 1)];
  return IsTurned(column) ? &column : nullptr;
}

// Where across the beam (mm from its line, to the left looking from its start) the bars of `bar`
// stand as they come into support k from the side opposite `towards`: a row's bars at their places
// in the span's section a millimetre inside it, side bars at the stirrup's legs; the beam's line
// where the spans' widths are not known.
std::vector<double> EndsAcross(const BeamBar& bar, const BeamBarGeometry& beam, int k, int towards) {
  const int j = towards < 0 ? k : k - 1;
  if (!InBeam(beam, j) || beam.spanWidths.size() != beam.spanLengths.size()) return {0.0};
  const BeamLine line(beam);
  const double x = line.SpanStart(k) - towards * SameLevel * beam.unitsPerMetre;
  const int layer = BarLayer(bar);
  if (layer == SideLayer) {
    const double width = Of(beam.spanWidths, j) * 1000.0 / beam.unitsPerMetre;
    const double side = CornersAtSideInset(beam) ? SpanSideInset(beam, j) : FixedRowInset - bar.diameter / 2;
    const double at = width / 2 - side - bar.diameter / 2;
    return {-at, at};
  }
  if (!RowLayer(layer)) return {0.0};
  SpanRowsOf rows(beam);
  std::vector<double> across = BarsAcross(bar, beam, line, j, x, rows);
  if (across.empty()) across.push_back(0.0);
  // The places run from the section's left face, which stands on the beam's left looking from its start.
  for (double& place : across) place = -place;
  return across;
}

// How far from a face the centre of a bar of `bar` ends by its row's rule, inside the column's
// bars at support k (model units; EndsByRows).
double InsetFromFaces(const BeamBar& bar, const BeamBarGeometry& beam, int k) {
  const double toCm = CmPerMetre / beam.unitsPerMetre;
  const double d = bar.diameter / MmPerCm;
  const double rowInset = OuterRowCentre(RowCover(beam, TopLayer(BarLayer(bar))), d);
  return BarEndInset(rowInset, d, Of(beam.supportCages, k) * toCm, 0.0, 0.0) / toCm;
}

// The side of support k towards which `bar`, ending on it, runs into it: -1 the beam's start.
int EndTowards(const BeamBar& bar, int k) { return bar.startSpan == k && bar.startPos == 0.0 ? -1 : 1; }

}  // namespace

std::vector<TurnedEndRoom> TurnedEndRooms(const BeamBar& bar, const BeamBarGeometry& beam, int support) {
  std::vector<TurnedEndRoom> rooms;
  const TurnedColumn* turned = TurnedAt(beam, support);
  if (turned == nullptr || !EndsByRows(beam) || support > static_cast<int>(beam.supportCages.size()) ||
      !(bar.diameter > 0.0) || !EndsOnSupport(bar, beam, support)) {
    return rooms;
  }
  const double u = beam.unitsPerMetre;
  const double mm = u / 1000.0;
  const double needed = InsetFromFaces(bar, beam, support);
  // The code's least concrete over the bar: its diameter and the least the code asks.
  const double least = bar.diameter / 2 * mm + std::max(bar.diameter * mm, beam.leastOverBar);
  for (const double across : EndsAcross(bar, beam, support, EndTowards(bar, support))) {
    const double offset = across * mm;
    rooms.push_back({across, TurnedLengthAt(*turned, offset), TurnedDeepestAt(*turned, offset).depth, needed, least});
  }
  return rooms;
}

double BarEndInsetAt(const BeamBar& bar, const BeamBarGeometry& beam, int support) {
  const int layer = BarLayer(bar);
  const bool top = TopLayer(layer);
  if (!EndsByRows(beam) || support < 1 || support > static_cast<int>(beam.supportCages.size())) {
    return FaceCover(beam, top);
  }
  const double toCm = CmPerMetre / beam.unitsPerMetre;
  const double d = bar.diameter / MmPerCm;
  const double cage = Of(beam.supportCages, support) * toCm;
  // The top bars that end on the support come down it in legs: a second top row ends inside the
  // outer row's legs by the clear distance between the rows, every bar other than a top one inside
  // the legs of both top rows by the clear distance between bottom bars.
  // (Of a turned column the legs may stand beyond the support's far end: `reached` the furthest in.)
  double legs = 0.0, largestLeg = 0.0, reached = -std::numeric_limits<double>::infinity();
  if (layer != 3) {
    for (const BeamBar& other : beam.rows) {
      const int otherLayer = BarLayer(other);
      if (!TopLayer(otherLayer) || (top && otherLayer != 3) || !(other.diameter > 0.0) ||
          !EndsOnSupport(other, beam, support)) {
        continue;
      }
      const double legDiameter = other.diameter / MmPerCm;
      reached = std::max(reached, BarEndInsetAt(other, beam, support) * toCm + legDiameter / 2);
      legs = std::max(legs, reached);
      largestLeg = std::max(largestLeg, legDiameter);
    }
  }
  const double clear = LeastClearSpacing(top, std::max(d, largestLeg));
  const double rowInset = OuterRowCentre(RowCover(beam, top), d);
  const TurnedColumn* turned = TurnedAt(beam, support);
  if (turned == nullptr) return BarEndInset(rowInset, d, cage, legs, clear) / toCm;
  // Each bar of the line keeps its row's rule and the column's bars from every face of the turned
  // column at its place across; the line ends where all of them do.
  const double fromFaces = InsetFromFaces(bar, beam, support);
  const int towards = EndTowards(bar, support);
  const double half = Of(beam.supportWidths, support) / 2;
  double inset = -std::numeric_limits<double>::infinity();
  for (const double across : EndsAcross(bar, beam, support, towards)) {
    inset = std::max(inset, half - TurnedReach(*turned, across / 1000.0 * beam.unitsPerMetre, fromFaces, towards));
  }
  return largestLeg > 0.0 ? std::max(inset, (reached + clear + d / 2) / toCm) : inset;
}

namespace {

// How far below span j's top the foot of the leg that `bar` turns down into at support k stands,
// its row `rowDepth` and the bottom outer row `bottomDepth` below the top: at the bottom outer
// row's centre, or where the leg would meet a bar that runs on through the support (a bottom bar,
// a side bar, a second top bar at its place across, their half diameters apart or less) touching
// that bar from above, the first such bar below its row; over a second top bar that runs on through
// there it has no leg at all (it ends straight). Decisions saved before (EndsByRows false) keep the
// leg down to the bottom row.
double LegFootDepth(const BeamBar& bar, const BeamBarGeometry& beam, int j, int support, double rowDepth,
                    double bottomDepth, LegStop* stop, SpanRowsOf* given) {
  if (!EndsByRows(beam) || !CornersAtSideInset(beam) || !InBeam(beam, j) || support < 1 ||
      support > static_cast<int>(beam.supportWidths.size()) || beam.spanWidths.size() != beam.spanLengths.size() ||
      !(bar.diameter > 0.0)) {
    return bottomDepth;
  }
  const double u = beam.unitsPerMetre;
  const double same = SamePlace * u;
  const BeamLine line(beam);
  // The rows a millimetre inside span j, as its sections stand them: the bars of the other span that
  // end on the support do not stand among them.
  const double centre = line.SpanStart(support);
  const double x = centre + (support == j ? 1.0 : -1.0) * SameLevel * u;
  const double width = Of(beam.spanWidths, j) * 1000.0 / u;
  std::optional<SpanRowsOf> own;
  SpanRowsOf& rows = given != nullptr ? *given : own.emplace(beam);
  const std::vector<double> legs = BarsAcross(bar, beam, line, j, x, rows);
  double foot = bottomDepth;
  for (const BeamBar& other : beam.rows) {
    if (&other == &bar || other == bar || other.count < 1 || !(other.diameter > 0.0)) continue;
    if (!(line.At(other.startSpan, other.startPos) < centre - same &&
          centre + same < line.At(other.endSpan, other.endPos))) {
      continue;
    }
    if (!StandsAtOwnLevel(other, beam, j)) continue;
    const int layer = BarLayer(other);
    std::vector<double> across;
    if (layer == SideLayer) {
      // Side bars stand against the stirrup's legs, which touch the corner bars.
      const double at = width / 2 - rows.SideInset(j) - other.diameter / 2;
      across = {-at, at};
    } else if (RowLayer(layer)) {
      across = BarsAcross(other, beam, line, j, x, rows);
    }
    const double touch = (bar.diameter + other.diameter) / 2 - SameLevel * 1000.0;
    const bool meets = std::any_of(legs.begin(), legs.end(), [&](double leg) {
      return std::any_of(across.begin(), across.end(), [&](double c) { return std::fabs(leg - c) < touch; });
    });
    if (!meets) continue;
    // The nearest across of its bars to the leg's, for the stop's record.
    double apart = std::numeric_limits<double>::infinity();
    for (const double leg : legs) {
      for (const double c : across) apart = std::min(apart, std::fabs(leg - c));
    }
    const auto stopped = [&](double at) {
      if (stop == nullptr || !(at < stop->foot)) return;
      *stop = {at, other.diameter, apart, (bar.diameter + other.diameter) / 2, TopLayer(layer)};
    };
    for (const double depth : BarRowDepths(other, beam, j)) {
      if (depth <= rowDepth + same) continue;
      // A top bar that runs on through under it leaves it no leg: it ends straight.
      if (TopLayer(layer)) {
        if (stop != nullptr) stop->foot = std::numeric_limits<double>::infinity();
        stopped(rowDepth);
        return rowDepth;
      }
      const double on = depth - other.diameter / 2 / 1000.0 * u;
      stopped(on);
      foot = std::min(foot, on);
    }
  }
  return foot;
}

}  // namespace

std::pair<double, double> LegLevels(const BeamBar& bar, const BeamBarGeometry& beam, int j, int support,
                                    SpanRowsOf* rows) {
  const double fixed = FixedBarEndCover * beam.unitsPerMetre;
  const double depth = Of(beam.spanDepths, j);
  if (!beam.hasCovers) {
    // Without the covers each row stands at its fixed level: a second top row's leg hangs from its
    // own row, a row below the outer one, and still stops at the bottom row.
    const std::vector<double> own = BarRowDepths(bar, beam, j);
    return {own.empty() ? fixed : own.front(), depth - fixed};
  }
  BeamBar bottom = bar;
  bottom.layer = 1;
  bottom.top = false;
  bottom.diameter = 0.0;
  const std::vector<double> own = BarRowDepths(bar, beam, j);
  const double row = own.empty() ? fixed : own.front();
  const double bottomRow = BarRowDepths(bottom, beam, j).front();
  return {row, support > 0 ? LegFootDepth(bar, beam, j, support, row, bottomRow, nullptr, rows) : bottomRow};
}

std::optional<LegStop> LegStopAt(const BeamBar& bar, const BeamBarGeometry& beam, int j, int support,
                                 SpanRowsOf* rows) {
  if (!TopLayer(BarLayer(bar)) || !beam.hasCovers || !InBeam(beam, j)) return std::nullopt;
  BeamBar bottom = bar;
  bottom.layer = 1;
  bottom.top = false;
  bottom.diameter = 0.0;
  const std::vector<double> own = BarRowDepths(bar, beam, j);
  if (own.empty()) return std::nullopt;
  const double bottomRow = BarRowDepths(bottom, beam, j).front();
  LegStop stop;
  stop.foot = std::numeric_limits<double>::infinity();
  LegFootDepth(bar, beam, j, support, own.front(), bottomRow, &stop, rows);
  if (!std::isfinite(stop.foot)) return std::nullopt;
  return stop;
}

BarEndOnSupport BarEndAt(const BeamBar& bar, const BeamBarGeometry& beam, int support, int span, double up,
                         SpanRowsOf* rows) {
  const bool top = TopLayer(BarLayer(bar));
  const auto [fromTop, bottomFromTop] = top ? LegLevels(bar, beam, span, support, rows) : std::pair{0.0, 0.0};
  return EndOnSupport(Of(beam.supportWidths, support), BarEndInsetAt(bar, beam, support), top, fromTop, bottomFromTop,
                      top ? 0.0 : up);
}

double TopEndHeld(const BeamBar& bar, const BeamBarGeometry& beam, int support, int span, SpanRowsOf* rows) {
  return HeldInSupport(Of(beam.supportWidths, support), BarEndInsetAt(bar, beam, support)) +
         BarEndAt(bar, beam, support, span, 0.0, rows).leg;
}

bool StartsOnSupport(const BeamBar& bar) { return bar.startPos == 0.0; }

bool FinishesOnSupport(const BeamBar& bar, const BeamBarGeometry& beam) {
  return InBeam(beam, bar.endSpan) &&
         std::fabs(bar.endPos - Of(beam.spanLengths, bar.endSpan)) < AtSpanEnd * beam.unitsPerMetre;
}

std::vector<BarLevelCrank> BarLevelCranks(const BeamBar& bar, const BeamBarGeometry& beam) {
  std::vector<BarLevelCrank> cranks;
  if (InBeam(beam, bar.levelSpan) || !Valid(bar, beam)) return cranks;
  // The levels of its lines above the beam's line in span j.
  const auto levels = [&](int j) {
    std::vector<double> at;
    const double top = LevelOffset(beam, j) + Of(beam.spanDepths, j) / 2;
    for (const double below : BarRowDepths(bar, beam, j)) at.push_back(top - below);
    return at;
  };
  for (int j = bar.startSpan; j < bar.endSpan; ++j) {
    BarLevelCrank crank;
    crank.left = j;
    crank.before = levels(j);
    crank.after = levels(j + 1);
    if (crank.before.empty() || crank.before.size() != crank.after.size()) continue;
    double rise = 0.0;
    for (std::size_t l = 0; l < crank.before.size(); ++l) rise = std::max(rise, std::fabs(crank.after[l] - crank.before[l]));
    if (rise <= SameLevel * beam.unitsPerMetre) continue;
    crank.run = 2 * std::max(Of(beam.supportWidths, j + 1) / 2, rise / 2);
    cranks.push_back(crank);
  }
  return cranks;
}

namespace {

// How far in towards the beam's line (mm) the bars of `bar`, run on past the soffit step at support
// k from span `own` into the deeper span `into`, move there, so that each stands clear of the legs
// that the deeper span's bottom bars are bent up into at that support: past every such leg it would
// meet (their half diameters apart or less across), to touch it at the nearest. 0 where none meets
// one, for a line without places and where the rows do not stand at the side inset.
double RunOnShiftAt(const BeamBar& bar, const BeamBarGeometry& beam, int own, int into, int k) {
  if (!CornersAtSideInset(beam) || static_cast<int>(bar.places.size()) != bar.count || !(bar.diameter > 0.0)) return 0.0;
  const BeamLine line(beam);
  const double x = line.SpanStart(k);
  // Each span's rows a millimetre inside it, so that the bars of the other span that end on the
  // support do not stand among them.
  const double inside = SameLevel * beam.unitsPerMetre;
  const auto within = [&](int span) { return span < k ? x - inside : x + inside; };
  struct Leg {
    double across, diameter;
  };
  std::vector<Leg> legs;
  SpanRowsOf rows(beam);
  for (const BeamBar& other : beam.rows) {
    const int layer = BarLayer(other);
    if (&other == &bar || other == bar || (layer != 1 && layer != 2) || !(other.diameter > 0.0)) continue;
    const bool startsHere = k == into && other.startSpan == into && other.startPos == 0.0 && other.startUp > 0.0;
    const bool endsHere = k == into + 1 && other.endSpan == into && FinishesOnSupport(other, beam) && other.endUp > 0.0;
    if (!startsHere && !endsHere) continue;
    for (const double across : BarsAcross(other, beam, line, into, within(into), rows)) legs.push_back({across, other.diameter});
  }
  const double tiny = SameLevel * 1000.0;
  double shift = 0.0;
  for (const double centre : BarsAcross(bar, beam, line, own, within(own), rows)) {
    double from = std::fabs(centre);  // from the beam's line, on the bar's side
    for (bool moved = true; moved && from > 0.0;) {
      moved = false;
      for (const Leg& leg : legs) {
        if (leg.across * centre < 0.0) continue;
        const double need = (bar.diameter + leg.diameter) / 2;
        if (std::fabs(from - std::fabs(leg.across)) < need - tiny) {
          from = std::fabs(leg.across) - need;
          moved = true;
        }
      }
    }
    shift = std::max(shift, std::fabs(centre) - std::max(from, 0.0));
  }
  return shift;
}

}  // namespace

double PlanCrankAt(const BeamBar& bar, const BeamBarGeometry& beam, int j) {
  const double u = beam.unitsPerMetre;
  if (!RowLayer(BarLayer(bar)) || !Valid(bar, beam) || beam.spanWidths.size() != beam.spanLengths.size() ||
      j < bar.startSpan || j >= bar.endSpan) {
    return 0.0;
  }
  // A bar run on past a soffit step keeps its own span's place as it keeps its level, but where a
  // leg the deeper span's bottom bars are bent up into stands there: it is cranked in past it.
  if (!StandsAtOwnLevel(bar, beam, j) || !StandsAtOwnLevel(bar, beam, j + 1)) {
    const int own = LevelSpanOf(bar, beam, j);
    if (own != j && own != j + 1) return 0.0;
    const double shift = RunOnShiftAt(bar, beam, own, own == j ? j + 1 : j, j + 1);
    return shift > SameLevel * 1000.0 ? shift / 1000.0 * u : 0.0;
  }
  const double change = std::fabs(Of(beam.spanWidths, j) - Of(beam.spanWidths, j + 1));
  if (change <= SameLevel * u) return 0.0;
  double offset = 0.0;
  if (static_cast<int>(bar.places.size()) != bar.count) {
    // Bars without places: a line of several keeps its outer bars at each span's faces; a single
    // bar stands on the beam's line.
    if (bar.count >= 2) offset = change / 2;
  } else {
    // Every bar where its place stands on either side of the support.
    const BeamLine line(beam);
    const double x = line.SpanStart(j + 1);
    SpanRowsOf rows(beam);
    const std::vector<double> before = BarsAcross(bar, beam, line, j, x, rows);
    const std::vector<double> after = BarsAcross(bar, beam, line, j + 1, x, rows);
    // A middle bar (place 0) stays on the beam's line: it is not cranked.
    for (std::size_t k = 0; k < before.size() && k < after.size(); ++k) {
      if (k < bar.places.size() && bar.places[k] == 0) continue;
      offset = std::max(offset, std::fabs(after[k] - before[k]) / 1000.0 * u);
    }
  }
  return offset > SameLevel * u ? offset : 0.0;
}

double StraightRun(const BeamBar& bar, const BeamBarGeometry& beam) {
  if (!Valid(bar, beam)) return 0.0;
  if (bar.startSpan == bar.endSpan) return bar.endPos - bar.startPos;
  // The spans it starts and ends in by their length, the whole spans between by their run.
  double run = Of(beam.spanLengths, bar.startSpan) - bar.startPos + bar.endPos;
  for (int j = bar.startSpan + 1; j < bar.endSpan; ++j) {
    run += beam.spanRuns.size() == beam.spanLengths.size() ? Of(beam.spanRuns, j) : Of(beam.spanLengths, j);
  }
  return run;
}

double CrankedLength(const BeamBar& bar, const BeamBarGeometry& beam) {
  double added = 0.0;
  for (const BarLevelCrank& crank : BarLevelCranks(bar, beam)) {
    added += CrankAddition(crank.run, crank.after.front() - crank.before.front());
  }
  for (int j = bar.startSpan; j < bar.endSpan; ++j) {
    const double offset = PlanCrankAt(bar, beam, j);
    if (offset > 0.0) added += PlanCrankAddition(offset);
  }
  return added;
}

namespace {

// The cut length of `bar` (BarCutLength), the allowance of its end on its start support given by
// `startAllowance` (asked with the span rows' places kept for the measuring).
template <class StartAllowance>
double CutLengthWith(const BeamBar& bar, const BeamBarGeometry& beam, StartAllowance&& startAllowance) {
  if (!Valid(bar, beam)) return 0.0;
  double length = StraightRun(bar, beam) + CrankedLength(bar, beam);
  SpanRowsOf rows(beam);
  if (StartsOnSupport(bar)) length += startAllowance(rows);
  if (FinishesOnSupport(bar, beam)) {
    length += BarEndAt(bar, beam, bar.endSpan + 1, bar.endSpan, bar.endUp, &rows).Allowance();
  }
  return length;
}

}  // namespace

double BarCutLength(const BeamBar& bar, const BeamBarGeometry& beam) {
  return CutLengthWith(bar, beam, [&](SpanRowsOf& rows) {
    return BarEndAt(bar, beam, bar.startSpan, bar.startSpan, bar.startUp, &rows).Allowance();
  });
}

double PieceCutLength(const BeamBar& piece, const BeamBar& whole, const BeamBarGeometry& beam) {
  return PieceMeasure(beam, whole).CutLength(piece);
}

PieceMeasure::PieceMeasure(const BeamBarGeometry& beam, const BeamBar& whole)
    : measured_(beam),
      own_(static_cast<std::size_t>(std::find(beam.rows.begin(), beam.rows.end(), whole) - beam.rows.begin())) {}

double PieceMeasure::CutLength(const BeamBar& piece) {
  if (own_ < measured_.rows.size()) measured_.rows[own_] = piece;
  return CutLengthWith(piece, measured_, [&](SpanRowsOf& rows) { return StartAllowance(piece, rows); });
}

double PieceMeasure::StartAllowance(const BeamBar& piece, SpanRowsOf& rows) {
  const auto measure = [&] {
    return BarEndAt(piece, measured_, piece.startSpan, piece.startSpan, piece.startUp, &rows).Allowance();
  };
  // The end on the start support asks of the piece its start, its stretch in its start span and the
  // level it keeps (its rows' depths, places across and legs there, the ends of the top bars on that
  // support); of the other lines only where they pass or end there. It is kept where nothing else
  // asks of the piece's end: not for side bars (their levels stand by every side line along the
  // beam), nor where another line is the piece but for its end (a line equal to the piece is left
  // out of its neighbours).
  if (BarLayer(piece) == SideLayer) return measure();
  for (std::size_t i = 0; i < measured_.rows.size(); ++i) {
    const BeamBar& other = measured_.rows[i];
    if (i != own_ && other.startSpan == piece.startSpan && other.startPos == piece.startPos &&
        other.startUp == piece.startUp && other.levelSpan == piece.levelSpan && other.top == piece.top &&
        other.layer == piece.layer && other.count == piece.count && other.diameter == piece.diameter &&
        other.places == piece.places) {
      return measure();
    }
  }
  // A piece that runs to the end of its start span stands there as one that runs on past it.
  const bool beyond = piece.endSpan != piece.startSpan || piece.endPos == Of(measured_.spanLengths, piece.startSpan);
  const bool levelWithin = piece.levelSpan <= piece.endSpan;
  const auto sameStart = [&] {
    const BeamBar& kept = startOf_;
    if (levelWithin != startLevelWithin_ || kept.startSpan != piece.startSpan || kept.startPos != piece.startPos ||
        kept.startUp != piece.startUp || kept.levelSpan != piece.levelSpan || kept.top != piece.top ||
        kept.layer != piece.layer || kept.count != piece.count || kept.diameter != piece.diameter ||
        kept.places != piece.places) {
      return false;
    }
    if (beyond) return kept.endSpan == 0;
    return kept.endSpan == piece.endSpan && kept.endPos == piece.endPos && kept.endUp == piece.endUp;
  };
  if (startAllowance_ && sameStart()) return *startAllowance_;
  startAllowance_ = measure();
  startOf_ = piece;
  if (beyond) {
    // To the end of its start span or past it: its end is not asked (0 stands for any such end).
    startOf_.endSpan = 0;
    startOf_.endPos = 0.0;
    startOf_.endUp = 0.0;
  }
  startLevelWithin_ = levelWithin;
  return *startAllowance_;
}

}  // namespace quorvat
