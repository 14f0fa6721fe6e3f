// The one measuring of a beam bar: its levels, ends and cranks by hand on small records.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "common/CagedBeam.h"
#include "core/BeamBarMeasure.h"

using namespace quorvat;

namespace {

// Two spans of 5 m in metres on supports 0.4 m wide, of depths `h1` and `h2` and level offsets
// `offsets` (none: the tops flush), 0.3 m wide, no covers (the fixed 50 mm ones).
BeamBarGeometry TwoSpans(double h1, double h2, std::vector<double> offsets = {}) {
  BeamBarGeometry beam;
  beam.spanLengths = {5.0, 5.0};
  beam.spanDepths = {h1, h2};
  beam.spanWidths = {0.3, 0.3};
  beam.supportWidths = {0.4, 0.4, 0.4};
  beam.supported = {true, true, true};
  beam.levelOffsets = std::move(offsets);
  return beam;
}

BeamBar Bar(bool top, int levelSpan = 0) {
  BeamBar bar;
  bar.startSpan = 1;
  bar.startPos = 0.0;
  bar.endSpan = 2;
  bar.endPos = 5.0;
  bar.top = top;
  bar.levelSpan = levelSpan;
  bar.count = 2;
  bar.diameter = 20.0;
  return bar;
}

// A bar kept at span 1's level past the support stands in span 2's rows only where span 2 stands
// at that level: the same depth and the same level offset (the tops and the soffits in line).
TEST(BeamBarMeasure, ABarRunOnStandsInASpansRowsOnlyWhereTheSpanStandsAtItsLevel) {
  struct Case {
    double h2;
    std::vector<double> offsets;
    bool own;
  };
  const std::vector<Case> cases{
      {0.5, {}, true},               // flush tops, one depth
      {0.5, {0.0, 0.0}, true},       // the same given
      {0.5, {0.0, -0.1}, false},     // one depth, span 2 set 0.1 m lower: the bar is not at its rows
      {0.6, {}, false},              // flush tops, the soffit steps
      {0.5, {0.0, 0.0005}, true},    // within a millimetre
  };
  for (const Case& c : cases) {
    const BeamBarGeometry beam = TwoSpans(0.5, c.h2, c.offsets);
    EXPECT_EQ(StandsAtOwnLevel(Bar(false, 1), beam, 2), c.own) << c.h2 << " " << c.offsets.size();
    EXPECT_TRUE(StandsAtOwnLevel(Bar(false, 1), beam, 1));
    EXPECT_TRUE(StandsAtOwnLevel(Bar(false, 0), beam, 2)) << "a bar at each span's own level";
  }
}

// By hand, no covers: each end runs 0.2 - 0.05 = 0.15 m past its support's centre line. A top bar
// turns down at each end into a leg of the span's depth less 2 x 0.05; a bottom bar goes through the
// middle support with its row 0.05 m over each soffit, cranked across the support's 0.4 m where the
// soffit steps (or the span stands lower): sqrt(0.4^2 + 0.1^2) - 0.4 = 12.31 mm.
TEST(BeamBarMeasure, CutLengthsByHand) {
  const double crank = std::hypot(0.4, 0.1) - 0.4;
  struct Case {
    const char* what;
    BeamBarGeometry beam;
    bool top;
    double length;
  };
  const std::vector<Case> cases{
      {"flush, one depth, top", TwoSpans(0.5, 0.5), true, 10.0 + 0.3 + 2 * 0.4},
      {"flush, one depth, bottom", TwoSpans(0.5, 0.5), false, 10.0 + 0.3},
      {"flush, soffit steps, top", TwoSpans(0.5, 0.6), true, 10.0 + 0.3 + 0.4 + 0.5},
      {"flush, soffit steps, bottom", TwoSpans(0.5, 0.6), false, 10.0 + 0.3 + crank},
      {"span 2 lower, top", TwoSpans(0.5, 0.5, {0.0, -0.1}), true, 10.0 + 0.3 + 2 * 0.4 + crank},
      {"span 2 lower, bottom", TwoSpans(0.5, 0.5, {0.0, -0.1}), false, 10.0 + 0.3 + crank},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(BarCutLength(Bar(c.top), c.beam), c.length, 1e-12) << c.what;
  }
  // The crank is where the level changes, across support 2, rising or falling by 0.1 m.
  const std::vector<BarLevelCrank> cranks = BarLevelCranks(Bar(false), TwoSpans(0.5, 0.6));
  ASSERT_EQ(cranks.size(), 1u);
  EXPECT_EQ(cranks[0].left, 1);
  EXPECT_NEAR(cranks[0].run, 0.4, 1e-12);
  EXPECT_NEAR(cranks[0].after.front() - cranks[0].before.front(), -0.1, 1e-12);
}

// The same beam measured in centimetres gives the same bar, a hundred times as long; a piece of a
// bar is measured with its own ends (a piece ending inside a span has none there).
TEST(BeamBarMeasure, TheUnitAndThePieces) {
  BeamBarGeometry cm = TwoSpans(50.0, 60.0);
  cm.spanLengths = {500.0, 500.0};
  cm.spanWidths = {30.0, 30.0};
  cm.supportWidths = {40.0, 40.0, 40.0};
  cm.unitsPerMetre = 100.0;
  BeamBar bottom = Bar(false);
  bottom.endPos = 500.0;
  EXPECT_NEAR(BarCutLength(bottom, cm), 100.0 * BarCutLength(Bar(false), TwoSpans(0.5, 0.6)), 1e-9);

  const BeamBarGeometry beam = TwoSpans(0.5, 0.5);
  BeamBar piece = Bar(true);
  piece.endSpan = 1;
  piece.endPos = 3.0;
  EXPECT_NEAR(PieceCutLength(piece, Bar(true), beam), 3.0 + 0.15 + 0.4, 1e-12);
}

// Two spans of 6 m, 0.3 x 0.7, on columns 0.6 wide whose cages stand 56 mm in (common/CagedBeam.h).
// Each line is given by its layer, diameter, spans and places (corners 1 and -1).
BeamBarGeometry Caged(std::vector<BeamBar> rows) { return qvtest::CagedBeam(std::move(rows)); }

BeamBar Line(int layer, double diameter, int from, int to, int count = 2) {
  return qvtest::CagedLine(layer, diameter, from, to, count);
}

// By hand. The top corners (Ø32) stand 48 mm below the top (max(25, 32 + 16, 23 + 16)) and 32 mm in
// from the sides, their centres 102 mm off the beam's line; they end at support 2 inside the
// column's bars, 56 + 16 = 72 mm from its far face. A Ø25 bottom corner that runs through stands
// 37.5 mm over the soffit (662.5 mm down) and 105.5 mm off the line: 3.5 mm from the leg across, so
// the leg stops on its upper face at 650 mm: 602 mm long, not 614.5. Ø10 side bars at mid-depth
// that run through stand 113 mm off the line, 11 mm from the leg: it stops at 345 mm, 297 mm long.
// A middle Ø25 bottom bar (on the line) does not stop it. A second top row (Ø22) ends inside the
// corners' legs by the 30 mm between top rows, never less than the larger bar: 72 + 16 + 32 + 11 =
// 131 mm from the face; a bottom bar that ends there inside both rows' legs by 25 mm, never less than
// the larger bar: 131 + 11 + 32 + 12.5 = 186.5 mm.
TEST(BeamBarMeasure, LegsStopOnTheBarsThatRunThroughAndEndsStandInsideTheLegs) {
  const BeamBar top = Line(3, 32, 1, 1);
  struct Case {
    const char* what;
    std::vector<BeamBar> through;
    double leg;
  };
  BeamBar middle = Line(1, 25, 1, 2, 1);
  middle.places = {0};
  const std::vector<Case> cases{
      {"nothing runs through", {}, 0.6625 - 0.048},
      {"a bottom corner runs through", {Line(1, 25, 1, 2)}, 0.650 - 0.048},
      {"and side bars", {Line(1, 25, 1, 2), Line(5, 10, 1, 2)}, 0.345 - 0.048},
      {"a middle bottom bar", {Line(1, 25, 1, 1), middle}, 0.6625 - 0.048},
  };
  for (const Case& c : cases) {
    std::vector<BeamBar> rows{top};
    if (c.through.empty()) rows.push_back(Line(1, 25, 1, 1));
    rows.insert(rows.end(), c.through.begin(), c.through.end());
    const BeamBarGeometry beam = Caged(rows);
    const BarEndOnSupport end = BarEndAt(beam.rows.front(), beam, 2, 1, 0.0);
    EXPECT_NEAR(end.run, 0.3 - 0.072, 1e-12) << c.what;
    EXPECT_NEAR(end.leg, c.leg, 1e-12) << c.what;
  }
  // Decisions saved before the cages keep the leg down to the bottom row.
  BeamBarGeometry before = Caged({top, Line(1, 25, 1, 2)});
  before.supportCages.clear();
  EXPECT_NEAR(BarEndAt(before.rows.front(), before, 2, 1, 0.0).leg, 0.6625 - 0.048, 1e-12);

  // A record without the covers (an older job) stands its rows at the fixed levels: the top row 50 mm
  // under the top, a second row 100 mm, the bottom row 50 mm over the soffit. Each top leg hangs from
  // its own row down to the bottom row: 0.7 - 0.10 = 600 mm for the top row, 550 mm for the second
  // (from 100 mm, not down to the soffit with no concrete under it).
  BeamBarGeometry older = Caged({top, Line(4, 22, 1, 1), Line(1, 25, 1, 1)});
  older.hasCovers = false;
  older.supportCages.clear();
  EXPECT_NEAR(BarEndAt(older.rows[0], older, 2, 1, 0.0).leg, 0.60, 1e-12);
  EXPECT_NEAR(BarEndAt(older.rows[1], older, 2, 1, 0.0).leg, 0.55, 1e-12);

  const BeamBarGeometry rows = Caged({top, Line(4, 22, 1, 1), Line(1, 25, 1, 1)});
  EXPECT_NEAR(BarEndInsetAt(rows.rows[0], rows, 2), 0.072, 1e-12);
  EXPECT_NEAR(BarEndInsetAt(rows.rows[1], rows, 2), 0.131, 1e-12);
  EXPECT_NEAR(BarEndInsetAt(rows.rows[2], rows, 2), 0.1865, 1e-12);
}

// A soffit step, tops flush: span 1 0.7 deep, span 2 0.5 deep, both 0.3 wide at first, 25 mm cover
// with 20 mm over a bar and 23 mm to the stirrup's inside: every row's corners 23 mm in from the
// sides. Span 1's Ø20 corners are bent up at support 2 (a leg of 230 mm), its Ø20 pair at places
// 2 and -2 too; span 2's Ø20 corners run on into span 1 at their own level. A corner of span 2
// stands 150 - 23 - 10 = 117 mm off the beam's line, where span 1's corner leg stands: cranked in by
// (20 + 20) / 2 = 20 mm to touch it, 97 mm off the line, clear of the pair's legs (span 1's row of
// 2 + 1 + 2 spread: 58.5 mm off the line, 38.5 mm away). Span 2 0.25 wide: its corners stand 92 mm
// off the line, 25 mm from the leg: no crank. Span 1's bars not bent up: no leg, no crank.
TEST(BeamBarMeasure, ARunOnBarIsCrankedInPastTheDeeperSpansLegs) {
  struct Case {
    const char* what;
    double width2;
    double up;
    double crank;
  };
  const std::vector<Case> cases{
      {"one width", 0.3, 0.23, 0.020},
      {"the shallower span narrower", 0.25, 0.23, 0.0},
      {"no legs", 0.3, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    BeamBarGeometry beam = TwoSpans(0.7, 0.5);
    beam.spanLengths = {6.5, 3.5};
    beam.spanWidths = {0.3, c.width2};
    beam.hasCovers = true;
    beam.topCover = beam.bottomCover = 0.025;
    beam.leastOverBar = 0.02;
    beam.leastToStirrupInside = 0.023;
    beam.supportCages = {0.05, 0.05, 0.05};
    BeamBar corners = Line(1, 20, 1, 1);
    corners.endPos = 6.5;
    corners.endUp = c.up;
    BeamBar pair = corners;
    pair.places = {2, -2};
    BeamBar middle = Line(1, 18, 1, 1, 1);
    middle.endPos = 6.5;
    middle.places = {0};
    BeamBar runOn = Line(1, 20, 1, 2);
    runOn.startPos = 6.13;
    runOn.endPos = 3.5;
    runOn.levelSpan = 2;
    beam.rows = {corners, runOn, middle, pair};
    EXPECT_NEAR(PlanCrankAt(beam.rows[1], beam, 1), c.crank, 1e-9) << c.what;
    EXPECT_NEAR(CrankedLength(beam.rows[1], beam), PlanCrankAddition(c.crank), 1e-12) << c.what;
  }
}

}  // namespace

namespace {

// A 6 m span 0.30 x 0.60 in metres ending on two turned columns: at its start a 0.40 x 0.40 column
// turned +30 degrees, at its end a 0.50 x 0.30 column (0.50 along its first axis) turned -25
// degrees; each support as wide as the beam's line runs inside the column (0.4 / cos 30,
// 0.5 / cos 25). Covers 35 mm to the centres, 20 mm of concrete over a bar, 10 mm to the stirrup's
// inside, the columns' bars' inner faces 50 mm in. Top corners 2 Ø25 and bottom corners 2 Ø16 over
// the whole span; the span's side inset is the Ø16's (27 mm: 35 - 8), so the Ø25 centres stand
// 39.5 mm in from the sides (110.5 mm off the line) and the Ø16 centres 35 mm (115 mm off).
BeamBarGeometry TurnedEnds(std::vector<TurnedColumn> turns) {
  BeamBarGeometry beam;
  beam.spanLengths = {6.0};
  beam.spanDepths = {0.6};
  beam.spanWidths = {0.3};
  beam.supportWidths = {0.4 / std::cos(30.0 * std::numbers::pi / 180), 0.5 / std::cos(25.0 * std::numbers::pi / 180)};
  beam.supported = {true, true};
  beam.hasCovers = true;
  beam.topCover = beam.bottomCover = 0.035;
  beam.leastOverBar = 0.020;
  beam.leastToStirrupInside = 0.010;
  beam.supportCages = {0.050, 0.050};
  beam.supportTurns = std::move(turns);
  BeamBar top{1, 0.0, 1, 6.0, true};
  top.layer = 3;
  top.count = 2;
  top.diameter = 25.0;
  top.places = {1, -1};
  BeamBar bottom{1, 0.0, 1, 6.0, false};
  bottom.layer = 1;
  bottom.count = 2;
  bottom.diameter = 16.0;
  bottom.places = {1, -1};
  beam.rows = {top, bottom};
  return beam;
}

}  // namespace

// Where a turned column's faces meet the beam, by hand from the rotated rectangle. The 0.40 square
// at +30 degrees: its faces across axis 1 satisfy |0.866 x + 0.5 y| <= 0.2, across axis 2
// |-0.5 x + 0.866 y| <= 0.2; on the beam's line both far faces give x = -0.2 / 0.866 = -0.2309.
// Towards the beam's start the faces meet the beam's sides (y = +-0.15) at x = -(0.2 - 0.13) / 0.5
// = -0.1402 and x = -(0.2 - 0.075) / 0.866 = -0.1443, and its corner (-0.2732, 0.0732) stands
// inside the width.
TEST(BeamBarMeasure, TheFacesOfATurnedColumnWhereTheyMeetTheBeam) {
  const TurnedColumn square{0.4, 0.4, 30.0};
  EXPECT_TRUE(IsTurned(square));
  EXPECT_FALSE(IsTurned({0.4, 0.4, 90.0}));
  EXPECT_FALSE(IsTurned({0.4, 0.4, -180.0}));
  EXPECT_FALSE(IsTurned({}));
  EXPECT_NEAR(TurnedChord(square), 0.461880, 1e-6);
  EXPECT_NEAR(TurnedChord({0.5, 0.3, -25.0}), 0.551689, 1e-6);
  const std::vector<double> far = TurnedFaceReaches(square, 0.15, -1);
  ASSERT_EQ(far.size(), 3U);
  EXPECT_NEAR(far[0], 0.273205, 1e-6);
  EXPECT_NEAR(far[1], 0.144338, 1e-6);
  EXPECT_NEAR(far[2], 0.140192, 1e-6);
  // The 0.50 x 0.30 column at -25 degrees towards the beam's end: the long face meets the left side
  // (y = 0.15) at 0.0333, the short face the right side at 0.2059, its corner (0.25 cos 25 + 0.15 sin 25 = 0.2900, 0.0303)
  // beyond the chord's end (0.2758).
  const std::vector<double> end = TurnedFaceReaches({0.5, 0.3, -25.0}, 0.15, 1);
  ASSERT_EQ(end.size(), 3U);
  EXPECT_NEAR(end[0], 0.289970, 1e-5);
  EXPECT_NEAR(end[1], 0.205898, 1e-5);
  EXPECT_NEAR(end[2], 0.033254, 1e-5);
}

// Each bar of a line ends by the turned column's own faces at its place across: its centre at
// least its row's rule and inside the column's bars (50 mm + half the bar) from every face, the
// line where all its bars keep that; a bar that top legs come down past ends inside them by the
// clear distance. By hand (a point (x, y) keeps s from the +30 degree square where
// |0.866 x + 0.5 y| <= 0.2 - s and |-0.5 x + 0.866 y| <= 0.2 - s):
// - the Ø25 top corners keep 62.5 mm: at y = +0.1105 the side face bounds them,
//   x >= (0.0957 - 0.1375) / 0.5 = -0.0836; at y = -0.1105 x >= (0.0553 - 0.1375) / 0.866 = -0.0950:
//   the line's legs 0.0836 from the centre, 0.2309 - 0.0836 = 0.1473 inside the support's end;
// - the Ø16 bottom corners keep 58 mm (0.0848, 0.0976 from the centre: 0.1461), but end inside
//   the Ø25 legs by 25 mm: 0.1473 + 0.0125 + 0.025 + 0.008 = 0.1928.
// At the end the -25 degree column (|0.906 x - 0.423 y| <= 0.25 - s, |0.423 x + 0.906 y| <= 0.15 - s)
// is narrow across: the Ø25 at y = +0.1105 must stop at x <= (0.0875 - 0.1001) / 0.4226 = -0.0299,
// short of the support's centre: 0.2758 + 0.0299 = 0.3058 inside the support's end; the Ø16 inside
// those legs at 0.3058 + 0.0455 = 0.3513. A square column keeps the rule of its faces as before.
TEST(BeamBarMeasure, BarsEndByTheTurnedColumnsOwnFacesAtTheirPlacesAcross) {
  const BeamBarGeometry turned = TurnedEnds({{0.4, 0.4, 30.0}, {0.5, 0.3, -25.0}});
  const BeamBar& top = turned.rows[0];
  const BeamBar& bottom = turned.rows[1];
  struct Case {
    int support;
    double top, bottom;
  };
  for (const Case& c : {Case{1, 0.147332, 0.192832}, Case{2, 0.305770, 0.351270}}) {
    EXPECT_NEAR(BarEndInsetAt(top, turned, c.support), c.top, 1e-5) << c.support;
    EXPECT_NEAR(BarEndInsetAt(bottom, turned, c.support), c.bottom, 1e-5) << c.support;
  }
  // The ends run on past the support's centre by what is left: at the start 0.0836 and 0.0381; the
  // top bar's leg from its row (37.5 mm) to the bottom row's centre (0.6 - 0.035).
  const BarEndOnSupport start = BarEndAt(top, turned, 1, 1, 0.0);
  EXPECT_NEAR(start.run, 0.083608, 1e-5);
  EXPECT_NEAR(start.leg, 0.6 - 0.035 - 0.0375, 1e-6);
  EXPECT_NEAR(BarEndAt(bottom, turned, 2, 1, 0.0).run, 0.275844 - 0.351270, 1e-5);
  // Cut to the straight run and both ends with their legs.
  EXPECT_NEAR(BarCutLength(top, turned), 6.0 + 0.083608 - 0.029925 + 2 * (0.6 - 0.035 - 0.0375), 1e-5);

  // The columns square to the line (or none turned): the ends by the support's far face, Ø25 at
  // 62.5 mm, Ø16 inside its legs at 62.5 + 12.5 + 25 + 8 = 108 mm.
  for (const std::vector<TurnedColumn>& square :
       {std::vector<TurnedColumn>{}, std::vector<TurnedColumn>{{0.4, 0.4, 0.0}, {0.5, 0.3, 90.0}}}) {
    const BeamBarGeometry beam = TurnedEnds(square);
    EXPECT_NEAR(BarEndInsetAt(beam.rows[0], beam, 1), 0.0625, 1e-9);
    EXPECT_NEAR(BarEndInsetAt(beam.rows[1], beam, 2), 0.108, 1e-9);
  }
}

// A place stands in a support where it lies within half the support's width (and the tolerance)
// of the support's place: found among the supports near it, as when every support is asked. Spans
// of 5, 0.2 and 7 m on supports of 0.4, 2.0 (wider than the span beside it), 0 and 0.6 m; places at
// each face, a hair either side of it, and far off the beam.
TEST(BeamBarMeasure, APlaceStandsInASupportWithinHalfItsWidth) {
  BeamBarGeometry beam;
  beam.spanLengths = {5.0, 0.2, 7.0};
  beam.spanDepths = {0.5, 0.5, 0.5};
  beam.supportWidths = {0.4, 2.0, 0.0, 0.6};
  beam.supported = {true, true, true, true};
  const BeamLine line(beam);
  const std::vector<double> starts{0.0, 5.0, 5.2, 12.2};
  const auto byHand = [&](double x, double tolerance) {
    for (std::size_t k = 0; k < starts.size(); ++k) {
      if (std::fabs(x - starts[k]) < beam.supportWidths[k] / 2 + tolerance) return true;
    }
    return false;
  };
  for (const double tolerance : {0.0, 1e-9, 0.05}) {
    for (std::size_t k = 0; k < starts.size(); ++k) {
      for (const double face : {-beam.supportWidths[k] / 2, beam.supportWidths[k] / 2, 0.0}) {
        for (const double hair : {-1e-12, 0.0, 1e-12, -0.06, 0.06}) {
          const double x = starts[k] + face + hair;
          EXPECT_EQ(line.InSupport(x, tolerance), byHand(x, tolerance)) << "x " << x << " tolerance " << tolerance;
        }
      }
    }
    for (const double x : {-50.0, 2.5, 4.1, 3.99, 6.1, 6.0, 9.0, 12.5, 12.51, 100.0}) {
      EXPECT_EQ(line.InSupport(x, tolerance), byHand(x, tolerance)) << "x " << x << " tolerance " << tolerance;
    }
  }
  // The wide support reaches over the short span and past the next support.
  EXPECT_TRUE(line.InSupport(5.9, 0.0));
  EXPECT_FALSE(line.InSupport(6.1, 0.0));
  EXPECT_FALSE(line.InSupport(std::nan(""), 0.0));
}

// A geometry asked about many bars in turn answers each as when it is asked alone: the rows' places
// kept for it (SpanRowsOf) and the pieces of one bar measured on one copy (PieceMeasure). A lap's
// pair in the top row (places set once along span 1), a second top row, bottom corners and side
// bars that run through.
TEST(BeamBarMeasure, OneGeometryAskedInTurnMeasuresAsEachAlone) {
  BeamBar pair = Line(3, 32, 1, 1);
  pair.startPos = 2.0;
  pair.endPos = 3.5;
  const BeamBarGeometry beam =
      Caged({Line(3, 32, 1, 2), pair, Line(4, 22, 1, 1), Line(1, 25, 1, 2), Line(5, 10, 1, 2), Line(2, 20, 2, 2)});
  SpanRowsOf shared(beam);
  for (std::size_t b = 0; b < beam.rows.size(); ++b) {
    const BeamBar& bar = beam.rows[b];
    for (const auto& [k, span] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 2}}) {
      const BarEndOnSupport alone = BarEndAt(bar, beam, k, span, 0.0);
      const BarEndOnSupport kept = BarEndAt(bar, beam, k, span, 0.0, &shared);
      EXPECT_EQ(kept.run, alone.run) << "line " << b << " support " << k;
      EXPECT_EQ(kept.leg, alone.leg) << "line " << b << " support " << k;
      const std::optional<LegStop> stop = LegStopAt(bar, beam, span, k), keptStop = LegStopAt(bar, beam, span, k, &shared);
      ASSERT_EQ(keptStop.has_value(), stop.has_value()) << "line " << b << " support " << k;
      if (stop) {
        EXPECT_EQ(keptStop->foot, stop->foot) << "line " << b << " support " << k;
      }
    }
  }
  const BeamBar& whole = beam.rows.front();
  PieceMeasure measure(beam, whole);
  for (const auto& [from, to] : {std::pair{std::pair{1, 0.0}, std::pair{1, 3.5}}, std::pair{std::pair{1, 2.0}, std::pair{2, 6.0}},
                                 std::pair{std::pair{2, 0.0}, std::pair{2, 3.0}}, std::pair{std::pair{1, 0.0}, std::pair{2, 6.0}}}) {
    BeamBar piece = whole;
    std::tie(piece.startSpan, piece.startPos) = from;
    std::tie(piece.endSpan, piece.endPos) = to;
    EXPECT_EQ(measure.CutLength(piece), PieceCutLength(piece, whole, beam)) << from.first << " " << from.second;
  }
  EXPECT_EQ(measure.CutLength(whole), BarCutLength(whole, beam));
}

