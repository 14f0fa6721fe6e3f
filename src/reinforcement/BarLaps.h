// Beam bars longer than the bars that can be bought: their split into lapped pieces, each cut as
// the one measuring of a bar gives it (core/BeamBarMeasure.h), with the laps and anchorages the
// concrete codes ask (core/BarCodeLengths.h).
#pragma once

#include <utility>
#include <vector>

#include "core/BarCodeLengths.h"
#include "core/BeamBarMeasure.h"

namespace quorvat {


// What the pieces of one bar line must keep. Lengths in model units, places along the beam from
// the start of span 1.
struct LapRules {
  double stockLength = 0.0;
  double lapLength = 0.0;
  double leastPiece = 0.0;    // no piece is shorter along the beam
  std::vector<double> avoid;  // centres of the laps of neighbouring bars
  double apart = 0.0;         // a lap's centre at least this far from each of `avoid`
  // Stretches along the beam (from, to) where the bar's row cannot hold the lap's pair: a lap
  // overlaps none of them.
  std::vector<std::pair<double, double>> crowded;
  // What a bottom bar that stops at a support holds there (model units; 0: it runs straight in).
  double anchorage = 0.0;
};

// The pieces of one bar line and what could not be kept.
struct LapSplit {
  std::vector<BeamBar> pieces;
  std::vector<double> centres;  // of the laps, along the beam
  bool anchored = false;        // no lap can go: the pieces stop and anchor at the supports
  bool tooLong = false;         // nor can they: the bar stays whole, longer than the stock
};

// The bar cut into pieces whose cut lengths (BarCutLength, each piece with its own ends, legs and
// cranks, standing where the bar stood among `beam.rows`) are within the stock, consecutive pieces
// overlapping by the lap. A top bar laps inside the middle third of a span held at both
// ends (at mid-span when the third is shorter than the lap; never over a cantilever), a bottom bar
// inside a quarter span beside a support (across an inner support when the lap is longer). No lap
// end lies inside a support's width, no piece is shorter than `leastPiece`, and each lap stands as
// far along as its piece allows, clear of `avoid` and of `crowded`. A lap goes nowhere else: where
// no such place is in reach the bar is laid as AnchoredAtSupports lays it.
LapSplit SplitBarAtLaps(const BeamBar& bar, const BeamBarGeometry& beam, const LapRules& rules);

// The bar laid as bars that stop at the supports and anchor there, no laps: each piece as many
// whole spans as the stock holds (cut as BarCutLength measures it), each end on an inner support
// run on to where its row's rule ends it inside the support's far face (BarEndInsetAt), a top
// bar's turned down there (its leg), a bottom bar's bent up where that holds less than
// `rules.anchorage` into a leg that makes up the rest (no higher than the span's depth less both
// covers). A top bar does not stop where the soffit steps (the bottom bars there are anchored
// without its legs). `tooLong` (the bar whole) where a piece is still longer than the stock or an
// end cannot be held so.
LapSplit AnchoredAtSupports(const BeamBar& bar, const BeamBarGeometry& beam, const LapRules& rules);

// The least length of a lapped piece: the larger of 1 m and two laps (model units).
double LeastPieceLength(double lapLength, double unitsPerMetre);

}  // namespace quorvat
