// The working state of one reinforcement arrangement run, shared by the beam and column layouts.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/DetailingSpanMembers.h"
#include "core/LengthUnitFactor.h"
#include "core/ResultFiles.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/ColumnPlacement.h"
#include "reinforcement/DesignResultIndex.h"

namespace quorvat {

// Why a member was not arranged, or not fully.
enum class ArrangementProblem {
  NoResultFile,        // `<base>.tkt` cannot be read
  NoRecord,            // value: the model member without a design record
  UndefinedSetting,    // value: the model member whose record names no defined concrete setting
  DiameterNotBarSize,  // value: the span whose setting's main-bar diameter is no bar size
  NoSpanLength,        // value: the span without stations or without length
  NoBarsFit,           // value: the number of thirds left empty
  TooManyMarks,        // the bars need more marks than a member holds
  TopCornerNotMet,     // no corner bars meet the top face's largest area
  BottomCornerNotMet,  // the same for the bottom face
  LayerTooTight,       // value: the number of places whose bars stand closer than the code allows
  ShortThird,          // value: span; the shortfall's place, face and areas below
  ShortSupport,        // value: support
  ShortSegment,        // value: column segment
  AnchorageShort,      // value: support where the soffit steps; Diameter, Required and Provided (mm)
  // Told, not short: top bars (Diameter) that end on support `value` held there, by their straight
  // length inside it and their leg as laid (Leg), Provided of the Required anchorage (mm); where a
  // bar that runs on through stops the leg (or, a second top bar, leaves none: Straight), that
  // bar's StopDiameter, how far from it the leg stands across (Apart) and would have to (Need).
  TopAnchorageShort,
  // value: column segment; Face 1, 2, or 3 for faces 3 and 4; Required, the most the face can
  // hold as Provided, the range Smallest..Diameter (mm) and the section Width x Depth (b x h)
  ColumnFaceTooSmall,
  NeedsCompressionSteel,  // value: span; the third and face the section cannot carry at the laid depth
  SpanMemberMissing,      // value: span; Member: a member of the span the model no longer has
  SpanNotWhole,           // value: span; Member: where its members stop running from support to support
  // value: span (a column's segment); the Third (0 for a column), the Face (a column's 3 for faces
  // 3 and 4), the least clear distance between its bars as Provided and what the code asks as
  // Required (mm). Named beside LayerTooTight, whose count it belongs to.
  PlaceTooTight,
  // value: span; a beam's lap whose row cannot hold its pair anywhere it may go, or a bar longer
  // than the stock that nothing serves (Diameter): Face, At (metres into the span), Provided the
  // clear distance and Required the least the code asks (mm); LapTooLong the bar's start span.
  LapNotHeld,
  LapTooLong,
  // value: the inner support where a beam's bars (Face, Diameter) stop from both sides and cannot
  // pass each other: Provided the clear distance beside them and Required the least the code asks.
  PassNotHeld,
  // A beam face (Face) whose laps could not be laid with the bars it takes by itself, laid with
  // fewer, larger bars: the corner bars (Diameter, mm) and the most bars a row holds (Value) it
  // was laid with, and those it would otherwise have taken (Smallest, mm, and Third). Not a
  // shortfall: the member is arranged.
  FewerLargerBars,
  // Told, not short: the design asked stirrups of Diameter legs; at value's (span's) Third, the
  // first such place, the rows hold no more than Smallest drawn legs, laid at the spacing that
  // gives their shear steel with those.
  StirrupsForDrawnLegs,
  // Told, not short: the design asked a column's ties of Diameter legs; its closed ties of two
  // legs are laid at the spacing that gives their shear steel with two.
  TiesForDrawnLegs,
  // Told, not short: the stirrups of a third (value span, Third) would stand closer than the least
  // spacing at the setting's Smallest diameter; laid of Diameter (mm).
  StirrupsThickened,
  // Told, not short: a column's ties (value: segment) laid of Diameter (mm) instead of the
  // setting's Smallest, a quarter of its largest bar of Required (mm).
  TiesThickened,
  // value: span; Third. Stirrups closer than the least spacing at every diameter up to Diameter:
  // Required the spacing asked there (mm).
  StirrupsTooClose,
  // value: span (a column's segment); Third. Stirrups as they stand short of the design: Required
  // the shear steel asked and Provided laid (cm2/m, the legs drawn).
  StirrupsShort,
  // value: span; Third. Stirrups of Diameter under the least (Smallest, mm).
  StirrupsTooThin,
  // value: span; Third. Stirrups spaced Provided, wider than the largest spacing Required (mm).
  StirrupsTooWide,
  // value: a support whose column stands turned to the beam's line, where bars of a face (Face: 1
  // bottom, 2 top, 3 side bars) and Diameter end: the bar that finds the least of the column,
  // Across mm off the beam's line where its line runs Meets mm inside the column, keeps at most
  // Provided mm of concrete to its centre from the column's faces (negative: its line passes
  // beside the column) where its row's rule and the column's bars ask Required and the code's
  // least concrete over the bar Need. TurnedEndNarrow (told, not short): at least Need, the bars
  // end where they keep the most; TurnedEndNotHeld (they cannot be anchored there): less.
  TurnedEndNarrow,
  TurnedEndNotHeld,
};

struct ArrangementNote {
  ArrangementProblem Problem = ArrangementProblem::NoRecord;
  int Value = 0;
  // A shortfall: the third (1..3) of a span, the face (1 bottom / first side, 2 top / second
  // side), the largest area the design results require there and the area the marks provide, cm2.
  int Third = 0;
  int Face = 0;
  double Required = 0.0;
  double Provided = 0.0;
  // An anchorage: the bars' diameter (mm); Required and Provided are then lengths in mm.
  int Diameter = 0;
  // An anchorage: the largest bar (mm) that would be anchored there, 0 for none.
  int WouldAnchor = 0;
  // A column face that no bars serve: the range's smallest diameter (mm) and the section's b and
  // h in the model's unit.
  int Smallest = 0;
  double Width = 0.0;
  double Depth = 0.0;
  // A span that is no longer whole: the model member that breaks it.
  int Member = 0;
  // A lap not held: how far into its span (metres).
  double At = 0.0;
  // A shortfall: the most the bars of the setting's range hold at that place as the drawings place
  // them (cm2), and for a beam the most tension steel its section carries there without
  // compression steel (the compressed zone at its limit height, cm2); negative where not known.
  double Most = -1.0;
  double Limit = -1.0;
  // A top bar's end held short (TopAnchorageShort), mm.
  double Leg = 0.0;
  double StopDiameter = 0.0;
  double Apart = 0.0;
  double Need = 0.0;
  bool Straight = false;
  // A bar's end in a turned column (TurnedEndNarrow, TurnedEndNotHeld), mm.
  double Across = 0.0;
  double Meets = 0.0;
};

// What the design results require of one span, factored as the layout uses it (cm2): per face
// (index 0 the bottom / first side, 1 the top / second side) each third's largest area, and the
// areas at the span's two ends.
struct SpanDemand {
  std::array<std::array<double, 3>, 2> Thirds{};
  // Columns: the largest area over the segment on each face about the section's second axis
  // (faces 3 and 4), 0 for a section designed about one axis only.
  std::array<double, 2> Axis2{};
  std::array<double, 2> Start{};
  std::array<double, 2> End{};
  // Each third's stirrups: the shear steel asked of the legs drawn (cm2 per cm along the member, 0
  // where not known), the least diameter (mm) and the largest spacing (cm, 0 for no limit).
  std::array<double, 3> StirrupArea{};
  int LeastStirrup = 0;
  std::array<double, 3> WidestStirrup{};
  int DesignLegs = 0;  // the legs the design asked the stirrups of (the most of the span's settings)
};

// The stations of the span being prepared, joined along the span from its first support: any
// number (a span of many members brings more than one record holds).
struct SpanStations {
  std::vector<double> Positions;
  std::vector<TDesignStation> Stations;
  int Count() const { return static_cast<int>(Stations.size()); }
};

// The merged concrete setting of the span being prepared. The diameters are millimetres while
// records are read, and bar-table indexes once the span's preparation has converted them.
struct SpanSetting {
  int MinDiameter = 0;
  int MaxDiameter = 0;
  int StirrupDiameter = 0;
  int StirrupLegs = 0;  // the most legs the span's settings designed its stirrups with
  std::string LayoutText;  // "DX" symmetric, "KDX" asymmetric column bars
};

struct ArrangementWork {
  ArrangementWork(const Model& m, const DesignResultIndex& r, int unit) : model(m), results(r), lengthUnit(unit) {}

