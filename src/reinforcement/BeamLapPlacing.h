// Where the bars of a beam face are lapped: the laps of neighbouring bars staggered.
#pragma once

#include <vector>

#include "reinforcement/BarLaps.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat {

// Laps of neighbouring bars whose centres lie nearer than this many lap lengths count as lapped
// in one section.
inline constexpr double LapStagger = 1.3;

// One mark of a beam face as the job writes it.
struct FaceMark {
  int mark = 0;  // its number in the member, from 1
  BeamBar bar;
  int count = 0;
  double diameter = 0.0;  // mm
  double lapLength = 0.0;  // model units
  std::vector<int> places;  // where its bars stand in their row (MarkPlaces), none for side bars
  bool secondRow = false;    // a mark of the face's second row
  // What a bar stopped at a support holds there (model units): its tension anchorage; 0 takes
  // the lap length, on the safe side.
  double anchorage = 0.0;
  // A top bar's tension anchorage as Arrange checks it at a support (model units): where its bars
  // stop at an inner support from both sides and an end is held short of it there, they run on
  // past the support (PlaceFaceLaps). 0: they stay stopped.
  double runOnAnchorage = 0.0;
};

// One line of the job: `count` bars of a mark from one piece's start to its end, standing at
// `places` of their row (those of the mark's bars the line holds; none where the mark has none).
struct FaceLine {
  int mark = 0;
  int count = 0;
  BeamBar piece;
  std::vector<int> places;
};

// What the laps of a face could not keep, for the engineer: a lap at `place` (along the beam)
// outside the zones, or a bar that stays longer than the stock.
struct LapProblem {
  int mark = 0;
  double diameter = 0.0;
  double place = 0.0;
  bool tooLong = false;
  // The lap's pair stands closer to its neighbours than the row's clear spacing allows, however
  // far the laps are staggered: the span it stands in, the least clear distance there and the
  // least the code asks (mm). A bar too long: the span it starts in.
  bool tooTight = false;
  int span = 0;
  double clear = 0.0;
  double need = 0.0;
  // Where the bars stop at inner support `support` from both sides (no lap could go) and their two
  // pieces cannot pass each other there (`tooTight`): that support; 0 for a lap.
  int support = 0;
};

// The lines of one face (all the marks of one row group: the bottom's, the top's or the side
// bars'). Marks within the stock stay whole. A lap goes only inside the lap zones and where its
// row holds its pair beside the pairs of the laps decided before (SplitBarAtLaps' `crowded`); a
// bar that no lap can serve so is laid as bars that stop and anchor at the supports. The bars of
// the marks that need laps are dealt in turn into two groups (three when their number is odd), so
// that no group holds more than half of them (a mark's bars in the order of their places); each
// group's laps stand at least LapStagger lap lengths from the laps of the groups before.
// With the face's cover its outer row is placed by (`coverMm`, mm, with the code's least concrete:
// OuterRowCentre, BarPlacement.h; none without a design cover) each lap's row is checked as the
// sections stand it: in a span where the row holds a pair its places are set once along it
// (FixedRowPlaces), and the gap they keep is at least LeastClearSpacing of the row's largest bar. A
// lap goes only to a stretch of a span that holds its pair beside the pairs of the laps placed
// before; where the laps as laid still leave a span that cannot, they
// are staggered into more groups, up to one for every bar; a lap whose row still cannot is a
// problem (`tooTight`, with its span, that gap and what the code asks), as is a bar that neither
// laps nor stops at the supports keep within the stock (`tooLong`). Where a bar stops at an inner
// support from both sides its pieces pass each other inside it: the row there (every bar of each
// line that runs through or stops in the support, spread evenly across the narrower span) keeps
// the clear spacing, or the pass is a problem (`tooTight` at that `support`). Where a top mark's
// bars so stop at an inner support and an end is held there short of the mark's `runOnAnchorage`
// (TopEndHeld: its length inside past the near face and its leg as laid, with this face's lines as
// laid and the other faces' bars of `beam.rows`), the two pieces run on past the support instead,
// straight, each into the next span until it holds that anchorage past its own near face: they
// overlap across the support as a lap's pair. Only where each piece stays within the stock and ends
// clear of the next support's face, the row holds the pair in both spans beside the laps and the
// pairs laid (SpanHolds), and the support is LapStagger lap lengths from the centres of the other
// laps; elsewhere the pieces stay stopped (and Arrange's check of the top bars' anchorage names the
// support).
std::vector<FaceLine> PlaceFaceLaps(const std::vector<FaceMark>& marks, const BeamBarGeometry& beam,
                                    double stockLength, std::vector<LapProblem>& problems, const BarCover& coverMm = {});

}  // namespace quorvat
