// Where a bar stands: one count of bars per mark for the check, the laid depth and the job; the
// covers a job hands to the drawing and the beam Export names when its bars no longer keep their
// spacing at them; a row at its spacing limit read back from the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../drawgen/QvtdxfRun.h"
#include "ArrangementFixture.h"
#include "DrawingJobFixture.h"
#include "DxfBarPlaces.h"
#include "core/Language.h"
#include "core/LengthUnitFactor.h"
#include "core/TextFile.h"
#include "core/MaterialLibrary.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/ReinforcementTexts.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/LaidDepth.h"

using namespace quorvat;
namespace fs = std::filesystem;
using namespace qvtest::bar_index;

namespace {

// A mark that gives no count of its own stands for the bars of its placement: 2 for the corner
// pair and a middle pair, 1 for one middle bar, none for a placement whose count cannot be told.
// The check of the provided steel, the centroid of the laid depth and the job's bar line all count
// the same bars.
TEST(BarPlacement, OneCountOfBarsPerMarkServesTheCheckTheLaidDepthAndTheJob) {
  struct Case {
    int placement, bars;
  } const cases[] = {{1, 2}, {2, 1}, {3, 2}, {11, 0}, {7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("placement " + std::to_string(c.placement));
    const TBarRun mark = qvtest::BarRunOf(1, c.placement, D20, 1, 0.0, 1, 1.0);
    EXPECT_EQ(MarkBars(mark), c.bars);
    EXPECT_EQ(MarkBars(qvtest::BarRunOf(1, c.placement, D20, 1, 0.0, 1, 1.0, 5)), 5);  // its own count

    TDetailingMember beam = qvtest::OneSpanBeam();  // a bottom corner pair of 16 mm
    qvtest::AddMark(beam, mark);
    EXPECT_NEAR(ProvidedOver(beam, 1, 0.0, 1.0), 2 * BarArea(6) + c.bars * BarArea(D20), 1e-9);

    // A third with a 20 mm corner pair in the outer row (at 4 cm) and the mark in the second (at
    // 4 + 1 + 2.5 + 1 = 8.5 cm at the bottom).
    TSpanThird third;
    third.RunCount = 2;
    third.Runs[0] = qvtest::BarRunOf(1, 1, D20, 1, 0.0, 1, 1.0, 2);
    third.Runs[1] = qvtest::BarRunOf(2, c.placement, D20, 1, 0.0, 1, 1.0);
    EXPECT_NEAR(LaidCentroid(third, 4.0, false), (2 * 4.0 + c.bars * 8.5) / (2 + c.bars), 1e-9);

    Model model;
    model.DetailingMembers.Add(beam);
    const std::vector<std::string> lines = qvtest::JobLines(model);
    const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("        20", 0) == 0; });
    ASSERT_NE(line, lines.end());
    std::istringstream fields(*line);
    int diameter = 0, code = 0, count = -1;
    fields >> diameter >> code >> count;
    EXPECT_EQ(count, c.bars);
  }
}

// Rows by hand (mm): the outer row at the cover, never less than 1.5 of its largest bar; a second
// row under it by the half bars and max(25 mm bottom / 30 mm top, the larger bar).
// Where the bars of each mark stand in their row, as Arrange lays a row: the corner pair at the
// ends, a middle bar in the middle, a middle pair (or more) next to the corners, a second row from
// its ends inwards; side bars have no place in a row.
TEST(BarPlacement, EachMarkHasItsPlacesInItsRow) {
  struct Case {
    int layer, placement, count;
    std::vector<int> places;
  } const cases[] = {
      {1, 1, 2, {1, -1}},       {3, 1, 2, {1, -1}},  // corner pairs, bottom and top
      {1, 2, 1, {0}},           {3, 2, 1, {0}},      // a middle bar
      {1, 3, 2, {2, -2}},       {3, 3, 3, {2, 0, -2}},
      {1, 3, 4, {2, 3, -3, -2}},                     // the middle bars of a heavy face
      {2, 1, 2, {1, -1}},       {4, 1, 3, {1, 0, -1}}, {2, 1, 4, {1, 2, -2, -1}},
      {SideBarLayer, 1, 4, {}}, {1, 11, 8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.layer) + "/" + std::to_string(c.placement) + "/" + std::to_string(c.count));
    EXPECT_EQ(MarkPlaces(qvtest::BarRunOf(c.layer, c.placement, D20, 1, 0.0, 1, 1.0, c.count)), c.places);
  }
}

