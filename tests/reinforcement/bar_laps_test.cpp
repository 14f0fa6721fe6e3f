// Beam bars longer than the stock: lap lengths worked by hand from the codes' rule, cut lengths as
// the generator measures them, and the lapped pieces checked on their own terms (each within the
// stock, consecutive pieces overlapping by exactly the lap, laps where the codes allow them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/SideBarLevels.h"
#include "reinforcement/BarLaps.h"

using namespace quorvat;

namespace {

TEST(LapLength, FromTheBarsTheConcreteAndTheLeastLengths) {
  const LapMaterials ribbedOnB20{2800, 115, false};    // AII on B20
  const LapMaterials plainOnB20{2300, 115, true};      // AI on B20
  const LapMaterials ribbedOnB60{2800, 330, false};    // AII on B60
  const LapMaterials noConcrete{2800, 0, false};
  struct Case {
    double diameter;
    const LapMaterials* materials;
    double lap;
  } const cases[] = {
      // (0.9 x 2800 / 115 + 11) x 16 = 32.91 x 16 = 526.6 mm, up to 530
      {16, &ribbedOnB20, 0.53},
      // (0.9 x 2800 / 115 + 11) x 25 = 822.8 mm, up to 830
      {25, &ribbedOnB20, 0.83},
      // plain bars: (1.55 x 2300 / 115 + 11) x 12 = 42 x 12 = 504 mm, up to 510
      {12, &plainOnB20, 0.51},
      // 0.9 x 2800 / 330 + 11 = 18.6 diameters, below 20: 20 x 14 = 280 mm
      {14, &ribbedOnB60, 0.28},
      // 20 x 10 = 200 mm, below the least lap of 250 mm
      {10, &ribbedOnB60, 0.25},
      // materials unknown: 50 diameters, 50 x 25 = 1250 mm; a strength of 0 is unknown too
      {25, nullptr, 1.25},
      {16, &noConcrete, 0.8},
  };
  for (const Case& c : cases) EXPECT_NEAR(LapLength(c.diameter, c.materials), c.lap, 1e-12) << c.diameter;
}

TEST(LapLength, TwoBarsLapByTheLargerOfThem) {
  const LapMaterials ribbedOnB20{2800, 115, false};
  // (0.9 x 2800 / 115 + 11) x 20 = 32.91 x 20 = 658.3 mm, up to 660, whichever bar is named first
  EXPECT_NEAR(LapLength(16, 20, &ribbedOnB20), 0.66, 1e-12);
  EXPECT_NEAR(LapLength(20, 16, &ribbedOnB20), 0.66, 1e-12);
  // 32.91 x 16 = 526.6 mm: two equal bars lap as one
  EXPECT_NEAR(LapLength(16, 16, &ribbedOnB20), 0.53, 1e-12);
}

TEST(AnchorageLength, InTensionAndInCompressionForRibbedAndPlainBars) {
  const LapMaterials ribbedOnB20{2800, 115, false};
  const LapMaterials plainOnB20{2300, 115, true};
  const LapMaterials ribbedOnB60{2800, 330, false};
  struct Case {
    double diameter;
    BarStress stress;
    const LapMaterials* materials;
    double length;
  } const cases[] = {
      // (0.7 x 2800 / 115 + 11) x 20 = 28.04 x 20 = 560.9 mm, up to 570
      {20, BarStress::Tension, &ribbedOnB20, 0.57},
      // (0.5 x 2800 / 115 + 8) x 20 = 20.17 x 20 = 403.5 mm, up to 410
      {20, BarStress::Compression, &ribbedOnB20, 0.41},
      // plain: (1.2 x 20 + 11) x 12 = 420 mm; (0.8 x 20 + 8) x 12 = 288 mm, up to 290
      {12, BarStress::Tension, &plainOnB20, 0.42},
      {12, BarStress::Compression, &plainOnB20, 0.29},
      // 0.7 x 2800 / 330 + 11 = 16.9 diameters, below 20: 20 x 14 = 280 mm
      {14, BarStress::Tension, &ribbedOnB60, 0.28},
      // 12.2 diameters x 10 = 122 mm, below the least anchorage in compression of 200 mm
      {10, BarStress::Compression, &ribbedOnB60, 0.2},
      // materials unknown: 50 x 16 = 800 mm
      {16, BarStress::Tension, nullptr, 0.8},
  };
  for (const Case& c : cases) EXPECT_NEAR(AnchorageLength(c.diameter, c.stress, c.materials), c.length, 1e-12) << c.diameter;
}

// BS 8110-1 3.12.8.4 by hand: l = 0.95 fy d / (4 beta sqrt(fcu)).
TEST(AnchorageLength, ByBs8110ForDeformedAndPlainBars) {
  struct Case {
    double diameter, fy, fcu;
    bool plain;
    double length;
  } const cases[] = {
      // 0.95 x 460 x 20 / (4 x 0.5 x 5.477) = 797.9 mm, up to 800
      {20, 460, 30, false, 0.80},
      // 0.95 x 250 x 16 / (4 x 0.28 x 5) = 678.6 mm, up to 680
      {16, 250, 25, true, 0.68},
      // 0.95 x 460 x 32 / (4 x 0.5 x 6.325) = 1105.5 mm at fcu 40, up to 1110
      {32, 460, 40, false, 1.11},
      // no strengths: nothing
      {20, 0, 30, false, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Bs8110AnchorageLength(c.diameter, c.fy, c.fcu, c.plain), c.length, 1e-12) << c.diameter;
  }
}

TEST(BentAnchorage, StraightToTheTopLessCoverThenALegMakingUpTheAnchorage) {
  struct Case {
    double depth, cover, anchorage, diameter;
    BentBar bar;
  } const cases[] = {
      // 0.83 m needed, 0.27 m straight in a 0.3 m beam: the leg carries the other 0.56 m
      {0.30, 0.03, 0.83, 25, {0.27, 0.56}},
      // a deep beam nearly anchors the bar straight: the leg is still 10 d = 200 mm
      {0.50, 0.04, 0.57, 20, {0.46, 0.20}},
      // a beam shallower than its cover: the whole anchorage is leg
      {0.02, 0.03, 0.41, 16, {0.0, 0.41}},
  };
  for (const Case& c : cases) {
    const BentBar bar = BentAnchorage(c.depth, c.cover, c.anchorage, c.diameter);
    EXPECT_NEAR(bar.straight, c.bar.straight, 1e-12) << c.depth;
    EXPECT_NEAR(bar.leg, c.bar.leg, 1e-12) << c.depth;
    EXPECT_GE(bar.Length() + 1e-12, c.anchorage);
  }
}

// A three-span beam 6 + 4.5 + 6 m, 0.5 m deep, on supports 0.3, 0.4, 0.4 and 0.3 m wide.
// A beam's geometry by its spans, depths, supports and which supports stand on something.
BeamBarGeometry Geometry(std::vector<double> lengths, std::vector<double> depths, std::vector<double> supports,
                         std::vector<bool> supported) {
  BeamBarGeometry beam;
  beam.spanLengths = std::move(lengths);
  beam.spanDepths = std::move(depths);
  beam.supportWidths = std::move(supports);
  beam.supported = std::move(supported);
  return beam;
}

BeamBarGeometry ThreeSpans() {
  return Geometry({6.0, 4.5, 6.0}, {0.5, 0.5, 0.5}, {0.3, 0.4, 0.4, 0.3}, {true, true, true, true});
}

TEST(BarCutLength, RunsIntoTheSupportsAndTopBarsDownTheirLegs) {
  const BeamBarGeometry beam = ThreeSpans();
  struct Case {
    BeamBar bar;
    double length;
  } const cases[] = {
      // 16.5 straight, 0.3 / 2 - 0.05 = 0.10 into each end support
      {{1, 0.0, 3, 6.0, false}, 16.7},
      // and a leg of 0.5 - 0.1 = 0.4 at each end
      {{1, 0.0, 3, 6.0, true}, 17.5},
      // ends inside spans add nothing: 6 - 4 + 4.5 + 1.5
      {{1, 4.0, 3, 1.5, true}, 8.0},
      // one end on the inner support 3 (0.4 wide): 0.2 - 0.05 + 0.4
      {{2, 1.0, 2, 4.5, true}, 3.5 + 0.55},
      // an end a tenth of a millimetre short of the span's end sits on the support all the same
      {{1, 0.0, 1, 5.99995, false}, 5.99995 + 0.10 + 0.15},
  };
  for (const Case& c : cases) EXPECT_NEAR(BarCutLength(c.bar, beam), c.length, 1e-9) << c.length;
}

// Where a piece end lies along the beam, from the start of span 1.
double Along(const BeamBarGeometry& beam, int span, double pos) {
  double x = pos;
  for (int j = 1; j < span; ++j) x += beam.spanLengths[static_cast<std::size_t>(j - 1)];
  return x;
}

// The place of each support along the beam.
std::vector<double> SupportPlaces(const BeamBarGeometry& beam) {
  std::vector<double> places{0.0};
  for (const double length : beam.spanLengths) places.push_back(places.back() + length);
  return places;
}

// True when the lap [from, to] lies where the codes allow one: for a top bar, centred in the middle
// third of a span held at both ends (at mid-span when the third is shorter than the lap); for a
// bottom bar, within a quarter of the spans beside a support, or centred on an inner support.
bool LapWhereAllowed(const BeamBarGeometry& beam, bool top, double from, double to) {
  const std::vector<double> x = SupportPlaces(beam);
  const std::size_t spans = beam.spanLengths.size();
  const double tol = 1e-9;
  const double centre = (from + to) / 2;
  for (std::size_t j = 0; j < spans; ++j) {
    const double length = beam.spanLengths[j];
    if (top) {
      if (!beam.supported[j] || !beam.supported[j + 1]) continue;
      if (from >= x[j] + length / 3 - tol && to <= x[j] + 2 * length / 3 + tol) return true;
      if (std::fabs(centre - (x[j] + length / 2)) < tol && to - from > length / 3) return true;
    }
  }
  if (top) return false;
  for (std::size_t k = 0; k <= spans; ++k) {
    if (!beam.supported[k]) continue;
    const double before = k > 0 ? beam.spanLengths[k - 1] / 4 : 0.0;
    const double after = k < spans ? beam.spanLengths[k] / 4 : 0.0;
    if (from >= x[k] - before - tol && to <= x[k] + after + tol) return true;
    if (k > 0 && k < spans && std::fabs(centre - x[k]) < tol) return true;
  }
  return false;
}

// The bar split as the job splits a bar line with no neighbours: pieces no shorter than the larger
// of 1 m and two laps.
LapSplit Split(const BeamBar& bar, const BeamBarGeometry& beam, double stock, double lap) {
  LapRules rules;
  rules.stockLength = stock;
  rules.lapLength = lap;
  rules.leastPiece = std::max(1.0 * beam.unitsPerMetre, 2 * lap);
  return SplitBarAtLaps(bar, beam, rules);
}
std::vector<BeamBar> SplitAtLaps(const BeamBar& bar, const BeamBarGeometry& beam, double stock, double lap) {
  return Split(bar, beam, stock, lap).pieces;
}

// True when x lies inside a support's width.
bool InSupport(const BeamBarGeometry& beam, double x) {
  const std::vector<double> places = SupportPlaces(beam);
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (std::fabs(x - places[k]) <= beam.supportWidths[k] / 2 + 1e-9) return true;
  }
  return false;
}

