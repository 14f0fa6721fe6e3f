// Ids of the language-table texts of the Steel menu's arrangement, by name.
#pragma once

namespace quorvat::ReinforcementText {

inline constexpr int NoDetailingMember = 1221;  // the Arrange command without detailing members
inline constexpr int ArrangeStatus = 1281;      // the Arrange command's status text
inline constexpr int ArrangeFinished = 18199;   // members arranged, detailing members
inline constexpr int ArrangingStatus = 1800;    // while the run goes through the members

// The check of the arranged steel: member, place, face, required and provided area (cm2).
inline constexpr int ShortThird = 18185;    // member, span, third, face, required, provided
inline constexpr int ShortSupport = 18186;  // member, support, face, required, provided
inline constexpr int ShortSegment = 18187;  // member, segment, face, required, provided
inline constexpr int FaceBottom = 18188;
inline constexpr int FaceTop = 18189;
inline constexpr int FaceSide1 = 18190;
inline constexpr int FaceSide2 = 18191;
inline constexpr int LayerTooTight = 18192;  // member, count of places
inline constexpr int LayerTooTightOnce = 18498;  // member
// A beam whose lap cannot stand where its row holds the pair: member, face, diameter, metres into
// the span, span, mm clear, mm needed.
inline constexpr int LapNotHeld = 18482;
// A beam bar longer than the stock that neither laps nor stops at the supports serve: member,
// face, diameter, span.
inline constexpr int LapBarTooLong = 18483;
// A beam's bars stopped at a support from both sides that cannot pass each other there: member,
// face, diameter, support, mm clear, mm needed.
inline constexpr int PassNotHeld = 18484;
// A beam face laid with fewer, larger bars where its laps could not be laid: member, face, corner
// diameter and most bars a row laid, those it would otherwise have taken; and their count.
inline constexpr int FewerLargerBars = 18504;
inline constexpr int CountFewerLargerBars = 18505;
// A column's faces about its second axis, and the column segments for which no bars fit.
inline constexpr int FaceSide3 = 18253;
inline constexpr int FaceSide4 = 18254;
inline constexpr int ColumnNoBarsFit = 18255;  // member, count of segments
// Arrange takes the supports' widths and axes from the model as it stands.
inline constexpr int SupportTakenFromModel = 18259;  // member, support, width, axis, old width, old axis
inline constexpr int SupportsTakenHeading = 18260;
// A beam's bottom bars that cannot be anchored where its soffit steps.
inline constexpr int StepAnchorageShort = 18289;  // member, diameter, support, mm held, mm needed
// member, diameter, support, mm held, mm needed, the largest bar (mm) that would be anchored there
inline constexpr int StepAnchorageSmallerBar = 18311;
// Arrange takes the spans' sections from the model as it stands.
inline constexpr int SectionTakenFromModel = 18294;  // member, span, b, h, old b, old h
inline constexpr int SectionNotOneAlongSpan = 18295;  // member, span
inline constexpr int SectionsTakenHeading = 18299;
// A column's own words: its segments, the joints where beams frame in, and a face no bars of the
// range serve (member, segment, faces, area asked, smallest and largest diameter, b, h, most).
inline constexpr int ColumnFaceTooSmall = 18312;
inline constexpr int FaceSides3And4 = 18313;
inline constexpr int FaceSides1And2 = 18502;
// A face that no bar of any size serves either: the same and the largest bar of all (mm) with the
// most it holds there.
inline constexpr int ColumnFaceBeyondEveryBar = 18503;
inline constexpr int ColumnSectionTakenFromModel = 18314;  // member, segment, b, h, old b, old h
inline constexpr int ColumnSectionNotOne = 18315;          // member, segment
inline constexpr int ColumnSupportTakenFromModel = 18316;  // member, support, depth, axis, old depth, old axis
inline constexpr int ColumnDiameterNotBarSize = 18317;     // member, segment
inline constexpr int ColumnNoStations = 18318;             // member, segment
// A span or segment whose members no longer make it whole: member, span or segment, model member.
inline constexpr int SpanMemberMissing = 18404;
inline constexpr int SpanNotWhole = 18405;
inline constexpr int SegmentMemberMissing = 18406;
inline constexpr int SegmentNotWhole = 18407;
// What to change where a member's steel falls short of its design.
inline constexpr int ShortSteelRemedy = 18319;
// A column turned to its drawing's plane: member, degrees, size in the plane, size across.
inline constexpr int ColumnDrawnSquare = 18320;
// A place whose section cannot carry its moment at the depth of the bars as laid.
inline constexpr int NeedsCompressionSteel = 18333;  // member, span, third, face
// Bars edited by hand, checked on the detailing editor's OK: the heading, a member left out (its
// places follow) and a member drawn again.
inline constexpr int EditedHeading = 18340;
inline constexpr int EditedLeftOut = 18341;    // member
inline constexpr int EditedDrawnAgain = 18342;  // member
inline constexpr int EditedOutsideRange = 18425;  // member, mark, diameter, smallest and largest allowed (mm)
// A place whose bars stand closer than the code allows: member, span, third, face (a column's:
// member, segment, face), the clear distance and what the code asks (mm).
inline constexpr int PlaceTooTight = 18478;
inline constexpr int SegmentFaceTooTight = 18479;
// An edited member left out for bars that stand too close at more places than Arrange left: member.
inline constexpr int EditedLeftOutTight = 18480;
// What to change, after the line of a place or member that falls short.
inline constexpr int RemedyMoreBars = 18343;         // the setting's smallest and largest bar (mm)
inline constexpr int RemedyMoreBarsNoRange = 18344;
inline constexpr int RemedyCompression = 18345;      // area asked, b, h
inline constexpr int RemedyMarksBeam = 18346;        // spans
inline constexpr int RemedyMarksColumn = 18347;      // storeys
// The real limit of a place short: the most tension steel its section carries without
// compression steel (cm2), the most the bars of the setting's range hold there (smallest and
// largest bar, mm, and the area, cm2), and that most where it is more than asked.
inline constexpr int RemedySectionLimit = 18451;
inline constexpr int RemedyMostOfRange = 18452;
inline constexpr int RemedyWithinRange = 18453;
// Arrange's summary ahead of the members it names: members arranged, all members, members left
// out and their counts by reason (each count text with its count), and what it notes of members
// arranged.
inline constexpr int ArrangedAndLeftOut = 18488;
inline constexpr int CountNoResults = 18489;
inline constexpr int CountOtherSettings = 18490;
inline constexpr int CountAssignment = 18491;
inline constexpr int CountTooManyMarks = 18492;
inline constexpr int CountLapsNotLaid = 18493;
inline constexpr int CountAnchorage = 18495;
inline constexpr int CountTopAnchorage = 18553;
// A top bar's end on a support held short of its anchorage: member, diameter, support, then the
// leg, the bar that stops it, how far apart across and how far they must be to pass, held, needed
// (mm); straight over a second top bar: the same without the leg; a leg down to the bottom row:
// member, diameter, support, leg, held, needed.
inline constexpr int TopLegAnchorageShort = 18554;
inline constexpr int TopStraightAnchorageShort = 18555;
inline constexpr int TopAnchorageShort = 18556;
// Bars that end in a turned column with less concrete than they need there: member, face,
// diameter, support, mm off the beam's line, mm of column along them, mm found, mm needed; that
// cannot be anchored in it: the same with the code's least between found and needed; whose line
// passes beside it: member, face, diameter, support, mm off the line, mm needed. Their counts.
inline constexpr int TurnedEndNarrow = 18558;
inline constexpr int TurnedEndNotHeld = 18559;
inline constexpr int TurnedEndBeside = 18560;
inline constexpr int CountTurnedNarrow = 18561;
inline constexpr int CountTurnedNotHeld = 18562;
inline constexpr int CountShortSteel = 18496;
inline constexpr int NotedOfArranged = 18497;
// Where a design setting's cover was raised to lay the bars with the code's least concrete.
inline constexpr int CoversRaisedHeading = 18369;
inline constexpr int CoverRaised = 18370;  // member, face, setting's cover (mm), laid (mm)
inline constexpr int FaceEvery = 18371;    // a column's faces
// The stirrups and ties as laid or as edited.
inline constexpr int StirrupsForDrawnLegs = 18534;  // member, design legs, place, legs drawn (twice), design legs
inline constexpr int StirrupsThickened = 18535;     // member, place, laid (mm), setting's (mm)
inline constexpr int TiesForDrawnLegs = 18557;  // member, design legs (twice)
inline constexpr int TiesThickened = 18536;         // member, segment, laid, setting's, largest bar (mm)
inline constexpr int StirrupsTooClose = 18537;      // member, place, spacing (mm), setting's, thickest (mm)
inline constexpr int StirrupsShort = 18538;         // member, place, laid, asked (cm2/m)
inline constexpr int StirrupsTooThin = 18539;       // member, place, laid, least (mm)
inline constexpr int StirrupsTooWide = 18540;       // member, place, laid, largest (mm)
inline constexpr int StirrupPlace = 18541;          // span or segment, its number, third
inline constexpr int StirrupsLaidHeading = 18544;

}  // namespace quorvat::ReinforcementText

// The rest of this subsystem's texts, named in the namespace all text ids share.
namespace quorvat::TextId {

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

// The drawing options' stock length of bars.
inline constexpr int StockLengthLabel = 18195;

}  // namespace quorvat::TextId
