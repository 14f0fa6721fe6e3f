// Ids of the language-table texts of the drawing-mode commands that write the drawing job, by name.
#pragma once

namespace quorvat::DrawingText {

inline constexpr int JobNotSaved = 2700;         // followed directly by the path
inline constexpr int ResultsSaved = 18200;       // the files written
inline constexpr int JobKeptNothingDrawable = 18410;  // the job's path; the members' lines follow
inline constexpr int JobNotWrittenNothingDrawable = 18500;  // the same where no earlier job stands
inline constexpr int GeneratorFailed = 1219;     // the drawing generator did not do its work
inline constexpr int OptionsStatus = 1283;       // the drawing options command's status text
inline constexpr int OptionsCaption = 10400;
// What Export to DXF says after the generator's run.
inline constexpr int NoDrawingWritten = 18208;
inline constexpr int OneDrawingWritten = 18209;    // the folder
inline constexpr int DrawingsWritten = 18210;      // the number of drawings, the folder
// Asked before Export to DXF replaces the drawings beside the model, and the status when kept.
inline constexpr int DrawingsStandInFolder = 18248;  // the folder; the names follow
inline constexpr int ReplaceDrawings = 18249;
inline constexpr int DrawingsKept = 18250;
// Export to DXF refused for a detailing member whose steel was never arranged.
inline constexpr int SteelNotArranged = 18251;  // the member's name
// Export to DXF: the members the drawings leave out, each with why; and the refusal when none is left.
inline constexpr int LeftOutNotArranged = 18256;  // the member's name
inline constexpr int LeftOutSteelShort = 18257;   // the member's name
inline constexpr int NothingDrawable = 18258;     // the members' lines follow
inline constexpr int LeftOutArrangedBefore = 18335;  // the member's name
inline constexpr int LeftOutChangedSince = 18336;    // the member's name, what changed
inline constexpr int LeftOutMisfit = 18411;          // the member's name, the line's key, what does not fit
// Export to DXF's summary ahead of the members left out: members drawn, all members, members left
// out and their counts by reason (each count text with its count), and after a member's first
// places how many more it has.
inline constexpr int DrawnAndLeftOut = 18454;
inline constexpr int CountSteelShort = 18455;
inline constexpr int CountNotArranged = 18456;
inline constexpr int CountArrangedBefore = 18457;
inline constexpr int CountChangedSince = 18458;
inline constexpr int CountOverCapacity = 18459;
inline constexpr int MorePlaces = 18460;
inline constexpr int OneMorePlace = 18485;
// After the members a long message names one line each, how many more it leaves unnamed.
inline constexpr int MoreMembers = 18486;
inline constexpr int OneMoreMember = 18487;
// After the first lines of a long list of remarks, how many more.
inline constexpr int MoreLines = 18501;
// A member left out for bars (edited by hand) that stand closer than the code's clear spacing, and
// its count.
inline constexpr int LeftOutBarsTooClose = 18499;
inline constexpr int CountBarsTooClose = 18494;
// What changed since Arrange, for LeftOutChangedSince.
inline constexpr int ChangedSection = 18350;       // span, b, h now, b, h then
inline constexpr int ChangedLength = 18351;        // span, length now, then
inline constexpr int ChangedSupport = 18352;       // support, width, axis now, then
inline constexpr int ChangedSupportGone = 18353;   // support
inline constexpr int ChangedSupportAdded = 18354;  // support
inline constexpr int ChangedMaterials = 18355;     // design setting
inline constexpr int ChangedCovers = 18356;        // design setting, covers now, then
inline constexpr int ChangedBarRange = 18414;      // design setting, smallest and largest bar now, then (mm)
inline constexpr int ChangedStirrups = 18415;      // design setting, stirrup diameter now, then (mm)
inline constexpr int ChangedLegs = 18542;          // design setting, stirrup legs now, then
inline constexpr int LegsNotLaid = 18543;          // design setting, stirrup legs now
inline constexpr int ChangedJointBeams = 18416;
// A member whose design results were computed with other values of its design settings: the
// member and the phrases, each a setting not in the results, or a value (its symbol, the setting,
// now, in the results).
inline constexpr int ResultsOfOtherSettings = 18417;
inline constexpr int SettingNotInResults = 18418;
inline constexpr int SettingValueInResults = 18419;
// A span (a column's segment) drawn at another section than the frame's: member, span, b, h as
// drawn, b, h of the frame.
inline constexpr int SpanDrawnApart = 18420;
inline constexpr int SegmentDrawnApart = 18421;
// How the model holds a member against its assignment (SupportsSinceAssignment): a support added
// (member, joint, "span" or "segment", its number), a member added at a joint holding it (member,
// the model member, joint, the word, number), a support removed (member, support, joint, the word,
// number), a support moved (member, support, joint then, joint now, the word, number); the words.
inline constexpr int SupportAddedAt = 18422;
inline constexpr int HeldByMemberAt = 18473;
inline constexpr int SupportRemoved = 18474;
inline constexpr int SupportMoved = 18475;
inline constexpr int SpanWord = 18476;
inline constexpr int SegmentWord = 18477;
// A member whose geometry the model no longer has as assigned: the member, then the phrases, each
// its first or last support away from where it was assigned (support, joint, distance), a span's
// (segment's) length or level (the word, its number, now, then) or a joint off its line (joint,
// the word, number, distance); a span whose members now have sections of different sizes:
// member, the word, number, the members with their sizes (each "member", its number, b x h), the
// span's b x h as recorded.
inline constexpr int GeometryMoved = 18545;
inline constexpr int MovedLength = 18546;
inline constexpr int MovedLevel = 18547;
inline constexpr int MovedOffLine = 18548;
inline constexpr int MovedEnd = 18552;  // support, joint, distance
inline constexpr int SectionsNotOneNow = 18549;
inline constexpr int MemberSized = 18550;
// A support that only a column standing on the beam met at Arrange, now held from below or beside:
// member, the member holding it, support, joint, the word, number.
inline constexpr int HeldNowUnderColumn = 18551;
// A column's segment whose section or length changed: segment, sizes now, then.
inline constexpr int ChangedSegmentSection = 18423;
inline constexpr int ChangedSegmentLength = 18424;    // joint, the beam (width x depth) now, then
inline constexpr int ChangedSettingNew = 18357;    // design setting
inline constexpr int ChangedSettingGone = 18358;   // design setting
inline constexpr int ChangedStock = 18359;         // metres now, then
inline constexpr int ChangedSpans = 18360;
inline constexpr int ChangedBars = 18365;
// The members a span (a column's segment) lists: span, members now, then.
inline constexpr int ChangedSpanMembers = 18470;
inline constexpr int ChangedSegmentMembers = 18471;
// A member whose design results changed since Arrange: drawn, or left out (the places short follow).
inline constexpr int ResultsChangedDrawn = 18361;     // the member's name
inline constexpr int ResultsChangedShort = 18362;     // the member's name
inline constexpr int InputsNotCompared = 18363;       // the members' names
inline constexpr int ResultsNotRead = 18364;          // the members' names
// Export to DXF without detailing members because the side files were refused at opening.
inline constexpr int SideFilesRefused = 18339;  // the side files
// A member whose lines the generator cannot hold: member, bar lines, stirrup lines, the three
// capacities (bar lines, stirrup lines, both together).
inline constexpr int LeftOutOverCapacity = 18348;
// What the job's beam bars could not keep, said after the drawings are written.
inline constexpr int LapOutsideZone = 18275;      // member, face, diameter, metres into the span, span
inline constexpr int LapPairTooTight = 18349;     // member, face, diameter, metres into the span, span
inline constexpr int BarLongerThanStock = 18276;  // member, face, diameter, span
inline constexpr int AnchorageShort = 18277;      // member, diameter, support, mm given bent up, mm needed
// Bars at a column's head that no beam holds: member, bars, diameter, how they are anchored.
inline constexpr int HeadHeldByNoBeam = 18296;
inline constexpr int HeadStraight = 18297;
inline constexpr int HeadBentInwards = 18298;  // leg (mm)
// A beam arranged before whose bars stand too close at its design covers: member, places, covers (mm).
inline constexpr int TightAtCovers = 18334;
inline constexpr int SideBars = 18278;            // the face of the side bars in those lines

// The menu text of Export to DXF, which the wait shows while the generator draws.
inline constexpr int ExportMenu = 957;

}  // namespace quorvat::DrawingText
