// The beam layout on members with preset required areas: patterns chosen with the corner bars,
// and the extents of the top, bottom and corner runs.
#include <gtest/gtest.h>

#include <vector>

#include "core/Bien.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSchedule.h"
#include "reinforcement/BeamLayout.h"

using namespace quorvat;

namespace {

// With 14 mm corners (index 5), bars from 12 mm, on a 30 x 50 cm section:
//   2.0 cm2 -> pattern 1 (2 x 1.534 = 3.068), 4.0 -> pattern 2 (a 12 mm middle bar, 4.199),
//   5.0 -> pattern 3 (a 12 mm pair, 5.330), 6.0 -> pattern 3 (a 14 mm pair, 6.136).
struct Extent {
  int startSpan;
  double startFraction;
  int endSpan;
  double endFraction;
};

class BeamLayoutTest : public ::testing::Test {
 protected:
  // Top and bottom required areas per span, three thirds each.
  // `freeEnd`: the last support is a free end (the last span a cantilever).
  TDetailingMember Lay(const std::vector<std::array<double, 3>>& top, const std::vector<std::array<double, 3>>& bottom,
                       bool freeEnd = false, double width = 0.3) {
    TDetailingMember member;
    member.Kind = 1;
    member.SpanCount = static_cast<std::uint8_t>(top.size());
    member.SupportCount = static_cast<std::uint8_t>(top.size() + 1);
    for (std::size_t k = 0; k <= top.size(); ++k) member.Supports[k].SupportKind = 1;
    if (freeEnd) member.Supports[top.size()].SupportKind = 0;
    for (std::size_t s = 0; s < top.size(); ++s) {
      TDetailingSpan& span = member.Spans[s];
      span.SectionB = width;
      span.SectionH = 0.5;
      for (std::size_t t = 0; t < 3; ++t) {
        span.Face2[t].RequiredArea = top[s][t];
        span.Face1[t].RequiredArea = bottom[s][t];
      }
    }
    work.setting.MinDiameter = 4;
    if (work.topCornerIndex == 0) work.topCornerIndex = 5;
    if (work.bottomCornerIndex == 0) work.bottomCornerIndex = 5;
    LayBeamBars(member, work);
    return member;
  }

  // The corridor beam: spans of `longSpan`, 2.7 m and `longSpan`, `width` x 0.5 on 300 mm
  // columns, every third's top asked 2 cm2 and span s's bottom thirds `bottom[s]`, laid with `w`
  // (whose demands become the spans') from bars 16-22 with 16 mm top and 22 mm bottom corners.
  static TDetailingMember LayCorridor(ArrangementWork& w, double longSpan, double width,
                                      const std::array<std::array<double, 3>, 3>& bottom) {
    TDetailingMember member;
    member.Kind = 1;
    member.SpanCount = 3;
    member.SupportCount = 4;
    const double lengths[3] = {longSpan, 2.7, longSpan};
    double at = 0.0;
    for (int k = 0; k < 4; ++k) {
      member.Supports[static_cast<std::size_t>(k)].SupportKind = 1;
      member.Supports[static_cast<std::size_t>(k)].Width = 0.3;
      member.Supports[static_cast<std::size_t>(k)].Position = at;
      if (k < 3) at += lengths[k];
    }
    w.demands.assign(3, SpanDemand{});
    for (std::size_t s = 0; s < 3; ++s) {
      TDetailingSpan& span = member.Spans[s];
      span.SectionB = width;
      span.SectionH = 0.5;
      span.Length = lengths[s];
      SpanDemand& d = w.demands[s];
      for (std::size_t t = 0; t < 3; ++t) {
        span.Face2[t].RequiredArea = 2.0;
        span.Face1[t].RequiredArea = bottom[s][t];
        d.Thirds[0][t] = bottom[s][t];
        d.Thirds[1][t] = 2.0;
      }
      d.Start = {bottom[s][0], 2.0};
      d.End = {bottom[s][2], 2.0};
    }
    w.setting.MinDiameter = 6;
    w.setting.MaxDiameter = 9;
    w.topCornerIndex = 6;
    w.bottomCornerIndex = 9;
    LayBeamBars(member, w);
    return member;
  }

