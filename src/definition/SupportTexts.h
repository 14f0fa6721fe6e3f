// Ids of the language-table texts of the support and member-attribute dialogs and their
// commands, by name.
#pragma once

namespace quorvat::SupportText {

// Status texts of the commands.
inline constexpr int JointSupportStatus = 1250;
inline constexpr int RigidZoneStatus = 1251;
inline constexpr int LocalAxisStatus = 1252;
inline constexpr int ReleaseStatus = 1253;
inline constexpr int OutputStationStatus = 1254;
inline constexpr int SupportDisplacementStatus = 1264;
inline constexpr int EmbedDepthStatus = 1240;

// Refusals of six values that are all zero.
inline constexpr int SpringAddAllZero = 9607;
inline constexpr int SpringReplaceAllZero = 9608;
inline constexpr int DisplacementAllZero = 5808;

}  // namespace quorvat::SupportText
