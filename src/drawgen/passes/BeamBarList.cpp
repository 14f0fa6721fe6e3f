// The bar list of one beam: the cut length of every bar and stirrup piece, equal pieces merged
// into numbered rows, and each row's number written back into its lines as their mark.
#include "drawgen/passes/BeamBarList.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "drawgen/NumberList.h"
#include "drawgen/passes/BarListRows.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BarSteps.h"
#include "drawgen/passes/BeamBarRecord.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// Shapes whose ends may be bent down into legs at a support, and the straight ones.
bool BendsAtSupports(int shape) { return shape == 1 || shape == 2; }
bool Straight(int shape) { return shape >= 3 && shape <= 5; }

}  // namespace

BarListRow BeamBarPiece(const dam_l_t& b, const BarLine& bar, int number) {
  BarListRow row;
  row.Mark = number;
  row.Shape = bar.Kind;
  row.Diameter = bar.Diameter;
  row.Count = bar.Count;
  if (!BendsAtSupports(row.Shape) && !Straight(row.Shape)) return row;

  // The bar measured as the arrangement measured it (core/BeamBarMeasure.h): its ends over the
  // supports it sits on, its straight run and what its cranks add.
  const BarInBeam in = BarInBeamOf(b, bar);
  const BeamBar& measured = in.Bar();
  const int s = bar.StartSpan;
  const int e = bar.EndSpan;
  double ends = 0;
  if (StartsOnSupport(measured) && s >= 1 && s <= b.SpanCount) {
    const BarEndOnSupport end = BarEndAt(measured, in.beam, s, s, bar.StartUp);
    ends += end.run;
    row.StartLeg = end.leg;
  }
  if (FinishesOnSupport(measured, in.beam)) {
    const BarEndOnSupport end = BarEndAt(measured, in.beam, e + 1, e, bar.EndUp);
    ends += end.run;
    row.EndLeg = end.leg;
  }
  // A line running backwards is drawn nowhere and has no straight part.
  double straight = StraightRun(measured, in.beam);
  // A bar cranked where it goes on through a support at another level or in another place is
  // that much longer, and its sketch shows each crank at its place along the bar.
  if (e > s) {
    straight += quorvat::CrankedLength(measured, in.beam);
    const std::vector<LevelCrank> cranks = LevelCranks(b, bar);
    const double from = b.StartX[s] + bar.StartPos;
    const double run = b.StartX[e] + bar.EndPos - from;
    const auto share = [&](double x) { return run > 0 ? std::clamp((x - from) / run, 0.0, 1.0) : 0.0; };
    double planOffset = 0;
    for (const LevelCrank& crank : cranks) {
      row.Cranks.push_back({share((crank.from + crank.to) / 2), crank.after.front() - crank.before.front()});
    }
    for (int j = s; j < e; ++j) {
      const double offset = quorvat::PlanCrankAt(measured, in.beam, j);
      if (offset == 0) continue;
      planOffset = std::max(planOffset, offset);
      const double widens = b.Width[j + 1] > b.Width[j] ? 1.0 : -1.0;
      row.Cranks.push_back({share(b.EndX[j]), widens * offset});
    }
    row.Crank = cranks.empty() ? planOffset : cranks.front().after.front() - cranks.front().before.front();
    std::stable_sort(row.Cranks.begin(), row.Cranks.end(),
                     [](const BarListRow::SketchCrank& a, const BarListRow::SketchCrank& c) { return a.at < c.at; });
  }
  row.RunLength = ends + straight;
  row.TotalLength = row.RunLength + row.StartLeg + row.EndLeg;
  return row;
}

BarListRow BeamStirrupPiece(const dam_l_t& b, const BarLine& stirrup, int number) {
  assert(stirrup.Spacing > 0);
  const int j = stirrup.StartSpan;
  BarListRow row;
  row.Mark = number;
  row.Shape = ShapeClosedStirrup;
  row.Diameter = stirrup.StirrupDiameter();
  row.Count = RoundHalfEven((stirrup.EndPos - stirrup.StartPos) * 1000 / stirrup.Spacing);
  row.StartLeg = StirrupHookAllowance(row.Diameter);
  // Cut to its line round the bars as laid (at the fixed cover in an older job).
  const StirrupPlacement at = BeamStirrupPlace(b, j, row.Diameter, BeamStirrupCover());
  row.StirrupWidth = b.Width[j] - 2 * at.Side;
  row.RunLength = b.Depth[j] - at.Top - at.Bottom;
  row.TotalLength = (2000 * (row.RunLength + row.StirrupWidth) + row.StartLeg) / 1000;
  return row;
}

BarListRow BeamInnerStirrupPiece(const dam_l_t& b, const BarLine& stirrup, int number) {
  BarListRow row = BeamStirrupPiece(b, stirrup, number);
  if (stirrup.Legs == 3) {
    row.Shape = ShapeTieLink;
    row.StirrupWidth = 0;
    row.TotalLength = (1000 * row.RunLength + row.StartLeg) / 1000;
  } else {
    row.StirrupWidth /= 3;
    row.TotalLength = (2000 * (row.RunLength + row.StirrupWidth) + row.StartLeg) / 1000;
  }
  return row;
}

double StirrupHookAllowance(int diameter) {
  if (diameter == 6) return 100;
  if (diameter == 8 || diameter == 10) return 120;
  return 0;
}

void BuildBeamBarList(DrawingData& data, int beam) {
  dam_l_t& b = data.Beams[beam];
  assert(b.BarCount + b.StirrupCount + BeamInnerStirrupPieces(b) <= MaxBarListRows);

  std::vector<Piece> bars;
  for (int k = 1; k <= b.BarCount; ++k) bars.push_back({BeamBarPiece(b, b.Bars[k], k), 0});
  std::vector<Piece> stirrups;
  for (int t = 1; t <= b.StirrupCount; ++t) stirrups.push_back({BeamStirrupPiece(b, b.Stirrups[t], b.BarCount + t), 0});
  // The inner stirrups and links of lines drawn with more than two legs, rows of their own.
  std::vector<Piece> inner;
  for (int t = 1; t <= b.StirrupCount; ++t) {
    if (b.Stirrups[t].Legs > 2) inner.push_back({BeamInnerStirrupPiece(b, b.Stirrups[t], 0), 0});
  }

  // Stirrups of one beam repeat the same sum of the same span values, so equal ones are equal exactly.
  Merge(bars, BarLengthTolerance);
  Merge(stirrups, 0);
  Merge(inner, 0);

  b.BarListCount = 0;
  const std::vector<int32_t> barMarks = AppendRows(b, bars);
  const std::vector<int32_t> stirrupMarks = AppendRows(b, stirrups);
  const std::vector<int32_t> innerMarks = AppendRows(b, inner);
  for (int k = 1; k <= b.BarCount; ++k) b.Bars[k].Number = barMarks[static_cast<size_t>(k - 1)];
  for (int t = 1; t <= b.StirrupCount; ++t) b.Stirrups[t].Number = stirrupMarks[static_cast<size_t>(t - 1)];
  std::size_t n = 0;
  for (int t = 1; t <= b.StirrupCount; ++t) {
    if (b.Stirrups[t].Legs > 2) b.Stirrups[t].InnerNumber = innerMarks[n++];
  }
}

}  // namespace quorvat::drawgen
