// Beam bars where the soffit steps or the width changes.
#include "drawgen/passes/BarSteps.h"

#include <algorithm>
#include <cmath>

#include "core/BeamBarMeasure.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BeamBarRecord.h"
#include "drawgen/passes/BeamElevation.h"

namespace quorvat::drawgen {

int LevelSpanOf(const dam_l_t& b, const BarLine& bar, int j) {
  const BarInBeam in = BarInBeamOf(b, bar);
  return quorvat::LevelSpanOf(in.Bar(), in.beam, j);
}

bool StandsAtOwnLevel(const dam_l_t& b, const BarLine& bar, int j) {
  const BarInBeam in = BarInBeamOf(b, bar);
  return quorvat::StandsAtOwnLevel(in.Bar(), in.beam, j);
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
  // With a newer placement its own span's corner bars stand at that span's side inset; an older
  // one's as far in from the sides as the row from its face.
  place.reach = b.Width[m] / 2 - (CornersAtSideInset(b.Placement) ? BeamSideInset(b, m) + bar.Diameter / 2000.0
                                                    : bottom ? b.Depth[m] - below.front() : below.front());
  // In past the legs the deeper span's bottom bars are bent up into at the step (PlanCrankAt).
  if (j != m) place.reach -= PlanCrankOffset(b, bar);
  return place;
}

std::vector<LevelCrank> LevelCranks(const dam_l_t& b, const BarLine& bar) {
  const BarInBeam in = BarInBeamOf(b, bar);
  std::vector<LevelCrank> cranks;
  for (const BarLevelCrank& measured : BarLevelCranks(in.Bar(), in.beam)) {
    // Across the support between the spans, at the levels of the beam's line there.
    const int j = measured.left;
    LevelCrank crank;
    crank.left = j;
    crank.from = b.EndX[j] - measured.run / 2;
    crank.to = b.StartX[j + 1] + measured.run / 2;
    for (const double level : measured.before) crank.before.push_back(b.EndY[j] + level);
    for (const double level : measured.after) crank.after.push_back(b.StartY[j + 1] + level);
    cranks.push_back(crank);
  }
  return cranks;
}

double PlanCrankAt(const dam_l_t& b, const BarLine& bar, int j) {
  const BarInBeam in = BarInBeamOf(b, bar);
  return quorvat::PlanCrankAt(in.Bar(), in.beam, j);
}

double PlanCrankOffset(const dam_l_t& b, const BarLine& bar) {
  const BarInBeam in = BarInBeamOf(b, bar);
  double offset = 0.0;
  for (int j = bar.StartSpan; j < bar.EndSpan; ++j) offset = std::max(offset, quorvat::PlanCrankAt(in.Bar(), in.beam, j));
  return offset;
}

double CrankedLength(const dam_l_t& b, const BarLine& bar) {
  const BarInBeam in = BarInBeamOf(b, bar);
  return quorvat::CrankedLength(in.Bar(), in.beam);
}

}  // namespace quorvat::drawgen
