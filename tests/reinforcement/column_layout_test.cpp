// The column layout on segments with preset required areas: symmetric, asymmetric and circular
// segments, and every segment's most demanding third over its whole height.
#include <gtest/gtest.h>

#include "core/Bien.h"
#include "reinforcement/ArrangementWork.h"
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