  static void ExpectExtent(const TBarRun& run, Extent e) {
    EXPECT_EQ(run.StartSpan, e.startSpan);
    EXPECT_NEAR(run.StartFraction, e.startFraction, 1e-12);
    EXPECT_EQ(run.EndSpan, e.endSpan);
    EXPECT_NEAR(run.EndFraction, e.endFraction, 1e-12);
  }
  // The extra runs (after the corner pair) of a third all have this extent.
  static void ExpectExtras(const TSpanThird& third, int pattern, Extent e) {
    EXPECT_EQ(third.Pattern, pattern);
    ASSERT_GE(third.RunCount, 2);
    for (int r = 1; r < third.RunCount; ++r) ExpectExtent(third.Runs[static_cast<std::size_t>(r)], e);
  }
  static const TSpanThird& Top(const TDetailingMember& m, int s, int t) { return m.Spans[s - 1].Face2[t - 1]; }
  static const TSpanThird& Bottom(const TDetailingMember& m, int s, int t) { return m.Spans[s - 1].Face1[t - 1]; }

  Model model;
  DesignResultIndex results;
  ArrangementWork work{model, results, LengthUnitMetre};
};

TEST_F(BeamLayoutTest, OneSpanWhoseTopMiddleNeedsOnlyCorners) {
  const TDetailingMember m = Lay({{5.0, 2.0, 5.0}}, {{2.0, 2.0, 2.0}});
  EXPECT_EQ(m.Spans[0].Face2MiddleFlag, 0);
  ExpectExtras(Top(m, 1, 1), 3, {1, 0.0, 1, 1.0 / 3.0});
  ExpectExtras(Top(m, 1, 3), 3, {1, 2.0 / 3.0, 1, 1.0});
  for (int t = 1; t <= 3; ++t) {
    ExpectExtent(Top(m, 1, t).Runs[0], {1, 0.0, 1, 1.0});
    ExpectExtent(Bottom(m, 1, t).Runs[0], {1, 0.0, 1, 1.0});
  }
}

TEST_F(BeamLayoutTest, TopBarsOverEachSupportShareOneExtent) {
  const std::array<double, 3> span{5.0, 2.0, 5.0};
  const TDetailingMember m = Lay({span, span, span}, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}});
  ExpectExtras(Top(m, 1, 1), 3, {1, 0.0, 1, 1.0 / 3.0});
  ExpectExtras(Top(m, 1, 3), 3, {1, 2.0 / 3.0, 2, 1.0 / 3.0});
  ExpectExtras(Top(m, 2, 1), 3, {1, 2.0 / 3.0, 2, 1.0 / 3.0});
  ExpectExtras(Top(m, 2, 3), 3, {2, 2.0 / 3.0, 3, 1.0 / 3.0});
  ExpectExtras(Top(m, 3, 1), 3, {2, 2.0 / 3.0, 3, 1.0 / 3.0});
  ExpectExtras(Top(m, 3, 3), 3, {3, 2.0 / 3.0, 3, 1.0});
  // Top corner bars over the whole beam.
  ExpectExtent(Top(m, 2, 2).Runs[0], {1, 0.0, 3, 1.0});
}

TEST_F(BeamLayoutTest, ARunOfSpansTakesItsMostDemandingTopThird) {
  // Flags 0, 1, 0: span 2's middle third needs a 14 mm pair; one set of bars for the largest of
  // span 1's last third, span 2's three thirds and span 3's first (6.0) runs over all five, from
  // (1, 2/3) to (3, 1/3): the supports at either end of the run get no second set beside it.
  // Each third keeps the area its own design requires.
  const TDetailingMember m =
      Lay({{5.0, 2.0, 5.0}, {5.0, 6.0, 4.0}, {5.5, 2.0, 5.0}}, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}});
  EXPECT_EQ(m.Spans[1].Face2MiddleFlag, 1);
  const struct {
    int s, t;
    double required;
  } run[] = {{1, 3, 5.0}, {2, 1, 5.0}, {2, 2, 6.0}, {2, 3, 4.0}, {3, 1, 5.5}};
  for (const auto& c : run) {
    SCOPED_TRACE(c.s * 10 + c.t);
    ExpectExtras(Top(m, c.s, c.t), 3, {1, 2.0 / 3.0, 3, 1.0 / 3.0});
    EXPECT_EQ(Top(m, c.s, c.t).Runs[1].DiameterIndex, 5);
    EXPECT_DOUBLE_EQ(Top(m, c.s, c.t).RequiredArea, c.required);
  }
}

