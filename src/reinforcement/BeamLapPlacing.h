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
  // far the laps are staggered.
  bool tooTight = false;
};

// The lines of one face (all the marks of one row group: the bottom's, the top's or the side
// bars'). Marks within the stock stay whole. The bars of the marks that need laps are dealt in
// turn into two groups (three when their number is odd), so that no group holds more than half of
// them (a mark's bars in the order of their places); each group's laps stand at least LapStagger lap lengths from the laps of the groups before.
// With the face's cover its outer row is placed by (`coverMm`, mm, with the code's least concrete:
// OuterRowCentre, BarPlacement.h; none without a design cover) each lap's row is checked with the
// bars standing in it at the lap, a lap's two pieces a pair at their bar's place (RowCentres): a lap
// is moved along its bar, within the lap zones, off the stretches where its row (the face's bars
// standing there) cannot keep the clear spacing (LeastClearSpacing) beside its group's pairs; where
// the laps as laid still leave a row that cannot, they are staggered into more groups, up to one for
// every bar; a lap whose row still cannot is a problem (`tooTight`).
std::vector<FaceLine> PlaceFaceLaps(const std::vector<FaceMark>& marks, const BeamBarGeometry& beam,
                                    double stockLength, std::vector<LapProblem>& problems, const BarCover& coverMm = {});

}  // namespace quorvat
