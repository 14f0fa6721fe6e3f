// The texts of the selection dialogs and the geometry commands, by name.
#pragma once

namespace quorvat::GeometryText {

// Status texts of the commands (those of the selections are the view's: ViewTexts.h).
inline constexpr int CopyStatus = 1235;
inline constexpr int DivideStatus = 1236;
inline constexpr int JoinStatus = 1237;
inline constexpr int MoveStatus = 1238;

// Dialog captions and labels.
inline constexpr int JointListCaption = 4200;
inline constexpr int JointListLabel = 4201;
inline constexpr int MemberListCaption = 4600;
inline constexpr int MemberListLabel = 4601;
inline constexpr int JointPlaneCaption = 4400;
inline constexpr int JointPlaneJointBox = 4401;
inline constexpr int JointPlaneFromBox = 4402;
inline constexpr int JointPlaneTo = 4403;
inline constexpr int MemberPlaneCaption = 5000;
inline constexpr int MemberPlaneJointBox = 5001;
inline constexpr int MemberPlaneFromBox = 5002;
inline constexpr int MemberPlaneTo = 5003;

// Messages of the number lists: a field that is not a whole number.
inline constexpr int JointListInvalid = 4202;
inline constexpr int MemberListInvalid = 4602;
// Messages of the planes: "Joint ", the number, " not exist! Select again".
inline constexpr int JointPlaneMissingBefore = 4404;
inline constexpr int JointPlaneMissingAfter = 4405;
inline constexpr int MemberPlaneMissingBefore = 5004;
inline constexpr int MemberPlaneMissingAfter = 5005;

// The division dialog.
inline constexpr int SegmentLengthEmpty = 4009;
inline constexpr int SegmentLengthInvalid = 4010;
inline constexpr int SegmentCountInvalid = 4011;
inline constexpr int SegmentCountAboveFive = 4012;
inline constexpr int SegmentCountOne = 4013;
inline constexpr int SegmentLengthsTooLong = 4014;

// Copying and moving.
inline constexpr int CopyRefusedBefore = 5405;
inline constexpr int CopyRefusedAfter = 5406;
inline constexpr int MoveRefusedBefore = 10204;
inline constexpr int MoveRefusedAfter = 10205;

// Help contexts of the dialogs.
inline constexpr int JointPlaneHelp = 22;
inline constexpr int JointListHelp = 23;
inline constexpr int MemberPlaneHelp = 25;
inline constexpr int MemberSectionHelp = 29;
inline constexpr int MemberListHelp = 30;
inline constexpr int CopyMoveHelp = 40;
inline constexpr int DivideHelp = 41;

}  // namespace quorvat::GeometryText

// The rest of this subsystem's texts, named in the namespace all text ids share.
namespace quorvat::TextId {

// The geometry commands.
inline constexpr int GeometryTooManyElements = 18168;

}  // namespace quorvat::TextId
