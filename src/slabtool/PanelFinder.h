// Finding the slab panels of every floor level: the closed loops of beams that enclose an area.
#pragma once

#include <vector>

#include "slabtool/SlabProgress.h"
#include "slabtool/SlabRecords.h"

namespace quorvat {

// Two directions in plan count as parallel (or as at right angles) when the sine (or cosine) of
// the angle between them is at most this: the exchange file rounds coordinates to 0.001, which
// tilts a beam of a few metres by about 1e-4.
inline constexpr double SlabAngleTolerance = 1e-3;

// One entry per level, in the order of `levels`, with the level's panels in the order found.
// A level with no closed loop gets no panels; an enclosed area whose beams do not close into one
// loop gets none either and is named in `notes`. An area with beams on three sides and none on the
// fourth is kept in the level's Open areas, for the load transfer to name with the load it leaves.
// Beside the ends of the members, the sample grid takes the midpoints of the members that run
// oblique in plan, so that a panel with such a side (a triangle) holds a sample.
std::vector<LevelPanels> DividePanels(const std::vector<LevelMembers>& levels, SlabNotes& notes,
                                      SlabProgress& progress);

// The sample grid of a level: one point between each pair of neighbouring distinct x values and
// y values of the members' ends and of the oblique members' midpoints (column-major: ix * rows +
// iy), with the points that lie on a
// member or have no member on some side flagged -1.
struct SampleGrid {
  int Columns = 0;
  int Rows = 0;
  std::vector<SamplePoint> Points;
};
SampleGrid BuildSampleGrid(const std::vector<SlabMember>& members);

// Cuts a closed chain of members into its straight sides. A member opens a new side when its
// direction in plan differs from that of the side it follows (a slope and its mirror image are
// different directions); a straight run that the chain starts in the middle of is one side, the
// first, so that a panel's sides do not depend on where its beams were drawn from.
std::vector<MemberRun> SplitSides(const MemberRun& chain);

// True when the two directions in plan are parallel within SlabAngleTolerance.
bool ParallelInPlan(double ux, double uy, double vx, double vy);
// True when the two directions in plan are at right angles within SlabAngleTolerance.
bool PerpendicularInPlan(double ux, double uy, double vx, double vy);

}  // namespace quorvat
