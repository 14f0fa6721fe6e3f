// How a column line stands in its drawing, taken from the model as it stands (ColumnStance.h),
// and where the bars at its head are anchored.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/ColumnStance.h"
#include "core/MemberAxes.h"
#include "core/SectionAlong.h"
#include "reinforcement/BarLaps.h"
#include "reinforcement/BarSelection.h"

namespace quorvat {

// The model's joints and members by number, the members at each joint and the lines of the
// defined axes: what the stances of a run's columns are taken from, built once for all of them.
class StanceIndex {
 public:
  explicit StanceIndex(const Model& model);
  const TGraphNode* Joint(int number) const { return joints_.Joint(number); }
  // The members with an end at the joint, as indexes into `Members`, in table order.
  const std::vector<int>& MembersAt(int joint) const { return joints_.MembersAt(joint); }
  int MemberIndex(int number) const { return joints_.MemberIndex(number); }
  const JointMembers& Joints() const { return joints_; }
  // The labelled axes that name a line, in table order, each label cut to 5 characters.
  struct Axis {
    std::string label;
    TPoint3 a, b;
  };
  const std::vector<Axis>& Axes() const { return axes_; }

 private:
  JointMembers joints_;
  std::vector<Axis> axes_;
};

// The column's stance in the model as it stands (ColumnStance.h).
ColumnStance StanceOf(const Model& model, const TDetailingMember& column, const StanceIndex& index);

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
// and `across` from it across the plane (model units, where the column's sections place them), in
// the top segment. A beam holds a bar that stands where the beam's own outer bars may: its half
// width less its design cover, never less than one and a half of the bar (OuterRowCentre,
// BarPlacement.h; the fixed cover where its design gives none). The bars go into the beam in the
// plane where it holds them, else into the one across it, else they are anchored in the column's head:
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