// A row of a 300 mm face, outer centres 40 mm in (220 mm between them), by hand: a corner pair of
// 25, a middle pair and a middle bar of 20 stand at 40, 95, 150, 205, 260 (55 apart, 32.5 clear
// next to the corners, 35 between the 20s) whatever the order of the marks; in a row of four
// places (73.3 apart) a lap's two 25 mm pieces at the left corner take one place, the second
// touching the first towards the middle at 40 + 25 = 65, 113.3 - 65 - 12.5 - 10 = 25.8 mm clear of
// the next bar; one corner piece alone in a row stands at its side.
TEST(BarPlacement, ARowsPlacesSpreadEvenlyWithALapsTwoPiecesAsOnePlace) {
  const std::vector<RowLine> row = {{{0}, 20}, {{2, -2}, 20}, {{1, -1}, 25}};
  const std::vector<std::vector<double>> centres = RowCentres(300, 40, row);
  ASSERT_EQ(centres.size(), 3u);
  EXPECT_EQ(centres[0], std::vector<double>{150});
  EXPECT_EQ(centres[1], (std::vector<double>{95, 205}));
  EXPECT_EQ(centres[2], (std::vector<double>{40, 260}));
  EXPECT_NEAR(RowClearSpacing(300, row, centres), 32.5, 1e-9);

  const std::vector<RowLine> lapped = {{{1}, 25}, {{-1}, 25}, {{2, -2}, 20}, {{1}, 25}};
  const std::vector<std::vector<double>> at = RowCentres(300, 40, lapped);
  EXPECT_EQ(at[0], std::vector<double>{40});
  EXPECT_EQ(at[1], std::vector<double>{260});
  EXPECT_NEAR(at[3][0], 65, 1e-9);  // 40 + 25, touching
  EXPECT_NEAR(at[2][0], 40 + 220.0 / 3, 1e-9);
  EXPECT_NEAR(RowClearSpacing(300, lapped, at), 40 + 220.0 / 3 - 65 - 12.5 - 10, 1e-9);

  EXPECT_EQ(RowCentres(300, 40, {{{-1}, 20}})[0], std::vector<double>{260});
  EXPECT_EQ(RowCentres(300, 40, {{{0}, 20}})[0], std::vector<double>{150});
}

// A row that holds a lap's pair sets its places once along the span, by hand (mm): LKH D1, 300
// wide, the corners' outer faces 32 in, bottom 2 Ø22 corners + 2 Ø22 + Ø18, the left corner
// lapped at 4-5 m of a 10 m span. At equal clear gaps the six bars of the lap stand
// (300 - 2 x 32 - (5 x 22 + 18)) / 4 = 27.0 apart: the corner at 32 + 11 = 43, its second piece
// touching it at 65, then 65 + 11 + 27 + 11 = 114, 114 + 11 + 27 + 9 = 161, 208 and 257
// (= 300 - 32 - 11). Away from the lap every bar keeps that place. A lap at the right corner (or
// a top row lapped there) mirrors it; a row without a pair spreads evenly (none set).
// Each line's centres against the hand values, to a millionth of a millimetre.
void ExpectCentres(const std::vector<double>& centres, const std::vector<double>& byHand) {
  ASSERT_EQ(centres.size(), byHand.size());
  for (std::size_t k = 0; k < centres.size(); ++k) EXPECT_NEAR(centres[k], byHand[k], 1e-6) << k;
}

