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
inline constexpr int MaterialUnitWeightNegative = 18408;

// Support and member-attribute dialogs.
inline constexpr int ChooseLoadCaseFirst = 18123;
inline constexpr int SpringNegative = 18124;
inline constexpr int RigidZonesTooLong = 18125;
inline constexpr int TooManyOutputStations = 18126;
inline constexpr int RestraintPresetHint = 18127;

// The material library.
inline constexpr int MaterialLibraryBadName = 18143;  // name
inline constexpr int MaterialLibraryNotWritten = 18144;  // path, reason

// The plate-section list.
inline constexpr int PlateSectionTableFull = 18145;  // capacity

// What the status line says after an assignment: the name, the frames and the plates that got it.
inline constexpr int AssignedStatus = 18287;

// The member information window.
inline constexpr int MemberInformationCaption = 9200;

// The steel design editor's checks of a name.
inline constexpr int SteelDesignNameMissing = 13819;
inline constexpr int SteelDesignNameUsed = 13820;
inline constexpr int SteelDesignNameOfConcrete = 13821;

// The material library's column titles: concrete grade, compression, tension, modulus,
// compression for BS 8110; steel group, shear, yield limit.
inline constexpr int LibraryConcreteGrade = 18225;
inline constexpr int LibraryCompression = 18226;
inline constexpr int LibraryTension = 18227;
inline constexpr int LibraryModulus = 18228;
inline constexpr int LibraryCompressionBs = 18229;
inline constexpr int LibrarySteelGroup = 18230;
inline constexpr int LibraryShear = 18231;
inline constexpr int LibraryYieldLimit = 18232;

// The plate-section editor's checks of a name.
inline constexpr int PlateSectionNameMissing = 7408;
inline constexpr int PlateSectionNameUsed = 7409;
inline constexpr int PlateSectionNameOfMemberSection = 7410;

// The material editor: its checks of a name and its kinds of material.
inline constexpr int MaterialNameMissing = 8208;
inline constexpr int MaterialNameUsed = 8209;
inline constexpr int MaterialSteelType = 8218;
inline constexpr int MaterialOtherType = 8219;

// The concrete design editor: its checks of a name, its bar layouts and its first page.
inline constexpr int ConcreteDesignNameMissing = 13620;
inline constexpr int ConcreteDesignNameUsed = 13621;
inline constexpr int ConcreteDesignNameOfSteel = 13622;
inline constexpr int ConcreteDesignSymmetric = 13623;
inline constexpr int ConcreteDesignAsymmetric = 13624;
inline constexpr int ConcreteDesignOther = 13625;
inline constexpr int ConcreteDesignFirstPage = 13601;  // column, beam, truss

// The member-section editor: its checks of a name, and the first entries of its lists.
inline constexpr int SectionNameMissing = 7010;
inline constexpr int SectionNameUsed = 7011;
inline constexpr int SectionNameOfPlate = 7012;
inline constexpr int SectionFirstBars = 7013;  // one bar, two bars
inline constexpr int SectionFirstLegs = 7015;  // long legs, short legs
inline constexpr int SectionFirstShape = 7017;  // the shape list

// The material library command's status text.
inline constexpr int MaterialLibraryStatus = 690;

// The list forms of designs and sections.
inline constexpr int ConcreteDesignListLabel = 7601;
inline constexpr int SteelDesignListLabel = 7801;
inline constexpr int MemberSectionListLabel = 6801;
inline constexpr int PlateSectionListLabel = 7201;
inline constexpr int MemberSectionListCaption = 6800;
inline constexpr int PlateSectionListCaption = 18220;  // its block's own caption id has no English text

// Status texts and captions of the property commands.
inline constexpr int MaterialDefineStatus = 1241;
inline constexpr int MaterialAssignStatus = 1242;
inline constexpr int MaterialAssignCaption = 1243;
inline constexpr int PlateMaterialAssignStatus = 1244;
inline constexpr int PlateMaterialAssignCaption = 1245;
inline constexpr int ConcreteDefineStatus = 1271;
inline constexpr int DesignAssignStatus = 1272;
inline constexpr int DesignAssignCaption = 1273;
inline constexpr int SteelDefineStatus = 1274;
inline constexpr int SectionDefineStatus = 1246;
inline constexpr int SectionAssignStatus = 1248;  // status and caption
inline constexpr int PlateSectionDefineStatus = 1247;
inline constexpr int PlateSectionAssignStatus = 1249;  // status and caption

// The steel design editor's first page.
inline constexpr int SteelDesignFirstPage = 13802;  // column, beam, truss

}  // namespace quorvat::TextId
