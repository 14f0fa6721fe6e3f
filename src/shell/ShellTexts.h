// Ids of the language-table texts of the main window, the view windows, the file commands and
// the analysis run, by name.
#pragma once

namespace quorvat::TextId {

// The captions of a plane view window with a level range.
inline constexpr int PlaneXYLevelCaption = 43;
inline constexpr int PlaneXZLevelCaption = 45;
inline constexpr int PlaneYZLevelCaption = 47;

// "Tính toán hệ kết cấu": what the wait says while the solver runs.
inline constexpr int RunningAnalysis = 649;

// The results mode: the details button and the load diagram's title line (the message for a missing
// displacement file is core/TextIds.h's).
inline constexpr int DetailsCaption = 768;
inline constexpr int LoadDiagramCaption = 1122;

// The current load case's label on the main toolbar, followed by the number.
inline constexpr int CurrentLoadCaseLabel = 13409;

// The main window's caption and the file commands.
inline constexpr int NamedCaption = 1201;     // followed by the path and "]"
inline constexpr int NonameCaption = 1202;
inline constexpr int ModelFilter = 1203;
inline constexpr int GrxFilter = 1205;
inline constexpr int FrameSpecialTitle = 1206;
inline constexpr int FrameSequentialTitle = 1207;
inline constexpr int GrxTitle = 1208;
inline constexpr int OpenStatus = 1209;
inline constexpr int OpenTitle = 1210;
inline constexpr int SaveStatus = 1211;
inline constexpr int SaveAsStatus = 1212;
inline constexpr int SaveTitle = 1213;
inline constexpr int NewStatus = 1214;
inline constexpr int ModifyStatus = 1215;
inline constexpr int SaveBeforeReplacing = 1216;
inline constexpr int SaveBeforeClose = 1217;

// Status texts of the mouse modes of the view buttons.
inline constexpr int RotateStatus = 1222;
inline constexpr int ZoomStatus = 1223;
inline constexpr int PanStatus = 1224;
inline constexpr int ZoomWindowStatus = 1225;

// Status texts of the option dialogs.
inline constexpr int AnalysisOptionsStatus = 1275;
inline constexpr int OptionsStatus = 1277;

// The units dialog's first force and length choices.
inline constexpr int ForceUnitTonne = 8406;
inline constexpr int LengthUnitMetre = 8407;
// The units dialog's kinds of structure.
inline constexpr int PortalFrameKind = 8408;
inline constexpr int SpaceFrameKind = 8409;
inline constexpr int TrussKind = 8410;

// The analysis options dialog's kinds of structure.
inline constexpr int PlaneFrameAnalysis = 9808;
inline constexpr int SpaceFrameAnalysis = 9809;
inline constexpr int TrussAnalysis = 9810;

// Texts of our own: the lock, the analysis run and its results, help and the edited model.
inline constexpr int LockedModel = 18002;
inline constexpr int SolverNotStarted = 18004;      // program path
inline constexpr int SolverCancelled = 18005;
inline constexpr int SolverFailedWithoutReason = 18006;
inline constexpr int SolverReported = 18007;        // the solver's reason
inline constexpr int SolverCrashed = 18008;         // signal
inline constexpr int SolverExitStatus = 18009;      // status
inline constexpr int EarlierResultsRemoved = 18293;
// What Cancel removed of a run: the count of files and the megabytes.
inline constexpr int CancelledRunFilesRemoved = 18332;
inline constexpr int MissingJointRecord = 18010;    // load case, joint, member
inline constexpr int MissingJoint = 18011;          // member, joint, load case
inline constexpr int StaleResults = 18012;          // followed by the file names, one a line
inline constexpr int HelpBrowserNotStarted = 18072;  // help folder, page
inline constexpr int EditedModelKeptLocked = 18079;  // path of the edited copy
inline constexpr int EditedModelNotRead = 18080;  // path of the edited copy

// The main window's own texts that follow the language, Qt's texts of the view-window menu, the
// file dialog's columns and the edit fields' menus, and the colour chooser.
inline constexpr int DrawingSheetsMenu = 18082;
inline constexpr int DeleteResultsQuestion = 18084;
inline constexpr int UnlockDropsArrangement = 18338;  // the line the question adds after Arrange
inline constexpr int PreparingDisplacements = 18085;
inline constexpr int SystemMenuRestore = 18086;
inline constexpr int SystemMenuMove = 18087;
inline constexpr int SystemMenuSize = 18088;
inline constexpr int SystemMenuMinimize = 18089;
inline constexpr int SystemMenuMaximize = 18090;
inline constexpr int SystemMenuClose = 18091;
inline constexpr int SystemMenuNextWindow = 18092;
inline constexpr int FileColumnName = 18093;
inline constexpr int FileColumnSize = 18094;
inline constexpr int FileColumnType = 18095;
inline constexpr int FileColumnModified = 18096;
inline constexpr int FileTypeFolder = 18097;
inline constexpr int ColourChooserTitle = 18098;
inline constexpr int BasicColours = 18099;
inline constexpr int RedComponent = 18100;
inline constexpr int GreenComponent = 18101;
inline constexpr int BlueComponent = 18102;
inline constexpr int DesignCodesGroup = 18103;
inline constexpr int ConcreteDesignCodeLabel = 18104;
inline constexpr int SteelDesignCodeLabel = 18105;
inline constexpr int EditUndo = 18106;
inline constexpr int EditRedo = 18107;
inline constexpr int EditCut = 18108;
inline constexpr int EditCopy = 18109;
inline constexpr int EditPaste = 18110;
inline constexpr int EditDelete = 18111;
inline constexpr int EditSelectAll = 18112;
inline constexpr int StepUp = 18113;
inline constexpr int StepDown = 18114;
// The plate-section items of the Sections menu.
inline constexpr int PlateSectionsDefineMenu = 18146;
inline constexpr int PlateSectionsAssignMenu = 18147;
inline constexpr int PlateSectionsEraseMenu = 18148;

// The drawing import dialog.
inline constexpr int DrawingImportCaption = 18234;
inline constexpr int DrawingImportFilter = 18235;
inline constexpr int DrawingImportVerticalAxis = 18236;
inline constexpr int DrawingImportAxisZ = 18237;
inline constexpr int DrawingImportAxisY = 18238;
inline constexpr int DrawingImportAxisX = 18239;

// The first save of an imported model, and Save As.
inline constexpr int ReplaceModelSetQuestion = 18394;  // model path, the files (one a line)

}  // namespace quorvat::TextId
