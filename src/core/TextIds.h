// The ids of the language-table texts that code looks up by number, by name.
#pragma once

namespace quorvat::TextId {

// Buttons and captions shared by dialogs.
inline constexpr int HelpButton = 3;
inline constexpr int SaveButton = 12;
inline constexpr int CancelButton = 22;
inline constexpr int OpenButton = 23;

// The captions of a view window: 3D, then each plane without and with a level range.
inline constexpr int ThreeDCaption = 41;
inline constexpr int PlaneXYCaption = 42;
inline constexpr int PlaneXYLevelCaption = 43;
inline constexpr int PlaneXZCaption = 44;
inline constexpr int PlaneXZLevelCaption = 45;
inline constexpr int PlaneYZCaption = 46;
inline constexpr int PlaneYZLevelCaption = 47;
// The view-region dialog: the word before the axis of its level list.
inline constexpr int LevelListOr = 17604;

// The print titles of a model view (six force diagrams from the axial one, then their six
// envelopes) and its file dialogs.
inline constexpr int AxialForceDiagramTitle = 3301;
inline constexpr int AxialForceEnvelopeTitle = 3307;
inline constexpr int LoadDiagramTitle = 3313;
inline constexpr int DisplacementDiagramTitle = 3314;
inline constexpr int ReactionDiagramTitle = 3315;
inline constexpr int BeamSteelAreaTitle = 3316;
inline constexpr int ColumnSteelAreaTitle = 3317;
inline constexpr int UndeformedShapeTitle = 3318;
inline constexpr int SaveViewCaption = 3319;
inline constexpr int BitmapFileFilter = 3320;
inline constexpr int DxfFileFilter = 3321;

// "Tính toán hệ kết cấu": what the wait says while the solver runs.
inline constexpr int RunningAnalysis = 649;

// The results mode: the details button, the load diagram's title line and the displacement work
// file's message for a missing case.
inline constexpr int DetailsCaption = 768;
inline constexpr int LoadDiagramCaption = 1122;
inline constexpr int MissingDisplacementFile = 11004;  // followed by the load case

// The main window's caption and the file commands.
inline constexpr int NewModelCaption = 1200;  // also the main window's title, composed by the shell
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
inline constexpr int UnderConstruction = 1218;

// Status texts of the mouse modes of the view buttons.
inline constexpr int RotateStatus = 1222;
inline constexpr int ZoomStatus = 1223;
inline constexpr int PanStatus = 1224;
inline constexpr int ZoomWindowStatus = 1225;

// Status texts of the option dialogs.
inline constexpr int AnalysisOptionsStatus = 1275;
inline constexpr int OptionsStatus = 1277;

// The model-file reader: a file that cannot be opened, the units panel, and the bad lines of each
// section (the line number follows the text).
inline constexpr int CannotOpenDataFile = 1900;
inline constexpr int UnitsPanelTonne = 1901;  // "Tấn / "
inline constexpr int UnitsPanelMetre = 1902;  // "Mét"
inline constexpr int BadGridXLine = 1903;
inline constexpr int BadGridYLine = 1904;
inline constexpr int BadGridZLine = 1905;
inline constexpr int BadJointLine = 1906;
inline constexpr int BadMemberLine = 1907;
inline constexpr int BadPlateLine = 1908;
inline constexpr int BadSectionLine = 1909;
inline constexpr int BadPlateSectionLine = 1910;
inline constexpr int BadMaterialLine = 1911;
inline constexpr int BadStationsLine = 1912;
inline constexpr int BadRigidZoneLine = 1913;
inline constexpr int BadLocalAxisLine = 1914;
inline constexpr int BadEndOffsetLine = 1915;
inline constexpr int BadSupportLine = 1916;
inline constexpr int BadLoadLine = 1917;
inline constexpr int BadOlderDesignDefinition = 1918;
inline constexpr int BadConcreteDesignDefinition = 1919;
inline constexpr int BadSteelDesignDefinition = 1920;
inline constexpr int ReadingModel = 1921;
inline constexpr int BadMemberTypeLine = 1922;
inline constexpr int BadArchAxisLine = 1923;

// The imports of older data files (GRX98, GR/Dam).
inline constexpr int CannotOpenImportFile = 2100;
inline constexpr int ImportUnitsForce = 2101;   // "Ton / "
inline constexpr int ImportUnitsLength = 2102;  // "Met"
inline constexpr int BadImportJointLine = 2103;
inline constexpr int BadImportMemberLine = 2104;
inline constexpr int BadImportSupportLine = 2105;
inline constexpr int BadImportLoadLine = 2106;
inline constexpr int ReadingDataFile = 2107;

// A file could not be written; the path (and the reason) follow.
inline constexpr int CannotSave = 2900;

// A detailing side file could not be written; the path follows.
inline constexpr int SaveError = 3100;

// The text editor window: titles of its file dialog, its caption and its close question.
inline constexpr int EditorPrint = 3409;
inline constexpr int EditorSaveTitle = 3440;
inline constexpr int EditorFileCaption = 3441;    // followed by the path
inline constexpr int EditorFileChanged = 3442;    // file name
inline constexpr int EditorSaveQuestion = 3443;
inline constexpr int EditorOpenTitle = 3444;
inline constexpr int EditorFileFilter = 3445;

// The units dialog's first force and length choices.
inline constexpr int ForceUnitTonne = 8406;
inline constexpr int LengthUnitMetre = 8407;

// The concrete strength label, whose Vietnamese text follows the concrete code.
inline constexpr int ConcreteStrengthLabel = 13612;

// ---------------------------------------------------------------------------------------------
// Texts of our own, in both tables above the highest id of the original's tables. "%s" marks
// where the code puts a name or a number (FormatText).
inline constexpr int FirstOwnText = 18001;
inline constexpr int ReplaceFileQuestion = 18001;   // path
inline constexpr int LockedModel = 18002;
inline constexpr int TextNotInModelFile = 18003;    // character
inline constexpr int SolverNotStarted = 18004;      // program path
inline constexpr int SolverCancelled = 18005;
inline constexpr int SolverFailedWithoutReason = 18006;
inline constexpr int SolverReported = 18007;        // the solver's reason
inline constexpr int SolverCrashed = 18008;         // signal
inline constexpr int SolverExitStatus = 18009;      // status
inline constexpr int MissingJointRecord = 18010;    // load case, joint, member
inline constexpr int MissingJoint = 18011;          // member, joint, load case
inline constexpr int StaleResults = 18012;          // followed by the file names, one a line
inline constexpr int CannotMakeFolder = 18013;      // followed by the folder
// The model-file reader's own texts.
inline constexpr int MissingSection = 18014;
inline constexpr int BadUnits = 18015;
inline constexpr int BadEmbedDepth = 18016;
inline constexpr int BadSlabResultLine = 18017;
inline constexpr int SlabLoadsBeyondCapacity = 18018;
inline constexpr int TooManyMemberTypes = 18019;
inline constexpr int TooManyArchAxes = 18020;
inline constexpr int DamagedDetailingFile = 18021;
inline constexpr int DetailingFileSizeNotWhole = 18022;
inline constexpr int DetailingFileTooManyMembers = 18023;
inline constexpr int DetailingMemberCountsOutOfRange = 18024;
inline constexpr int UnreadableFile = 18025;
// A table of the model file that is full: the frame, then what it holds.
inline constexpr int TableFull = 18026;
inline constexpr int LoadsOfMemberInCase = 18027;
inline constexpr int LoadsOfPlateInCase = 18028;
inline constexpr int SlabRegionsInCase = 18029;
inline constexpr int LoadCasesEntries = 18030;
inline constexpr int RestraintPatternEntries = 18031;
inline constexpr int ConcreteDesignEntries = 18032;
inline constexpr int SteelDesignEntries = 18033;
inline constexpr int MaterialEntries = 18034;
inline constexpr int MemberSectionEntries = 18035;
inline constexpr int PlateSectionEntries = 18036;
// Joining members.
inline constexpr int JoinTooFewMembers = 18037;
inline constexpr int JoinUnknownMember = 18038;  // member field
inline constexpr int JoinMemberListedTwice = 18039;  // member
inline constexpr int JoinMemberMissingJoint = 18040;  // member
inline constexpr int JoinMemberZeroLength = 18041;  // member
inline constexpr int JoinNoMemberNumberLeft = 18042;
inline constexpr int JoinDropLoadsQuestion = 18043;  // load count
// The export to the drawing program's database.
inline constexpr int ExportCannotOpenTable = 18044;  // table, reason
inline constexpr int ExportCannotWriteTable = 18045;  // table, reason
inline constexpr int ExportRowsRefused = 18046;  // table, count
inline constexpr int ExportCannotMakeDatabase = 18047;  // database, template, reason
inline constexpr int ExportNoDesignResults = 18048;  // design file
inline constexpr int ExportDamagedDesignRecords = 18049;  // count, design file
// The model-file reader's checks.
inline constexpr int EmbedDepthMismatch = 18050;  // line, line, line
inline constexpr int NumberTooLargeForAnalysis = 18051;  // number, line
inline constexpr int BadPoissonRatio = 18052;  // ratio, material, line
inline constexpr int PossiblyCutModelFile = 18053;  // path, line, the line
inline constexpr int SlabResultWithoutLoads = 18054;  // path, lines read
// The GRX98 import.
inline constexpr int MissingDataFileSection = 18055;  // section
inline constexpr int BadDataFileLine = 18056;  // section, line
// The GR/Dam import.
inline constexpr int ImportLoadKindCount = 18057;  // kind, count
inline constexpr int DataFileCutShort = 18058;  // line
inline constexpr int InvalidDataLine = 18059;  // line
inline constexpr int SectionEntries = 18060;
inline constexpr int LoadsOnMemberInCaseEntries = 18061;
inline constexpr int CombinationEntries = 18062;
inline constexpr int CombinationTermEntries = 18063;
inline constexpr int GroupSpacingEntries = 18064;
inline constexpr int MemberCodeRepeatEntries = 18065;
inline constexpr int SpacingXEntries = 18066;
inline constexpr int SpacingYEntries = 18067;
inline constexpr int ImportSectionNotRectangleOrTee = 18068;  // section, line
inline constexpr int MemberLoadsNotImported = 18069;  // kinds and counts
inline constexpr int JointLoadsNotImported = 18070;  // kinds and counts
inline constexpr int MissingReferencesLeftOut = 18071;  // count
inline constexpr int HelpBrowserNotStarted = 18072;  // help folder, page
// The member-section editor's checks of OK.
inline constexpr int SectionInnerDiameterTooLarge = 18073;
inline constexpr int SectionNoClearHeight = 18074;
inline constexpr int SectionClearWidthTooLarge = 18075;
inline constexpr int SectionTableFull = 18076;  // capacity
// The text editor window and the model edited as text.
inline constexpr int CannotReadTextFile = 18077;  // the path and the reason
inline constexpr int CharacterNotInTextFile = 18078;  // line, character
inline constexpr int EditedModelKeptLocked = 18079;  // path of the edited copy
inline constexpr int EditedModelNotRead = 18080;  // path of the edited copy
// The load dialogs.
inline constexpr int MemberLoadsFull = 18081;  // member number
// The main window's own texts that follow the language, Qt's texts of the view-window menu, the
// file dialog's columns and the edit fields' menus, and the colour chooser.
inline constexpr int DrawingSheetsMenu = 18082;
inline constexpr int MotionSimulationMenu = 18083;
inline constexpr int DeleteResultsQuestion = 18084;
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
// The list form of settings and types: one more entry than its table holds.
inline constexpr int ListFull = 18115;  // capacity, what the table holds
// The SRSS-group dialogs.
inline constexpr int SrssGroupsFull = 18116;  // capacity
// The direct-combination dialog.
inline constexpr int CombinationsFull = 18117;  // capacity
// The material editor's checks of OK.
inline constexpr int MaterialTableFull = 18118;  // capacity
inline constexpr int MaterialModulusNotPositive = 18119;
inline constexpr int MaterialPoissonOutOfRange = 18120;
// Support and member-attribute dialogs.
inline constexpr int RestraintTableFull = 18121;
inline constexpr int NoLoadCaseDefined = 18122;
inline constexpr int ChooseLoadCaseFirst = 18123;
inline constexpr int SpringNegative = 18124;
inline constexpr int RigidZonesTooLong = 18125;
inline constexpr int TooManyOutputStations = 18126;
inline constexpr int RestraintPresetHint = 18127;
// The line import from DXF drawings.
inline constexpr int DwgNotReadable = 18128;  // path
inline constexpr int DxfBinary = 18129;  // path
inline constexpr int DxfNoEntities = 18130;  // path
inline constexpr int DxfTruncated = 18131;  // path
inline constexpr int DxfBadLine = 18132;  // path, line number
inline constexpr int DxfLineWithoutEnd = 18133;  // path, line number
inline constexpr int DxfCannotOpen = 18134;  // path, reason
inline constexpr int DxfTooLarge = 18135;  // path
inline constexpr int DrawingTooManyElements = 18136;
inline constexpr int DrawingLinesDropped = 18137;  // count, count
// Grid lines and model templates.
inline constexpr int GridPositionOutside = 18138;  // highest position
inline constexpr int GridAxisEmpty = 18139;
inline constexpr int GridAxisFull = 18140;
inline constexpr int GridCleared = 18141;
inline constexpr int TemplateTooLarge = 18142;
inline constexpr int MaterialLibraryBadName = 18143;  // name
inline constexpr int MaterialLibraryNotWritten = 18144;  // path, reason
// The plate-section list and the plate-section items of the Sections menu.
inline constexpr int PlateSectionTableFull = 18145;  // capacity
inline constexpr int PlateSectionsDefineMenu = 18146;
inline constexpr int PlateSectionsAssignMenu = 18147;
inline constexpr int PlateSectionsEraseMenu = 18148;
// The reinforcement arrangement's closing message.
inline constexpr int ArrangementIncomplete = 18149;
inline constexpr int ArrangeNoResultFile = 18150;  // member, path
inline constexpr int ArrangeNoRecord = 18151;  // member, model member
inline constexpr int ArrangeUndefinedSetting = 18152;  // member, model member
inline constexpr int ArrangeDiameterNotBarSize = 18153;  // member, span
inline constexpr int ArrangeNoSpanLength = 18154;  // member, span
inline constexpr int ArrangeNoBarsFit = 18155;  // member, count
inline constexpr int ArrangeTooManyMarks = 18156;  // member
inline constexpr int ArrangeTopCornerNotMet = 18157;  // member
inline constexpr int ArrangeBottomCornerNotMet = 18158;  // member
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
// The geometry commands.
inline constexpr int GeometryTooManyElements = 18168;
// Adding by mouse.
inline constexpr int DimensionsFull = 18169;
// Wind and slab loads.
inline constexpr int WindTooFewMembers = 18170;
inline constexpr int WindSingleLevel = 18171;
inline constexpr int SlabLoadCaption = 18172;
inline constexpr int SlabRegionsFull = 18173;
inline constexpr int SlabToolFailed = 18174;
inline constexpr int SlabResultUnreadable = 18175;
// The reaction printout's banner.
inline constexpr int ReactionPrintTitle = 18176;
inline constexpr int ReactionPrintUnits = 18177;
// Refusals of damaged or inconsistent input.
inline constexpr int ModelWithoutMembers = 18178;
inline constexpr int UnknownLoadKey = 18179;  // key
inline constexpr int LoadCaseTitleCut = 18180;  // case, the title kept
inline constexpr int DuplicateJointNumber = 18181;  // number, line
inline constexpr int DuplicateMemberNumber = 18182;  // number, line
inline constexpr int MaterialValueUnusable = 18183;  // value, the largest
inline constexpr int WarpedPlate = 18184;  // plate, warp in %, the largest in %
// 18185 to 18192: the arrangement's check (reinforcement/ReinforcementTexts.h).
// 18193 and 18194: a member added by mouse (view/AddByMouse.h).
// The drawing options' stock length of bars.
inline constexpr int StockLengthLabel = 18195;
// 18196: no wind case for the member wind-load dialog (loads/WindLoads.h); 18197 to 18200: what the
// run, the slab-load tool, Arrange and Save drawing results wrote (shell/AnalysisCommand.h,
// loads/SlabLoadRun.h, reinforcement/ReinforcementTexts.h, reinforcement/DrawingTexts.h); 18201,
// 18202: the slab region value's direction and the all-upward warning (loads/SlabLoadRun.h).
// 18203 to 18205: what Export to DXF wrote (reinforcement/DrawingTexts.h).
inline constexpr int LastOwnText = 18205;  // the highest own id in use

}  // namespace quorvat::TextId
