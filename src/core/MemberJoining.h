// Joining collinear members into one member spanning their outermost ends.
#pragma once

#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// Appends one member, numbered LastMemberNo + 1, from the outermost ends of the listed members
// ("3,7,12": member numbers separated by commas). Node I is the end with the smaller x + y + z;
// along a line on which that sum does not change, the one with the smaller z, then y, then x.
// The new member takes each field of a member as a whole that all listed members share (material,
// section, design definition, local axis, output stations, rigid-zone factor: core/MemberFields.h)
// and the truss / tension-only / compression-only kind, and at its two ends what the members that
// owned those ends hold there: releases, rigid zones and end offsets. It carries no loads, so when
// a listed member has user loads the user is asked first.
// Returns false with nothing changed (after a message, or on "No" to that question) when the list
// names fewer than two members, a number twice or one no member has, the first member has zero
// length, the members do not lie on one line, or no member number is left. The listed members
// stay: the join command deletes them. A detailing member's span that lists them all, one after
// another, lists the new member in their place (CarryJoinIntoDetailingSpans).
bool JoinMembers(Model& model, const std::string& memberList, Reporter& reporter);

}  // namespace quorvat
