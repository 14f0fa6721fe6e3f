// Laps of beam bars: a bar longer than the stock comes in the job as pieces whose lines overlap.
// The elevation marks each lapped end with a tick and dimensions the lap.
#pragma once

#include <string>
#include <vector>

#include "drawgen/DrawContext.h"

namespace quorvat::drawgen {

// Half the size of a lap tick, drawing units: a slash at 45 degrees across the bar at its end.
inline constexpr double LapTickHalf = 1.0;
// Where the lap dimensions stand, drawing units: top laps in the rows of the cut-off dimensions
// above the beam, bottom laps from this far below the beam's lowest line down, above its stirrup
// zones (BeamCutOffLayout).
inline constexpr double BottomLapDimDrop = 15.0;

// One lap: bar lines `first` and `second` (1-based) overlap from `from` to `to` (model x, metres);
// the first line ends at `to`, the second starts at `from`.
struct BarLap {
  int first = 0;
  int second = 0;
  double from = 0.0;
  double to = 0.0;
};

// The laps of a beam: pairs of bar lines of the same kind, diameter, count and places in their row
// (a newer job's) that overlap in part,
// each reaching into the other without holding it whole, by no more than 80 diameters (the longest
// lap a code asks for). Bars that merely meet, one that holds another (a support bar over a through
// bar), bars that overlap further and the bottom bars anchored at a soffit step (one bent up there,
// or the shallower span's bar run on past the support) do not lap. A line laps into at most one line after it and
// from at most one before it: of the pairs a line could form, the shorter overlaps are the laps
// (the pieces of staggered neighbours overlap by more).
std::vector<BarLap> BeamBarLaps(const dam_l_t& beam);

// A tick at both lapped ends of every lap, at the bar's level(s).
void DrawBeamLapTicks(DrawContext& context, int beam, const std::string& layer);

}  // namespace quorvat::drawgen
