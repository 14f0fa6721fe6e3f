// Filling a detailing member (a continuous beam or a column line) from the model members of one
// straight line: its supports with their axis labels, start and end, spans, sections and the
// values of its member type.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"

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

// The support width that a crossing member's section gives, by its shape and orientation: a
// vertical crossing member on a line along X, a vertical one on another line, or one that is not
// vertical. A section without a row ("BK", the rolled sections) gives 0.
double SupportWidth(const TTDThanh& section, bool crossingVertical, bool lineAlongX);

}  // namespace quorvat
