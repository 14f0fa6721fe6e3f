// Ids of the language-table texts of the model views, their printouts and their commands, by name.
#pragma once

namespace quorvat::TextId {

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

}  // namespace quorvat::TextId
