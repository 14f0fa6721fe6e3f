// Ids of the language-table texts of the detailing member types, axes and members, by name.
#pragma once

namespace quorvat::TextId {

// Detailing member types, architectural axes and the assignment of detailing members.
inline constexpr int MemberTypeEntries = 18159;
inline constexpr int ArchAxisEntries = 18160;
inline constexpr int MemberTypeNameNotKept = 18161;
inline constexpr int ArchAxisNotKept = 18162;
inline constexpr int DetailingMembersFull = 18163;  // count
inline constexpr int DetailingTooManySupports = 18164;  // member
inline constexpr int DetailingSpanTooManyMembers = 18165;  // member
inline constexpr int DetailingLineWithoutSpan = 18166;  // member
inline constexpr int DetailingMemberWithoutLength = 18167;  // member
// The detailing editor: what the design requires of the span shown (cm2).
inline constexpr int ColumnRequiredAreas = 18261;  // faces 1, 2, and 3 and 4 about the second axis
inline constexpr int BeamRequiredAreas = 18262;    // bottom, top

}  // namespace quorvat::TextId
