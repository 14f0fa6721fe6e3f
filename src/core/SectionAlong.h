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

// What a detailing member on the line a-b finds at joint `node` (at `joint`) of its model member
// `listed` (an index into `Members`) whose other end is `otherEnd`: whether another member ends
// there at all, and whether one leaves the line there (a crossing member). A crossing member gives
// the support its width along the line (CrossingWidth), the label of the first architectural axis
// whose line crosses the line there, else of the first that crosses it there in plan, at whatever
// floor it was defined (cut to 5 characters), and the axis offset from the support's
// first face: half the width, for an axis crosses the line at the joint.
struct SupportAcross {
  bool anyEnds = false;
  bool crossed = false;
  double width = 0.0;
  double axisOffset = 0.0;
  std::string label;
};
SupportAcross SupportAtJoint(const Model& model, std::size_t listed, int node, const TPoint3& joint,
                             const TPoint3& otherEnd, const TPoint3& a, const TPoint3& b);

}  // namespace quorvat
