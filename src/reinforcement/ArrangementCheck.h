// The check after arranging: the steel the bar marks provide against what the design requires,
// place by place.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/BeamBarMeasure.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/MemberMaterials.h"

namespace quorvat {

// The area (cm2) the marks of a member provide on one face (1: rows 1 and 2, the bottom or first
// side; 2: rows 3 and 4; for a column 3, either face about the second axis: one bar of each outer
// corner pair and half the second-axis bars) everywhere over [from, to], places along the member counted in spans
// (span s runs from s - 1 to s): the least over the stretch of the bars that cover each part.
double ProvidedOver(const TDetailingMember& member, int face, double from, double to);

// The same at one place: the lesser of what covers it on either side (one side at the member's ends).
double ProvidedAt(const TDetailingMember& member, int face, double at);

// Compares, for every span third of a beam and every support, and for every segment of a column,
// the area the marks provide on each face with the largest area `demands` (one per span, as the
// span preparation read them) require there, a rectangular column's four faces each (faces 3 and
// 4 about the second axis); one note for each place that falls short.
std::vector<ArrangementNote> CheckProvidedSteel(const TDetailingMember& member, const std::vector<SpanDemand>& demands);

// The face of a column note that stands for faces 1 and 2 alike (named once, "each").
inline constexpr int ColumnSides1And2 = 5;

// What holds a place short of its design, for its line and its remedy: on every note of a place
// short (ShortThird, ShortSupport, ShortSegment) the most the bars of the setting's range `range`
// (mm) hold there, standing where the drawings place them at `coversCm` (ArrangementNote's Most:
// a beam face's two rows, a column face's one row), and on a beam's the most tension steel its
// section carries there without compression steel, `limitRatio` times b h0 with h0 to where the
// bars of that area would stand, a second row deeper (Limit; none without a ratio or a design
// cover), each with the section's Width and Depth (model unit, a support's of
// the narrower span). A column face that no bars of the range can serve is then named as Arrange
// names it (ColumnFaceTooSmall, the most it holds as provided and, as Limit, the most bars of any
// size hold; faces 3 and 4 in one note with the larger area) and its other faces' shortfalls in
// that segment are dropped, faces 1 and 2 short alike are one note (ColumnSides1And2); a beam
// face's corner note (TopCornerNotMet, BottomCornerNotMet), and the count
// of a beam's thirds left empty (NoBarsFit), give way to the places short whose real limit is the
// range or the section.
void NoteWhatFits(std::vector<ArrangementNote>& notes, const TDetailingMember& member, int lengthUnit,
                  const MemberCovers& coversCm, const BarRange& range, std::optional<double> limitRatio);

// The bottom bar ends of a beam that cannot be anchored where its soffit steps, as laid
// (LayBeamBars, BeamBarEnds.h; lengths in model units): one note per support and diameter.
std::vector<ArrangementNote> CheckStepAnchorages(const std::vector<TDecidedShortAnchorage>& shortOnes,
                                                 double unitsPerMetre);

// The top bars of a beam that end on a support, as decided (`beam`: the decided lines at the covers
// they are placed by), each end held by its straight length inside the support past the near face
// and its leg as laid (BarEndAt: a leg stopped on a bar that runs on through there, none over a
// second top bar that does) against the tension anchorage `anchorage` asks of its diameter (mm in,
// model units out): one note a support and diameter that falls short (TopAnchorageShort, the end
// held least), with the bar that stops the leg.
std::vector<ArrangementNote> CheckTopBarAnchorages(const BeamBarGeometry& beam,
                                                   const std::function<double(double)>& anchorage);

// Every bar that ends on a support whose column stands turned to the beam's line, as decided
// (`beam`), against what it finds of the column at its place across (TurnedEndRooms): one note a
// support, face and diameter whose bars find less than their row's rule and the column's bars ask
// (TurnedEndNarrow), or less than the code's least concrete over them (TurnedEndNotHeld), with the
// bar that finds the least.
std::vector<ArrangementNote> CheckTurnedSupports(const BeamBarGeometry& beam);

}  // namespace quorvat
