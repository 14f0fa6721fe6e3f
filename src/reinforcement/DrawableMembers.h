// Which detailing members the drawings show: a beam or column is drawn only when its steel was
// arranged and covers its design at every place the arrangement checked. The arrangement run,
// the drawing job and Export to DXF all decide it here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/DetailingMemberRecord.h"
#include "reinforcement/ArrangedInputs.h"
#include "reinforcement/ArrangementWork.h"

namespace quorvat {

// The values of a detailing member's `Arranged` byte. Files of earlier versions hold 0 and 1 only.
inline constexpr std::uint8_t MemberNotArranged = 0;
inline constexpr std::uint8_t MemberArranged = 1;
// Bars were laid, but somewhere they do not cover the design (or no bars fit): the member keeps
// its bars for the detailing editor, and is neither counted as arranged nor drawn.
inline constexpr std::uint8_t MemberSteelShort = 2;

// Whether the notes of a member's arrangement leave its steel short of the design: a place whose
// bars provide less than it requires, a third or segment for which no bars fit, corner bars that
// cannot meet a face's largest area.
bool NotesLeaveSteelShort(const std::vector<ArrangementNote>& notes);

enum class LeftOut {
  No,              // drawn
  NotArranged,     // never arranged, or its arrangement stopped (a stirrup third without spacing)
  SteelShort,      // its bars do not cover its design, or cannot be anchored
  ArrangedBefore,  // arranged by an earlier version, which kept no decisions of how it is drawn
  ChangedSince,    // its record was changed since its drawing was decided, by no way of the program's
};

// Why the drawings leave a member out; LeftOut::No for a member they show. Only what Arrange
// decided and stored with the member counts (its `Arranged` byte and `Decisions`): a member is
// never arranged again to tell.
LeftOut WhyLeftOut(const TDetailingMember& member);

// The members the drawings leave out in the summarised form of MemberMessage.h, each named with
// why in the current language: a member whose steel falls short with the places short (every
// third and support of a beam, each face of a column's segments as Arrange names them, a pair of
// faces alike once, against the design results as they stand when they can be read, else the
// areas it keeps) with the figures, the most that fits there and what to change, and the bottom
// bars that cannot be anchored where its soffit steps (MemberSteelCheck.h); one left out for bars
// edited closer than the code's clear spacing with those places; after one whose bars need more
// than 50 marks, the spans (storeys) a member may have; for one arranged by an earlier version,
// that it is to be arranged again. Empty when every member is drawn.
// A member drawn as decided is left out too where the model changed since Arrange
// (CompareWithModel, ArrangedInputs.h): named with what changed, or with the places its bars no
// longer cover; a member left out already is named with what changed first.
std::vector<std::string> LeftOutLines(const Model& model);
std::vector<std::string> LeftOutLines(const Model& model, const std::vector<SinceArrange>& compared);

// What the message of the drawings says of the members left out: how many of the members are
// drawn and how many are left out, by reason and count (steel short, bars too close, not arranged,
// arranged by an earlier version, changed since Arrange, and the members whose lines the generator
// cannot hold: `overCapacity`, each a line naming one), then the members (LeftOutLines with those
// over capacity). Empty when none is left out.
std::vector<std::string> LeftOutMessageLines(const Model& model, const std::vector<SinceArrange>& compared,
                                             const std::vector<std::string>& overCapacity = {});
// The first line of LeftOutMessageLines alone, for `overCapacity` members over capacity; empty
// when none is left out.
std::string DrawnAndLeftOutLine(const Model& model, const std::vector<SinceArrange>& compared, int overCapacity = 0);
// Why member n (from 1), drawn as decided, is left out now that the model stands as `since` found
// it, in lines of a message in the current language (the lines LeftOutLines gives it); empty when
// it is drawn.
std::vector<std::string> SinceArrangeLines(const Model& model, int n, const SinceArrange& since);

// Whether the drawings show member n (from 1): WhyLeftOut says so and the model did not change
// since Arrange in a way that leaves it out (`compared`, one per member).
bool DrawnNow(const Model& model, int n, const std::vector<SinceArrange>& compared);

}  // namespace quorvat
