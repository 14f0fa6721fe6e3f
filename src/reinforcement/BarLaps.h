// The lengths the concrete codes ask of bars, for beams and columns alike: laps, anchorages and
// bars bent into a member; and beam bars longer than the bars that can be bought: their cut
// length as the drawing generator measures it and the split into lapped pieces.
#pragma once

#include <utility>
#include <vector>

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
  // row (MarkPlaces, BarPlacement.h; none where not known).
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
  // inside; model units; MemberCovers, BarPlacement.h), as the drawing job hands them to the
  // drawings; without them the bars end and turn at FixedBarEndCover (core/BeamBarEnd.h). And the
  // lines of the beam's rows in the job's order: a bar's row stands by the largest bars beside it.
  bool hasCovers = false;
  double topCover = 0.0;
  double bottomCover = 0.0;
  double leastOverBar = 0.0;
  double leastToStirrupInside = 0.0;
  std::vector<BeamBar> rows;
  // Support k's column cage at [k - 1] (MemberCovers::supportCages, BarPlacement.h): the bars end
  // by their rows' rule (BarEndInsetAt) where one is given for every support.
  std::vector<double> supportCages{};
};

// Whether the bars end by their rows' rule: the covers, the code's least concrete and the supports'
// cages given. Decisions saved before keep their bars' ends at the design's cover.
inline bool EndsByRows(const BeamBarGeometry& beam) {
  return beam.hasCovers && beam.leastOverBar > 0.0 && !beam.supportCages.empty() &&
         beam.supportCages.size() == beam.supportWidths.size();
}

// How far in from the far face of support `support` (model units) the end of `bar` stands, where
// it ends there: by the rule of its row (BarEndInset, core/BeamBarEnd.h: its own face's rule for a
// bar of its diameter, inside the column's bars, and a bar other than a top one inside the legs of
// the top bars that end there by the least clear distance between bottom bars); in decisions saved
// before (EndsByRows false) its face's design cover, without the covers the fixed one.
double BarEndInsetAt(const BeamBar& bar, const BeamBarGeometry& beam, int support);

// The cut length of one bar, as the drawings' bar schedule measures it: the straight run; at an
// end that sits on a support (position 0 of its span, or its span's length) the end by the one
// rule of core/BeamBarEnd.h (EndOnSupport: on to its face's cover inside the support's far face,
// a top bar's leg down from its row to the bottom outer row, a bottom bar's leg bent up as laid);
// and the cranks where it goes on through a support with its row at another level (a slope no
// steeper than 45 degrees across the support) or into a span of another width (each bar from its
// place in its row on one side to its place on the other, at 1 in 6). Rows stand by BarRowDepth.
double BarCutLength(const BeamBar& bar, const BeamBarGeometry& beam);

// How far below the top of span j (model units) the first line of `bar` stands there, as the
// drawings place it: with the covers its row's centre (OuterRowCentre, SecondRowCentre,
// BarPlacement.h) by the largest bars of the face's rows (`beam.rows`) beside its stretch in span
// j, the side bars at the halves or thirds of the depth; without the covers the fixed levels.
// None (a negative value) for side bars that stand at no level.
double BarRowDepth(const BeamBar& bar, const BeamBarGeometry& beam, int j);

// How far in from span j's sides (mm) the outer faces of every row's corner bars stand, as the
// drawings place them: the side inset (SideInset, BarPlacement.h) of the lines of `beam.rows` that
// stand at a corner of the top or bottom outer row anywhere in span j at its own level, by the
// covers; 0 without the covers and the least concrete (CornersAtSideInset).
double SpanSideInset(const BeamBarGeometry& beam, int j);

// Whether the rows stand so: the covers and the code's least concrete given. Decisions made before
// the least concrete was kept place each row's outer bars as far in as its face's outer row.
inline bool CornersAtSideInset(const BeamBarGeometry& beam) { return beam.hasCovers && beam.leastOverBar > 0.0; }

// The materials a lap length depends on: the design strengths of the main bars and of the
// concrete in compression (any one unit, kG/cm² in the libraries), and whether the bars are plain.
struct LapMaterials {
  double steelStrength = 0.0;
  double concreteStrength = 0.0;
  bool plainBars = false;
};

// Where a bar's end is held: in tension (the default, and the safe side for a column that wind
// can pull) or in compression only.
enum class BarStress { Tension, Compression };

// The lap length in metres of a bar of `diameter` millimetres lapped in tension:
// (w * Rs / Rb + dl) * d, at least 20 d and at least 250 mm, where w, dl are 0.9, 11 for ribbed
// bars and 1.55, 11 for plain ones; rounded up to the next 10 mm. Without materials (or with a
// strength of 0) the lap is 50 d, at least 250 mm.
double LapLength(double diameter, const LapMaterials* materials);

