// One beam bar and the one measuring of it: where its rows stand (levels, side bars, the side
// inset, places across), its ends over the supports, its cranks where the level or the width
// changes, and its cut length. Arrange's laid lines and lap split, the drawing job and the drawing
// generator (reading its job lines into this record) all measure a bar here. Lengths in the unit
// of the record (the model's in the arrangement, metres in the drawings).
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/BarRows.h"
#include "core/BeamBarEnd.h"
#include "core/SideBarLevels.h"

namespace quorvat {

// A bar of a beam as the drawing job gives it: from `startPos` into span `startSpan` to `endPos`
// into span `endSpan` (spans counted from 1, positions in model units from the span's start).
struct BeamBar {
  int startSpan = 0;
  double startPos = 0.0;
  int endSpan = 0;
  double endPos = 0.0;
  bool top = false;  // a top bar, bent down into the supports it starts or ends over
  // A bottom bar that stops in a support short of its anchorage is bent up there into a leg of
  // this length (model units; 0 for a straight end).
  double startUp = 0.0;
  double endUp = 0.0;
  // A bottom bar run on past a soffit step into the deeper span stays at the level of the span it
  // comes from: that span (from 1); 0 for a bar at the level of each span it lies in.
  int levelSpan = 0;
  // What places it among the beam's rows: its row (the mark's layer: 1, 2 bottom, 3, 4 top, 5 the
  // side bars; 0 the outer row of its face), its bars, their diameter (mm) and their places in the
  // row (MarkPlaces, reinforcement/BarPlacement.h; none where not known).
  int layer = 0;
  int count = 0;
  double diameter = 0.0;
  std::vector<int> places{};

