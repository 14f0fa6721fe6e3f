// Laps of beam bars: the pieces of one bar overlap in the job; ticks and dimensions show the laps.
#include "drawgen/passes/BeamLaps.h"

#include <algorithm>
#include <cmath>

#include "core/DxfWriter.h"
#include "drawgen/DimensionWriter.h"
#include "drawgen/NumberList.h"
#include "drawgen/NumberText.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BarSteps.h"
#include "drawgen/passes/BeamDimensionSets.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// Positions closer than this (metres) are the same place: the job writes millimetres.
constexpr double SamePlace = 1e-6;
// No code asks for a lap of more diameters than this: a longer overlap is two bars, not a lap.
constexpr double MostLapDiameters = 80.0;

bool SpanOk(const dam_l_t& b, int span) { return span >= 1 && span <= b.SpanCount; }

double StartOf(const dam_l_t& b, const BarLine& bar) { return b.StartX[bar.StartSpan] + bar.StartPos; }
double EndOf(const dam_l_t& b, const BarLine& bar) { return b.StartX[bar.EndSpan] + bar.EndPos; }

// The span in which model x lies, preferring `hint` when x is on its edge.
int SpanAt(const dam_l_t& b, double x, int hint) {
  if (SpanOk(b, hint) && x >= b.StartX[hint] - SamePlace && x <= b.EndX[hint] + SamePlace) return hint;
  for (int j = 1; j <= b.SpanCount; ++j)
    if (x >= b.StartX[j] - SamePlace && x <= b.EndX[j] + SamePlace) return j;
  return std::clamp(hint, 1, std::max(b.SpanCount, 1));
}

// A slash across the bar at model x, at every level of the bar in the span there.
void Tick(DrawContext& context, const dam_l_t& b, const BarLine& bar, double x, int hint, const std::string& layer) {
  const int j = SpanAt(b, x, hint);
  const int m = LevelSpanOf(b, bar, j);
  for (const double level : BeamBarLevels(b, bar, m)) {
    const Point2 p = BeamTopPoint(context.data, x - b.StartX[j], b.StartX[j], b.StartY[j], b.Angle[j],
                                  b.Depth[m] - 2 * level, b.LevelOffset[m]);
    ViewDxfLine(context.file, layer, p.x - LapTickHalf, p.y - LapTickHalf, p.x + LapTickHalf, p.y + LapTickHalf);
  }
}

// Depths closer than this (metres) are the same: the soffit does not step.
constexpr double SameDepth = 0.001;

// Whether the overlap of `ending` (ending at `to`) and `starting` (starting at `from`) is where a
// bottom bar is anchored at a soffit step rather than a lap: one of the two is bent up there, or
// the overlap holds a support where the depth changes (the shallower span's bar run on past it).
bool AnchorageOverlap(const dam_l_t& b, const BarLine& ending, const BarLine& starting, double from, double to) {
  if (ending.EndUp > 0 || starting.StartUp > 0) return true;
  for (int j = 1; j < b.SpanCount; ++j) {
    if (std::fabs(b.Depth[j] - b.Depth[j + 1]) <= SameDepth) continue;
    if (b.EndX[j] > from - SamePlace && b.EndX[j] < to + SamePlace) return true;
  }
  return false;
}

}  // namespace

std::vector<BarLap> BeamBarLaps(const dam_l_t& b) {
  std::vector<BarLap> laps;
  for (int i = 1; i <= b.BarCount; ++i) {
    const BarLine& one = b.Bars[i];
    if (!SpanOk(b, one.StartSpan) || !SpanOk(b, one.EndSpan)) continue;
    for (int j = i + 1; j <= b.BarCount; ++j) {
      const BarLine& other = b.Bars[j];
      if (!SpanOk(b, other.StartSpan) || !SpanOk(b, other.EndSpan)) continue;
      // The pieces of one bar stand at its places in the row (a newer job's; none in older jobs).
      if (one.Kind != other.Kind || one.Diameter != other.Diameter || one.Count != other.Count ||
          one.Places != other.Places)
        continue;
      const double a0 = StartOf(b, one), a1 = EndOf(b, one);
      const double b0 = StartOf(b, other), b1 = EndOf(b, other);
      const double longest = MostLapDiameters * one.Diameter / 1000.0;
      if (a0 + SamePlace < b0 && b0 + SamePlace < a1 && a1 + SamePlace < b1 && a1 - b0 <= longest) {
        if (!AnchorageOverlap(b, one, other, b0, a1)) laps.push_back({i, j, b0, a1});
      } else if (b0 + SamePlace < a0 && a0 + SamePlace < b1 && b1 + SamePlace < a1 && b1 - a0 <= longest) {
        if (!AnchorageOverlap(b, other, one, a0, b1)) laps.push_back({j, i, a0, b1});
      }
    }
  }
  // A piece laps on into one piece only: where the laps of neighbouring bars are staggered, the
  // pieces of one bar overlap a piece of the other by more than a lap. The shortest overlaps are
  // the laps; the others go.
  std::vector<BarLap> byOverlap = laps;
  std::stable_sort(byOverlap.begin(), byOverlap.end(),
                   [](const BarLap& x, const BarLap& y) { return x.to - x.from < y.to - y.from - SamePlace; });
  std::vector<BarLap> kept;
  for (const BarLap& lap : byOverlap) {
    const bool taken = std::any_of(kept.begin(), kept.end(), [&](const BarLap& k) {
      return k.first == lap.first || k.second == lap.second;
    });
    if (!taken) kept.push_back(lap);
  }
  laps.erase(std::remove_if(laps.begin(), laps.end(),
                            [&](const BarLap& lap) {
                              return std::none_of(kept.begin(), kept.end(), [&](const BarLap& k) {
                                return k.first == lap.first && k.second == lap.second;
                              });
                            }),
             laps.end());
  return laps;
}

void DrawBeamLapTicks(DrawContext& context, int beam, const std::string& layer) {
  const dam_l_t& b = context.data.Beams[beam];
  for (const BarLap& lap : BeamBarLaps(b)) {
    const BarLine& first = b.Bars[lap.first];
    const BarLine& second = b.Bars[lap.second];
    Tick(context, b, first, lap.to, first.EndSpan, layer);
    Tick(context, b, second, lap.from, second.StartSpan, layer);
  }
}

}  // namespace quorvat::drawgen
