// Beam bars longer than the bars that can be bought: cut lengths, lap lengths and lapped pieces.
#include "reinforcement/BarLaps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace quorvat {

namespace {

// What the generator's bar list allows at an end over a support, in metres: the bar stops this
// far inside the support's far face, and a top bar's leg this far above the soffit.
constexpr double EndCover = 0.05;
constexpr double LegClearance = 0.1;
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
// The longest run of a bar along a beam that is cut into lapped pieces, metres.
constexpr double LongestBarRun = 10000.0;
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

// What an end adds to the straight run when it sits on a support: into the support and, for a
// top bar, down its leg.
double EndAllowance(const BeamBarGeometry& beam, int support, int span, bool top) {
  const double u = beam.unitsPerMetre;
  double allowance = beam.supportWidths[static_cast<std::size_t>(support - 1)] / 2 - EndCover * u;
  if (top) allowance += beam.spanDepths[static_cast<std::size_t>(span - 1)] - LegClearance * u;
  return allowance;
}

bool Valid(const BeamBar& bar, const BeamBarGeometry& beam) {
  const int spans = static_cast<int>(beam.spanLengths.size());
  return spans >= 1 && beam.spanDepths.size() == beam.spanLengths.size() &&
         beam.supportWidths.size() == beam.spanLengths.size() + 1 && bar.startSpan >= 1 && bar.startSpan <= spans &&
         bar.endSpan >= bar.startSpan && bar.endSpan <= spans;
}

double StartAllowance(const BeamBar& bar, const BeamBarGeometry& beam) {
  return bar.startPos == 0.0 ? EndAllowance(beam, bar.startSpan, bar.startSpan, bar.top) + bar.startUp : 0.0;
}
double FinishAllowance(const BeamBar& bar, const BeamBarGeometry& beam) {
  const double length = beam.spanLengths[static_cast<std::size_t>(bar.endSpan - 1)];
  return std::fabs(bar.endPos - length) < AtSpanEnd
             ? EndAllowance(beam, bar.endSpan + 1, bar.endSpan, bar.top) + bar.endUp
             : 0.0;
}

}  // namespace

double BarCutLength(const BeamBar& bar, const BeamBarGeometry& beam) {
  if (!Valid(bar, beam)) return 0.0;
  const BeamLine line(beam);
  return line.At(bar.endSpan, bar.endPos) - line.At(bar.startSpan, bar.startPos) + StartAllowance(bar, beam) +
         FinishAllowance(bar, beam);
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
      std::fabs(last - first) > LongestBarRun * u || lap > LongestBarRun * u) {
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

  const double startAllowance = StartAllowance(bar, beam);
  const double finishAllowance = FinishAllowance(bar, beam);

  double start = first;
  double allowance = startAllowance;
  std::vector<std::pair<double, double>> spans;  // the pieces along the beam
  while (last - start + allowance + finishAllowance > rules.stockLength + tolerance) {
    // The piece ends where its lap ends: within its stock, leaving the rest of the bar a piece of
    // the least length, and long enough itself.
    const double latest = onGrid(std::min(start + rules.stockLength - allowance, last - rules.leastPiece + lap));
    const double earliest = std::max(start + rules.leastPiece, start + lap + grid);
    std::optional<double> chosen;
    bool outside = false;
    for (int pass = 0; pass < 2 && !chosen; ++pass) {
      for (double end = latest; end >= earliest - tolerance; end -= grid) {
        if (!clear(end)) continue;
        if (pass == 0 && !inZone(end - lap / 2)) continue;
        chosen = end;
        outside = pass == 1;
        break;
      }
    }
    if (!chosen) {
      split = {};
      split.pieces.push_back(bar);
      split.tooLong = true;
      return split;
    }
    spans.emplace_back(start, *chosen);
    split.centres.push_back(*chosen - lap / 2);
    if (outside) split.outsideZones.push_back(*chosen - lap / 2);
    start = *chosen - lap;
    allowance = 0.0;
  }
  spans.emplace_back(start, last);
  for (const auto& [from, to] : spans) {
    BeamBar piece = bar;
    if (from != first) {
      std::tie(piece.startSpan, piece.startPos) = line.StartPlace(from);
      piece.startUp = 0.0;
    }
    if (to != last) {
      std::tie(piece.endSpan, piece.endPos) = line.EndPlace(to);
      piece.endUp = 0.0;
    }
    split.pieces.push_back(piece);
  }
  return split;
}

}  // namespace quorvat
