// How a column line stands in its drawing, taken from the model as it stands: the drawing's plane,
// each segment's size in and across it, the beams that meet the column at each joint on either
// side of it and across it, the axes the column stands on, and where the bars at its head are
// anchored.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/MemberAxes.h"
#include "reinforcement/BarLaps.h"
#include "reinforcement/BarSelection.h"

namespace quorvat {

// The beams meeting a column at one joint (model units; 0 where there is none). The depth of a
// side is that of its deepest beam and the width that of its narrowest, so that a bar anchored in
// that side is never given more room than each of its beams has.
struct ColumnJointBeams {
  double leftDepth = 0.0, leftWidth = 0.0;      // in the drawing's plane, towards its left
  double rightDepth = 0.0, rightWidth = 0.0;    // in the drawing's plane, towards its right
  double acrossDepth = 0.0, acrossWidth = 0.0;  // across the plane, either side
  bool Any() const { return leftDepth > 0.0 || rightDepth > 0.0 || acrossDepth > 0.0; }
  double Deepest() const;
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
  // plane; 0 for a section standing square. A turned one is drawn square, its own sizes laid
  // the way nearest to how it stands.
  std::vector<double> skew;
  // Per support k at [k - 1].
  std::vector<ColumnJointBeams> joints;
  // The label of the bubble: the defined axis that runs along the column line, else those that
  // cross it at one of its joints, the one across the drawing's plane first ("1/A" for two);
  // empty when the column stands on no defined axis. The axis runs through the column's line.
  std::string axisLabel;
};

ColumnStance StanceOf(const Model& model, const TDetailingMember& column);

// Where the bars at a column's head are held, for the bars of one line.
enum class HeadHold {
  Through,     // the line does not reach the head
  InPlane,     // bent into the beam in the drawing's plane
  Across,      // bent into the beam across the plane
  ColumnHead,  // no beam holds them: straight, or bent inwards, inside the column's head
  FreeTop,     // no beam at the head: they stop under the top face, straight or bent inwards
};

// The bend codes of the job: the leg turns to the left (-1), to the right (1), from each face
// towards the other (0), or across the drawing's plane (2, seen end on in the elevation).
inline constexpr int BendLeft = -1;
inline constexpr int BendInwards = 0;
inline constexpr int BendRight = 1;
inline constexpr int BendAcross = 2;

struct HeadAnchorage {
  HeadHold hold = HeadHold::Through;
  double stop = 0.0;  // metres below the column's top
  double leg = 0.0;   // metres; 0 for a straight end
  int bend = BendInwards;
};

// A column's bars stop this far (metres, to their centre) below its top, the cover the generator
// gives every column bar (ColumnBarInset, in metres).
inline constexpr double ColumnHeadCover = ColumnBarInset / 100.0;

// The anchorage at the head of the column line of bars of `diameter` mm that need `anchorage`
// metres, the farthest of them `inPlane` from the column's centre along the drawing's direction
// and `across` from it across the plane (model units), in the top segment. A beam holds a bar
// that stands inside its width less the cover; the bars go into the beam in the plane where it
// holds them, else into the one across it, else they are anchored in the column's head:
// straight where the deepest beam's depth less the cover reaches the anchorage, else bent
// inwards. The anchorage is measured from the soffit of the beam the bars go into. Under a free
// top they stop the cover below it, straight where the length from the soffit of the highest
// beam below reaches the anchorage (or no beam meets the line), else bent inwards.
HeadAnchorage AnchorAtHead(const ColumnStance& stance, const TDetailingMember& column, double inPlane, double across,
                           double diameter, double anchorage, double unitsPerMetre);

// The farthest bar of a line of the job from the column's centre, along the drawing's direction
// and across it (model units), its bars' centres `cover` inside the faces: the face rows at the
// elevation's sides (form 1, corners included), the middle bars of the faces across the plane
// (form 2, `perFace` of them spread between the corners) or bars all round a circle of diameter
// `depth` (form 0).
struct ColumnBarReach {
  double inPlane = 0.0, across = 0.0;
};
ColumnBarReach BarReach(int form, double depth, double width, int perFace, double cover);

}  // namespace quorvat
