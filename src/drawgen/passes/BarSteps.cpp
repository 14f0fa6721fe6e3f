// Beam bars where the soffit steps or the width changes.
#include "drawgen/passes/BarSteps.h"

#include <algorithm>
#include <cmath>

#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// Levels and widths closer than this (metres) are the same.
constexpr double SameLevel = 0.001;

bool InBeam(const dam_l_t& b, int j) { return j >= 1 && j <= b.SpanCount; }

}  // namespace

int LevelSpanOf(const dam_l_t& b, const BarLine& bar, int j) {
  return InBeam(b, bar.LevelSpan) && bar.LevelSpan >= bar.StartSpan && bar.LevelSpan <= bar.EndSpan ? bar.LevelSpan : j;
}

std::vector<double> BarLevelsAt(const dam_l_t& b, const BarLine& bar, int j, double position) {
  const int m = LevelSpanOf(b, bar, j);
  const double length = b.EndX[j] - b.StartX[j];
  const double t = length != 0 ? position / length : 0.0;
  const double axis = b.StartY[j] + (b.EndY[j] - b.StartY[j]) * t;
  std::vector<double> levels;
  for (const double below : BeamBarLevels(b, bar, m)) {
    levels.push_back(axis + b.LevelOffset[m] + b.Depth[m] / 2 - below);
  }
  return levels;
}

RunOnPlace RunOnPlaceIn(const dam_l_t& b, const BarLine& bar, int j, double position) {
  const int m = LevelSpanOf(b, bar, j);
  const double length = b.EndX[j] - b.StartX[j];
  const double t = length != 0 ? position / length : 0.0;
  const double top = b.StartY[j] + (b.EndY[j] - b.StartY[j]) * t + b.LevelOffset[j] + b.Depth[j] / 2;
  const std::vector<double> levels = BarLevelsAt(b, bar, j, position);
  const std::vector<double> below = BeamBarLevels(b, bar, m);
  RunOnPlace place;
  if (levels.empty() || below.empty()) return place;
  place.level = top - levels.front();
  const bool bottom = bar.Kind == BottomRow || bar.Kind == SecondBottomRow;
  place.reach = b.Width[m] / 2 - (bottom ? b.Depth[m] - below.front() : below.front());
  return place;
}

std::vector<LevelCrank> LevelCranks(const dam_l_t& b, const BarLine& bar) {
  std::vector<LevelCrank> cranks;
  if (InBeam(b, bar.LevelSpan) || !InBeam(b, bar.StartSpan) || !InBeam(b, bar.EndSpan)) return cranks;
  for (int j = bar.StartSpan; j < bar.EndSpan; ++j) {
    LevelCrank crank;
    crank.left = j;
    crank.before = BarLevelsAt(b, bar, j, b.EndX[j] - b.StartX[j]);
    crank.after = BarLevelsAt(b, bar, j + 1, 0.0);
    if (crank.before.size() != crank.after.size() || crank.before.empty()) continue;
    double rise = 0.0;
    for (std::size_t l = 0; l < crank.before.size(); ++l) rise = std::max(rise, std::fabs(crank.after[l] - crank.before[l]));
    if (rise <= SameLevel) continue;
    const double half = std::max(b.SupportWidthEnd[j] / 2, rise / 2);
    crank.from = b.EndX[j] - half;
    crank.to = b.StartX[j + 1] + half;
    cranks.push_back(crank);
  }
  return cranks;
}

double PlanCrankOffset(const dam_l_t& b, const BarLine& bar) {
  // A bar run on past a soffit step keeps its own span's place as it keeps its level.
  if (bar.Count < 2 || bar.Kind < TopRow || bar.Kind > BottomRow || !InBeam(b, bar.StartSpan) ||
      !InBeam(b, bar.EndSpan) || InBeam(b, bar.LevelSpan)) {
    return 0.0;
  }
  double offset = 0.0;
  for (int j = bar.StartSpan; j < bar.EndSpan; ++j) offset = std::max(offset, std::fabs(b.Width[j] - b.Width[j + 1]) / 2);
  return offset > SameLevel ? offset : 0.0;
}

double CrankedLength(const dam_l_t& b, const BarLine& bar) {
  double added = 0.0;
  for (const LevelCrank& crank : LevelCranks(b, bar)) {
    const double run = crank.to - crank.from;
    added += std::hypot(run, crank.after.front() - crank.before.front()) - run;
  }
  if (PlanCrankOffset(b, bar) > 0) {
    for (int j = bar.StartSpan; j < bar.EndSpan; ++j) {
      const double offset = std::fabs(b.Width[j] - b.Width[j + 1]) / 2;
      if (offset > SameLevel) added += std::hypot(PlanCrankSlope * offset, offset) - PlanCrankSlope * offset;
    }
  }
  return added;
}

}  // namespace quorvat::drawgen