struct SplitCase {
  const char* name;
  BeamBarGeometry beam;
  BeamBar bar;
  double stock;
  double lap;
  std::size_t pieces;
  bool lapsWhereAllowed;  // false where no allowed place is within a stock's reach: then no lap
};

TEST(SplitBarAtLaps, PiecesFitTheStockAndOverlapByTheLap) {
  const BeamBarGeometry damlt = Geometry({4.2, 6.0, 5.4, 3.9, 1.6}, {0.45, 0.45, 0.45, 0.45, 0.45},
                                         {0.22, 0.22, 0.22, 0.22, 0.22, 0.0}, {true, true, true, true, true, false});
  const BeamBarGeometry longSpan = Geometry({14.0}, {0.8}, {0.4, 0.4}, {true, true});
  const BeamBarGeometry cantilever = Geometry({13.0}, {0.9}, {0.5, 0.0}, {true, false});
  const BeamBarGeometry nineMetres =
      Geometry({9.0, 9.0, 9.0}, {0.6, 0.6, 0.6}, {0.3, 0.3, 0.3, 0.3}, {true, true, true, true});
  const SplitCase cases[] = {
      {"three spans, bottom", ThreeSpans(), {1, 0.0, 3, 6.0, false}, 11.7, 0.53, 2, true},
      {"three spans, top", ThreeSpans(), {1, 0.0, 3, 6.0, true}, 11.7, 0.53, 2, true},
      {"cantilevered beam, bottom", damlt, {1, 0.0, 5, 1.6, false}, 11.7, 0.53, 2, true},
      // a lap in span 3 is out of the first piece's reach, and one in span 2 leaves 13.7 m
      {"cantilevered beam, top", damlt, {1, 0.0, 5, 1.6, true}, 11.7, 0.53, 3, true},
      {"one long span, bottom", longSpan, {1, 0.0, 1, 14.0, false}, 11.7, 0.83, 2, true},
      {"one long span, top", longSpan, {1, 0.0, 1, 14.0, true}, 11.7, 0.83, 2, true},
      {"short stock, many pieces", nineMetres, {1, 0.0, 3, 9.0, false}, 6.0, 0.53, 7, true},
      // 6 m of stock cannot reach from one middle third of a 9 m span to the next
      {"short stock, top", nineMetres, {1, 0.0, 3, 9.0, true}, 6.0, 0.53, 0, false},
      {"a bar starting inside a span", nineMetres, {1, 2.0, 3, 7.0, true}, 11.7, 0.53, 3, true},
      {"a long cantilever's top bar", cantilever, {1, 0.0, 1, 13.0, true}, 11.7, 0.83, 2, false},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LapSplit split = Split(c.bar, c.beam, c.stock, c.lap);
    const std::vector<BeamBar>& pieces = split.pieces;
    ASSERT_FALSE(pieces.empty());
    if (!c.lapsWhereAllowed) {
      // No lap where laps belong within a stock's reach: never a lap elsewhere.
      EXPECT_TRUE(split.centres.empty());
      EXPECT_TRUE(split.anchored || split.tooLong);
      continue;
    }
    EXPECT_FALSE(split.tooLong);
    EXPECT_FALSE(split.anchored);
    if (c.pieces != 0) {
      EXPECT_EQ(pieces.size(), c.pieces);
    }
    EXPECT_GT(pieces.size(), 1u);
    // The pieces run from the bar's start to its end, each within the stock.
    EXPECT_EQ(pieces.front().startSpan, c.bar.startSpan);
    EXPECT_EQ(pieces.front().startPos, c.bar.startPos);
    EXPECT_EQ(pieces.back().endSpan, c.bar.endSpan);
    EXPECT_EQ(pieces.back().endPos, c.bar.endPos);
    for (const BeamBar& piece : pieces) {
      EXPECT_EQ(piece.top, c.bar.top);
      EXPECT_LE(BarCutLength(piece, c.beam), c.stock + 1e-9);
      // No piece shorter than 1 m and two laps.
      EXPECT_GE(Along(c.beam, piece.endSpan, piece.endPos) - Along(c.beam, piece.startSpan, piece.startPos),
                std::max(1.0, 2 * c.lap) - 1e-9);
    }
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      const double from = Along(c.beam, pieces[i].startSpan, pieces[i].startPos);
      const double to = Along(c.beam, pieces[i - 1].endSpan, pieces[i - 1].endPos);
      EXPECT_NEAR(to - from, c.lap, 1e-9) << "lap " << i;
      EXPECT_GT(from, Along(c.beam, pieces[i - 1].startSpan, pieces[i - 1].startPos)) << "lap " << i;
      // A lapped end never sits where the generator would take it for an end over a support.
      EXPECT_GT(pieces[i].startPos, 0.0) << "lap " << i;
      EXPECT_LT(pieces[i - 1].endPos, c.beam.spanLengths[static_cast<std::size_t>(pieces[i - 1].endSpan - 1)]);
      // A lap end never lies inside a support's width.
      EXPECT_FALSE(InSupport(c.beam, from)) << "lap " << i;
      EXPECT_FALSE(InSupport(c.beam, to)) << "lap " << i;
      if (c.lapsWhereAllowed) {
        EXPECT_TRUE(LapWhereAllowed(c.beam, c.bar.top, from, to)) << from << "-" << to;
      }
    }
  }
}

