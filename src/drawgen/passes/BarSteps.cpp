// Beam bars where the soffit steps or the width changes.
#include "drawgen/passes/BarSteps.h"

#include <algorithm>
#include <cmath>

#include "core/BeamBarEnd.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BeamSectionPlacing.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// Levels and widths closer than this (metres) are the same.
constexpr double SameLevel = 0.001;
// Where an older job's section places a row's outer bars: 40 mm inside the faces, 20 mm inside the
// stirrup (BeamSectionParts).
constexpr double FixedRowInset = 40.0;

bool InBeam(const dam_l_t& b, int j) { return j >= 1 && j <= b.SpanCount; }

}  // namespace

int LevelSpanOf(const dam_l_t& b, const BarLine& bar, int j) {
  return InBeam(b, bar.LevelSpan) && bar.LevelSpan >= bar.StartSpan && bar.LevelSpan <= bar.EndSpan ? bar.LevelSpan : j;
}

bool StandsAtOwnLevel(const dam_l_t& b, const BarLine& bar, int j) {
  const int m = LevelSpanOf(b, bar, j);
  return m == j || !InBeam(b, j) ||
         (std::fabs(b.Depth[m] - b.Depth[j]) <= SameLevel && std::fabs(b.LevelOffset[m] - b.LevelOffset[j]) <= SameLevel);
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

namespace {

// The centres of `bar`'s bars across the cross-section of span j at model x, metres from the
// beam's middle line: each at its place in its row (BarLine::Places), among the lines that stand
// in the row there, the row's outer bars where the section places them.
std::vector<double> BarsAcross(const dam_l_t& b, const BarLine& bar, int j, double x) {
  SectionBarLines lines;
  int own = -1;
  for (int k = 1; k <= b.BarCount; ++k) {
    const BarLine& line = b.Bars[k];
    if (line.Count < 1 || line.Kind < TopRow || line.Kind > BottomRow || !StandsInRows(b, line, j, x)) continue;
    if (&line == &bar) own = lines.Count;
    lines.Add(line.Kind, {line.Count, k, line.Diameter}, 0, 0, line.Places);
  }
  if (own < 0) {
    own = lines.Count;
    if (!lines.Add(bar.Kind, {bar.Count, 0, bar.Diameter}, 0, 0, bar.Places)) return {};
  }
  // A row that holds a lap's pair in the span stands at its places set once along it.
  if (bar.Kind >= TopRow && bar.Kind <= BottomRow) {
    lines.FixedPlaces[static_cast<std::size_t>(bar.Kind)] = BeamRowFixedPlaces(b, j, bar.Kind);
  }
  // With a newer placement the rows' corner bars stand at the span's side inset; with an older one
  // the outer bars as far in as the face's outer row (by its largest bar there); an older job's
  // bars 40 mm inside the faces (BeamSectionParts).
  const double width = b.Width[j] * 1000;
  const bool top = bar.Kind == TopRow || bar.Kind == SecondTopRow;
  double outerLargest = 0;
  for (int i = 0; i < lines.Count; ++i) {
    if (lines[i].Row == (top ? TopRow : BottomRow)) outerLargest = std::max(outerLargest, double(lines[i].Bars.Diameter));
  }
  const std::vector<std::vector<double>> centres =
      CornersAtSideInset(b.Placement) ? PlacedRowCentres(lines, bar.Kind, width, BeamSideInset(b, j) * 1000, true)
      : b.Placement.Given ? PlacedRowCentres(lines, bar.Kind, width, OuterRowDepth(b.Placement, top, outerLargest) * 1000, false)
                          : PlacedRowCentres(lines, bar.Kind, width, FixedRowInset, false);
  std::vector<double> across;
  for (const double centre : centres[static_cast<std::size_t>(own)]) across.push_back((centre - width / 2) / 1000);
  return across;
}

}  // namespace

double PlanCrankAt(const dam_l_t& b, const BarLine& bar, int j) {
  // A bar run on past a soffit step keeps its own span's place as it keeps its level.
  if (bar.Kind < TopRow || bar.Kind > BottomRow || !InBeam(b, bar.StartSpan) || !InBeam(b, bar.EndSpan) ||
      j < bar.StartSpan || j >= bar.EndSpan || !StandsAtOwnLevel(b, bar, j) || !StandsAtOwnLevel(b, bar, j + 1)) {
    return 0.0;
  }
  if (std::fabs(b.Width[j] - b.Width[j + 1]) <= SameLevel) return 0.0;
  double offset = 0.0;
  if (static_cast<int>(bar.Places.size()) != bar.Count) {
    // An older job's line without places: a line of several bars keeps its outer bars at each
    // span's faces; a single bar stands on the beam's line.
    if (bar.Count >= 2) offset = std::fabs(b.Width[j] - b.Width[j + 1]) / 2;
  } else {
    // Every bar where its place stands on either side of the support.
    const std::vector<double> before = BarsAcross(b, bar, j, b.EndX[j]);
    const std::vector<double> after = BarsAcross(b, bar, j + 1, b.StartX[j + 1]);
    for (std::size_t k = 0; k < before.size() && k < after.size(); ++k) {
      offset = std::max(offset, std::fabs(after[k] - before[k]));
    }
  }
  return offset > SameLevel ? offset : 0.0;
}

double PlanCrankOffset(const dam_l_t& b, const BarLine& bar) {
  double offset = 0.0;
  for (int j = bar.StartSpan; j < bar.EndSpan; ++j) offset = std::max(offset, PlanCrankAt(b, bar, j));
  return offset;
}

double CrankedLength(const dam_l_t& b, const BarLine& bar) {
  double added = 0.0;
  for (const LevelCrank& crank : LevelCranks(b, bar)) {
    const double run = crank.to - crank.from;
    added += CrankAddition(run, crank.after.front() - crank.before.front());
  }
  for (int j = bar.StartSpan; j < bar.EndSpan; ++j) {
    const double offset = PlanCrankAt(b, bar, j);
    if (offset > 0) added += PlanCrankAddition(offset);
  }
  return added;
}

}  // namespace quorvat::drawgen
