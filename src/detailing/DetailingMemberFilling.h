// Filling a detailing member (a continuous beam or a column line) from the model members of one
// straight line: its supports with their axis labels, start and end, spans, sections and the
// values of its member type.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/MemberAxes.h"

namespace quorvat {

// What the filling came to. Anything but Filled leaves the entry as it was.
enum class FillOutcome {
  Filled,
  NoSuchType,           // no member type of that name
  TooManySupports,      // the line needs more than 51 supports
  TooManySpanMembers,   // a span would hold more than 50 members
  NoSpan,               // fewer than two supports
};

// `FillDetailingMember`: fills `entry` from the listed model members (numbers, the first one
// first; all of them existing members on one line through the first one's ends, which have
// length) and the last member type named `typeName`. The entry's name, bar marks and arranged
// flag are left as they are; every field the filling owns is written afresh.
FillOutcome FillDetailingMember(const Model& model, TDetailingMember& entry, const std::vector<int>& memberNumbers,
                                const std::string& typeName);

// The support width that a crossing member's section gives along the line of the detailing
// member: the length of the line's direction `along` (a unit vector) inside the section, the
// section's depth lying along the crossing member's local axis 2 and its width along axis 3, as
// the analysis takes them (a rectangle "CN,b,h" has h along axis 2). A circle gives its diameter
// whatever the direction; a section without a row ("BK", the rolled sections) gives 0, and so does
// a line that runs along the crossing member.
double SupportWidth(const TTDThanh& section, const MemberLocalAxes& axes, const Point3& along);

}  // namespace quorvat
