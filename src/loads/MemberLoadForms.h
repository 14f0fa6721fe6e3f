// What the member-load dialogs add to the load-entry engine: the type code their direction
// controls give, the items of those controls, and the distance defaults of their two modes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "loads/LoadEntry.h"
#include "shell/CommandRegistry.h"

namespace quorvat {

// The six directions of the point and trapezoidal dialogs, in the order of their lists: the
// member's local axes 1, 2, 3, then the global X, Y, Z.
inline constexpr int LoadDirectionCount = 6;

// The direction list of the point dialog (14 blanks before each item) and of the trapezoidal
// dialog (27): "1", "2", "3 " (its trailing blank kept), "X", "Y", "Z".
std::vector<std::string> DirectionItems(int blanks);

// Type codes. `direction` is the list position 0..5.
int PointLoadType(bool moments, int direction);   // forces 1..3, 7..9; moments 4..6, 10..12
int TrapezoidalLoadType(int direction);           // 15..20
int UniformLoadType(bool global);                 // 13 local, 14 global

// The entries the dialogs hand to the engine before their fields are read into them: the type
// code, how many distances and values it has, and the refusal of an all-zero load (the
// self-weight dialog has its own text).
MemberLoadEntry PointOrTrapezoidalEntry(int type);
MemberLoadEntry UniformEntry(bool global);
MemberLoadEntry SelfWeightEntry();

// What the distance fields are set to when the engineer picks a mode: "0" everywhere for lengths;
// relative, "0.00", "0.25", "0.75", "1.00" for four points, or "0", "1" for a start and an end.
std::vector<std::string> DistanceDefaults(int count, DistanceMode mode);

// The uniform dialog's three column heads: the local axes or the global ones.
std::array<const char*, 3> UniformColumnHeads(bool global);

// The four member-load commands: an editable model with a loadable current case and a selected
// member.
bool MemberLoadsCommandEnabled(const CommandState& state);

namespace LoadText {
// Status texts of the member-load commands.
inline constexpr int SelfWeightStatus = 1258;
inline constexpr int PointLoadsStatus = 1259;
inline constexpr int UniformLoadsStatus = 1260;
inline constexpr int TrapezoidalLoadsStatus = 1261;
}  // namespace LoadText

}  // namespace quorvat
