// How a column line stands in its drawing: the drawing's plane, each segment's size in and across
// it, the beams that meet the column at each joint, and the axes it stands on. The arrangement
// takes it from the model and keeps it with the column's bars; the drawing job writes it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/MemberAxes.h"

namespace quorvat {

// The beams meeting a column at one joint (model units; 0 where there is none). The depth of a
// side is that of its deepest beam and the width that of its narrowest, so that a bar anchored in
// that side is never given more room than each of its beams has.
struct ColumnJointBeams {
  double leftDepth = 0.0, leftWidth = 0.0;      // in the drawing's plane, towards its left
  double rightDepth = 0.0, rightWidth = 0.0;    // in the drawing's plane, towards its right
  double acrossDepth = 0.0, acrossWidth = 0.0;  // across the plane, either side
  // The cover to the bars' centres the design of each side's beams gives (model units; the largest
  // of the side's beams, the larger of each beam's top and bottom); 0 where none gives one.
  double leftCover = 0.0, rightCover = 0.0, acrossCover = 0.0;
  bool Any() const { return leftDepth > 0.0 || rightDepth > 0.0 || acrossDepth > 0.0; }
  double Deepest() const { return std::max({leftDepth, rightDepth, acrossDepth}); }
};

struct ColumnStance {
  // The drawing's horizontal direction in the model (the elevation's x grows along it): that of
  // the beam meeting the column most nearly along global X; X when no beam meets it.
  Point3 along{1.0, 0.0, 0.0};
  // Per segment j at [j - 1]: the section's own size along the drawing's direction (the depth drawn
  // across the elevation) and across it (the width), taken on the member's own local axes as the
  // analysis takes them; `turned` when b, not h, lies in the drawing's plane.
  std::vector<double> depth, width;
  std::vector<bool> turned;
  // Per segment: how far (degrees, up to 45) the section is turned off square to the drawing's
  // plane, + anticlockwise seen from above, - clockwise; 0 for a section standing square
  // (decisions saved before the turn kept its sign hold it as + whichever way). A turned one is drawn square, its own sizes laid
  // the way nearest to how it stands.
  std::vector<double> skew;
  // Per support k at [k - 1].
  std::vector<ColumnJointBeams> joints;
  // The label of the bubble: the defined axis that runs along the column line, else those that
  // cross it at one of its joints, the one across the drawing's plane first ("1/A" for two);
  // empty when the column stands on no defined axis. The axis runs through the column's line.
  std::string axisLabel;
};

}  // namespace quorvat