TEST(SplitBarAtLaps, TheLapsOfAThreeSpanBeamByHand) {
  // Bottom: 16.7 m cut. The first piece may reach 11.7 - 0.10 = 11.6 m along; the lap's centre
  // 11.6 - 0.265 = 11.335 lies within a quarter span of support 3 (9.375 .. 12.0): the piece ends
  // 1.1 m into span 3, the next starts 0.53 earlier, 0.57 m into it.
  const std::vector<BeamBar> bottom = SplitAtLaps({1, 0.0, 3, 6.0, false}, ThreeSpans(), 11.7, 0.53);
  ASSERT_EQ(bottom.size(), 2u);
  EXPECT_EQ(bottom[0].endSpan, 3);
  EXPECT_NEAR(bottom[0].endPos, 1.1, 1e-9);
  EXPECT_EQ(bottom[1].startSpan, 3);
  EXPECT_NEAR(bottom[1].startPos, 0.57, 1e-9);
  // Top: the first piece may reach 11.7 - 0.5 = 11.2 m; span 3's middle third (12.5 .. 14.5) is
  // beyond it, span 2's (7.5 .. 9.0) is not: the lap ends at its far end, 3.0 m into span 2.
  const std::vector<BeamBar> top = SplitAtLaps({1, 0.0, 3, 6.0, true}, ThreeSpans(), 11.7, 0.53);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].endSpan, 2);
  EXPECT_NEAR(top[0].endPos, 3.0, 1e-9);
  EXPECT_EQ(top[1].startSpan, 2);
  EXPECT_NEAR(top[1].startPos, 2.47, 1e-9);
}

