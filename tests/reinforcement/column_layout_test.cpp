// The column layout on segments with preset required areas: symmetric, asymmetric and circular
// segments, and every segment's most demanding third over its whole height.
#include <gtest/gtest.h>

#include "core/Bien.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarSchedule.h"
#include "reinforcement/ColumnLayout.h"

using namespace quorvat;

namespace {

class ColumnLayoutTest : public ::testing::Test {
 protected:
  // One segment of b x h (m) with the given areas, range first..last, layout text.
  TDetailingMember Lay(double b, double h, std::array<double, 3> face1, std::array<double, 3> face2, const char* layout,
                       int first = 5, int last = 10) {
    TDetailingMember member;
    member.SpanCount = 2;  // the second segment is the first's twin: passes run over all segments
    for (TDetailingSpan& span : {std::ref(member.Spans[0]), std::ref(member.Spans[1])}) {
      span.SectionB = b;
      span.SectionH = h;
      for (std::size_t t = 0; t < 3; ++t) {
        span.Face1[t].RequiredArea = face1[t];
        span.Face2[t].RequiredArea = face2[t];
      }
    }
    work.setting.MinDiameter = first;
    work.setting.MaxDiameter = last;
    work.setting.LayoutText = layout;
    LayColumnBars(member, work);
    return member;
  }
  // Every run of every third of the face covers its whole segment.
  static void ExpectWholeSegment(const std::array<TSpanThird, 3>& face, int s) {
    for (const TSpanThird& third : face) {
      for (int r = 0; r < third.RunCount; ++r) {
        const TBarRun& run = third.Runs[static_cast<std::size_t>(r)];
        EXPECT_EQ(run.StartSpan, s);
        EXPECT_DOUBLE_EQ(run.StartFraction, 0.0);
        EXPECT_EQ(run.EndSpan, s);
        EXPECT_DOUBLE_EQ(run.EndFraction, 1.0);
      }
    }
  }

