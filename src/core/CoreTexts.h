// Ids of the language-table texts of core's own messages, by name.
#pragma once

namespace quorvat::TextId {

// The concrete strength label, whose Vietnamese text follows the concrete code.
inline constexpr int ConcreteStrengthLabel = 13612;

// A folder that could not be made; the folder follows.
inline constexpr int CannotMakeFolder = 18013;

// Joining members.
inline constexpr int JoinTooFewMembers = 18037;
inline constexpr int JoinUnknownMember = 18038;  // member field
inline constexpr int JoinMemberListedTwice = 18039;  // member
inline constexpr int JoinMemberMissingJoint = 18040;  // member
inline constexpr int JoinMemberZeroLength = 18041;  // member
inline constexpr int JoinNoMemberNumberLeft = 18042;
inline constexpr int JoinDropLoadsQuestion = 18043;  // load count
inline constexpr int JoinDropLoadsWithFloorQuestion = 18515;  // load count, floor loads among them

// Floor loads a command cannot carry with their members (members, why); why: the pieces of a join
// do not lie end to end, a joined block would be full (most, load case), a load along a member's
// own axes (member).
inline constexpr int FloorLoadsNotCarried = 18511;
inline constexpr int FloorLoadsNotEndToEnd = 18512;
inline constexpr int FloorLoadsJoinedBeyondCapacity = 18513;
inline constexpr int FloorLoadAlongOwnAxes = 18514;

// The detailing members' spans after a geometry command, and at Open: a span or detailing member
// removed when its members were deleted (member, span or segment, the members deleted; member),
// and those whose spans no longer make them whole (the heading; member, span or segment, model member).
inline constexpr int DetailingSpanRemoved = 18462;
inline constexpr int DetailingSegmentRemoved = 18463;
inline constexpr int DetailingMemberRemoved = 18464;
inline constexpr int NotWholeHeading = 18465;
inline constexpr int NotWholeSpanMissing = 18466;
inline constexpr int NotWholeSpanGap = 18467;
inline constexpr int NotWholeSegmentMissing = 18468;
inline constexpr int NotWholeSegmentGap = 18469;

// A material value the analysis cannot use.
inline constexpr int MaterialValueUnusable = 18183;  // value, the largest

// Why a set of files (core/FileSet.h) is not replaced or its journal not carried out.
inline constexpr int FileSetNotRegular = 18321;     // path
inline constexpr int FileSetSymbolicLink = 18322;   // path, where it points
inline constexpr int FileSetTooLong = 18323;        // journal, most bytes
inline constexpr int FileSetBadLine = 18324;        // line number, journal
inline constexpr int FileSetNotMember = 18325;      // line number, journal, name
inline constexpr int FileSetNoStep = 18326;         // journal
inline constexpr int FileSetTemporaryGone = 18327;  // temporary, file
inline constexpr int FileSetBusy = 18328;           // journal
inline constexpr int FileSetLinked = 18366;         // temporary, link count
inline constexpr int FileSetNotRecorded = 18367;    // temporary, journal
inline constexpr int FileSetChanged = 18368;        // file, journal, temporary files kept
inline constexpr int FileSetPlacedChanged = 18426;  // file, temporary, journal, temporary files kept
inline constexpr int FileSetNotRecognised = 18427;  // file, journal, temporary
inline constexpr int FileSetChangedMidway = 18428;  // file, journal, temporary files kept
inline constexpr int FileSetFolderBusy = 18429;     // folder
inline constexpr int FileSetNoLocks = 18430;        // folder
inline constexpr int FileSetBadName = 18431;        // name
inline constexpr int FileSetFolderRead = 18516;     // folder

}  // namespace quorvat::TextId