TEST(SplitBarAtLaps, APieceCountsItsOwnCranksWithinTheStock) {
  // Spans of 6 m, 0.5 then 0.7 m deep, on supports 0.3 m wide; a bottom bar at the fixed level
  // 0.05 m above the soffit is cranked down 0.2 m across support 2, over its 0.3 m width: the crank
  // adds hypot(0.3, 0.2) - 0.3 = 0.0606 m. Stock 11.7, lap 0.53: the first piece may reach
  // 11.7 - 0.10 = 11.6 m along (its lap's centre 11.335 within a quarter span of support 3), but
  // with its crank it would be cut 11.76 m; it ends 0.07 m earlier, at 11.53 (5.53 into span 2),
  // cut 11.53 + 0.10 + 0.0606 = 11.6906 m.
  const BeamBarGeometry beam = Geometry({6.0, 6.0, 6.0}, {0.5, 0.7, 0.7}, {0.3, 0.3, 0.3, 0.3}, {true, true, true, true});
  const BeamBar bar{1, 0.0, 3, 6.0, false};
  const double crank = std::hypot(0.3, 0.2) - 0.3;
  ASSERT_NEAR(BarCutLength(bar, beam), 18.2 + crank, 1e-9);
  const LapSplit split = Split(bar, beam, 11.7, 0.53);
  ASSERT_EQ(split.pieces.size(), 2u);
  EXPECT_FALSE(split.anchored);
  EXPECT_EQ(split.pieces[0].endSpan, 2);
  EXPECT_NEAR(split.pieces[0].endPos, 5.53, 1e-9);
  EXPECT_NEAR(BarCutLength(split.pieces[0], beam), 11.53 + 0.10 + crank, 1e-9);
  EXPECT_EQ(split.pieces[1].startSpan, 2);
  EXPECT_NEAR(split.pieces[1].startPos, 5.0, 1e-9);
  EXPECT_NEAR(BarCutLength(split.pieces[1], beam), 7.1, 1e-9);
}