  bool operator==(const BeamBar&) const = default;
};

// What the bar lengths of one beam depend on, in model units.
struct BeamBarGeometry {
  std::vector<double> spanLengths;    // span j at [j - 1]
  std::vector<double> spanDepths;     // the depth h of span j at [j - 1]
  std::vector<double> supportWidths;  // support k at [k - 1]: one more than the spans
  // How far span j's middle line stands above the beam's line at [j - 1] (its level offset); empty
  // where the tops are flush, each span's offset half the first span's depth less its own.
  std::vector<double> levelOffsets{};
  // The length along span j's middle line where it slopes, at [j - 1]; empty: its length. A bar
  // counts a whole span it passes by this, the spans it starts and ends in by their length.
  std::vector<double> spanRuns{};
  std::vector<bool> supported;        // support k stands on a member or a restraint (not a free end)
  double unitsPerMetre = 1.0;         // 1 for a model in metres, 100 in centimetres, 1000 in millimetres
  // Where the soffit steps, what a bar run on into a span must clear: the span's width b, of its
  // bottom bars the rise of the highest layer's centres above the first layer's and the largest
  // diameter (model units; none known: 0). Empty where no one asked.
  std::vector<double> spanWidths;
  std::vector<double> bottomRise;
  std::vector<double> bottomLargest;
  // And the levels of its side bars below its top (model units; none: empty) and their diameter.
  std::vector<std::vector<double>> sideLevels;
  std::vector<double> sideDiameter;
  // Whether the rows stand at the covers of the member's design (`topCover`, `bottomCover`, to the
  // bars' centres, with the least concrete the code asks over a bar and from a face to the stirrups'
  // inside; model units; MemberCovers, reinforcement/BarPlacement.h), as the drawing job hands them
  // to the drawings; without them the bars end and turn at FixedBarEndCover (core/BeamBarEnd.h). And
  // the lines of the beam's rows in the job's order: a bar's row stands by the largest bars beside
  // it.
  bool hasCovers = false;
  double topCover = 0.0;
  double bottomCover = 0.0;
  double leastOverBar = 0.0;
  double leastToStirrupInside = 0.0;
  std::vector<BeamBar> rows;
  // Support k's column cage at [k - 1] (MemberCovers::supportCages, reinforcement/BarPlacement.h):
  // the bars end by their rows' rule (BarEndInsetAt) where one is given for every support.
  std::vector<double> supportCages{};
  // Support k's column where it stands turned to the beam's line at [k - 1] (model units; empty, or
  // a column not turned, where the support is the width along the line): the bars end by the
  // column's own faces at their places across (BarEndInsetAt).
  std::vector<TurnedColumn> supportTurns{};
};

// Whether the bars end by their rows' rule: the covers, the code's least concrete and the supports'
// cages given. Decisions saved before keep their bars' ends at the design's cover.
inline bool EndsByRows(const BeamBarGeometry& beam) {
  return beam.hasCovers && beam.leastOverBar > 0.0 && !beam.supportCages.empty() &&
         beam.supportCages.size() == beam.supportWidths.size();
}

// How far in from the far face of support `support` (model units) the end of `bar` stands, where
// it ends there: by the rule of its row (BarEndInset, core/BeamBarEnd.h: its own face's rule for a
// bar of its diameter, inside the column's bars; a second top bar inside the legs of the outer top
// bars that end there by the least clear distance between top rows; any bar other than a top one
// inside the legs of the top bars of both rows that end there by the least clear distance between
// bottom bars); in decisions saved before (EndsByRows false) its face's design cover, without the
// covers the fixed one. Where the column stands turned to the beam's line (`supportTurns`) its own
// faces keep the row's rule (and the column's bars) from each bar of the line at its place across
// the beam (the centres of the side bars at the stirrup's legs), the line ending where every bar
// of it keeps them: the inset from the support's far end on the beam's line (its width's half from
// its centre), less than the row's rule or below 0 where the column reaches further there.
double BarEndInsetAt(const BeamBar& bar, const BeamBarGeometry& beam, int support);

// What a bar of `bar` that ends on support `support` finds of the column there where it stands
// turned to the beam's line (BarEndInsetAt), one a bar of the line at its place across: `across`
// its centre off the beam's line (mm, to the left positive), `length` the length of its line
// inside the column (0 beside it), `found` the most concrete to its centre any point of its line
// keeps from every face (TurnedDeepestAt; negative beside it), `needed` what its row's rule and the
// column's bars keep (a bar that finds less ends where it keeps the most) and `least` the code's
// least concrete over the bar and half the bar (model units but `across`). None where the column
// is not turned, the bar does not end there or the bars do not end by their rows' rule.
struct TurnedEndRoom {
  double across = 0.0;
  double length = 0.0;
  double found = 0.0;
  double needed = 0.0;
  double least = 0.0;
};
std::vector<TurnedEndRoom> TurnedEndRooms(const BeamBar& bar, const BeamBarGeometry& beam, int support);

// The cut length of one bar, as the drawings' bar schedule measures it: the straight run; at an
// end that sits on a support (position 0 of its span, or its span's length) the end by the one
// rule of core/BeamBarEnd.h (EndOnSupport: on to its face's cover inside the support's far face,
// a top bar's leg down from its row to the bottom outer row, a bottom bar's leg bent up as laid);
// and the cranks where it goes on through a support with its row at another level (a slope no
// steeper than 45 degrees across the support) or into a span of another width (each bar from its
// place in its row on one side to its place on the other, at 1 in 6). Rows stand by BarRowDepth.
double BarCutLength(const BeamBar& bar, const BeamBarGeometry& beam);

// The cut length of `piece`, a piece of `whole` (one of `beam.rows`, or equal to one), measured
// standing where the whole bar stood among the rows: with its own ends, legs and cranks.
double PieceCutLength(const BeamBar& piece, const BeamBar& whole, const BeamBarGeometry& beam);

// The cut lengths of many pieces of one bar `whole` of `beam`, each as PieceCutLength measures it:
// the geometry copied once for them all, each piece standing in turn where the whole bar stood.
// Pieces tried one after another from the same start (a lap's end sought along the bar) share the
// end on their start support: it depends on the piece only as far as its start span, and is kept
// for the next piece that stands there alike.
class SpanRowsOf;
class PieceMeasure {
 public:
  PieceMeasure(const BeamBarGeometry& beam, const BeamBar& whole);
  double CutLength(const BeamBar& piece);

 private:
  double StartAllowance(const BeamBar& piece, SpanRowsOf& rows);

