// Renumbering joints and members 1..N in the order of their positions.
#pragma once

#include <vector>

#include "core/Bien.h"

namespace quorvat {

// The positions of `points` in ascending order of z, then y, then x, where coordinates within the
// coincidence tolerance count as equal. Each coordinate is first snapped to its level (values that
// lie within the tolerance of a level's lowest value share that level), so that the order is a
// strict one however the points cluster; coincident points keep their order in the list.
std::vector<int> OrderByPosition(const std::vector<TPoint3>& points);

// Gives the joints the numbers 1..N in the order of their positions and renames every reference
// to a joint with the same old->new map, applied once: member ends, plate corners, the supports of
// the detailing members (both lists), the dimensions and a selection of joints. The array order of
// Nodes stays; LastNodeNo is kept (raised only if it were below N). Answers whether a number
// changed; the edit door that runs it marks the model modified.
bool RenumberNodes(Model& model);

// Gives the members the numbers 1..M in the order of their midpoints and renames every reference
// to a member the same way: the member of each architectural axis, the span members of the
// detailing members (both lists) and a selection of members. A member whose end joint is missing
// comes last. The array order of Members stays; LastMemberNo is kept (raised only if below M).
// Answers whether a number changed.
bool RenumberMembers(Model& model);

}  // namespace quorvat
