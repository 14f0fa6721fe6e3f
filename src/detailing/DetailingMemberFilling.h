// Filling a detailing member (a continuous beam or a column line) from the model members of one
// straight line: its supports with their axis labels, start and end, spans, sections and the
// values of its member type.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/MemberAxes.h"
#include "core/SectionAlong.h"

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


}  // namespace quorvat
