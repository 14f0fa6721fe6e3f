// Floor loads carried with their members by the commands that renumber, divide, break, join and
// delete members.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// How many floor loads a member holds, over all load cases.
int FloorLoadCount(const TGraphLine& member);

// A command changed members whose floor loads went with them (renumbered, divided, removed): when
// the loads are those of the floor-load file, the next save writes the file from them.
void FloorLoadsCarried(Model& model);

// A command could not carry the floor loads of `members` (their numbers as they are now): the
// loads go, the floor loads are out of date until they are made again, and the next save writes the
// file with the out-of-date mark. Gives the message that says so (`why`: the reason, a sentence part).
std::string FloorLoadsNotCarried(Model& model, const std::vector<int>& members, const std::string& why);

// The numbers "41, 88" of a list of members, as the messages give them.
std::string MemberNumberList(const std::vector<int>& members);

}  // namespace quorvat
