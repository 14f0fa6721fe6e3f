// Ids of the language-table texts of the model views, their printouts and their commands, by name.
#pragma once

namespace quorvat::TextId {

// The status texts of selecting joints and members, by mouse in a view or by a selection dialog.
inline constexpr int SelectJointStatus = 1226;
inline constexpr int SelectMemberStatus = 1228;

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

// The printout's plane line: the View menu's names of the planes and of 3D, and the level of
// the XY plane.
inline constexpr int ThreeDViewName = 527;
inline constexpr int XYPlaneName = 529;
inline constexpr int XZPlaneName = 531;
inline constexpr int YZPlaneName = 533;
inline constexpr int PlaneLevelZ = 18279;

// Adding by mouse.
inline constexpr int DimensionsFull = 18169;

// The member force popup: the span extreme it marks, with its value and position.
inline constexpr int PopupSpanExtreme = 18288;

// The reaction printout's banner.
inline constexpr int ReactionPrintTitle = 18176;
inline constexpr int ReactionPrintUnits = 18177;

// The result reports: captions, units and missing files.
inline constexpr int DesignReportCaption = 11411;
inline constexpr int MissingDesignFile = 11430;
inline constexpr int DisplacementReportCaption = 11003;
inline constexpr int ReactionReportCaption = 11005;
inline constexpr int ReactionReportUnits = 11006;
inline constexpr int MissingReactionFile = 11007;
inline constexpr int MemberForceReportCaption = 11203;
inline constexpr int MissingMemberForceFile = 11205;
inline constexpr int MemberForceReportUnits = 18245;
inline constexpr int MissingForceDiagramFile = 3300;  // the member-force file of a case

// The results commands: hints and the titles of the result windows.
inline constexpr int DisplacementHint = 1284;
inline constexpr int ForceHint = 1285;
inline constexpr int ReactionResultsTitle = 18212;
inline constexpr int ForceResultsTitle = 18213;
inline constexpr int BeamSteelResultsTitle = 18215;
inline constexpr int ColumnSteelM33ResultsTitle = 18216;
inline constexpr int ColumnSteelM22ResultsTitle = 18217;
inline constexpr int TrussStressResultsTitle = 18218;
inline constexpr int LoadResultsTitle = 18219;

// The member force popup.
inline constexpr int ForcePopupMissingFile = 11602;
inline constexpr int ForcePopupLoadCaseCaption = 11605;  // the first of six, by component
inline constexpr int ForcePopupEnvelopeCaption = 11611;  // the first of six, by component
inline constexpr int ForcePopupFrameCaption = 11617;
inline constexpr int ForcePopupStationLabel = 11600;
inline constexpr int ForcePopupValuesLabel = 11601;
inline constexpr int ForcePopupLoadCaseHead = 11603;
inline constexpr int ForcePopupEnvelopeHead = 11604;

// Status texts of the selection pick modes.
inline constexpr int SelectFrameStatus = 1227;
inline constexpr int SelectPlateStatus = 1229;

// The 3D simulation window.
inline constexpr int SimulationOptionsGroup = 18221;
inline constexpr int SimulationRotate = 18222;
inline constexpr int SimulationPan = 18223;
inline constexpr int SimulationBackground = 18224;
inline constexpr int SimulationNoOpenGL = 18246;  // said instead of opening on a display without OpenGL

// The result reports' banners, titles, units and symbol legends (first and last line) of the
// printout, and the column heads over the lines on the screen and on paper (the member force
// report's are two lines from the one named, the design reports' three).
inline constexpr int ResultPrintBanner = 11008;  // displacements and reactions
inline constexpr int DisplacementPrintTitle = 11011;
inline constexpr int DisplacementPrintUnits = 11012;
inline constexpr int ResultPrintSymbols = 11013;
inline constexpr int DisplacementSymbolFirst = 11014;
inline constexpr int DisplacementSymbolLast = 11019;
inline constexpr int DisplacementPrintHeads = 11020;
inline constexpr int ReactionSymbolFirst = 11021;
inline constexpr int ReactionSymbolLast = 11026;
inline constexpr int ReactionPrintHeads = 11027;
inline constexpr int ResultPrintPage = 11028;  // page number
inline constexpr int MemberForcePrintBanner = 11206;
inline constexpr int MemberForcePrintTitle = 11209;
inline constexpr int MemberForcePrintUnits = 11210;
inline constexpr int MemberForcePrintLegendFirst = 11211;
inline constexpr int MemberForcePrintLegendLast = 11217;
inline constexpr int MemberForcePrintHeads = 11218;
inline constexpr int MemberForcePrintPage = 11220;  // page number
inline constexpr int DesignPrintBanner = 11431;
inline constexpr int ColumnDesignPrintCode = 11434;
inline constexpr int BeamDesignPrintCode = 11435;
inline constexpr int TrussCheckPrintCode = 11436;
inline constexpr int ColumnDesignPrintHeads = 11437;
inline constexpr int BeamDesignPrintHeads = 11440;
inline constexpr int TrussCheckPrintHeads = 11443;
inline constexpr int DesignPrintPage = 11453;  // page number
// The force details asked while the envelope is shown, and the menu path of its report.
inline constexpr int EnvelopeDetailsElsewhere = 18481;
inline constexpr int ReportMenuText = 781;
inline constexpr int ReportFramesMenuText = 785;
inline constexpr int ReportEnvelopeMenuText = 787;

}  // namespace quorvat::TextId
