// Ids of the language-table texts of the Steel menu's arrangement, by name.
#pragma once

namespace quorvat::ReinforcementText {

inline constexpr int NoDetailingMember = 1221;  // the Arrange command without detailing members
inline constexpr int ArrangeStatus = 1281;      // the Arrange command's status text
inline constexpr int ArrangingStatus = 1800;    // while the run goes through the members

}  // namespace quorvat::ReinforcementText