TEST_F(BeamLayoutTest, ARunFromTheStartOfTheBeamTakesItsMostDemandingTopThird) {
  // Flags 1, 0: span 1's thirds and span 2's first need 5.0, 6.0, 4.0 and 4.5; one set for the
  // largest (6.0: a 14 mm pair, 6.136) runs (1, 0)-(2, 1/3) over all four: none of them gets
  // less than it requires. Span 2's last third keeps its own (5.0: a 12 mm pair, 5.330).
  const TDetailingMember m = Lay({{5.0, 6.0, 4.0}, {4.5, 2.0, 5.0}}, {{2, 2, 2}, {2, 2, 2}});
  const double required[] = {5.0, 6.0, 4.0};
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    ExpectExtras(Top(m, 1, t), 3, {1, 0.0, 2, 1.0 / 3.0});
    EXPECT_EQ(Top(m, 1, t).Runs[1].DiameterIndex, 5);
    EXPECT_DOUBLE_EQ(Top(m, 1, t).RequiredArea, required[t - 1]);
  }
  ExpectExtras(Top(m, 2, 1), 3, {1, 0.0, 2, 1.0 / 3.0});
  EXPECT_DOUBLE_EQ(Top(m, 2, 1).RequiredArea, 4.5);
  ExpectExtras(Top(m, 2, 3), 3, {2, 2.0 / 3.0, 2, 1.0});
  EXPECT_EQ(Top(m, 2, 3).Runs[1].DiameterIndex, 4);
}

TEST_F(BeamLayoutTest, TopBarsOverACantileverRootRunToItsTip) {
  // A 4 m span and a cantilever: 5.0 over the root, 2.5 and 0.5 further out. The root's set
  // (a 12 mm pair with the 14 mm corners, 5.330) runs from (1, 2/3) to the tip (2, 1.0), where
  // the drawing turns it down as it does the corner bars.
  const TDetailingMember m = Lay({{1.0, 1.0, 5.0}, {5.0, 2.5, 0.5}}, {{2, 2, 2}, {2, 2, 2}}, true);
  EXPECT_EQ(m.Spans[1].Face2MiddleFlag, 1);
  for (auto [s, t] : {std::pair{1, 3}, std::pair{2, 1}, std::pair{2, 2}, std::pair{2, 3}}) {
    SCOPED_TRACE(s * 10 + t);
    ExpectExtras(Top(m, s, t), 3, {1, 2.0 / 3.0, 2, 1.0});
  }
  // Without the free end the same areas give the support its own set and the far end its own.
  const TDetailingMember twoSpans = Lay({{1.0, 1.0, 5.0}, {5.0, 2.5, 0.5}}, {{2, 2, 2}, {2, 2, 2}});
  ExpectExtras(Top(twoSpans, 2, 1), 3, {1, 2.0 / 3.0, 2, 1.0 / 3.0});
  EXPECT_EQ(Top(twoSpans, 2, 3).Pattern, 1);
}

TEST_F(BeamLayoutTest, BarsThatWouldStandTooCloseMoveToASecondLayer) {
  // 9.0 cm2 over a support of a 25 cm beam with 16 mm corners, the bars' centres 3.5 cm inside
  // the faces (the design's cover): five bars in one layer (16 mm corners and pair, a 12 mm middle
  // bar, 9.175) would stand (25 - 7) / 4 - 1.6 = 2.9 cm apart, below the 3.0 cm top bars need; the
  // same bars with the pair in a second layer stand (25 - 7) / 2 - 1.6 = 7.4 cm apart.
  work.topCover = 3.5;
  work.topCornerIndex = 6;
  const TDetailingMember m = Lay({{1.0, 1.0, 9.0}, {9.0, 1.0, 1.0}}, {{2, 2, 2}, {2, 2, 2}}, false, 0.25);
  for (auto [s, t] : {std::pair{1, 3}, std::pair{2, 1}}) {
    SCOPED_TRACE(s * 10 + t);
    const TSpanThird& third = Top(m, s, t);
    EXPECT_EQ(third.Pattern, 6);
    ASSERT_EQ(third.RunCount, 3);
    EXPECT_EQ(third.Runs[1].DiameterIndex, 4);  // the middle bar, layer 1
    EXPECT_EQ(third.Runs[2].Layer, 2);          // the pair below the corners
    EXPECT_EQ(third.Runs[2].DiameterIndex, 6);
  }
}

TEST_F(BeamLayoutTest, AnAreaTheCornerSizeCannotReachTakesLargerCorners) {
  // 12.0 cm2 over the support: with 14 mm corners at most five 14 mm bars (7.67) fit the pattern,
  // so the member's top corners grow until one set reaches it; every top third then provides at
  // least its own area.
  work.setting.MaxDiameter = 9;
  const TDetailingMember m = Lay({{1.0, 1.0, 12.0}, {12.0, 1.0, 1.0}}, {{2, 2, 2}, {2, 2, 2}});
  EXPECT_GT(work.topCornerIndex, 5);
  EXPECT_EQ(work.emptyThirds, 0);
  for (int s = 1; s <= 2; ++s) {
    for (int t = 1; t <= 3; ++t) {
      const TSpanThird& third = Top(m, s, t);
      double provided = 0.0;
      for (int r = 0; r < third.RunCount; ++r) provided += third.Runs[r].BarCount * BarArea(third.Runs[r].DiameterIndex);
      EXPECT_GE(provided, third.RequiredArea) << s << "/" << t;
      EXPECT_EQ(third.Runs[0].DiameterIndex, work.topCornerIndex);
    }
  }
}

