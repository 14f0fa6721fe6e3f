// Ids of the language-table texts of the load dialogs and the Load menu, by name.
#pragma once

namespace quorvat::LoadText {

// Status texts of the Load-menu commands.
inline constexpr int LoadCasesStatus = 1255;
inline constexpr int JointLoadsStatus = 1263;

// The load-case dialog's refusals (the current-case label is the main window's).
inline constexpr int LoadCaseNumberZero = 13404;
inline constexpr int LoadCaseLimit = 13405;
inline constexpr int LoadCaseNumberInvalid = 13406;
inline constexpr int LoadCaseNotDeletable = 13407;
inline constexpr int LoadCaseMissing = 13408;

// Refusal of a load whose values are all zero; the self-weight dialog has its own.
inline constexpr int LoadAllZero = 16009;
inline constexpr int SelfWeightAllZero = 14404;

// The message of a length beyond its member (a fixed Vietnamese text in both languages).
inline constexpr const char* LengthBeyondMember = "Sai khoảng cách tuyệt đối";

}  // namespace quorvat::LoadText

// The rest of this subsystem's texts, named in the namespace all text ids share.
namespace quorvat::TextId {

// The load dialogs.
inline constexpr int MemberLoadsFull = 18081;  // member number

// The SRSS-group dialogs.
inline constexpr int SrssGroupsFull = 18116;  // capacity

// The direct-combination dialog.
inline constexpr int CombinationsFull = 18117;  // capacity

// Wind and slab loads.
inline constexpr int WindTooFewMembers = 18170;
inline constexpr int WindSingleLevel = 18171;
inline constexpr int SlabLoadCaption = 18172;
inline constexpr int SlabRegionsFull = 18173;
inline constexpr int SlabToolFailed = 18174;
inline constexpr int SlabResultUnreadable = 18175;

}  // namespace quorvat::TextId
