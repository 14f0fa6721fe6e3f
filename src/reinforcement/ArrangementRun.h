// The reinforcement arrangement run: every detailing member's bars and bar schedule from the
// solver's design results.
#pragma once

#include <functional>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/MemberMaterials.h"

namespace quorvat {

// Arranges every detailing member in table order from `<base>.tkt` (read once): first takes its
// supports' widths and axes from the model as it stands (RefreshSupports), then builds the bar
// schedule of each member that was arranged (a column's second-axis faces included), checks the
// steel its marks provide at every third, support and column segment (all four faces) against the
// design, and steps the progress bar member by member; `betweenMembers` runs after each member
// (the window processes its events there). A member whose steel falls short anywhere, or for which
// no bars fit, is left with `Arranged` MemberSteelShort (DrawableMembers.h): not drawn. Ends with
// one message naming every support taken anew from the model (old and new width and axis), each
// member that was not arranged or not fully arranged, and why, and every place whose steel falls
// short (member, place, required and provided area). A member whose design results were computed
// with other values of its design settings than stand now (ResultsOfOtherSettingsLine, the
// result set's mark) lays no bars and is named with them. Answers the number of members whose
// `Arranged` is 1.
int ArrangeReinforcement(Model& model, Reporter& reporter, const std::function<void()>& betweenMembers = {});

// One line of the run's message: the member's name, what the note says (a column's places named
// as its segments) and what to change: for a place short of its design, larger bars or more of
// them (within `range`, the member's settings' main-bar diameters, when known), else a wider range
// or a larger section; for a place without bars (none of the range fit), a larger section or a
// wider range; for a section that cannot carry its moment without compression steel, the
// area asked and a deeper section or a higher grade; for bars that need more than the member's 50
// marks (the note's value: the spans or storeys whose bars fit them), a member of at most that
// many. `resultPath` names the design results.
std::string ArrangementNoteLine(const std::string& name, const ArrangementNote& note, const std::string& resultPath,
                                bool beam, const BarRange& range = {});

}  // namespace quorvat
