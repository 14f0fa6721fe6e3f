// Beam bars where the soffit steps or the width changes: the level a bar run on past a step keeps,
// and the cranks of a bar that goes on through such a support at another level or in another place,
// as the arrangement measured them (core/BeamBarMeasure.h, the beam read into the one bar record).
#pragma once

#include <vector>

#include "core/BeamBarEnd.h"
#include "drawgen/DrawingData.h"

namespace quorvat::drawgen {

// The span whose depth and level offset place `bar` where it lies in span j: the span a bar run
// on past a soffit step keeps (its LevelSpan), else j itself.
int LevelSpanOf(const dam_l_t& b, const BarLine& bar, int j);

// Whether `bar` stands in the rows of span j where it lies there: it keeps no other span's level,
// or the span whose level it keeps (run on past a soffit step) has span j's depth and level offset
// (StandsAtOwnLevel, core/BeamBarMeasure.h), so that the bar stands at span j's own level (a bar
// run on into a cantilever from the spans before it, all of one depth).
bool StandsAtOwnLevel(const dam_l_t& b, const BarLine& bar, int j);

// The levels (model y, metres) of `bar` at `position` metres into span j, one per line of its kind
// (BarLevels), at the level of LevelSpanOf.
std::vector<double> BarLevelsAt(const dam_l_t& b, const BarLine& bar, int j, double position);

// Where a bar that keeps no span's level goes on through the support after span `left` to a span
// whose level for it differs: it is cranked from x `from` to x `to` (model metres) across the
// support, from the levels `before` to the levels `after` (one per line of its kind). The crank
// is no steeper than 45 degrees: it spans the support's width, or as much as it rises.
struct LevelCrank {
  int left = 0;
  double from = 0, to = 0;
  std::vector<double> before, after;
};
std::vector<LevelCrank> LevelCranks(const dam_l_t& b, const BarLine& bar);

// Where a bar run on past a soffit step into span j stands in span j's cross-section at
// `position` metres into it: its depth under span j's top (metres) at its own span's level, and
// how far its outer bars stand either side of the beam's middle (where they stand in their own
// span: that span's half width less, with the job's placement, its side inset and half the bar,
// else the row's distance from its face).
struct RunOnPlace {
  double level = 0;
  double reach = 0;
};
RunOnPlace RunOnPlaceIn(const dam_l_t& b, const BarLine& bar, int j, double position);

// The offset in plan (metres) by which bar line `bar` is cranked where it runs on through the
// support after span j into a span of another width: the most any of its bars moves across there,
// each standing at its place in its row on either side (a newer job's places, BarLine::Places); an
// older job's line of several bars keeps its outer bars at each span's faces, half the difference
// of the widths, and its single bar stands on the beam's line. 0 where the width does not change,
// for a line that does not run through that support and for a bar run on past a soffit step, which
// keeps its own span's place.
double PlanCrankAt(const dam_l_t& b, const BarLine& bar, int j);
// The largest of those offsets over the supports the line runs through.
double PlanCrankOffset(const dam_l_t& b, const BarLine& bar);

// A crank in plan runs at 1 in 6 along the bar.
inline constexpr double PlanCrankSlope = PlanCrankRunPerOffset;

// What the cranks add to a bar's length along its straight run (metres): each crank's slope
// over its run along the beam.
double CrankedLength(const dam_l_t& b, const BarLine& bar);

}  // namespace quorvat::drawgen
