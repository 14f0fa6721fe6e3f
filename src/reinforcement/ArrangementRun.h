// The reinforcement arrangement run: every detailing member's bars and bar schedule from the
// solver's design results.
#pragma once

#include <functional>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// Arranges every detailing member in table order from `<base>.tkt` (read once), builds the bar
// schedule of each member that was arranged, checks the steel its marks provide at every third,
// support and column segment against the design, and steps the progress bar member by member;
// `betweenMembers` runs after each member (the window processes its events there). Ends with one
// message naming each member that was not arranged or not fully arranged, and why, and every
// place whose steel falls short (member, place, required and provided area). Answers the
// number of members whose `Arranged` is 1.
int ArrangeReinforcement(Model& model, Reporter& reporter, const std::function<void()>& betweenMembers = {});

}  // namespace quorvat
