// Ids of the language-table texts of the model-file reader and writer, the imports and the
// exports, by name.
#pragma once

namespace quorvat::TextId {

// The model-file reader: a file that cannot be opened, the units panel, and the bad lines of each
// section (the line number follows the text).
inline constexpr int CannotOpenDataFile = 1900;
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

// A detailing side file could not be written; the path follows.
inline constexpr int SaveError = 3100;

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
inline constexpr int MaterialEntries = 18034;
inline constexpr int MemberSectionEntries = 18035;
inline constexpr int PlateSectionEntries = 18036;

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

// Refusals of damaged or inconsistent input.
inline constexpr int ModelWithoutMembers = 18178;
inline constexpr int UnknownLoadKey = 18179;  // key
inline constexpr int LoadCaseTitleCut = 18180;  // case, the title kept
inline constexpr int DuplicateJointNumber = 18181;  // number, line
inline constexpr int DuplicateMemberNumber = 18182;  // number, line
inline constexpr int WarpedPlate = 18184;  // plate, warp in %, the largest in %

// Load-case lines and combination lines that are refused (the line number follows the text).
inline constexpr int LoadCaseLineOutOfRange = 18263;  // line, count
inline constexpr int LoadCaseLineRepeated = 18264;  // case
inline constexpr int LoadCaseLineMissing = 18265;  // case, case
inline constexpr int CombinationLineMissingCase = 18266;  // line, case
inline constexpr int CombinationLineUnreadable = 18267;  // line
inline constexpr int CombinationKindUnknown = 18302;  // the value of KTH=
inline constexpr int CombinationFactorsMissing = 18303;  // line
inline constexpr int CombinationCaseTwice = 18304;  // line, case
inline constexpr int CombinationGroupTwice = 18305;  // group key
inline constexpr int CombinationSectionTwice = 18331;  // the line number follows
inline constexpr int LoadValueLeftEmpty = 18306;  // line
inline constexpr int KeyWithoutValue = 18307;  // line, key
inline constexpr int LoadPositionOffMember = 18380;  // line, case, what is wrong
// Load lines read with part of them passed over or filled in: the head at Open and in the analysis,
// then one line each (line number, case, and the elements or the line and its counts).
inline constexpr int LoadLinesNotWholeAtOpen = 18381;
inline constexpr int LoadLinesNotWholeForAnalysis = 18382;
inline constexpr int LoadLineMissingMembers = 18383;  // line, case, numbers
// A trapezoid's stretch written backwards (line, case, line text, the stretches, load left out, force
// unit); one stretch (number, from, to, value from, value to).
inline constexpr int BackwardStretchNote = 18506;
inline constexpr int BackwardStretchPart = 18507;
// The floor-load file: lines not read whole (file), at Open and by the analysis; loads out of date
// (file, members).
inline constexpr int FloorLoadLinesNotWholeAtOpen = 18508;
inline constexpr int FloorLoadLinesNotWholeForAnalysis = 18509;
inline constexpr int FloorLoadsOutOfDate = 18510;
inline constexpr int LoadLineMissingJoints = 18384;   // line, case, numbers
inline constexpr int LoadLineMissingPlates = 18385;   // line, case, numbers
inline constexpr int LoadLineValuesMissing = 18386;   // line, case, line text, given, taken
inline constexpr int LoadLineValueWithoutPair = 18387;  // line, case, line text, given
inline constexpr int LoadLineValuesBeyond = 18388;    // line, case, line text, given, most
// Wind data the analysis refuses (the line number follows), and a depth it takes as 0.
inline constexpr int WindWidthNotPositive = 18389;  // line, case, width
inline constexpr int WindFactorZero = 18390;  // line, case
inline constexpr int WindZoneUnknown = 18391;  // zone text
inline constexpr int NegativeEmbedDepthTakenAsZero = 18392;  // depth

// Detailing side files that are cut or damaged.
inline constexpr int SideFileWithoutEndLine = 18268;  // path
inline constexpr int DetailingFileCountMismatch = 18269;  // records, .dnv path, count
inline constexpr int ReplaceDamagedSideFilesQuestion = 18270;  // .dnv path, .dam path
inline constexpr int DamagedSideFilesKept = 18271;
inline constexpr int ReplacedWithSideFiles = 18409;  // path of a file written over with them
inline constexpr int DetailingCountLineBad = 18308;  // path, the count text, line, most
inline constexpr int DetailingCountFileMissing = 18309;  // .dam path, .dnv path, records
inline constexpr int NotAModelTextFile = 18310;
inline constexpr int BadDrawingDecisionLine = 18337;  // path, line
// What is wrong with a decision line, said after BadDrawingDecisionLine.
inline constexpr int DecisionFieldOutside = 18372;  // field, value, least, most
inline constexpr int DecisionLineNotOfBeam = 18373;  // member, record, key
inline constexpr int DecisionLineNotOfColumn = 18374;  // member, record, key
inline constexpr int DecisionLinesMissing = 18375;  // member, record, needed, key, given
inline constexpr int DecisionMarkWithoutBars = 18376;  // mark, member, record, key
inline constexpr int DecisionRowPlaces = 18377;  // places given, bars
inline constexpr int DecisionSegmentWithoutCorners = 18412;  // segment, member, record, key
inline constexpr int DecisionSegmentNotItsSection = 18413;   // segment, member, record, depth, width, b, h
inline constexpr int DecisionFieldShouldBe = 18432;  // field, value, what it should be
inline constexpr int DecisionFieldCount = 18433;  // given, key, expected
inline constexpr int DecisionLineTwice = 18434;  // record, key
inline constexpr int DecisionLineBefore = 18435;  // key, record, key needed first
inline constexpr int DecisionRecordOutside = 18436;  // record given, records
inline constexpr int DecisionLabelMissing = 18437;  // key
inline constexpr int DecisionCountsDiffer = 18438;  // key, lines announced, their key, record, lines given
inline constexpr int DecisionKeyUnknown = 18439;  // key
inline constexpr int DecisionLineAmongBlocks = 18440;  // key
// The counts of fields a line may give, and what a field should be, said in the texts above.
inline constexpr int DecisionEitherCount = 18441;  // a, b
inline constexpr int DecisionAtLeastCount = 18442;  // a
inline constexpr int ShouldBeFiniteNumber = 18443;
inline constexpr int ShouldBeWhole = 18444;
inline constexpr int ShouldBeFlag = 18445;
inline constexpr int ShouldBeLapFlag = 18446;
inline constexpr int ShouldBeAboveZero = 18447;
inline constexpr int ShouldBeNotNegative = 18448;
inline constexpr int ShouldBeCount = 18449;
inline constexpr int ShouldBeDigest = 18450;
inline constexpr int ShouldBeMemberNumber = 18472;

// A save of the model and its side files that was broken off (killed) after its journal stood.
inline constexpr int BrokenSaveCompleted = 18290;     // base name
inline constexpr int UnlockedSaveCompleted = 18517;   // base name
inline constexpr int BrokenSaveNotCompleted = 18291;  // base name, reason
inline constexpr int NotASaveJournal = 18292;         // path, why
inline constexpr int SaveJournalUnreadable = 18329;   // path, why
inline constexpr int BackupNotWritten = 18330;        // backup path, why

// An element number given twice in the model file (the line number follows the text).
inline constexpr int MemberGivenTwice = 18272;  // number
inline constexpr int PlateGivenTwice = 18273;  // number

// A GRX98 file without its end line.
inline constexpr int ImportWithoutEndLine = 18274;  // line

// What the imports refuse or name beyond the lines they cannot read.
inline constexpr int ImportFailed = 18395;  // path, what went wrong
inline constexpr int ImportLineTooManyFields = 18396;  // line, most fields
inline constexpr int ImportSectionNotPositive = 18397;  // section, line
inline constexpr int ImportEndFixityUnknown = 18398;  // LK= text, line
inline constexpr int DxfEntitiesLeftOut = 18399;  // the kinds and counts
inline constexpr int DxfEntityKindCount = 18400;  // count, kind
inline constexpr int DxfEntityKindCountInBlocks = 18401;  // count, kind
inline constexpr int TextNotTcvn3 = 18402;  // line
inline constexpr int UpwardSelfWeight = 18403;  // line, GT= value, load case, members
inline constexpr int ImportMaterialNotPositive = 18518;  // E, line
inline constexpr int ImportSectionTableEmpty = 18519;  // keyword, line
inline constexpr int ImportMaterialTableEmpty = 18520;  // keyword, line
inline constexpr int ElementLinesLeftOutAtOpen = 18521;  // 
inline constexpr int ElementLinesLeftOutForAnalysis = 18522;  // 
inline constexpr int ElementLinesLeftOutAtImport = 18523;  // 
inline constexpr int ElementLineWhere = 18524;  // line, section
inline constexpr int MissingJointsLeftOut = 18525;  // where, joints
inline constexpr int MissingMembersLeftOut = 18526;  // where, members
inline constexpr int MissingPlatesLeftOut = 18527;  // where, plates
inline constexpr int DecisionLineNotDecision = 18528;  // line
inline constexpr int DecisionMarkPlacesShort = 18529;  // mark, member, record, bars, key, places
inline constexpr int DecisionMarkCornerMissing = 18530;  // mark, member, record, key, place
inline constexpr int DecisionMarkPlaceGap = 18531;  // mark, member, record, from, to, key, place, gap from, gap to
inline constexpr int DecisionMarkBarsShort = 18532;  // mark, member, record, key, given, bars, at
inline constexpr int DecisionSegmentBarsShort = 18533;  // segment, member, record, bars, key, given

}  // namespace quorvat::TextId