  BeamBarGeometry measured_;
  std::size_t own_;  // the whole bar's line among the rows; past them where it is none of them
  // The last start's allowance, and the piece it was measured for as far as it reaches it (its end
  // left out where it lies past its start span).
  std::optional<double> startAllowance_;
  BeamBar startOf_;
  bool startLevelWithin_ = false;
};

// How far below the top of span j (model units) the first line of `bar` stands there, as the
// drawings place it: with the covers its row's centre (OuterRowCentre, SecondRowCentre,
// core/BarRows.h) by the largest bars of the face's rows (`beam.rows`) beside its stretch in span
// j, the side bars at the halves or thirds of the depth; without the covers the fixed levels.
// None (a negative value) for side bars that stand at no level.
double BarRowDepth(const BeamBar& bar, const BeamBarGeometry& beam, int j);

// How far in from span j's sides (mm) the outer faces of every row's corner bars stand, as the
// drawings place them: the side inset (SideInset, core/BarRows.h) of the lines of `beam.rows` that
// stand at a corner of the top or bottom outer row anywhere in span j at its own level, by the
// covers; 0 without the covers and the least concrete (CornersAtSideInset).
double SpanSideInset(const BeamBarGeometry& beam, int j);

// Whether the rows stand so: the covers and the code's least concrete given. Decisions made before
// the least concrete was kept place each row's outer bars as far in as its face's outer row.
inline bool CornersAtSideInset(const BeamBarGeometry& beam) { return beam.hasCovers && beam.leastOverBar > 0.0; }


// Where along the beam a place stands, from the start of span 1 (the spans one after another).
class BeamLine {
 public:
  explicit BeamLine(const BeamBarGeometry& beam);
  int Spans() const { return static_cast<int>(beam_.spanLengths.size()); }
  double SpanStart(int span) const;
  double Length(int span) const { return beam_.spanLengths[static_cast<std::size_t>(span - 1)]; }
  bool Supported(int support) const;
  double At(int span, double pos) const { return SpanStart(span) + pos; }
  // True when x lies on a support's place or inside its width.
  bool InSupport(double x, double tolerance) const;
  // A piece's start at x lies in the span that runs on from x; its end in the span that reaches x.
  std::pair<int, double> StartPlace(double x) const;
  std::pair<int, double> EndPlace(double x) const;

 private:
  const BeamBarGeometry& beam_;
  std::vector<double> starts_;
  double widest_ = 0.0;  // the widest support
};

// The side bars' layer.
inline constexpr int SideLayer = 5;

// The row of a bar: its layer (1, 2 bottom, 3, 4 top, 5 the side bars), the outer row of its face
// where the record gives none.
int BarLayer(const BeamBar& bar);

// The cover of a face's bars where they end (the record's unit): the design's, without the covers
// the fixed one.
double FaceCover(const BeamBarGeometry& beam, bool top);

// The span whose depth and level place `bar` in span j: the span a bar run on past a soffit step
// keeps (its levelSpan), else j itself.
int LevelSpanOf(const BeamBar& bar, const BeamBarGeometry& beam, int j);

// Whether two spans stand at one level for a bar: of one depth and one level offset (their tops
// and soffits in line; the record's unit, `unitsPerMetre` to the metre).
bool SameSpanLevel(double depthA, double offsetA, double depthB, double offsetB, double unitsPerMetre);

// Whether `bar` stands in the rows of span j where it lies there: it keeps no other span's level,
// or the span whose level it keeps stands at span j's (SameSpanLevel), so that the bar stands in
// span j's own rows (a bar run on into a cantilever from the spans before it, all of one depth).
bool StandsAtOwnLevel(const BeamBar& bar, const BeamBarGeometry& beam, int j);

// Where the bars of side bar line `bar` stand among the beam's side bars (StandOfSideBars).
SideBarStand SideBarsOf(const BeamBar& bar, const BeamBarGeometry& beam);

// The depths below span j's top of the lines of `bar` (one for a row, one a level for side bars),
// as BarRowDepth places the first.
std::vector<double> BarRowDepths(const BeamBar& bar, const BeamBarGeometry& beam, int j);

// The places of row `layer` (1 to 4) of span j set once along the span where the row holds a lap's
// pair in it (FixedRowPlaces, of the row's lines that stand at their own level in the span, in the
// record's order), mm from the section's left face; none where the row spreads its places at each
// section, where a line gives no places, and without the corners at the side inset.
std::vector<FixedPlace> SpanRowFixedPlaces(const BeamBarGeometry& beam, int j, int layer);

// Each span's side inset and its rows' fixed places (SpanSideInset, SpanRowFixedPlaces) for a
// geometry asked about many bars in turn, each worked out once: good for as long as the geometry
// stands as it was, its rows unchanged.
class SpanRowsOf {
 public:
  explicit SpanRowsOf(const BeamBarGeometry& beam) : beam_(beam) {}
  double SideInset(int j);
  std::vector<FixedPlace> FixedPlaces(int j, int layer);