// A line whose row holds no lap's pair anywhere in the zones is laid as bars that stop and anchor
// at the supports, by hand: ThreeSpans (6 + 4.5 + 6 m, 0.5 deep, supports 0.3, 0.4, 0.4, 0.3, the
// fixed 0.05 m covers), stock 11.7, lap and anchorage 0.53 m.
//  - bottom: spans 1-2 in one piece, 10.5 + 0.10 at support 1 + 0.15 into support 3; held there
//    0.4 - 0.05 = 0.35 < 0.53, bent up 0.18: 10.93 m (with span 3 it would be 16.7 + 0.18). Span 3
//    from support 3: 0.15 + 0.18 + 6.0 + 0.10 = 6.43 m.
//  - top: 10.5 + (0.10 + 0.4) + (0.15 + 0.4) = 11.55 m, legs down to the bottom row; then
//    0.55 + 6.0 + 0.5 = 7.05 m.
// No lap anywhere; a bar whose one span alone is past the stock stays whole, too long.
TEST(SplitBarAtLaps, ALineThatCannotLapInItsZonesIsLaidAsBarsAnchoredAtTheSupports) {
  const BeamBarGeometry beam = ThreeSpans();
  LapRules rules;
  rules.stockLength = 11.7;
  rules.lapLength = 0.53;
  rules.leastPiece = 1.06;
  rules.anchorage = 0.53;
  rules.crowded = {{0.0, 16.5}};
  struct Case {
    bool top;
    double up;
    double first, second;
  } const cases[] = {{false, 0.18, 10.93, 6.43}, {true, 0.0, 11.55, 7.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top ? "top" : "bottom");
    const LapSplit split = SplitBarAtLaps({1, 0.0, 3, 6.0, c.top}, beam, rules);
    EXPECT_TRUE(split.anchored);
    EXPECT_FALSE(split.tooLong);
    EXPECT_TRUE(split.centres.empty());
    ASSERT_EQ(split.pieces.size(), 2u);
    const BeamBar& first = split.pieces[0];
    const BeamBar& second = split.pieces[1];
    EXPECT_EQ(std::tie(first.startSpan, first.startPos, first.endSpan, first.endPos), std::make_tuple(1, 0.0, 2, 4.5));
    EXPECT_EQ(std::tie(second.startSpan, second.startPos, second.endSpan, second.endPos), std::make_tuple(3, 0.0, 3, 6.0));
    EXPECT_NEAR(first.endUp, c.up, 1e-9);
    EXPECT_NEAR(second.startUp, c.up, 1e-9);
    EXPECT_EQ(first.startUp, 0.0);
    EXPECT_NEAR(BarCutLength(first, beam), c.first, 1e-9);
    EXPECT_NEAR(BarCutLength(second, beam), c.second, 1e-9);
  }
  // Where the zones are free the same bar laps.
  rules.crowded.clear();
  EXPECT_FALSE(SplitBarAtLaps({1, 0.0, 3, 6.0, false}, beam, rules).anchored);
  // A 9 m span past a 6 m stock: nothing serves.
  const BeamBarGeometry nine = Geometry({9.0, 9.0}, {0.6, 0.6}, {0.3, 0.3, 0.3}, {true, true, true});
  rules.stockLength = 6.0;
  rules.crowded = {{0.0, 18.0}};
  const LapSplit whole = SplitBarAtLaps({1, 0.0, 2, 9.0, false}, nine, rules);
  EXPECT_TRUE(whole.tooLong);
  ASSERT_EQ(whole.pieces.size(), 1u);
}

