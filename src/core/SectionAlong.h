// How wide a member's section is along a direction, taken across the member's own local axes, and
// what a detailing member's line meets at a joint: the supports' widths and axes.
#pragma once

#include "core/Bien.h"
#include "core/MemberAxes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvat {

// Section shape codes that have a row in the width and size tables.
inline constexpr std::uint8_t ShapeRectangle = 0;  // "CN"
inline constexpr std::uint8_t ShapeCircle = 1;     // "TR"
inline constexpr std::uint8_t ShapeTee = 2;        // "CT"
inline constexpr std::uint8_t ShapeI = 3;          // "CI"
inline constexpr std::uint8_t ShapeBox = 4;        // "HP"

// The support width that a crossing member's section gives along the line of the detailing
// member: the length of the line's direction `along` (a unit vector) inside the section (the
// chord through its centre, for a section turned to the line by an angle that is not a right one), the
// section's depth lying along the crossing member's local axis 2 and its width along axis 3, as
// the analysis takes them (a rectangle "CN,b,h" has h along axis 2). A circle gives its diameter
// whatever the direction; a section without a row ("BK", the rolled sections) gives 0, and so does
// a line that runs along the crossing member.
double SupportWidth(const TTDThanh& section, const MemberLocalAxes& axes, const Point3& along);

// The section's own sizes along the member's local axis 2 (its depth) and axis 3 (its width), as
// the analysis takes them; a circle gives its diameter for both, a section without a row 0 and 0.
std::pair<double, double> SectionSizesOnAxes(const TTDThanh& section);

// A detailing span's b and h from the section of a member in it, as the arrangement lays bars
// across them: a circle gives b 0 and its diameter as h; a section without a row gives 0 and 0.
std::pair<double, double> SpanSectionSize(const TTDThanh* section);


// The helpers with which a detailing member finds its supports: a joint's point, a joint by number
// (nullptr when none), whether p lies on the line through a and b (within `tolerance`, the model's
// StructuralLineTolerance: what the model file keeps of the points), whether two points coincide,
// a member section by name (nullptr when none).
TPoint3 SupportJointPoint(const TGraphNode& node);
const TGraphNode* SupportJoint(const Model& model, int number);
bool OnSupportLine(const TPoint3& p, const TPoint3& a, const TPoint3& b, double tolerance);
bool SupportPointsCoincide(const TPoint3& a, const TPoint3& b);
const TTDThanh* SectionNamed(const Model& model, const std::string& name);

// The line of an axis: the two joints of the member it names. None for an axis naming no member
// of the model, or one without two joints apart.
struct ArchAxisLine {
  TPoint3 a, b;
};
std::optional<ArchAxisLine> LineOfArchAxis(const Model& model, const TTrucKT& axis);
// Whether p stands on the axis in plan: on its line with both taken down to the ground (Z, the
// upward axis, dropped), at any floor. An upright axis stands at one point of the plan.
bool OnAxisInPlan(const TPoint3& p, const ArchAxisLine& line, double tolerance);

// The model's joints and members by number and the members with an end at each joint: what the
// supports of detailing members are found from, built once for all of them. It holds on to the
// model, which must outlive it and not change while it is used.
class JointMembers {
 public:
  explicit JointMembers(const Model& model);
  const Model& model() const { return model_; }
  const TGraphNode* Joint(int number) const;
  // The index into `Members` of the member of that number (the first of it), -1 for none.
  int MemberIndex(int number) const { return members_.Find(number); }
  // The members with an end at the joint, as indexes into `Members`, in table order.
  const std::vector<int>& MembersAt(int joint) const;

 private:
  const Model& model_;
  ElementIndex joints_, members_;
  std::vector<std::vector<int>> atJoint_;  // by joint number
};

// Whether `member` (an index into `Members`), with an end at `joint`, is a column standing on that
// joint: its other end above it, the member steeper than level (more rise than run).
bool ColumnAbove(const JointMembers& index, std::size_t member, int joint);

// What a detailing member on the line a-b finds at joint `node` (at `joint`) of its model member
// `listed` (an index into `Members`) whose other end is `otherEnd`: whether another member ends
// there at all, and whether one leaves the line there (a crossing member). The crossing members
// give the support its width along the line (CrossingWidth), by one rule of the geometry, whatever
// their numbers or order in the table: for a line that is not upright (a beam), the widest column
// under the joint (a member steeper than level whose other end is below it), else the widest
// column standing on it, else the widest crossing member; for an upright line (a column), the
// widest crossing member (the deepest beam framing in). With it the label of the first
// architectural axis whose line crosses the line there, else of the first that crosses it there
// in plan, at whatever floor it was defined (cut to 5 characters), and the axis offset from the
// support's first face: half the width, for an axis crosses the line at the joint.
struct SupportAcross {
  bool anyEnds = false;
  bool crossed = false;
  double width = 0.0;
  double axisOffset = 0.0;
  std::string label;
};
SupportAcross SupportAtJoint(const JointMembers& index, std::size_t listed, int node, const TPoint3& joint,
                             const TPoint3& otherEnd, const TPoint3& a, const TPoint3& b);
SupportAcross SupportAtJoint(const Model& model, std::size_t listed, int node, const TPoint3& joint,
                             const TPoint3& otherEnd, const TPoint3& a, const TPoint3& b);

}  // namespace quorvat
