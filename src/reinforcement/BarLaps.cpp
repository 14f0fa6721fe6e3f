// Beam bars longer than the bars that can be bought: lap lengths and lapped pieces.
#include "reinforcement/BarLaps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "core/BeamBarEnd.h"
#include "core/BeamBarMeasure.h"
#include "core/LongestRun.h"

namespace quorvat {

namespace {

// Laps and lapped bar ends fall on a grid of 10 mm: this many steps to the metre.
constexpr double GridSteps = 100.0;
// The least lapped piece, metres, and in laps.
constexpr double LeastPieceMetres = 1.0;
constexpr double LeastPieceLaps = 2.0;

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

double Of(const std::vector<double>& values, int oneBased) { return values[static_cast<std::size_t>(oneBased - 1)]; }

}  // namespace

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

// A piece of a bar run on past a soffit step keeps that bar's level only where it lies in the span
// whose level it keeps: a piece that does not reach that span stands at the level of each span it
// lies in, as any bar there.
void KeepLevelWithinPiece(BeamBar& piece) {
  if (piece.levelSpan < piece.startSpan || piece.levelSpan > piece.endSpan) piece.levelSpan = 0;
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
    KeepLevelWithinPiece(piece);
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
    if (BarLayer(piece) == SideLayer || rules.anchorage <= 0.0) return;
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
  PieceMeasure measure(beam, bar);
  const auto measured = [&](const BeamBar& piece) { return measure.CutLength(piece); };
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
  const double whole = lap <= 0 ? 0.0 : BarCutLength(bar, beam);
  if (lap <= 0 || whole <= rules.stockLength || whole == 0.0) {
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
    KeepLevelWithinPiece(piece);
    return piece;
  };
  PieceMeasure measure(beam, bar);
  const auto pieceLength = [&](double from, double to) { return measure.CutLength(pieceOf(from, to)); };

  double start = first;
  double allowance =
      StartsOnSupport(bar) ? BarEndAt(bar, beam, bar.startSpan, bar.startSpan, bar.startUp).Allowance() : 0.0;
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
        if (!inZone(end - lap / 2) || !clear(end) || !roomy(end)) continue;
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