// Every row's corner bars stand at one side inset, the largest the two faces' corner bars ask:
// max(cover - d / 2, max(1.5, d), 1.0) cm at covers of 4 cm (a shallow member's least concrete,
// no stirrup given): 3.3 for 14 mm bars, 2.75 for 25 mm, 2.8 for 28 mm. A 14.5 cm web whose top
// needs 12 cm2 all along takes two 28 mm corners, 14.5 - 2 x 2.8 - 2 x 2.8 = 3.3 cm clear at
// their own 2.8 (a pair alone keeps 1.5 d clear in Arrange's choice, 14.5 - 4 x 2.8 = 3.3 < 4.2:
// they take two 22 mm bars in a second layer, 14.5 - 2 x 3.9 - 2.2 = 4.5 cm apart); the bottom's
// 2 cm2 two 14 mm (3.08), which ask 3.3: there the 28s would stand 14.5 - 6.6 - 5.6 = 2.3 cm
// apart, under the 3 cm a top row needs, and no larger top bar is allowed. 25 mm bottom corners
// ask 2.75 only: the beam is laid with them (the top at 2.8, the 25s 14.5 - 5.6 - 5.0 = 3.9 cm
// apart), every third laid.
TEST_F(BeamLayoutTest, LargerCornerBarsAskingASmallerSideInsetLeaveTheOtherFaceRoom) {
  work.topCover = 4.0;
  work.bottomCover = 4.0;
  work.setting.MaxDiameter = 11;
  work.topCornerIndex = 11;
  work.bottomCornerIndex = 5;
  const TDetailingMember m = Lay({{12.0, 12.0, 12.0}}, {{2.0, 2.0, 2.0}}, false, 0.145);
  EXPECT_EQ(work.emptyThirds, 0);
  EXPECT_EQ(work.topCornerIndex, 11);
  EXPECT_EQ(work.bottomCornerIndex, 10);
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    const TSpanThird& top = Top(m, 1, t);
    ASSERT_EQ(top.RunCount, 2);
    EXPECT_EQ(top.Runs[0].DiameterIndex, 11);
    EXPECT_EQ(top.Runs[1].Layer, 2);
    EXPECT_EQ(top.Runs[1].DiameterIndex, 9);
    EXPECT_EQ(Bottom(m, 1, t).Pattern, 1);
    EXPECT_EQ(Bottom(m, 1, t).Runs[0].DiameterIndex, 10);
  }
}

TEST_F(BeamLayoutTest, BottomTakesEachSpansMostDemandingThird) {
  const TDetailingMember m = Lay({{2, 2, 2}, {2, 2, 2}}, {{4.0, 6.0, 5.0}, {2.0, 2.0, 4.0}});
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    ExpectExtras(Bottom(m, 1, t), 3, {1, 0.0, 1, 1.0});
    EXPECT_EQ(Bottom(m, 1, t).Runs[1].DiameterIndex, 5);
    ExpectExtras(Bottom(m, 2, t), 2, {2, 0.0, 2, 1.0});
    ExpectExtent(Bottom(m, 1, t).Runs[0], {1, 0.0, 2, 1.0});
  }
}

