// A member's bars as they stand (edited by hand, or left out of the drawings) checked as Arrange
// checks the bars it lays, from the design results as they stand.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/DesignResultIndex.h"

namespace quorvat {

// The design results of the model members that `members` name, from `<base>.tkt` (not opened when
// the file cannot be read).
DesignResultIndex DesignResultsOf(const Model& model, const std::vector<const TDetailingMember*>& members);

struct MemberSteelCheck {
  // What falls short, in Arrange's order: each third and support of a beam (each segment of a
  // column, four faces) whose bars provide less than the design asks there (with what holds it,
  // NoteWhatFits), a beam's places whose
  // section cannot carry the moment at the depth of its bars without compression steel, the rows
  // that stand closer than the code's clear spacing at the design's covers (LayerTooTight: a
  // beam's thirds and faces, a column's faces whose bars cast upright stand less than 50 mm or a
  // bar apart, faces 3 and 4 counted as two), the
  // bottom bars that cannot be anchored where the soffit steps (the member's decisions).
  std::vector<ArrangementNote> notes;
  // What each span asks as the design results give it, a beam's at the depth of its bars as they
  // stand; empty when the results hold none for the member.
  std::vector<SpanDemand> demands;
};

// Checks `member`'s marks as they stand. What the design asks is read from `results` as Arrange
// reads it (each third, each support; a beam's taken again at the depth of the bars as they stand,
// at the covers its decisions place the bars by, else at its design's covers); without results for the member, the areas its thirds keep from Arrange
// are the demands (a column's second-axis area too), and its supports are not checked.
MemberSteelCheck CheckMemberSteel(const Model& model, const TDetailingMember& member, const DesignResultIndex& results);

// What holds each place short of `notes` (NoteWhatFits, ArrangementCheck.h) with the member's bar
// range, covers and materials as the model gives them now.
void NoteWhatFitsNow(const Model& model, const TDetailingMember& member, std::vector<ArrangementNote>& notes);

// A member whose bars were edited by hand, as its check found it: its number in
// `DetailingMembers`, whether it was left out for its steel before and is now, and what falls short.
struct EditedMember {
  int number = 0;
  bool wasShort = false;
  bool nowShort = false;
  std::vector<ArrangementNote> notes;
  // Why Export, comparing it with the model as it stands, leaves it out all the same (a section
  // drawn apart from the frame's, design results of other settings, inputs changed since
  // Arrange; SinceArrangeLines); empty when it draws it.
  std::vector<std::string> leftOutNow;
  // Its marks whose diameter lies outside the bars its design settings allow, one line each.
  std::vector<std::string> outsideRange;
  // Its bars stand closer than the code allows at more places than before the edit (or at any,
  // while it was left out): it is left out until they are mended (`nowShort`).
  bool tighter = false;
};

// The places `member`'s bars stand closer than the code allows, as its check names them
// (CheckMemberSteel's PlaceTooTight notes): a beam's thirds and faces (its rows as the marks lay
// them), a column's faces; at the covers its decisions place the bars by, else at its design's.
std::vector<TightPlace> TightPlacesOf(const Model& model, const TDetailingMember& member);
// A place too tight as the note that names it (PlaceTooTight: the clear distance and what the
// code asks in mm).
ArrangementNote TightPlaceNote(const TightPlace& place);

// The places a member's bars stood too close before an edit: as its decisions count them (a
// beam's, laps' pairs with them; a column's none) and, where known, each place (TightPlacesOf of
// the member as it stood).
struct TightBefore {
  int count = 0;
  std::optional<std::vector<TightPlace>> places;
};

// After bars were edited by hand and the members `numbers` decided anew for them: each checked as
// Arrange checks (CheckMemberSteel) and its state set from what it now holds, both ways: left out
// (`Arranged` MemberSteelShort) where a place falls short, a section cannot carry its moment at
// the bars' depth or a bar at a soffit step cannot be anchored, drawn (MemberArranged) where
// nothing does. A beam's thirds then keep what the design asks at the depth of its bars as they
// stand (as Arrange leaves them), and its decisions the digest of its record so kept. Each is then
// compared with the model as Export compares it (`leftOutNow`).
// `tightBefore` holds, beside each of `numbers`, the places its bars stood too close before the edit
// (none where not given): bars now too close at a place where they were not, or closer there than
// they were (a place by its span, third and face; a column's by its segment and face), at more
// places than counted before, or at any while it was left out, leave it out as well, each place
// named with its clear distance and what the code asks (PlaceTooTight notes beside the count).
// Where the places before are not known, the count alone is compared (a column's taken as none).
std::vector<EditedMember> CheckEditedMembers(Model& model, const std::vector<int>& numbers,
                                             const std::vector<TightBefore>& tightBefore = {});

// What the detailing editor's command says after OK, in the current language: each edited member
// now left out with every place short (member, place, face, area asked and laid) and what to
// change, or each place too tight (clear distance and what the code asks), each drawn again, and
// rows too close in a member drawn; a member Export leaves out all the
// same with why, and never as drawn again. Empty when there is nothing to say.
std::string EditedMembersMessage(const Model& model, const std::vector<EditedMember>& edited);

// The largest number of spans (a column's segments, its storeys) from the first on whose bars the
// member's 50 marks hold, its thirds' runs as they stand; its own span count when all of them fit.
int SpansWithinMarks(const TDetailingMember& member);

}  // namespace quorvat