TEST(BarPlacement, ARowHoldingALapsPairSetsItsPlacesOnceAtEqualClearGaps) {
  const std::vector<RowRun> span = {{{{1, -1}, 22}, 0, 10}, {{{2, -2}, 22}, 0, 10}, {{{0}, 18}, 0, 10},
                                    {{{1}, 22}, 4, 5}};
  const std::vector<FixedPlace> fixed = FixedRowPlaces(300, 32, span, 1e-6);
  ASSERT_EQ(fixed.size(), 5u);
  const std::vector<std::pair<int, double>> byHand = {{1, 43}, {2, 114}, {0, 161}, {-2, 208}, {-1, 257}};
  for (std::size_t k = 0; k < byHand.size(); ++k) {
    EXPECT_EQ(fixed[k].place, byHand[k].first);
    EXPECT_NEAR(fixed[k].centre, byHand[k].second, 1e-6) << "place " << byHand[k].first;
  }
  EXPECT_NEAR(FixedRowGap(300, 32, span, 1e-6), 27.0, 1e-6);

  // At the lap: the pair touching, every neighbour 27.0 clear (25 needed at the bottom).
  const std::vector<RowLine> atLap = {{{1, -1}, 22}, {{2, -2}, 22}, {{0}, 18}, {{1}, 22}};
  const std::vector<std::vector<double>> lapped = RowCentresAtPlaces(300, 32, fixed, atLap);
  ExpectCentres(lapped[0], {43, 257});
  ExpectCentres(lapped[1], {114, 208});
  ExpectCentres(lapped[2], {161});
  ExpectCentres(lapped[3], {65});
  EXPECT_NEAR(RowClearSpacing(300, atLap, lapped), 27.0, 1e-6);
  EXPECT_TRUE(RowKeepsClearSpacing(atLap, lapped, false, 1.0));
  // The same row spread evenly, as sections stood it before: 9.5 mm beside the pair.
  EXPECT_NEAR(RowClearSpacing(300, atLap, RowCentresAtSide(300, 32, atLap)), 9.5, 1e-6);

  // Away from the lap each bar at its place.
  const std::vector<RowLine> away = {{{1, -1}, 22}, {{2, -2}, 22}, {{0}, 18}};
  const std::vector<std::vector<double>> there = RowCentresAtPlaces(300, 32, fixed, away);
  ExpectCentres(there[0], {43, 257});
  ExpectCentres(there[1], {114, 208});
  ExpectCentres(there[2], {161});

  // Lapped at the right corner the row mirrors: the pair's second piece at 257 - 22 = 235.
  std::vector<RowRun> right = span;
  right.back().line.places = {-1};
  const std::vector<FixedPlace> mirrored = FixedRowPlaces(300, 32, right, 1e-6);
  ASSERT_EQ(mirrored.size(), 5u);
  for (std::size_t k = 0; k < mirrored.size(); ++k) EXPECT_NEAR(mirrored[k].centre, 300 - fixed[4 - k].centre, 1e-6);
  ExpectCentres(RowCentresAtPlaces(300, 32, mirrored, {{{1, -1}, 22}, {{-1}, 22}})[1], {235});

  // Both corners lapped in the span (staggered): each keeps room for its pair,
  // (300 - 64 - (6 x 22 + 18)) / 4 = 21.5 mm, which the lap decision finds too close.
  std::vector<RowRun> both = span;
  both.push_back({{{-1}, 22}, 6, 7});
  EXPECT_NEAR(FixedRowGap(300, 32, both, 1e-6), 21.5, 1e-6);

  // A pair takes no room from bars it never stands beside: a Ø22 in the middle over 2 m at each
  // end and the left corner lapped at 4-5 m. Near the ends 43 + 11 + g + 11 = 150 and
  // 150 + 11 + g + 11 = 257 give g = 85 (the pair and the right corner then 170 clear); rooms
  // taken along the whole span would leave (300 - 64 - (44 + 22 + 22)) / 2 = 74.
  const std::vector<RowRun> ends = {{{{1, -1}, 22}, 0, 10}, {{{0}, 22}, 0, 2}, {{{0}, 22}, 8, 10}, {{{1}, 22}, 4, 5}};
  EXPECT_NEAR(FixedRowGap(300, 32, ends, 1e-6), 85.0, 1e-6);
  const std::vector<FixedPlace> spread = FixedRowPlaces(300, 32, ends, 1e-6);
  ASSERT_EQ(spread.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(spread[k].centre, (std::array<double, 3>{43, 150, 257}[k]), 1e-6) << k;

  // No pair: nothing set, the row spreads evenly at each section.
  EXPECT_TRUE(FixedRowPlaces(300, 32, {{{{1, -1}, 22}, 0, 10}, {{{0}, 18}, 2, 8}}, 1e-6).empty());
  // Pieces that only meet end to end are no pair.
  EXPECT_TRUE(FixedRowPlaces(300, 32, {{{{1, -1}, 22}, 0, 5}, {{{1, -1}, 22}, 5, 10}}, 1e-6).empty());

  // Both at once as each alone, to the last bit; the gap where places are set, else the width.
  const std::vector<RowRun> lone = {{{{1, -1}, 22}, 0, 4}, {{{1, -1}, 22}, 3, 10}};
  const std::vector<RowRun> none = {{{{1, -1}, 22}, 0, 10}, {{{0}, 18}, 2, 8}};
  const std::vector<const std::vector<RowRun>*> cases = {&span, &right, &both, &ends, &lone, &none};
  for (const std::vector<RowRun>* runs : cases) {
    const FixedRow row = FixedRowOf(300, 32, *runs, 1e-6);
    const std::vector<FixedPlace> places = FixedRowPlaces(300, 32, *runs, 1e-6);
    ASSERT_EQ(row.places.size(), places.size());
    for (std::size_t k = 0; k < places.size(); ++k) {
      EXPECT_EQ(row.places[k].place, places[k].place);
      EXPECT_EQ(row.places[k].centre, places[k].centre);
    }
    EXPECT_EQ(row.gap, places.empty() ? 300.0 : FixedRowGap(300, 32, *runs, 1e-6));
  }
}

// Every row's corner bars stand at one side inset, by hand (mm), a 300 x 600 beam with 8 mm
// stirrups: the code's least concrete 20 mm over a bar and 15 + 8 = 23 mm to the stirrup's inside.
// A corner bar of d asks max(cover - d / 2, max(20, d), 23), the span takes the larger of its top's
// and bottom's; each corner's centre then stands half its bar further in.
//  - cover 40, 3 Ø28 on top, 3 Ø18 below: the 28 asks max(26, 28, 23) = 28, the 18 max(31, 20, 23)
//    = 31: S = 31, the top corners at 31 + 14 = 45 (their row at 42 from the top), the bottom's at 40.
//  - top cover 50, bottom 30, Ø20 both: max(40, 20, 23) = 40 and max(20, 20, 23) = 23: S = 40, the
//    bottom corners 50 in from the sides while their row stands 33 over the soffit.
//  - cover 25, Ø20 on top, Ø16 below: the least governs both, 23 and 23: each corner stays where
//    its own row's rule put it, 33 and 31 in.
// The middle bar of three stands at the middle, 150.
TEST(BarPlacement, EveryRowsCornerBarsStandAtOneSideInset) {
  struct Case {
    const char* what;
    double topCover, bottomCover, top, bottom;
    double side, topCorner, bottomCorner;
  } const cases[] = {
      {"28 over 18", 40, 40, 28, 18, 31, 45, 40},
      {"covers 50 and 30", 50, 30, 20, 20, 40, 50, 50},
      {"the least governs", 25, 25, 20, 16, 23, 33, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BarCover top(c.topCover, 20, 23), bottom(c.bottomCover, 20, 23);
    SideInset side;
    side.Take(top, c.top);
    side.Take(bottom, c.bottom);
    EXPECT_NEAR(side.at, c.side, 1e-9);
    const std::vector<RowLine> topRow = {{{1, -1}, c.top}, {{0}, c.top}};
    const std::vector<std::vector<double>> at = RowCentresAtSide(300, side.at, topRow);
    EXPECT_EQ(at[0], (std::vector<double>{c.topCorner, 300 - c.topCorner}));
    EXPECT_EQ(at[1], std::vector<double>{150});
    const std::vector<std::vector<double>> below = RowCentresAtSide(300, side.at, {{{1, -1}, c.bottom}});
    EXPECT_EQ(below[0], (std::vector<double>{c.bottomCorner, 300 - c.bottomCorner}));
  }
  // A corner lap's second piece stands touching the first towards the middle; a line of a row
  // without places may stand at a corner.
  const std::vector<std::vector<double>> lapped = RowCentresAtSide(300, 31, {{{1}, 20}, {{-1}, 25}, {{1}, 20}});
  EXPECT_EQ(lapped[0], std::vector<double>{41});
  EXPECT_EQ(lapped[1], std::vector<double>{300 - 31 - 12.5});
  EXPECT_EQ(lapped[2], std::vector<double>{61});
  EXPECT_TRUE(StandsAtCorner({2, -1}, 2));
  EXPECT_FALSE(StandsAtCorner({2, 0, -2}, 3));
  EXPECT_TRUE(StandsAtCorner({}, 2));
}

TEST(BarPlacement, RowsStandAtTheCoverAndTheClearDistanceBetweenRows) {
  struct Case {
    double cover, d1, d2;
    bool top;
    double outer, second;
  } const cases[] = {
      {4.0, 2.5, 2.2, false, 4.0, 4.0 + 1.25 + 2.5 + 1.1},  // 5 25 over 5 22: 88.5 mm
      {4.0, 2.5, 2.2, true, 4.0, 4.0 + 1.25 + 3.0 + 1.1},   // on top: 93.5 mm
      {4.0, 3.2, 3.2, false, 4.8, 4.8 + 1.6 + 3.2 + 1.6},   // 32 mm: 48 and 112 mm
      {2.5, 2.0, 2.0, true, 3.0, 3.0 + 1.0 + 3.0 + 1.0},    // a thin cover keeps a bar's concrete
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(OuterRowCentre(c.cover, c.d1), c.outer, 1e-12);
    EXPECT_NEAR(SecondRowCentre(c.cover, c.d1, c.d2, c.top), c.second, 1e-12) << c.d1 << " over " << c.d2;
  }
}

// The least cover of TCVN 356-2005 by hand (cm): a bar's centre stands no nearer its face than
// the design's cover, its own concrete (max(20 mm, d), 15 mm in a beam under 250 mm) and half
// of it, nor than the stirrup's concrete (15 mm, 10 mm under 250 mm, at least the stirrup) with
// the stirrup and half the bar. The concrete a site then pours over the bar and the stirrup.
TEST(BarPlacement, BarsStandWhereTheirConcreteAndTheirStirrupsKeepTheCodesLeastCover) {
  struct Case {
    const char* what;
    bool column;
    double depth, cover, bar, stirrup;
    double centre, overBar, overStirrup;
  } const cases[] = {
      // 30 x 55 beam at 25 mm, 16 mm bars, 8 mm stirrups: 15 + 8 + 8 = 31 mm (was 25: 17 / 9 mm).
      {"FWK D3", false, 55, 2.5, 1.6, 0.8, 3.1, 2.3, 1.5},
      // 30 x 70 at 25 mm, 22 mm bars: 15 + 8 + 11 = 34 mm (was 33: 22 / 14 mm).
      {"DLT D1", false, 70, 2.5, 2.2, 0.8, 3.4, 2.3, 1.5},
      // 25 x 50 at 30 mm, 20 mm bars: 33 mm (was 30: 20 / 12 mm).
      {"STT D2", false, 50, 3.0, 2.0, 0.8, 3.3, 2.3, 1.5},
      // A 30 x 40 column at 25 mm, 16 mm bars, 6 mm ties: 15 + 6 + 8 = 29 mm (was 25: 17 / 11 mm).
      {"column 30x40", true, 40, 2.5, 1.6, 0.6, 2.9, 2.1, 1.5},
      // A 32 mm bar keeps its own diameter: 32 + 16 = 48 mm, more than the stirrup asks.
      {"32 mm at 30", false, 80, 3.0, 3.2, 0.8, 4.8, 3.2, 2.4},
      // A design cover deeper than both stands.
      {"40 mm cover", false, 70, 4.0, 2.0, 0.8, 4.0, 3.0, 2.2},
      // Under 250 mm deep: 15 mm over bars, 10 over stirrups; exactly 250 is deep.
      {"beam 22 deep", false, 22, 2.0, 1.2, 0.6, 2.2, 1.6, 1.0},
      {"beam 25 deep", false, 25, 2.0, 1.2, 0.6, 2.7, 2.1, 1.5},
      // A shallow column still keeps 20 mm over its bars.
      {"column 22x22", true, 22, 2.0, 1.2, 0.6, 2.6, 2.0, 1.4},
      // A stirrup thicker than the least keeps its own diameter of concrete.
      {"12 mm stirrup", false, 22, 2.0, 1.2, 1.2, 3.0, 2.4, 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LeastConcrete least = LeastConcreteOf(c.column, c.depth, c.stirrup);
    const BarCover cover(c.cover, least.overBar, least.toStirrupInside);
    const double centre = OuterRowCentre(cover, c.bar);
    EXPECT_NEAR(centre, c.centre, 1e-12);
    EXPECT_NEAR(centre - c.bar / 2, c.overBar, 1e-12);
    EXPECT_NEAR(centre - c.bar / 2 - c.stirrup, c.overStirrup, 1e-12);
    EXPECT_GE(c.overBar + 1e-12, std::max(c.bar, c.column || c.depth >= 25 ? 2.0 : 1.5));
    EXPECT_GE(c.overStirrup + 1e-12, std::max(c.stirrup, c.depth >= 25 ? 1.5 : 1.0));
  }
  // A design cover alone (a job written before the least covers) keeps a bar's diameter.
  EXPECT_NEAR(OuterRowCentre(2.5, 1.6), 2.5, 1e-12);
  EXPECT_NEAR(OuterRowCentre(2.5, 2.2), 3.3, 1e-12);
}

// A beam of one 5 m span, 30 x 50, with five 25 mm bars on top (a corner pair, a middle bar, a
// middle pair) and a 25 mm corner pair below, its span's member designed with covers `cover`
// (metres) to the bars' centres. Both faces' corners ask one side inset, the cover less 12.5 mm,
// so the top row's corners stand at the cover from the sides (a 16 mm pair below would ask
// 40 - 8 = 32 at 40 mm: the top corners at 44.5, 27.75 mm clear, too tight).
struct CoveredBeam {
  qvtest::ArrangementModel f;
  explicit CoveredBeam(double cover) {
    f.AddSetting("D1", 12, 25, 8, "KDX", cover);
    f.Joints({0.0, 5.0});
    f.Member(1, 1, 2);
    f.model.Members[0].DesignName = "D1";
    TDetailingMember beam = qvtest::OneSpanBeam("B5");
    beam.Spans[0].SectionB = 0.3;
    beam.Spans[0].MemberCount = 1;
    beam.Spans[0].SpanMembers[0] = 1;
    beam.Marks[0].DiameterIndex = D25;
    qvtest::AddMark(beam, qvtest::BarRunOf(3, 1, D25, 1, 0.0, 1, 1.0));
    qvtest::AddMark(beam, qvtest::BarRunOf(3, 2, D25, 1, 0.0, 1, 1.0));
    qvtest::AddMark(beam, qvtest::BarRunOf(3, 3, D25, 1, 0.0, 1, 1.0));
    f.model.DetailingMembers.Add(beam);
  }
  std::string Job(std::vector<std::string>* notes = nullptr) {
    std::ostringstream out;
    WriteDrawingJob(qvtest::Decided(f.model), out, DefaultStockLength, notes);
    return out.str();
  }
};

// Five 25 mm bars in a 300 mm top row at 40 mm: (300 - 2 x 40) / 4 - 25 = 30 mm clear, the limit.
// At covers of 50 mm they stand 25 mm apart: Export names the beam and still draws it as it stands.
// The job carries the covers after the ties; a member without a design cover carries none.
TEST(BarPlacement, TheJobCarriesTheCoversAndExportNamesABeamTooTightAtThem) {
  SwitchLanguage(LanguageEnglish);
  {
    CoveredBeam beam(0.04);
    std::vector<std::string> notes;
    const std::vector<std::string> lines = SplitLines(beam.Job(&notes));
    // The covers, then 20 mm over a bar and 15 + 8 mm to the stirrups' inside (50 cm deep), then
    // no column's bars to end inside at either support.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LOPBV    0.0400    0.0400    0.0200    0.0230    0.0000    0.0000"),
              lines.end());
    EXPECT_TRUE(notes.empty()) << notes[0];
    EXPECT_EQ(TightPlaces(beam.f.model.DetailingMembers[1], {4.0, 4.0}, LengthUnitMetre), 0);
  }
  {
    CoveredBeam beam(0.05);
    std::vector<std::string> notes;
    const std::string job = beam.Job(&notes);
    // Decided a moment ago: named as it stands, not as arranged before.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "B5: the bars stand closer than the code's clear spacing at 3 places.");
    EXPECT_NE(job.find("B5\r\n"), std::string::npos);
    EXPECT_EQ(beam.f.model.DetailingMembers[1].MarkCount, 4);  // nothing laid again
  }
  {
    // Decided by an earlier version, which kept a lap too close: arranging again lays it anew.
    CoveredBeam beam(0.05);
    Model decided = qvtest::Decided(beam.f.model);
    TDecidedLapNote lap;
    lap.Mark = 2;
    lap.Diameter = 25.0;
    lap.Place = 2.5;
    lap.TooTight = true;
    decided.DetailingMembers[1].Decisions->LapNotes.push_back(lap);
    std::vector<std::string> notes;
    std::ostringstream out;
    WriteDrawingJob(decided, out, DefaultStockLength, &notes);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(),
              "B5: arranged before, its bars stand closer than the code's clear spacing at 3 places with their centres "
              "at the covers of its design (top 50 mm, bottom 50 mm). It is drawn as it stands and is not arranged "
              "again unasked: arrange it again to lay its bars anew.");
  }
  Model bare;
  bare.DetailingMembers.Add(qvtest::OneSpanBeam());
  for (const std::string& line : qvtest::JobLines(bare)) EXPECT_NE(line.rfind("LOPBV", 0), 0u) << line;
}

// The top row is checked at the side inset the bottom's corners ask: CoveredBeam's five 25 mm top
// bars at 40 mm keep 30 mm clear over 25 mm bottom corners (27.5 both), but over 16 mm ones
// (40 - 8 = 32) the top corners stand at 44.5: (300 - 89) / 4 - 25 = 27.75 mm, too tight in each
// third of the span's top; the same in a model of centimetres or millimetres.
TEST(BarPlacement, TheTopRowIsCheckedAtTheSideInsetTheBottomsCornersAsk) {
  for (const int bottom : {D25, 6}) {
    for (const auto& [unit, perMetre] : {std::pair{LengthUnitMetre, 1.0}, std::pair{LengthUnitCentimetre, 100.0},
                                        std::pair{LengthUnitMillimetre, 1000.0}}) {
      SCOPED_TRACE(std::to_string(bottom) + " in units of " + std::to_string(perMetre));
      CoveredBeam beam(0.04);
      TDetailingMember& member = beam.f.model.DetailingMembers[1];
      member.Marks[0].DiameterIndex = static_cast<std::uint8_t>(bottom);
      member.Spans[0].SectionB *= perMetre;
      member.Spans[0].SectionH *= perMetre;
      member.Spans[0].Length *= perMetre;
      EXPECT_EQ(TightPlaces(member, {4.0, 4.0}, unit), bottom == D25 ? 0 : 3);
    }
  }
}

// A lap whose pair its row cannot hold makes its place (span third and face) too tight, once: the
// 300 mm top row of CoveredBeam holds its five 25 mm bars at 40 mm (0 places) and not at 50 mm
// (its three thirds), a 5 m span: thirds at 0-1.67, 1.67-3.33, 3.33-5 m.
TEST(BarPlacement, ARowTooTightForALapsPairCountsItsPlaceOnce) {
  // The laps are of the first top mark (CoveredBeam's marks after OneSpanBeam's own).
  const CoveredBeam marked(0.04);
  const TDetailingMember& laid = marked.f.model.DetailingMembers[1];
  int topMark = 0;
  for (int m = laid.MarkCount; m >= 1; --m) {
    if (laid.Marks[static_cast<std::size_t>(m - 1)].Layer == 3) topMark = m;
  }
  ASSERT_GT(topMark, 0);
  const auto lap = [topMark](double place, bool tight) {
    TDecidedLapNote note;
    note.Mark = topMark;
    note.Diameter = 25.0;
    note.Place = place;
    note.TooTight = tight;
    return note;
  };
  struct Case {
    double cover;
    std::vector<TDecidedLapNote> laps;
    int places;
  } const cases[] = {
      {0.04, {}, 0},
      {0.04, {lap(2.5, true)}, 1},
      {0.04, {lap(2.0, true), lap(2.9, true)}, 1},
      {0.04, {lap(0.5, true), lap(4.5, true), lap(5.0, true)}, 2},
      {0.04, {lap(2.5, false)}, 0},
      {0.05, {lap(2.5, true)}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("cover " + std::to_string(c.cover) + ", laps " + std::to_string(c.laps.size()));
    CoveredBeam beam(c.cover);
    EXPECT_EQ(TightPlaces(beam.f.model.DetailingMembers[1], {c.cover * 100, c.cover * 100}, LengthUnitMetre, &c.laps),
              c.places);
  }
}

// The bar dots of the section the drawing generator draws, read by an outside reader: x and y in
// mm from the section's top left corner (1 unit = 20 mm), the section 300 mm wide.
std::vector<std::pair<double, double>> TopRowDots(const std::string& job) {
  const drawgentest::ProgramRun run = drawgentest::RunOnJob(job);
  EXPECT_EQ(run.status, 0) << run.errors;
  // A job of beams alone is drawn as the model's one drawing.
  const fs::path dxf = drawgentest::ModelFolder() / "frame.dxf";
  const auto [dots, edges] = qvtest::ReadDxfBarPlaces(dxf);
  // The first section's top edge: an outline line 15 units (300 mm) long.
  const auto top = std::find_if(edges.begin(), edges.end(), [](const auto& e) { return std::abs(e[1] - e[0] - 15) < 1e-3; });
  EXPECT_NE(top, edges.end());
  std::vector<std::pair<double, double>> row;
  if (top == edges.end()) return row;
  for (const auto& d : dots) {
    const double down = ((*top)[2] - d[1]) * 20;
    const bool inside = d[0] > (*top)[0] && d[0] < (*top)[1];
    if (inside && down > 0 && down < 100 && std::abs(d[2] * 20 - 25) < 0.05) row.push_back({(d[0] - (*top)[0]) * 20, down});
  }
  std::sort(row.begin(), row.end());
  return row;
}

TEST(BarPlacement, ATopRowAtItsSpacingLimitIsDrawnAtItAndAnOlderJobAsBefore) {
  CoveredBeam beam(0.04);
  const std::string job = beam.Job();
  const std::vector<std::pair<double, double>> row = TopRowDots(job);
  ASSERT_EQ(row.size(), 5u);
  for (std::size_t n = 0; n < row.size(); ++n) {
    EXPECT_NEAR(row[n].first, 40 + 55.0 * static_cast<double>(n), 0.05) << n;
    EXPECT_NEAR(row[n].second, 40, 0.05) << n;
  }
  // The job without its covers, as written before: 20 mm inside a stirrup 25 mm in.
  std::string older = job;
  const std::size_t at = older.find("LOPBV");
  ASSERT_NE(at, std::string::npos);
  older.erase(at, older.find('\n', at) + 1 - at);
  const std::vector<std::pair<double, double>> before = TopRowDots(older);
  ASSERT_EQ(before.size(), 5u);
  for (std::size_t n = 0; n < before.size(); ++n) {
    EXPECT_NEAR(before[n].first, 45 + 52.5 * static_cast<double>(n), 0.05) << n;
    EXPECT_NEAR(before[n].second, 45, 0.05) << n;
  }
}

// A 25 x 40 beam (B20, AII: Rb 115, Rs 2800 kG/cm2) whose top third at the first support needs 26
// cm2 at the design's depth, 4 cm. By hand: xi = 26 x 2800 / (115 x 25 x 36) = 0.7034, am = xi (1 -
// xi / 2) = 0.4560. Laid as four 25 mm bars at 4 cm and two under them at 4 + 1.25 + 3 + 1.25 = 9.5
// cm, the centroid lies at (19.63 x 4 + 9.82 x 9.5) / 29.45 = 5.83 cm: am' = 0.4560 (36 / 34.17)^2 =
// 0.506, more than 0.5: the section cannot carry the moment there without compression steel. The
// third keeps the design's area (no figure stands in for "cannot"), and Arrange says so.
TEST(BarPlacement, APlaceThatCannotCarryItsMomentAtTheLaidDepthIsNamedSoWithoutASentinelArea) {
  SwitchLanguage(LanguageEnglish);
  Model model;
  model.ConcreteCode = 3;
  model.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
  model.SteelLibrary = BuiltInSteelLibrary();
  TTKeBT design;
  design.Name = "D1";
  design.Grade = "B20";
  design.MainBarGroup = "AII";
  model.ConcreteDesigns.Add(design);
  TGraphLine line;
  line.Number = 1;
  line.DesignName = "D1";
  model.Members.push_back(line);
  TDetailingMember beam = qvtest::OneSpanBeam("D-T1");
  beam.Spans[0].SectionB = 0.25;
  beam.Spans[0].SectionH = 0.4;
  beam.Spans[0].MemberCount = 1;
  beam.Spans[0].SpanMembers[0] = 1;
  TSpanThird& third = beam.Spans[0].Face2[0];
  third.Pattern = ManyBarsPattern;
  third.RunCount = 3;
  third.Runs[0] = qvtest::BarRunOf(1, 1, D25, 1, 0.0, 1, 1.0 / 3, 2);
  third.Runs[1] = qvtest::BarRunOf(1, 3, D25, 1, 0.0, 1, 1.0 / 3, 2);
  third.Runs[2] = qvtest::BarRunOf(2, 1, D25, 1, 0.0, 1, 1.0 / 3, 2);
  third.RequiredArea = 26.0;

  const DesignResultIndex results = DesignResultIndex::Read((qvtest::TestHome() / "none.tkt").string(), 1, {});
  ArrangementWork work(model, results, LengthUnitMetre);
  work.topCover = work.bottomCover = 4.0;
  SpanDemand demand;
  demand.Thirds[1][0] = 26.0;
  work.demands = {demand};
  CheckLaidDepth(beam, work);
  EXPECT_DOUBLE_EQ(third.RequiredArea, 26.0);
  ASSERT_EQ(work.notes.size(), 1u);
  const ArrangementNote& note = work.notes[0];
  EXPECT_EQ(note.Problem, ArrangementProblem::NeedsCompressionSteel);
  EXPECT_EQ(note.Value, 1);
  EXPECT_EQ(note.Third, 1);
  EXPECT_EQ(note.Face, 2);
  EXPECT_TRUE(NotesLeaveSteelShort(work.notes));
  EXPECT_EQ(FormatText(ReinforcementText::NeedsCompressionSteel, {"D-T1", "1", "1", GetText(ReinforcementText::FaceTop)}),
            "D-T1, span 1, third 1, top: the section cannot carry the moment at the depth of the bars as laid without "
            "compression steel.");
}

}  // namespace