// A corridor between two long spans (25 x 50, bars 16-22, 22 mm bottom corners, 300 mm columns):
// wind reverses the moments at the corridor's supports, which ask more of the bottom face than
// the corners give. Without materials a 20 mm bar anchors in 50 d = 1.0 m, a 22 mm one in 1.1 m:
// the corridor's bars run on past each support's face by that much, or, where the neighbouring
// span is shorter than that, the spans take one set of bars. By hand: 10.65 cm2 -> 2 x 3.801 +
// 1 x 3.142 = 10.74; 14.89 -> 4 x 3.801 = 15.21 (the 250 web holds four 22 mm bars).
TEST_F(BeamLayoutTest, ACorridorsBottomBarsServeItsSupportsUnderReversingMoments) {
  struct Case {
    const char* name;
    double longSpan;   // m, spans 1 and 3; the corridor is 2.7 m
    double atSupport;  // cm2, the corridor's bottom at both ends
    int pattern;       // of the corridor's bottom thirds
    int extraIndex;    // the corridor's extra bars
    Extent extras;     // their extent
  };
  const double reach20 = 0.15 + 1.0, reach22 = 0.15 + 1.1;
  const Case cases[] = {
      {"1 bar on", 6.0, 10.65, 2, 8, {1, 1.0 - reach20 / 6.0, 3, reach20 / 6.0}},
      {"a pair on", 6.0, 14.89, 3, 9, {1, 1.0 - reach22 / 6.0, 3, reach22 / 6.0}},
      {"short neighbours: one set", 1.0, 10.65, 2, 8, {1, 0.0, 3, 1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrangementWork w{model, results, LengthUnitMetre};
    TDetailingMember member =
        LayCorridor(w, c.longSpan, 0.25, {{{2.0, 7.0, 7.0}, {c.atSupport, 4.0, c.atSupport}, {7.0, 7.0, 2.0}}});
    for (int t = 1; t <= 3; ++t) {
      ExpectExtras(Bottom(member, 2, t), c.pattern, c.extras);
      EXPECT_EQ(Bottom(member, 2, t).Runs[1].DiameterIndex, c.extraIndex);
    }
    // Every third and every support holds what its design asks.
    ASSERT_TRUE(BuildBarSchedule(member));
    for (const ArrangementNote& note : CheckProvidedSteel(member, w.demands)) {
      ADD_FAILURE() << "place " << note.Value << " third " << note.Third << " face " << note.Face << ": asks "
                    << note.Required << ", laid " << note.Provided;
    }
  }
}

// A bar run on through a support stands at a place of the row that is free where it runs. The
// corridor of the test above (25 x 50, 2.7 m between spans of 6 m, bottom corners 22 mm, top 16)
// with long spans whose bottom asks 10 cm2 (2 x 3.801 + 1 middle bar): the corridor's middle 20 mm
// bar runs on 1.15 m into each long span, whose own middle bar holds the row's middle there. By
// hand (cm): covers 4 to the bars' centres, least concrete 2.0 over a bar and 2.3 to the stirrup's
// inside; the side inset is the top's 16 mm corners' 4 - 0.8 = 3.2 (the bottom's 22 mm ask 2.9),
// so the bottom corners' centres stand 4.3 in and the row's four places (corners, the run-on
// beside the left one, the middle bar) are 16.4 / 3 = 5.47 apart: 5.47 - (2.2 + 2.0) / 2 = 3.37
// clear, more than 2.5 and the bars. At its old place 0 the run-on would be drawn touching the
// middle bar as a lap's pair. Where the row has no room for a fourth place
// (22 wide: pitch 13.4 / 3 = 4.47, 2.27 clear) it keeps its place 0.
TEST_F(BeamLayoutTest, ABarRunOnThroughASupportTakesAFreePlaceOfTheRowWhereItFits) {
  struct Case {
    const char* name;
    double width;  // m
    bool moved;    // whether the run-on takes a free place
  };
  for (const Case& c : {Case{"room", 0.25, true}, Case{"no room", 0.22, false}}) {
    SCOPED_TRACE(c.name);
    ArrangementWork w{model, results, LengthUnitMetre};
    TDetailingMember member =
        LayCorridor(w, 6.0, c.width, {{{10.0, 10.0, 10.0}, {10.65, 4.0, 10.65}, {10.0, 10.0, 10.0}}});
    ASSERT_TRUE(BuildBarSchedule(member));
    const MemberCovers covers{4.0, 4.0, 2.0, 2.3};
    const std::vector<std::vector<int>> places = BeamMarkPlaces(member, covers, 100.0);
    ASSERT_EQ(places.size(), static_cast<std::size_t>(member.MarkCount));
    // The run-on (a bottom mark from inside span 1 to inside span 3) and the marks beside it.
    int runOn = -1;
    for (int m = 0; m < member.MarkCount; ++m) {
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
      if (mark.Layer == 1 && mark.StartSpan == 1 && mark.StartFraction > 0.5 && mark.EndSpan == 3) runOn = m;
    }
    ASSERT_GE(runOn, 0);
    EXPECT_EQ(MarkPlaces(member.Marks[static_cast<std::size_t>(runOn)]), std::vector<int>{0});
    EXPECT_EQ(places[static_cast<std::size_t>(runOn)], c.moved ? std::vector<int>{2} : std::vector<int>{0});
    // Where it keeps its place the rows at its two ends (span 1's last third, span 3's first) are
    // named tight: four bars 4.47 apart leave 2.27 clear.
    EXPECT_EQ(TightPlaces(member, covers, LengthUnitMetre), c.moved ? 0 : 2);
  }
}

}  // namespace