  Model model;
  DesignResultIndex results;
  ArrangementWork work{model, results, LengthUnitMetre};
};

TEST_F(ColumnLayoutTest, SymmetricSegmentsGiveBothFacesTheLargestAreasBars) {
  const TDetailingMember m = Lay(0.3, 0.4, {3.0, 4.0, 2.0}, {5.0, 1.0, 1.0}, "DX");
  // 5.0 cm2 on 30 cm from 14 mm: two 18 mm bars (5.088).
  for (const auto* face : {&m.Spans[1].Face1, &m.Spans[1].Face2}) {
    for (const TSpanThird& third : *face) {
      EXPECT_EQ(third.Pattern, 1);
      EXPECT_EQ(third.Runs[0].DiameterIndex, 7);
    }
    ExpectWholeSegment(*face, 2);
  }
  EXPECT_EQ(work.emptyThirds, 0);
}

TEST_F(ColumnLayoutTest, AsymmetricFacesTakeTheirOwnMostDemandingThird) {
  const TDetailingMember m = Lay(0.3, 0.4, {2.0, 6.0, 3.0}, {3.0, 3.0, 3.0}, "KDX");
  for (int t = 0; t < 3; ++t) {
    // 6.0 cm2: three 16 mm bars (6.033) sort before four 14 mm (6.136) and two 20 mm (6.284).
    // Each third keeps the area its own design requires.
    const TSpanThird& first = m.Spans[0].Face1[t];
    EXPECT_DOUBLE_EQ(first.RequiredArea, (std::array<double, 3>{2.0, 6.0, 3.0})[static_cast<std::size_t>(t)]);
    EXPECT_EQ(first.Pattern, 2);
    EXPECT_EQ(first.Runs[0].DiameterIndex, 6);
    EXPECT_EQ(first.Runs[1].DiameterIndex, 6);
    // 3.0: two 14 mm bars (3.068).
    EXPECT_EQ(m.Spans[0].Face2[t].Pattern, 1);
    EXPECT_EQ(m.Spans[0].Face2[t].Runs[0].DiameterIndex, 5);
  }
  ExpectWholeSegment(m.Spans[0].Face1, 1);
  ExpectWholeSegment(m.Spans[0].Face2, 1);
}

TEST_F(ColumnLayoutTest, CircularSegmentsGetPerimeterBarsOnTheFirstFaceOnly) {
  const TDetailingMember m = Lay(0.0, 0.4, {10.0, 2.0, 2.0}, {9.0, 9.0, 9.0}, "KDX");
  for (const TSpanThird& third : m.Spans[0].Face1) {
    EXPECT_EQ(third.Pattern, 7);
    EXPECT_EQ(third.Runs[0].BarCount, 7);  // 7 x 14 mm for 10 cm2
    EXPECT_EQ(third.Runs[0].Placement, 11);
  }
  for (const TSpanThird& third : m.Spans[0].Face2) EXPECT_EQ(third.Pattern, 0);
}

TEST_F(ColumnLayoutTest, NoBarsFromAnEmptyRange) {
  // The setting's smallest bar above its largest: every third stays empty and is counted.
  const TDetailingMember m = Lay(0.3, 0.4, {2.0, 2.0, 2.0}, {2.0, 2.0, 2.0}, "KDX", 10, 5);
  for (const TSpanThird& third : m.Spans[0].Face1) EXPECT_EQ(third.RunCount, 0);
  EXPECT_EQ(work.emptyThirds, 12);
}

TEST_F(ColumnLayoutTest, FacesAboutTheSecondAxisGetMiddleBarsBeyondTheCornersAndAreChecked) {
  // 30 x 50: faces 1 and 2 (across h) ask 5.0 cm2: two 18 mm corners each (5.088 with the bar
  // table's areas). Face 3 asks 11.20 cm2 about the second axis, face 4 3.0. Worked by hand: the
  // corners give face 3 one bar of each pair, 2 x 2.544 = 5.088; 6.112 remain: four 14 mm bars
  // (4 x 1.534 = 6.136), 40 cm between the corners' centres over 5 gaps of 8 cm, 6.2 cm clear.
  // Both faces get them: 8 bars, 11.224 cm2.
  struct Case {
    double h;
    std::array<double, 2> axis2;
    int bars;      // middle bars of both faces, 0 for none
    int diameter;  // their index
    bool fits;
  } const cases[] = {
      {0.5, {11.20, 3.0}, 8, 5, true},
      {0.5, {3.0, 11.20}, 8, 5, true},   // the larger face rules both
      {0.5, {5.0, 5.0}, 0, 0, true},     // the corners alone suffice
      // 30 cm2 on a 30 cm side: 25 mm needs six more a face, 2.86 cm apart: nothing fits.
      {0.3, {30.0, 30.0}, 0, 0, false},
  };
  for (const Case& c : cases) {
    TDetailingMember m = Lay(0.3, c.h, {5.0, 5.0, 5.0}, {5.0, 5.0, 5.0}, "DX");
    work.demands.assign(2, SpanDemand{});
    for (SpanDemand& d : work.demands) {
      d.Thirds = {{{5.0, 5.0, 5.0}, {5.0, 5.0, 5.0}}};
      d.Axis2 = c.axis2;
    }
    work.emptySegments.clear();
    ASSERT_TRUE(BuildBarSchedule(m));
    const int before = m.MarkCount;
    // Before the side bars, the check names face 3 or 4 short: the corners give 5.09.
    bool shortBefore = false;
    for (const ArrangementNote& note : CheckProvidedSteel(m, work.demands)) {
      EXPECT_GE(note.Face, 3) << c.h;
      EXPECT_NEAR(note.Provided, 5.088, 1e-9);
      shortBefore = true;
    }
    EXPECT_EQ(shortBefore, c.axis2[0] > 5.1 || c.axis2[1] > 5.1);
    ASSERT_TRUE(AddSecondAxisBars(m, work));
    EXPECT_EQ(work.emptySegments.empty(), c.fits) << c.h;
    if (c.bars == 0) {
      EXPECT_EQ(m.MarkCount, before) << c.h;
      continue;
    }
    ASSERT_EQ(m.MarkCount, before + 2);  // one for each segment
    const TBarRun& side = m.Marks[static_cast<std::size_t>(before)];
    EXPECT_EQ(side.Layer, ColumnSecondAxisLayer);
    EXPECT_EQ(side.Placement, ColumnSecondAxisPlacement);
    EXPECT_EQ(side.BarCount, c.bars);
    EXPECT_EQ(side.DiameterIndex, c.diameter);
    EXPECT_NEAR(ProvidedOver(m, 3, 0, 1), 5.088 + 4 * 1.534, 1e-9);
    EXPECT_TRUE(CheckProvidedSteel(m, work.demands).empty()) << c.h;
  }
}

TEST(CopyMostDemandingThird, TheFirstOfEqualAreasWins) {
  struct Case {
    std::array<double, 3> areas;
    int kept;  // 1-based
  };
  for (const Case& c : {Case{{5, 3, 5}, 1}, Case{{2, 6, 3}, 2}, Case{{1, 1, 4}, 3}, Case{{0, 0, 0}, 1}}) {
    std::array<TSpanThird, 3> face;
    for (std::size_t t = 0; t < 3; ++t) {
      face[t].RequiredArea = c.areas[t];
      face[t].Pattern = static_cast<std::uint8_t>(t + 1);  // marks which third was copied
    }
    CopyMostDemandingThird(face);
    for (std::size_t t = 0; t < 3; ++t) {
      EXPECT_EQ(face[t].Pattern, c.kept);
      EXPECT_EQ(face[t].RequiredArea, c.areas[t]);  // the bars are copied, not the requirement
    }
  }
}

}  // namespace