// Where a turned column is too narrow at a bar's place across, by hand on squares turned 45 degrees
// (a point (x, y) stands (c / 2 - (|x| + |y|) / sqrt 2) inside a square of side c at 45 degrees, so
// the deepest point of the line y is at x = 0, c / 2 - |y| / sqrt 2 in, and the line runs
// c sqrt 2 - 2 |y| inside it). TurnedEnds' bars: the Ø25 top corners 110.5 mm off the line keep
// 62.5 mm by their rule (the column's bars' inner faces 50 mm in + 12.5), 37.5 mm by the code's least
// (25 mm over a Ø25 + 12.5); the Ø16 bottom corners 115 mm off keep 58 mm (50 + 8), 28 mm (20 + 8).
// - 40 x 40: the Ø25 find 200 - 78.135 = 121.865 mm over 565.685 - 221 = 344.685 mm of the line,
//   the Ø16 118.683 mm over 335.685: both end by the faces, the Ø25 at (0.2 - 0.0625) sqrt 2 - 0.1105
//   = 0.083954 past the centre, 0.282843 - 0.083954 = 0.198888 inside the support's end;
// - 28 x 28: the Ø25 find 61.865 mm over 174.980 (short of 62.5): they end where they keep the most,
//   at the column's centre (0.197990 inside); the Ø16 find 58.683 over 165.980, enough, and end inside
//   the Ø25 legs by 25 mm: 0.197990 + 0.0125 + 0.025 + 0.008 = 0.243490;
// - 22 x 22: the Ø25 find 31.865 mm over 90.127 (under the least 37.5), the Ø16 28.683 over 81.127
//   (at least their 28), both ending at the centre (0.155563) and the Ø16 inside the legs;
// - 15 x 15: both lines pass beside it (212.132 - 221 < 0): -3.135 and -6.317 mm.
// An unequal case: the 40 x 40 at +30 degrees, y = 0.1105: |0.866 x + 0.0553| and |-0.5 x + 0.0957|
// both least at x = (0.0957 - 0.0553) / 1.366 = 0.029608, 0.2 - 0.080892 = 0.119108 in.
TEST(BeamBarMeasure, ABarWhereTheTurnedColumnIsTooNarrowEndsWhereItKeepsTheMost) {
  const TurnedDeepest unequal = TurnedDeepestAt({0.4, 0.4, 30.0}, 0.1105);
  EXPECT_NEAR(unequal.depth, 0.119108, 1e-6);
  EXPECT_NEAR(unequal.at, 0.029608, 1e-6);
  struct Case {
    double side;
    double topFound, topLength, bottomFound, bottomLength;
    double topInset, bottomInset;
  };
  const Case cases[] = {
      {0.40, 0.121865, 0.344685, 0.118683, 0.335685, 0.198888, 0.198888 + 0.0455},
      {0.28, 0.061865, 0.174980, 0.058683, 0.165980, 0.197990, 0.243490},
      {0.22, 0.031865, 0.090127, 0.028683, 0.081127, 0.155563, 0.155563 + 0.0455},
      {0.15, -0.003135, 0.0, -0.006317, 0.0, 0.106066, 0.106066 + 0.0455},
  };
  for (const Case& c : cases) {
    const TurnedColumn square{c.side, c.side, 45.0};
    BeamBarGeometry beam = TurnedEnds({square, square});
    beam.supportWidths = {TurnedChord(square), TurnedChord(square)};
    for (int support : {1, 2}) {
      const std::string what = std::to_string(c.side) + " at support " + std::to_string(support);
      const std::vector<TurnedEndRoom> top = TurnedEndRooms(beam.rows[0], beam, support);
      const std::vector<TurnedEndRoom> bottom = TurnedEndRooms(beam.rows[1], beam, support);
      ASSERT_EQ(top.size(), 2U) << what;
      ASSERT_EQ(bottom.size(), 2U) << what;
      for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(std::fabs(top[i].across), 110.5, 1e-9) << what;
        EXPECT_NEAR(top[i].found, c.topFound, 1e-6) << what;
        EXPECT_NEAR(top[i].length, c.topLength, 1e-6) << what;
        EXPECT_NEAR(top[i].needed, 0.0625, 1e-9) << what;
        EXPECT_NEAR(top[i].least, 0.0375, 1e-9) << what;
        EXPECT_NEAR(std::fabs(bottom[i].across), 115.0, 1e-9) << what;
        EXPECT_NEAR(bottom[i].found, c.bottomFound, 1e-6) << what;
        EXPECT_NEAR(bottom[i].length, c.bottomLength, 1e-6) << what;
        EXPECT_NEAR(bottom[i].needed, 0.058, 1e-9) << what;
        EXPECT_NEAR(bottom[i].least, 0.028, 1e-9) << what;
      }
      EXPECT_NEAR(BarEndInsetAt(beam.rows[0], beam, support), c.topInset, 1e-6) << what;
      EXPECT_NEAR(BarEndInsetAt(beam.rows[1], beam, support), c.bottomInset, 1e-6) << what;
    }
  }
  // A column square to the line, or none turned, finds nothing to say.
  for (const std::vector<TurnedColumn>& square :
       {std::vector<TurnedColumn>{}, std::vector<TurnedColumn>{{0.22, 0.22, 0.0}, {0.22, 0.22, 90.0}}}) {
    const BeamBarGeometry beam = TurnedEnds(square);
    EXPECT_TRUE(TurnedEndRooms(beam.rows[0], beam, 1).empty());
  }
}

