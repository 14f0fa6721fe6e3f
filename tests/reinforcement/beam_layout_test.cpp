// The beam layout on members with preset required areas: patterns chosen with the corner bars,
// and the extents of the top, bottom and corner runs.
#include <gtest/gtest.h>

#include <vector>

#include "core/Bien.h"
#include "reinforcement/ArrangementWork.h"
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
  TDetailingMember Lay(const std::vector<std::array<double, 3>>& top, const std::vector<std::array<double, 3>>& bottom) {
    TDetailingMember member;
    member.Kind = 1;
    member.SpanCount = static_cast<std::uint8_t>(top.size());
    for (std::size_t s = 0; s < top.size(); ++s) {
      TDetailingSpan& span = member.Spans[s];
      span.SectionB = 0.3;
      span.SectionH = 0.5;
      for (std::size_t t = 0; t < 3; ++t) {
        span.Face2[t].RequiredArea = top[s][t];
        span.Face1[t].RequiredArea = bottom[s][t];
      }
    }
    work.setting.MinDiameter = 4;
    work.topCornerIndex = 5;
    work.bottomCornerIndex = 5;
    LayBeamBars(member, work);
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
  // Flags 0, 1, 0: span 2's middle third needs a 14 mm pair; the largest of span 1's last third
  // and span 2's three thirds (6.0) goes over all four, from (1, 2/3) to (3, 1/3).
  const TDetailingMember m =
      Lay({{5.0, 2.0, 5.0}, {5.0, 6.0, 4.0}, {5.0, 2.0, 5.0}}, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}});
  EXPECT_EQ(m.Spans[1].Face2MiddleFlag, 1);
  for (auto [s, t] : {std::pair{1, 3}, std::pair{2, 1}, std::pair{2, 2}, std::pair{2, 3}}) {
    SCOPED_TRACE(s * 10 + t);
    ExpectExtras(Top(m, s, t), 3, {1, 2.0 / 3.0, 3, 1.0 / 3.0});
    EXPECT_EQ(Top(m, s, t).Runs[1].DiameterIndex, 5);
    EXPECT_DOUBLE_EQ(Top(m, s, t).RequiredArea, 6.0);
  }
  ExpectExtras(Top(m, 3, 1), 3, {2, 2.0 / 3.0, 3, 1.0 / 3.0});
}

TEST_F(BeamLayoutTest, ARunFromTheStartOfTheBeamTakesItsLeastDemandingTopThird) {
  // Flags 1, 0: the smallest of span 1's thirds and span 2's first (4.0, a 12 mm middle bar) over
  // all four; span 1's extras run (1, 0)-(2, 1/3), and span 2's first third then becomes the
  // support bars of the second support.
  const TDetailingMember m = Lay({{5.0, 6.0, 4.0}, {4.5, 2.0, 5.0}}, {{2, 2, 2}, {2, 2, 2}});
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    ExpectExtras(Top(m, 1, t), 2, {1, 0.0, 2, 1.0 / 3.0});
    EXPECT_DOUBLE_EQ(Top(m, 1, t).RequiredArea, 4.0);
  }
  ExpectExtras(Top(m, 2, 1), 2, {1, 2.0 / 3.0, 2, 1.0 / 3.0});
  EXPECT_DOUBLE_EQ(Top(m, 2, 1).RequiredArea, 4.0);
  ExpectExtras(Top(m, 2, 3), 3, {2, 2.0 / 3.0, 2, 1.0});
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

}  // namespace
