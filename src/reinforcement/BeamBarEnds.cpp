// Where the bars of a detailed beam start and end, and how its bottom bars are anchored where the
// soffit steps.
#include "reinforcement/BeamBarEnds.h"

#include <algorithm>
#include <cmath>

#include "core/BeamBarEnd.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSelection.h"

namespace quorvat {

namespace {

// Depths closer than this (metres) are the same: the soffit does not step.
constexpr double SameDepth = 0.001;
// Bar ends fall on a grid of 10 mm: this many steps to the metre.
constexpr double GridSteps = 100.0;

double At(const std::vector<double>& values, int oneBased) { return values[static_cast<std::size_t>(oneBased - 1)]; }

// The least clear distance between bottom bars, metres: a bar run on into a deeper span keeps it
// over that span's own bottom bars.
constexpr double BottomClear = 0.025;
// The least distance of a bottom bar's centre from the soffit that any cover gives, metres.
constexpr double LeastBarCover = 0.03;

// The cover of a face's bars where they end (model units): the design's, else the fixed one.
double EndCover(const BeamBarGeometry& g, bool top) {
  if (!g.hasCovers) return FixedBarEndCover * g.unitsPerMetre;
  return top ? g.topCover : g.bottomCover;
}

double Known(const std::vector<double>& values, int oneBased) {
  return oneBased >= 1 && oneBased <= static_cast<int>(values.size()) ? At(values, oneBased) : 0.0;
}

// Whether bottom bar `bar` of `diameter` (mm) of span `own` stands inside span `into` when run on
// past the step between them at its own level: the span it enters is no narrower, so that the bar
// keeps its cover there, and its centre stands over that span's highest bottom layer, and away
// from the levels of its side bars, by the two bars' half diameters and the clear distance (25 mm,
// never less than the larger bar).
bool StandsInside(const BeamBarGeometry& g, const BeamBar& bar, int own, int into, double diameter) {
  const double u = g.unitsPerMetre;
  if (Known(g.spanWidths, into) < Known(g.spanWidths, own) - SameDepth * u) return false;
  const double d = diameter / 1000.0 * u;
  const double largest = Known(g.bottomLargest, into);
  const double above = At(g.spanDepths, into) - At(g.spanDepths, own) - Known(g.bottomRise, into);
  if (above + 1e-9 * u < (d + largest) / 2 + std::max({BottomClear * u, d, largest})) return false;
  // Nor may it stand beside the side bars of that span: its centre stands where its own span's
  // bottom row stands at the covers (BarRowDepth, the tops flush); without them 30 to 50 mm over its
  // own soffit.
  if (into < 1 || into > static_cast<int>(g.sideLevels.size())) return true;
  const double side = Known(g.sideDiameter, into);
  const double need = (d + side) / 2 + std::max({BottomClear * u, d, side});
  // The run-on bar's centre below the top: from `nearest` to `farthest`.
  BeamBar own1 = bar;
  own1.layer = 1;
  own1.diameter = diameter;
  const double placed = g.hasCovers ? BarRowDepth(own1, g, own) : -1.0;
  const double nearest = placed >= 0 ? placed : At(g.spanDepths, own) - FixedBarEndCover * u;
  const double farthest = placed >= 0 ? placed : At(g.spanDepths, own) - LeastBarCover * u;
  for (const double level : g.sideLevels[static_cast<std::size_t>(into - 1)]) {
    const double apart = level < nearest ? nearest - level : level > farthest ? level - farthest : 0.0;
    if (apart + 1e-9 * u < need) return false;
  }
  return true;
}

// Anchors one end of `bar` at support k, where the soffit steps: its end when the bar comes from
// span k - 1 (`fromLeft`), else its start.
void AnchorAtStep(BeamBar& bar, bool fromLeft, int k, const BeamBarGeometry& g, double anchorage, double diameter,
                  std::vector<ShortAnchorage>& shortOnes) {
  const double u = g.unitsPerMetre;
  const double width = At(g.supportWidths, k);
  // Held inside the support to where its end stands inside the far face (BarEndInsetAt,
  // HeldInSupport, core/BeamBarEnd.h): as the drawings cut the bar.
  BeamBar sized = bar;
  sized.diameter = diameter;
  const double available = HeldInSupport(width, BarEndInsetAt(sized, g, k));
  if (available >= anchorage) return;
  const int own = fromLeft ? k - 1 : k, other = fromLeft ? k : k - 1;
  const bool fromShallower = At(g.spanDepths, own) < At(g.spanDepths, other);
  if (fromShallower && StandsInside(g, bar, own, other, diameter)) {
    // On past the support into the deeper span at its own level, the anchorage from the near face.
    const double beyond = std::ceil((anchorage - width / 2) / u * GridSteps - 1e-9) / GridSteps * u;
    const double reach = At(g.spanLengths, other);
    if (beyond > reach) shortOnes.push_back({diameter, k, width / 2 + reach, anchorage});
    bar.levelSpan = own;
    if (fromLeft) {
      bar.endSpan = k;
      bar.endPos = std::min(beyond, reach);
    } else {
      bar.startSpan = k - 1;
      bar.startPos = reach - std::min(beyond, reach);
    }
    return;
  }
  // A bar that goes no further than the support is bent up there, inside its own span's depth less
  // the covers.
  const double room = At(g.spanDepths, own) - EndCover(g, true) - EndCover(g, false);
  double leg = BentAnchorage(available / u, 0.0, anchorage / u, diameter).leg * u;
  if (leg > room) {
    leg = std::max(room, 0.0);
    shortOnes.push_back({diameter, k, available + leg, anchorage});
  }
  (fromLeft ? bar.endUp : bar.startUp) = leg;
}

}  // namespace

double BarEnd(const TDetailingMember& member, int span, double fraction, double unitsPerMetre) {
  if (span < 1 || span > member.SpanCount || span > MaxDetailingSpans) return 0.0;
  const double length = member.Spans[static_cast<std::size_t>(span - 1)].Length;
  // A bar that runs to the span's end reaches its support, wherever the grid falls.
  if (fraction >= 1.0) return length;
  return std::nearbyint(fraction * length / unitsPerMetre * 10.0) / 10.0 * unitsPerMetre;
}

BeamBarGeometry BarGeometry(const TDetailingMember& beam, double unitsPerMetre,
                            const std::optional<MemberCovers>& covers) {
  BeamBarGeometry geometry;
  geometry.unitsPerMetre = unitsPerMetre;
  geometry.hasCovers = covers.has_value();
  geometry.topCover = covers ? covers->top : 0.0;
  geometry.bottomCover = covers ? covers->bottom : 0.0;
  geometry.leastOverBar = covers ? covers->overBar : 0.0;
  geometry.leastToStirrupInside = covers ? covers->toStirrupInside : 0.0;
  if (covers) {
    geometry.supportCages = covers->supportCages;
    geometry.supportTurns = covers->supportTurns;
  }
  for (int m = 0; m < beam.MarkCount && m < MaxBarMarks; ++m) {
    geometry.rows.push_back(MarkBar(beam, beam.Marks[static_cast<std::size_t>(m)], unitsPerMetre));
  }
  const int spans = std::min<int>(beam.SpanCount, MaxDetailingSpans);
  for (int j = 1; j <= spans; ++j) {
    geometry.spanLengths.push_back(beam.Spans[static_cast<std::size_t>(j - 1)].Length);
    geometry.spanDepths.push_back(beam.Spans[static_cast<std::size_t>(j - 1)].SectionH);
  }
  for (int k = 1; k <= spans + 1 && k <= MaxDetailingSupports; ++k) {
    geometry.supportWidths.push_back(beam.Supports[static_cast<std::size_t>(k - 1)].Width);
    geometry.supported.push_back(beam.Supports[static_cast<std::size_t>(k - 1)].SupportKind != 0);
  }
  // Each span's bottom layers from the marks that reach into it.
  for (int j = 1; j <= spans; ++j) {
    geometry.spanWidths.push_back(beam.Spans[static_cast<std::size_t>(j - 1)].SectionB);
    double largest[2] = {};  // mm, first and second layer
    for (int m = 0; m < beam.MarkCount && m < MaxBarMarks; ++m) {
      const TBarRun& mark = beam.Marks[static_cast<std::size_t>(m)];
      if ((mark.Layer != 1 && mark.Layer != 2) || mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount) continue;
      if (mark.StartSpan > j || mark.EndSpan < j) continue;
      double& row = largest[mark.Layer - 1];
      row = std::max(row, BarDiameter(mark.DiameterIndex) * 10.0);
    }
    const double rise = largest[1] > 0 ? (largest[0] + largest[1]) / 2 + std::max({BottomClear * 1000, largest[0], largest[1]}) : 0.0;
    geometry.bottomRise.push_back(rise / 1000 * unitsPerMetre);
    geometry.bottomLargest.push_back(std::max(largest[0], largest[1]) / 1000 * unitsPerMetre);
    // Side bars as the drawings place them: n levels at the (n + 1)ths of the depth.
    std::vector<double> levels;
    double side = 0.0;
    for (int m = 0; m < beam.MarkCount && m < MaxBarMarks; ++m) {
      const TBarRun& mark = beam.Marks[static_cast<std::size_t>(m)];
      if (mark.Layer != SideBarLayer || mark.StartSpan > j || mark.EndSpan < j) continue;
      if (mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount || mark.BarCount < 2) continue;
      const int n = mark.BarCount / 2;
      const double depth = beam.Spans[static_cast<std::size_t>(j - 1)].SectionH;
      for (int i = 1; i <= n; ++i) levels.push_back(depth * i / (n + 1));
      side = std::max(side, BarDiameter(mark.DiameterIndex) * 10.0 / 1000 * unitsPerMetre);
    }
    geometry.sideLevels.push_back(levels);
    geometry.sideDiameter.push_back(side);
  }
  return geometry;
}

bool SoffitSteps(const BeamBarGeometry& g, int k) {
  const int n = static_cast<int>(g.spanDepths.size());
  if (k < 2 || k > n || static_cast<int>(g.supportWidths.size()) < k) return false;
  return std::fabs(At(g.spanDepths, k - 1) - At(g.spanDepths, k)) > SameDepth * g.unitsPerMetre;
}

std::vector<BeamBar> StopAtSoffitSteps(const BeamBar& bar, const BeamBarGeometry& g, double anchorage,
                                       double diameter, std::vector<ShortAnchorage>& shortOnes) {
  const int n = static_cast<int>(g.spanLengths.size());
  if (bar.startSpan < 1 || bar.endSpan > n || bar.startSpan > bar.endSpan) return {bar};
  std::vector<BeamBar> parts;
  BeamBar part = bar;
  if (part.startPos == 0.0 && SoffitSteps(g, part.startSpan)) {
    AnchorAtStep(part, false, part.startSpan, g, anchorage, diameter, shortOnes);
  }
  for (int k = bar.startSpan + 1; k <= bar.endSpan; ++k) {
    if (!SoffitSteps(g, k)) continue;
    BeamBar left = part;
    left.endSpan = k - 1;
    left.endPos = At(g.spanLengths, k - 1);
    left.endUp = 0.0;
    AnchorAtStep(left, true, k, g, anchorage, diameter, shortOnes);
    parts.push_back(left);
    part = bar;
    part.startSpan = k;
    part.startPos = 0.0;
    part.startUp = 0.0;
    AnchorAtStep(part, false, k, g, anchorage, diameter, shortOnes);
  }
  if (std::fabs(part.endPos - At(g.spanLengths, part.endSpan)) < 1e-9 * g.unitsPerMetre &&
      SoffitSteps(g, part.endSpan + 1)) {
    AnchorAtStep(part, true, part.endSpan + 1, g, anchorage, diameter, shortOnes);
  }
  parts.push_back(part);
  return parts;
}

BeamBar MarkBar(const TDetailingMember& member, const TBarRun& mark, double unitsPerMetre) {
  BeamBar bar{mark.StartSpan, BarEnd(member, mark.StartSpan, mark.StartFraction, unitsPerMetre), mark.EndSpan,
              BarEnd(member, mark.EndSpan, mark.EndFraction, unitsPerMetre), mark.Layer == 3 || mark.Layer == 4};
  WithMark(bar, mark);
  return bar;
}

void WithMark(BeamBar& bar, const TBarRun& mark) {
  const bool known = mark.DiameterIndex >= 1 && mark.DiameterIndex <= BarDiameterCount;
  bar.layer = mark.Layer;
  bar.count = MarkBars(mark);
  bar.diameter = known ? BarDiameter(mark.DiameterIndex) * 10.0 : 0.0;
  bar.places = MarkPlaces(mark);
}

LaidBeamBars LayBeamBars(const TDetailingMember& beam, const LapMaterials* materials, double unitsPerMetre,
                         const std::optional<MemberCovers>& covers) {
  LaidBeamBars laid;
  const BeamBarGeometry geometry = BarGeometry(beam, unitsPerMetre, covers);
  // `bar` stopped where the soffit steps as bars of table index `index`, its short ends to `shortOnes`.
  const auto stopped = [&](const BeamBar& bar, int index, std::vector<ShortAnchorage>& shortOnes) {
    const double diameter = BarDiameter(index) * 10.0;
    const double anchorage = AnchorageLength(diameter, BarStress::Tension, materials) * unitsPerMetre;
    return StopAtSoffitSteps(bar, geometry, anchorage, diameter, shortOnes);
  };
  for (int m = 0; m < beam.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = beam.Marks[static_cast<std::size_t>(m)];
    const BeamBar bar = MarkBar(beam, mark, unitsPerMetre);
    const bool bottom = mark.Layer == 1 || mark.Layer == 2;
    if (!bottom || mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount) {
      laid.lines.emplace_back(m + 1, bar);
      continue;
    }
    std::vector<ShortAnchorage> shortOnes;
    for (const BeamBar& piece : stopped(bar, mark.DiameterIndex, shortOnes)) laid.lines.emplace_back(m + 1, piece);
    for (ShortAnchorage a : shortOnes) {
      const bool known = std::any_of(laid.shortOnes.begin(), laid.shortOnes.end(), [&a](const ShortAnchorage& f) {
        return f.support == a.support && f.diameter == a.diameter;
      });
      if (known) continue;
      for (int smaller = mark.DiameterIndex - 1; smaller >= 1 && a.wouldAnchor == 0.0; --smaller) {
        std::vector<ShortAnchorage> still;
        stopped(bar, smaller, still);
        const bool held = std::none_of(still.begin(), still.end(),
                                       [&a](const ShortAnchorage& s) { return s.support == a.support; });
        if (held) a.wouldAnchor = BarDiameter(smaller) * 10.0;
      }
      laid.shortOnes.push_back(a);
    }
  }
  return laid;
}

std::vector<ShortAnchorage> ShortStepAnchorages(const TDetailingMember& beam, const LapMaterials* materials,
                                                double unitsPerMetre, const std::optional<MemberCovers>& covers) {
  return LayBeamBars(beam, materials, unitsPerMetre, covers).shortOnes;
}

}  // namespace quorvat