 private:
  const BeamBarGeometry& beam_;
  std::vector<std::optional<double>> side_;                                   // span j at [j - 1]
  std::vector<std::array<std::optional<std::vector<FixedPlace>>, 4>> fixed_;  // and row `layer` at [layer - 1]
};

// The levels below span j's top a top bar's leg joins at support `support`: its own row's, and
// the bottom outer row's (its bars in span j where `bar` passes them) or, where the leg would meet
// a bar that runs on through the support at its place across (a bottom bar, a side bar), that
// bar's upper face, so that the leg stops on it; without the covers from its own row's fixed level
// (the outer row's at the fixed cover, a second row's a row lower) down to the bottom row at the
// fixed cover from the soffit, in decisions saved before (EndsByRows false) down to the bottom row.
// Support 0: down to the bottom row.
// `rows`, where given, answers the rows' places for `beam` (asked of many bars in turn).
std::pair<double, double> LegLevels(const BeamBar& bar, const BeamBarGeometry& beam, int j, int support,
                                    SpanRowsOf* rows = nullptr);

// What stops the leg of top bar `bar` at support `support` (LegLevels) short of the bottom row: the
// first bar below its row that runs on through there at its place across, where the leg stops on it
// (`foot`, its depth below span j's top) or, a second top bar, ends it straight (`straight`, `foot`
// its own row's depth); that bar's diameter (mm), how far apart across the leg and it stand and how
// far apart they would have to stand to pass (their half diameters, mm). Nothing where the leg
// comes down to the bottom row.
struct LegStop {
  double foot = 0.0;
  double diameter = 0.0;
  double apart = 0.0;
  double need = 0.0;
  bool straight = false;
};
std::optional<LegStop> LegStopAt(const BeamBar& bar, const BeamBarGeometry& beam, int j, int support,
                                 SpanRowsOf* rows = nullptr);

// The end of `bar` over support `support` of span `span` (EndOnSupport): on into the support to its
// end's inset (BarEndInsetAt) and its leg, a top bar's from its row down to the bottom outer row,
// any other bar's `up` as laid.
BarEndOnSupport BarEndAt(const BeamBar& bar, const BeamBarGeometry& beam, int support, int span, double up,
                         SpanRowsOf* rows = nullptr);

// What the end of top bar `bar` over support `support` of span `span` holds of its tension
// anchorage there (model units): its straight length inside the support past the near face
// (HeldInSupport) and its leg as laid (BarEndAt: stopped on a bar that runs on through, none over a
// second top bar that does).
double TopEndHeld(const BeamBar& bar, const BeamBarGeometry& beam, int support, int span, SpanRowsOf* rows = nullptr);

// Whether `bar` starts on its first span's support (position 0), and ends on its last span's end
// support (at its length).
bool StartsOnSupport(const BeamBar& bar);
bool FinishesOnSupport(const BeamBar& bar, const BeamBarGeometry& beam);

// Where a bar that keeps no span's level goes on through the support after span `left` to a span
// whose level for it differs: cranked over `run` along the beam across the support (its width, or
// as much as it rises: no steeper than 45 degrees), from the levels `before` to the levels `after`
// (above the beam's line, one per line of its kind).
struct BarLevelCrank {
  int left = 0;
  double run = 0.0;
  std::vector<double> before, after;
};
std::vector<BarLevelCrank> BarLevelCranks(const BeamBar& bar, const BeamBarGeometry& beam);

// The offset in plan (the record's unit) by which `bar` is cranked where it goes on through the
// support after span j into a span of another width: the most any of its bars moves across there,
// each at its place in its row on either side, a middle bar (place 0) not counted, which stays on
// the beam's line uncranked; a line without places keeps its outer bars at each
// span's faces (half the difference of the widths), a single bar on the beam's line. 0 where the
// width does not change, for a line that does not run through that support and for side bars. A
// bar run on past a soffit step keeps its own span's place, but where a leg the deeper span's bottom
// bars are bent up into at that support stands at its place across, the bar is cranked in past that
// leg to touch it at the nearest (the most any of its bars so moves).
double PlanCrankAt(const BeamBar& bar, const BeamBarGeometry& beam, int j);

// The bar's straight run along the beam, and what its cranks (level and plan) add to it.
double StraightRun(const BeamBar& bar, const BeamBarGeometry& beam);
double CrankedLength(const BeamBar& bar, const BeamBarGeometry& beam);

}  // namespace quorvat
