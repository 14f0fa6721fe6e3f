// Ids of the language-table texts of the section, material, list and support dialogs, by name.
#pragma once

namespace quorvat::TextId {

// The member-section editor's checks of OK.
inline constexpr int SectionInnerDiameterTooLarge = 18073;
inline constexpr int SectionNoClearHeight = 18074;
inline constexpr int SectionClearWidthTooLarge = 18075;
inline constexpr int SectionTableFull = 18076;  // capacity

// The list form of settings and types: one more entry than its table holds.
inline constexpr int ListFull = 18115;  // capacity, what the table holds

// The material editor's checks of OK.
inline constexpr int MaterialTableFull = 18118;  // capacity
inline constexpr int MaterialModulusNotPositive = 18119;
inline constexpr int MaterialPoissonOutOfRange = 18120;

// Support and member-attribute dialogs.
inline constexpr int ChooseLoadCaseFirst = 18123;
inline constexpr int SpringNegative = 18124;
inline constexpr int RigidZonesTooLong = 18125;
inline constexpr int TooManyOutputStations = 18126;
inline constexpr int RestraintPresetHint = 18127;

// The material library.
inline constexpr int MaterialLibraryBadName = 18143;  // name
inline constexpr int MaterialLibraryNotWritten = 18144;  // path, reason

// The steel design setting: a strength or modulus that no steel has (label, value, least, most).
inline constexpr int SteelValueOutOfRange = 18252;

// The plate-section list.
inline constexpr int PlateSectionTableFull = 18145;  // capacity

// What the status line says after an assignment: the name, the frames and the plates that got it.
inline constexpr int AssignedStatus = 18287;

}  // namespace quorvat::TextId
