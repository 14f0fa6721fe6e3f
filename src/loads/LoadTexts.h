// Ids of the language-table texts of the load dialogs and the Load menu, by name.
#pragma once

namespace quorvat::LoadText {

// Status texts of the Load-menu commands.
inline constexpr int LoadCasesStatus = 1255;
inline constexpr int JointLoadsStatus = 1263;

// The load-case dialog's refusals and the current-case label.
inline constexpr int LoadCaseNumberZero = 13404;
inline constexpr int LoadCaseLimit = 13405;
inline constexpr int LoadCaseNumberInvalid = 13406;
inline constexpr int LoadCaseNotDeletable = 13407;
inline constexpr int LoadCaseMissing = 13408;
inline constexpr int CurrentLoadCaseLabel = 13409;

// Refusal of a load whose values are all zero; the self-weight dialog has its own.
inline constexpr int LoadAllZero = 16009;
inline constexpr int SelfWeightAllZero = 14404;

// The message of a length beyond its member (a fixed Vietnamese text in both languages).
inline constexpr const char* LengthBeyondMember = "Sai khoảng cách tuyệt đối";

}  // namespace quorvat::LoadText