// Pieces of one bar measured in turn keep the end on their start support only where it stands
// alike: each piece of a run of them, from one start to ends within the start span (beside and past
// the lap's pair whose places the span's row keeps), at its end and beyond, and back, measured as
// when measured alone. A bottom line that is the top corners' but for its layer, and a copy of the
// second top row that differs only at its end, stand among the rows.
TEST(BeamBarMeasure, PiecesFromOneStartMeasureAsEachAlone) {
  BeamBar pair = Line(3, 32, 1, 1);
  pair.startPos = 2.0;
  pair.endPos = 3.5;
  BeamBar second = Line(4, 22, 1, 1);
  BeamBar secondShort = second;
  secondShort.endPos = 4.0;
  const BeamBarGeometry beam = Caged({Line(3, 32, 1, 2), pair, second, secondShort, Line(1, 25, 1, 2),
                                      Line(5, 10, 1, 2), Line(2, 20, 2, 2)});
  for (const std::size_t w : {std::size_t{0}, std::size_t{2}, std::size_t{4}}) {
    const BeamBar& whole = beam.rows[w];
    PieceMeasure measure(beam, whole);
    const std::vector<std::pair<int, double>> ends = {{2, 6.0}, {1, 1.5}, {1, 2.5}, {1, 3.5}, {1, 4.5}, {1, 6.0},
                                                      {2, 3.0}, {1, 2.5}, {2, 1.0}, {1, 6.0}, {2, 6.0}};
    for (const auto& [startSpan, up] : {std::pair{1, 0.0}, std::pair{2, 0.0}, std::pair{2, 0.2}, std::pair{1, 0.0}}) {
      for (const auto& [endSpan, endPos] : ends) {
        if (endSpan < startSpan) continue;
        BeamBar piece = whole;
        piece.startSpan = startSpan;
        piece.startPos = 0.0;
        if (!piece.top) piece.startUp = up;
        piece.endSpan = endSpan;
        piece.endPos = endPos;
        EXPECT_EQ(measure.CutLength(piece), PieceCutLength(piece, whole, beam))
            << "line " << w << " from span " << startSpan << " up " << up << " to " << endSpan << " " << endPos;
      }
    }
  }
}
