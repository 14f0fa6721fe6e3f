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
// A selection that makes more than one detailing member of the one name: count, name, the first
// member of each line.
inline constexpr int AssignedSeveralLines = 18461;
// The detailing editor: what the design requires of the span shown (cm2).
inline constexpr int ColumnRequiredAreas = 18261;  // faces 1, 2, and 3 and 4 about the second axis
inline constexpr int BeamRequiredAreas = 18262;    // bottom, top

// The member-type editor and its list.
inline constexpr int MemberTypeNameMissing = 5210;
inline constexpr int MemberTypeListCaption = 6400;
inline constexpr int MemberTypeListLabel = 6401;

// The detailing editor: a member not arranged ("Members " name " is not arranged ..."), bad input.
inline constexpr int DetailingMembersWord = 12801;  // "Members "
inline constexpr int DetailingNotArranged = 12802;  // " is not arranged reinforcement!"
inline constexpr int DetailingInvalidData = 12803;
inline constexpr int DetailingInvalidDiameter = 12804;

// Assigning detailing members.
inline constexpr int AssignedMemberNameMissing = 8803;

// Status texts of the detailing commands.
inline constexpr int DetailingEditorStatus = 1282;
inline constexpr int ArchAxesStatus = 1278;
inline constexpr int MemberTypesStatus = 1279;
inline constexpr int AssignMembersStatus = 1280;

// The member-type dialog's page tabs and its alignment list.
inline constexpr int MemberTypeColumnTab = 5202;
inline constexpr int MemberTypeBeamTab = 5203;
inline constexpr int MemberTypeFirstAlignment = 5206;  // left, centre, right

}  // namespace quorvat::TextId