// The lap of two bars of `diameter1` and `diameter2` millimetres lapped in tension: the lap of the
// larger of the two. Every lap of the system (beam pieces, column bars meeting at a storey) is
// this one.
double LapLength(double diameter1, double diameter2, const LapMaterials* materials);

// The anchorage length in metres of a bar of `diameter` millimetres whose end is held by the
// concrete around it, (w * Rs / Rb + dl) * d, at least l * d and at least the least length:
//   in tension      ribbed w 0.7, dl 11, l 20, 250 mm; plain w 1.2, dl 11, l 20, 250 mm;
//   in compression  ribbed w 0.5, dl 8, l 12, 200 mm;  plain w 0.8, dl 8, l 15, 200 mm;
// rounded up to the next 10 mm. Without materials it is 50 d, at least the least length.
double AnchorageLength(double diameter, BarStress stress, const LapMaterials* materials);

// A bar that enters a member through its soffit and is bent there into the member: it runs
// straight up to the member's top less the cover and turns into a horizontal leg. Metres.
struct BentBar {
  double straight = 0.0;  // from the soffit to the bend
  double leg = 0.0;       // the horizontal leg after the bend
  double Length() const { return straight + leg; }
  bool operator==(const BentBar&) const = default;
};

// The least leg of a bent bar: this many diameters.
inline constexpr double LeastLegDiameters = 10.0;

// The bent end of a bar of `diameter` millimetres anchored in a member `depth` metres deep whose
// top cover to the bars' centre is `cover` metres: straight to depth - cover, and a leg that makes
// the length along the bar from the soffit at least `anchorage`, never shorter than 10 d; the leg
// on the 10 mm grid. A member too shallow for its cover gives a straight part of 0.
BentBar BentAnchorage(double depth, double cover, double anchorage, double diameter);

// What the pieces of one bar line must keep. Lengths in model units, places along the beam from
// the start of span 1.
struct LapRules {
  double stockLength = 0.0;
  double lapLength = 0.0;
  double leastPiece = 0.0;    // no piece is shorter along the beam
  std::vector<double> avoid;  // centres of the laps of neighbouring bars
  double apart = 0.0;         // a lap's centre at least this far from each of `avoid`
  // Stretches along the beam (from, to) where the bar's row cannot hold the lap's pair: a lap
  // overlaps none of them.
  std::vector<std::pair<double, double>> crowded;
  // What a bottom bar that stops at a support holds there (model units; 0: it runs straight in).
  double anchorage = 0.0;
};

// The pieces of one bar line and what could not be kept.
struct LapSplit {
  std::vector<BeamBar> pieces;
  std::vector<double> centres;  // of the laps, along the beam
  bool anchored = false;        // no lap can go: the pieces stop and anchor at the supports
  bool tooLong = false;         // nor can they: the bar stays whole, longer than the stock
};

// The bar cut into pieces whose cut lengths (BarCutLength, each piece with its own ends, legs and
// cranks, standing where the bar stood among `beam.rows`) are within the stock, consecutive pieces
// overlapping by the lap. A top bar laps inside the middle third of a span held at both
// ends (at mid-span when the third is shorter than the lap; never over a cantilever), a bottom bar
// inside a quarter span beside a support (across an inner support when the lap is longer). No lap
// end lies inside a support's width, no piece is shorter than `leastPiece`, and each lap stands as
// far along as its piece allows, clear of `avoid` and of `crowded`. A lap goes nowhere else: where
// no such place is in reach the bar is laid as AnchoredAtSupports lays it.
LapSplit SplitBarAtLaps(const BeamBar& bar, const BeamBarGeometry& beam, const LapRules& rules);

// The bar laid as bars that stop at the supports and anchor there, no laps: each piece as many
// whole spans as the stock holds (cut as BarCutLength measures it), each end on an inner support
// run on to where its row's rule ends it inside the support's far face (BarEndInsetAt), a top
// bar's turned down there (its leg), a bottom bar's bent up where that holds less than
// `rules.anchorage` into a leg that makes up the rest (no higher than the span's depth less both
// covers). A top bar does not stop where the soffit steps (the bottom bars there are anchored
// without its legs). `tooLong` (the bar whole) where a piece is still longer than the stock or an
// end cannot be held so.
LapSplit AnchoredAtSupports(const BeamBar& bar, const BeamBarGeometry& beam, const LapRules& rules);

// The least length of a lapped piece: the larger of 1 m and two laps (model units).
double LeastPieceLength(double lapLength, double unitsPerMetre);

}  // namespace quorvat
