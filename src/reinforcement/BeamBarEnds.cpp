// Where the bars of a detailed beam start and end, and how its bottom bars are anchored where the
// soffit steps.
#include "reinforcement/BeamBarEnds.h"

#include <algorithm>
#include <cmath>

#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarSelection.h"

namespace quorvat {

namespace {

// A bar ends this far inside a support's far face, as the generator runs it in (metres).
constexpr double SupportEndCover = 0.05;
// Depths closer than this (metres) are the same: the soffit does not step.
constexpr double SameDepth = 0.001;
// Bar ends fall on a grid of 10 mm: this many steps to the metre.
constexpr double GridSteps = 100.0;

double At(const std::vector<double>& values, int oneBased) { return values[static_cast<std::size_t>(oneBased - 1)]; }

// Anchors one end of `bar` at support k, where the soffit steps: its end when the bar comes from
// span k - 1 (`fromLeft`), else its start.
void AnchorAtStep(BeamBar& bar, bool fromLeft, int k, const BeamBarGeometry& g, double anchorage, double diameter,
                  std::vector<ShortAnchorage>& shortOnes) {
  const double u = g.unitsPerMetre;
  const double width = At(g.supportWidths, k);
  const double available = width - SupportEndCover * u;
  if (available >= anchorage) return;
  const double left = At(g.spanDepths, k - 1), right = At(g.spanDepths, k);
  const bool fromShallower = fromLeft ? left < right : right < left;
  if (fromShallower) {
    // On past the support into the deeper span, the anchorage from the near face.
    const double beyond = std::ceil((anchorage - width / 2) / u * GridSteps - 1e-9) / GridSteps * u;
    const double reach = At(g.spanLengths, fromLeft ? k : k - 1);
    if (beyond > reach) shortOnes.push_back({diameter, k, width / 2 + reach, anchorage});
    if (fromLeft) {
      bar.endSpan = k;
      bar.endPos = std::min(beyond, reach);
    } else {
      bar.startSpan = k - 1;
      bar.startPos = reach - std::min(beyond, reach);
    }
    return;
  }
  // The deeper span's bar can go no further than the support: it is bent up there.
  const double room = std::max(left, right) - 2 * SupportEndCover * u;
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

BeamBarGeometry BarGeometry(const TDetailingMember& beam, double unitsPerMetre) {
  BeamBarGeometry geometry;
  geometry.unitsPerMetre = unitsPerMetre;
  const int spans = std::min<int>(beam.SpanCount, MaxDetailingSpans);
  for (int j = 1; j <= spans; ++j) {
    geometry.spanLengths.push_back(beam.Spans[static_cast<std::size_t>(j - 1)].Length);
    geometry.spanDepths.push_back(beam.Spans[static_cast<std::size_t>(j - 1)].SectionH);
  }
  for (int k = 1; k <= spans + 1 && k <= MaxDetailingSupports; ++k) {
    geometry.supportWidths.push_back(beam.Supports[static_cast<std::size_t>(k - 1)].Width);
    geometry.supported.push_back(beam.Supports[static_cast<std::size_t>(k - 1)].SupportKind != 0);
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
  return {mark.StartSpan, BarEnd(member, mark.StartSpan, mark.StartFraction, unitsPerMetre), mark.EndSpan,
          BarEnd(member, mark.EndSpan, mark.EndFraction, unitsPerMetre), mark.Layer == 3 || mark.Layer == 4};
}

LaidBeamBars LayBeamBars(const TDetailingMember& beam, const LapMaterials* materials, double unitsPerMetre) {
  LaidBeamBars laid;
  const BeamBarGeometry geometry = BarGeometry(beam, unitsPerMetre);
  for (int m = 0; m < beam.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = beam.Marks[static_cast<std::size_t>(m)];
    const BeamBar bar = MarkBar(beam, mark, unitsPerMetre);
    const bool bottom = mark.Layer == 1 || mark.Layer == 2;
    if (!bottom || mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount) {
      laid.lines.emplace_back(m + 1, bar);
      continue;
    }
    const double diameter = BarDiameter(mark.DiameterIndex) * 10.0;
    const double anchorage = AnchorageLength(diameter, BarStress::Tension, materials) * unitsPerMetre;
    std::vector<ShortAnchorage> shortOnes;
    for (const BeamBar& piece : StopAtSoffitSteps(bar, geometry, anchorage, diameter, shortOnes)) {
      laid.lines.emplace_back(m + 1, piece);
    }
    for (const ShortAnchorage& a : shortOnes) {
      const bool known = std::any_of(laid.shortOnes.begin(), laid.shortOnes.end(), [&a](const ShortAnchorage& f) {
        return f.support == a.support && f.diameter == a.diameter;
      });
      if (!known) laid.shortOnes.push_back(a);
    }
  }
  return laid;
}

}  // namespace quorvat
