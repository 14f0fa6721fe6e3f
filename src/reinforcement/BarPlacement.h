// Where a bar stands in a member's section: the one rule by which Arrange lays and checks the
// bars, the drawing job hands to the drawings and the drawings place every bar.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/BarRows.h"
#include "core/BeamBarEnd.h"
#include "core/Bien.h"
#include "core/DrawingDecisions.h"
#include "core/SectionAlong.h"

namespace quorvat {

// The bars a mark stands for in every section it passes: its own count, or for a mark that gives
// none (one of an older file, or one edited by hand) by its placement: 2 for the corner pair or a
// middle pair, 1 for a single middle bar, 0 for any other placement, whose count cannot be told.
int MarkBars(const TBarRun& mark);

// Where the bars of a beam mark stand in their row, as Arrange lays a row: its bars spread evenly
// across the face, the corner pair at the two ends, a single middle bar in the middle, a middle
// pair (or more middle bars) next to the corners inwards, the bars of a second row from its ends
// inwards. A place counts from the row's left end (1, 2, ...) or from its right end (-1, -2, ...);
// 0 is the middle. In order from left to right: a corner pair is {1, -1}, a middle bar {0}, a
// middle pair {2, -2}, three middle bars {2, 0, -2}, four bars of a second row {1, 2, -2, -1}. A
// row's places are its bars however many other marks share the row, so that a bar keeps its place
// along the member. None for the side bars and for a mark whose placement a beam row does not
// know.
std::vector<int> MarkPlaces(const TBarRun& mark);

// The least concrete TCVN 356-2005 asks of a member (cm): over its main bars 2.0 cm in a column
// and in a beam at least 25 cm deep, 1.5 cm in a shallower beam (8.3.2); over its stirrups and ties
// 1.5 cm in a member at least 25 cm deep, 1.0 cm below, never less than the stirrup itself
// (8.3.3). `depth` is the beam's depth, the larger side of a column (cm); `stirrupDiameter` cm.
struct LeastConcrete {
  double overBar = 0.0;
  double overStirrup = 0.0;
  double toStirrupInside = 0.0;  // the stirrup's cover and its diameter
};
LeastConcrete LeastConcreteOf(bool column, double depth, double stirrupDiameter);

// How far inside a column's faces (cm) the centres of its bars stand, the section's largest bar
// `largestDiameter` cm across: OuterRowCentre of the column's cover `cover` (cm), as the drawings
// place them; a column whose design gives no cover (0) keeps the fixed ColumnBarInset.
double ColumnBarCentre(const BarCover& cover, double largestDiameter);

// The covers to the bars' centres a member's design settings give, in the model's unit: top and
// bottom for a beam (the largest of its spans' settings, ABV and its second cover), the larger of
// the two for a column (both fields); with them the least concrete the code asks of the member
// (LeastConcreteOf its deepest span, and its settings' largest stirrup). Nothing when no span
// names a setting with a cover.
// A beam's covers carry with them where its bars must end in its supports: at support k ([k - 1])
// how far in from the faces of the column there the inner faces of the column's bars stand
// (SupportCagesOf; 0 where no column stands), so that the bars end inside them; empty for a column,
// and in decisions saved before the bars' ends stood by their rows' rule, whose bars end at the
// design's cover inside the support's far face.
struct MemberCovers {
  double top = 0.0;
  double bottom = 0.0;
  double overBar = 0.0;
  double toStirrupInside = 0.0;
  std::vector<double> supportCages{};
  // And the column at each support where it stands turned to the beam's line (SupportTurnsOf;
  // empty where none does), whose own faces the bars end by.
  std::vector<TurnedColumn> supportTurns{};
  BarCover Top() const { return {top, overBar, toStirrupInside}; }
  BarCover Bottom() const { return {bottom, overBar, toStirrupInside}; }
  MemberCovers Scaled(double factor) const {
    MemberCovers scaled{top * factor, bottom * factor, overBar * factor, toStirrupInside * factor, supportCages,
                        supportTurns};
    for (double& cage : scaled.supportCages) cage *= factor;
    for (TurnedColumn& turned : scaled.supportTurns) {
      turned.along *= factor;
      turned.across *= factor;
    }
    return scaled;
  }
};
std::optional<MemberCovers> CoversOf(const Model& model, const TDetailingMember& member);

// How far in from the faces of the column at each support of beam `member` (model units, support k
// at [k - 1]) the inner faces of the column's bars stand at the most: its bars' centres by its cover
// and the code's least concrete (ColumnBarCentre) for the largest bar its design settings allow,
// and half that bar; the larger of the columns above and below (a member at the joint upright, or
// with a column's setting); 0 where no column of concrete design ends at the support's joint.
std::vector<double> SupportCagesOf(const Model& model, const TDetailingMember& member);
// The same with the members at each support's joint from `index`, built once for many members.
std::vector<double> SupportCagesOf(const JointMembers& index, const TDetailingMember& member);
// The column at each support of beam `member` (support k at [k - 1], model units) that stands
// turned to the beam's line in plan: the column under the support's joint, else the one standing
// on it (upright members), its section's sizes on its local axes 2 and 3 and the angle from the
// beam's line (from its first support towards its last) to axis 2, anticlockwise seen from above.
// Empty where no support's column is turned (TurnedColumn all 0 at a support whose column is not).
std::vector<TurnedColumn> SupportTurnsOf(const Model& model, const TDetailingMember& member);
std::vector<TurnedColumn> SupportTurnsOf(const JointMembers& index, const TDetailingMember& member);
// The same from the member's design settings `designs`, as MemberDesigns (MemberMaterials.h) finds
// them.
std::optional<MemberCovers> CoversOf(const Model& model, const TDetailingMember& member,
                                     const std::vector<const TTKeBT*>& designs);
std::optional<MemberCovers> CoversOf(const JointMembers& index, const TDetailingMember& member,
                                     const std::vector<const TTKeBT*>& designs);

// Where the design setting's cover was raised to lay a member's bars: per face (1 bottom, 2 top; a
// column's 1) the setting's cover and the deepest that the centres of its outer bars stand,
// anywhere along the member (both cm). None where every bar stands at the setting's cover.
struct RaisedCover {
  int face = 0;
  double setting = 0.0;
  double laid = 0.0;
};
std::vector<RaisedCover> RaisedCovers(const TDetailingMember& member, const MemberCovers& coversCm);
// The same said for the engineer, one line a face (text 18370): member, face, both in mm.
std::vector<std::string> RaisedCoverLines(const TDetailingMember& member, const MemberCovers& coversCm);

// Where the bars of each of a beam's marks stand in their row (per mark, in mark order), as
// MarkPlaces gives them, but for a mark that runs on past a support into part of the next span (a
// start or end inside a span) and there, or anywhere along it, would share a place with another
// mark of its row: it takes free places of the row instead (for an odd bar the middle where free,
// else the first free place from the left end inwards; half the others from each end inwards),
// where every row it stands in keeps the code's clear spacing with them (each span's width and
// side inset, as TightPlaces checks the rows) and no free place lies more than one place past
// its own bars from an end (the most decisions keep); otherwise it keeps its places, and the rows
// it shares are counted bar by bar. `coversCm` as TightPlaces takes them, `toCm` the centimetres
// of the model's length unit. The job's lines and TightPlaces stand the bars by these places.
std::vector<std::vector<int>> BeamMarkPlaces(const TDetailingMember& beam, const MemberCovers& coversCm, double toCm);

// The places of a beam (one per span third and face) whose rows, as the marks lay them, stand
// closer than the code allows with the outer rows at `covers` (cm): in each row the clear
// distance between the bars spread evenly across the span's width, the row's corner bars at the
// span's side inset (SideInset, of the marks that stand at the outer rows' corners in the span). With the laps as decided (`laps`, their places along the beam
// in model units), a place also counts where a lap's pair stands too tight in its row (its
// `TooTight`), so that a lap and the marks' rows at one place count once.
//
// With `named`, each place whose rows stand too close is added to it: its span, third (1..3), face
// (1 bottom, 2 top), and the least clear distance of its rows with what the code asks there (cm);
// a place tight only for a lap's pair is counted, not named.
struct TightPlace {
  int span = 0;
  int third = 0;
  int face = 0;
  double clear = 0.0;
  double needed = 0.0;
};
int TightPlaces(const TDetailingMember& beam, const MemberCovers& coversCm, int lengthUnit,
                const std::vector<TDecidedLapNote>* laps = nullptr, std::vector<TightPlace>* named = nullptr);

}  // namespace quorvat
