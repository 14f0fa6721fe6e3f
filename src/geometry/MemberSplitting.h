// Cutting one member into segments at points along it, with its attributes and loads shared out
// over the segments: the one routine behind member division and breaking at intersections.
#pragma once

#include <vector>

#include "core/Bien.h"

namespace quorvat {

// A cut: the joint (number) it passes through and its place along the member as a fraction of
// the member's length from end I.
struct CutPoint {
  int joint = 0;
  double fraction = 0.0;
};

// Cuts the member at `memberIndex` at `cuts`, whose fractions rise strictly inside 0..1. The member
// keeps its number and end I and becomes the first segment; each further segment is appended as a
// new member numbered after LastMemberNo, in order towards end J. Every segment carries the
// member's material, section, design definition, local axis, output stations, rigid-zone factor
// and its truss, tension-only or compression-only mark; end I with its release, rigid zone and
// offset stays on the first segment, end J's on the last, and the ends at the cuts are fully
// connected. The loads of every case are shared out by position (SplitMemberLoads), and every span
// of the detailing members that held the member holds its segments. Answers the
// number of segments made, or 0 with nothing changed when a member number would pass 65535.
int SplitMember(Model& model, int memberIndex, const std::vector<CutPoint>& cuts);

// The loads of one member shared out over segments bounded by `bounds` (0, the cut fractions,
// 1): a point goes to the segment that holds it (a point on a cut to the segment ending there), a
// uniform or trapezoidal load is cut at the bounds into pieces with the values interpolated, and
// every position is rescaled to its segment; self weight, wind and other loads without a position
// go to every segment. One block list per segment.
std::vector<PerLoadCase<TMemberLoadBlock>> SplitMemberLoads(const PerLoadCase<TMemberLoadBlock>& loads,
                                                            const std::vector<double>& bounds);

}  // namespace quorvat