  const Model& model;
  const DesignResultIndex& results;
  // The model's joints and members indexed, where the caller has them for many members (a run of
  // Arrange): its members are found there rather than by a walk of the model.
  const JointMembers* joints = nullptr;
  int lengthUnit = LengthUnitMetre;  // the unit of the sections' sizes: the model's

  SpanStations stations;
  SpanSetting setting;
  // Beams: the largest factored area met so far on each face of the member, and the corner-bar
  // index chosen for it (0 until the member's first span gives its range).
  double topMaximum = 0.0;
  double bottomMaximum = 0.0;
  int topCornerIndex = 0;
  int bottomCornerIndex = 0;
  bool topCornerMet = true;
  bool bottomCornerMet = true;
  // Beams: the largest bottom bar (table index) the layout may lay, 0 for the range's own; set by
  // the caller for a beam whose bottom bars must anchor where the soffit steps, kept over its start.
  int bottomLargestIndex = 0;
  // Beams: what a face (index 0 the bottom, 1 the top) is laid with where its laps could not be
  // laid with the bars it takes by itself (ArrangeReinforcement): its corner bars of at least the
  // table index `leastCorner` (0 for the member's own), and no row of it holding more than
  // `mostInRow` bars (0 for no bound). Set by the caller, kept over the member's start.
  struct FaceBound {
    int leastCorner = 0;
    int mostInRow = 0;
    bool operator==(const FaceBound&) const = default;
  };
  std::array<FaceBound, 2> faceBounds{};
  int emptyThirds = 0;  // thirds for which no bars fit, in the member being arranged
  // Beams: the side inset (cm, SideInset in BarPlacement.h) the face being laid is checked at at
  // least: the one the other face's corner bars ask.
  double sideInset = 0.0;
  // Beams: the largest side inset (cm) a face's corner bars may ask, as the layout being tried
  // allows; none (infinite) for the corner sizes a face would take by itself.
  double cornerInsetLimit = std::numeric_limits<double>::infinity();
  std::vector<int> emptySegments;  // columns: the segments with a face for which no bars fit
  int tightPlaces = 0;  // places whose bars could only be laid closer than the code allows
  // Beams: the covers to the bars' centres the member was designed with (the largest of its
  // records), cm; 0 when the settings give none.
  double topCover = 0.0;
  double bottomCover = 0.0;
  // The largest stirrup (mm) of the records read and the deepest span (cm; a column's larger
  // side), from which the least concrete the code asks of the member follows (BarPlacement.h).
  int stirrupDiameter = 0;
  double deepest = 0.0;
  bool column = false;
  // The covers the member's bars are placed by, cm: the design's and the code's least.
  BarCover Cover(bool top) const {
    const LeastConcrete least = LeastConcreteOf(column, deepest, stirrupDiameter / 10.0);
    return {top ? topCover : bottomCover, least.overBar, least.toStirrupInside};
  }
  // The same for both faces (a column's both the larger of its two).
  MemberCovers Covers() const {
    const BarCover top = Cover(true);
    const double one = std::max(topCover, bottomCover);
    return {column ? one : topCover, column ? one : bottomCover, top.overBar, top.toStirrupInside};
  }
  // What the design results require, span by span, as read; for a beam then taken again at the
  // depth of the bars as laid (CheckLaidDepth, LaidDepth.h), which the check after the layout uses.
  std::vector<SpanDemand> demands;
  std::vector<ArrangementNote> notes;  // of the member being arranged

