// The ids of the language-table texts that several subsystems look up, by name. A subsystem's own
// texts are named in its own header (shell/ShellTexts.h, modelfile/ModelFileTexts.h, ...), in the
// same namespace; the range of our own ids is in core/OwnTextRange.h.
#pragma once

namespace quorvat::TextId {

// Buttons and captions shared by dialogs.
inline constexpr int HelpButton = 3;
inline constexpr int SaveButton = 12;
inline constexpr int PrintButton = 19;
inline constexpr int CancelButton = 22;
inline constexpr int OpenButton = 23;
inline constexpr int CloseButton = 26;

// The captions of a view window: 3D, then each plane (the shell adds the level-range ones).
inline constexpr int ThreeDCaption = 41;
inline constexpr int PlaneXYCaption = 42;
inline constexpr int PlaneXZCaption = 44;
inline constexpr int PlaneYZCaption = 46;

// The new model's caption, also the main window's title, composed by the shell.
inline constexpr int NewModelCaption = 1200;
inline constexpr int UnderConstruction = 1218;

// The units panel.
inline constexpr int UnitsPanelTonne = 1901;  // "Tấn / "
inline constexpr int UnitsPanelMetre = 1902;  // "Mét"

// A file could not be written; the path (and the reason) follow.
inline constexpr int CannotSave = 2900;

// Texts of our own (see core/OwnTextRange.h). "%s" marks where the code puts a name or a number
// (FormatText).
inline constexpr int ReplaceFileQuestion = 18001;   // path
inline constexpr int TextNotInModelFile = 18003;    // character
// What the design tables of the model file hold.
inline constexpr int ConcreteDesignEntries = 18032;
inline constexpr int SteelDesignEntries = 18033;
inline constexpr int MotionSimulationMenu = 18083;
// Support and member-attribute dialogs, and the templates that fill the same tables.
inline constexpr int RestraintTableFull = 18121;
inline constexpr int NoLoadCaseDefined = 18122;

// A load case's displacement file is missing: the displacement work file's and the report's message.
inline constexpr int MissingDisplacementFile = 11004;  // followed by the load case

// The print preview window's title, for a view and for a text ("Print preview").
inline constexpr int PrintPreviewTitle = 3439;

// A steel design definition's value that no steel or steel code has (core/SteelDesignRanges.h):
// a strength or modulus, a working-condition factor (label, value, least, most), and the head of
// the model reader's message (the definition's name, the sentences).
inline constexpr int SteelValueOutOfRange = 18252;
inline constexpr int SteelFactorOutOfRange = 18300;
inline constexpr int SteelDefinitionOutOfRange = 18301;
// The design dialog's labels of the checked values.
inline constexpr int SteelWorkingFactorLabel = 13805;
inline constexpr int SteelYieldLimitLabel = 13809;
inline constexpr int SteelDesignStrengthLabel = 13810;

// A member load whose position lies off its member (core/MemberLoadDecoding.h): the position.
inline constexpr int LoadPositionBeforeEndI = 18378;
inline constexpr int LoadPositionBeyondEndJ = 18379;
inline constexpr int SteelShearStrengthLabel = 13812;
inline constexpr int SteelModulusLabel = 13813;

}  // namespace quorvat::TextId