TEST(SplitBarAtLaps, ABarWithinTheStockOrOneTheStockCannotCarryComesBackWhole) {
  const BeamBar shortBar{1, 0.0, 2, 4.5, true};  // 10.5 + 0.5 + 0.55 = 11.55 m
  EXPECT_EQ(SplitAtLaps(shortBar, ThreeSpans(), 11.7, 0.53), std::vector<BeamBar>{shortBar});
  // A stock no longer than the lap and the leg cannot carry a piece past its lap: the bar stays
  // whole, and that is said.
  const BeamBar longBar{1, 0.0, 3, 6.0, true};
  EXPECT_EQ(SplitAtLaps(longBar, ThreeSpans(), 1.0, 0.53), std::vector<BeamBar>{longBar});
  EXPECT_TRUE(Split(longBar, ThreeSpans(), 1.0, 0.53).tooLong);
  // Models in centimetres: the same split, in centimetres.
  BeamBarGeometry cm = ThreeSpans();
  for (double& v : cm.spanLengths) v *= 100;
  for (double& v : cm.spanDepths) v *= 100;
  for (double& v : cm.supportWidths) v *= 100;
  cm.unitsPerMetre = 100;
  const std::vector<BeamBar> pieces = SplitAtLaps({1, 0.0, 3, 600.0, false}, cm, 1170, 53);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR(pieces[0].endPos, 110, 1e-9);
  EXPECT_NEAR(pieces[1].startPos, 57, 1e-9);
}

}  // namespace