  // The model's joints, members and axes as the columns' stances are taken from them: built once
  // for the run, at the first column.
  const StanceIndex& Stances() {
    if (!stanceIndex) stanceIndex.emplace(model);
    return *stanceIndex;
  }
  std::optional<StanceIndex> stanceIndex;
};

// The start of every member's arrangement: `Arranged` 1, no marks, the running maxima and corner
// indexes cleared, and every third of every span emptied (pattern and runs), so that runs of an
// earlier arrangement or of the editor never survive where no bar is chosen now.
void StartMemberArrangement(TDetailingMember& member, ArrangementWork& work);

// Prepares span s (1-based) of the member: a span that is no longer whole stops it (SpanBreakOf,
// core/DetailingSpanMembers.h); reads its stations and merged setting, converts the setting's
// diameters into bar indexes, fills the required areas of its thirds and its stirrups.
// Beams also factor the areas by the span's HS value and keep the member-wide maxima and corner
// indexes. False, with `Arranged` 0 and the reason noted, when the member cannot be arranged.
bool PrepareSpan(TDetailingMember& member, int s, ArrangementWork& work, bool beam);

// Reads one model member's design record into the span's stations and merges its setting.
// `reversed`: the member is drawn from the span's far end (its stations run backwards);
// `offset`: where along the span it starts; `length`: its length.
enum class DesignRead { Found, NoRecord, UndefinedSetting };
DesignRead ReadFrameDesignResults(ArrangementWork& work, int memberNumber, bool reversed, double offset, double length);

// Length unit code of the model's `LengthFactor` (1 m, 100 cm, 1000 mm).
int ModelLengthUnit(const Model& model);

}  // namespace quorvat