// Where side bars stand, one rule for Arrange and the drawings: a pair a level, the levels spread
// over the depth, a lapped bar's pieces (a chain of lines, each starting inside the one before)
// at one place. In a beam 0.9 m deep: two bars at 0.45; four at 0.3 and 0.6; two chains of one
// bar a pair at 0.45, left then right, both pieces of a chain at its place; two chains of two
// bars (a mark of four lapped) at 0.3 and 0.6; lines that only meet at a support stand alone.
TEST(SideBars, StandAPairALevelAndALapsPiecesAtTheirBarsPlace) {
  using quorvat::SideBarLine;
  struct Case {
    const char* name;
    std::vector<SideBarLine> lines;
    std::size_t own;
    std::vector<int> places;
    std::vector<double> depths;
  };
  const std::vector<SideBarLine> ones{{0, 10, 1}, {9.5, 20, 1}, {0, 12, 1}, {11.5, 20, 1}};
  const std::vector<SideBarLine> twos{{0, 10, 2}, {9.5, 20, 2}, {0, 12, 2}, {11.5, 20, 2}};
  for (const Case& c : {Case{"a line of two", {{0, 20, 2}}, 0, {1, -1}, {0.45}},
                        Case{"a line of four", {{0, 20, 4}}, 0, {1, -1, 2, -2}, {0.3, 0.6}},
                        Case{"the first chain of ones", ones, 0, {1}, {0.45}},
                        Case{"its second piece", ones, 1, {1}, {0.45}},
                        Case{"the second chain of ones", ones, 3, {-1}, {0.45}},
                        Case{"the first chain of twos", twos, 1, {1, -1}, {0.3}},
                        Case{"the second chain of twos", twos, 2, {2, -2}, {0.6}},
                        Case{"lines meeting at a support", {{0, 10, 2}, {10, 20, 2}}, 1, {1, -1}, {0.45}}}) {
    SCOPED_TRACE(c.name);
    const quorvat::SideBarStand stand = quorvat::StandOfSideBars(c.lines, c.own, 1e-3);
    EXPECT_EQ(stand.places, c.places);
    const std::vector<double> depths = stand.Depths(0.9);
    ASSERT_EQ(depths.size(), c.depths.size());
    for (std::size_t k = 0; k < depths.size(); ++k) EXPECT_NEAR(depths[k], c.depths[k], 1e-12);
  }
}
