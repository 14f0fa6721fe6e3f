// The bar schedule: which runs share a mark, the order of the marks, and the fifty-mark limit.
#include <gtest/gtest.h>

#include "reinforcement/BarSchedule.h"

using namespace quorvat;

namespace {

// Each argument is narrowed to std::uint8_t, so spans, diameters and counts above 255 would wrap.
// The default of two bars is the corner pair most tests use.
TBarRun BarsOf(int diameter, int startSpan, double startFraction, int endSpan, double endFraction, int bars = 2) {
  TBarRun run;
  run.DiameterIndex = static_cast<std::uint8_t>(diameter);
  run.BarCount = static_cast<std::uint8_t>(bars);
  run.StartSpan = static_cast<std::uint8_t>(startSpan);
  run.StartFraction = startFraction;
  run.EndSpan = static_cast<std::uint8_t>(endSpan);
  run.EndFraction = endFraction;
  return run;
}

// Runs are copied in list order from index 0, and RunCount is set to the list's length. Runs past
// that count are left as they were.
void SetThird(TSpanThird& third, int pattern, std::initializer_list<TBarRun> runs) {
  third.Pattern = static_cast<std::uint8_t>(pattern);
  third.RunCount = static_cast<std::uint8_t>(runs.size());
  std::size_t r = 0;
  for (const TBarRun& run : runs) third.Runs[r++] = run;
}

// Only the spans below `spans` get ReinforcementKind 1. Every face and third is left default until
// a test fills it.
TDetailingMember Beam(int spans) {
  TDetailingMember member;
  member.Kind = 1;
  member.SpanCount = static_cast<std::uint8_t>(spans);
  for (int s = 0; s < spans; ++s) member.Spans[static_cast<std::size_t>(s)].ReinforcementKind = 1;
  return member;
}

// All six thirds carry the same run over the whole span, so each face collapses to one mark. The
// marks come face 1 first (layer 1), then face 2 (layer 3).
TEST(BuildBarSchedule, OneSpanOfCornerPairsGivesTwoMarks) {
  TDetailingMember m = Beam(1);
  for (int t = 0; t < 3; ++t) {
    SetThird(m.Spans[0].Face1[t], 1, {BarsOf(5, 1, 0.0, 1, 1.0)});
    SetThird(m.Spans[0].Face2[t], 1, {BarsOf(5, 1, 0.0, 1, 1.0)});
  }
  ASSERT_TRUE(BuildBarSchedule(m));
  ASSERT_EQ(m.MarkCount, 2);
  EXPECT_EQ(m.Marks[0].Layer, 1);
  EXPECT_EQ(m.Marks[1].Layer, 3);
  EXPECT_EQ(m.Marks[1].Placement, 1);
  EXPECT_EQ(m.Marks[1].BarCount, 2);
}

TEST(BuildBarSchedule, CornersOverTheBeamAndMiddleBarsPerSpan) {
  // Three spans of pattern 2 at the bottom: one corner mark, one middle-bar mark per span, in the
  // order the bars first occur.
  TDetailingMember m = Beam(3);
  // The corner run spans 1 to 3 in every third and so is one mark. The single 4-index bar covers
  // only span s, giving three more marks.
  for (int s = 1; s <= 3; ++s) {
    for (int t = 0; t < 3; ++t) SetThird(m.Spans[s - 1].Face1[t], 2, {BarsOf(6, 1, 0.0, 3, 1.0), BarsOf(4, s, 0.0, s, 1.0, 1)});
  }
  ASSERT_TRUE(BuildBarSchedule(m));
  ASSERT_EQ(m.MarkCount, 4);
  EXPECT_EQ(m.Marks[0].Placement, 1);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(m.Marks[s].Placement, 2);
    EXPECT_EQ(m.Marks[s].BarCount, 1);
    EXPECT_EQ(m.Marks[s].StartSpan, s);
  }
}

// The cases show where runs over the same support stop sharing a mark. An end of 0.33333 still
// matches 1/3, a gap of about 3e-6, but 0.3332, about 1.3e-4 off, does not. A different diameter
// splits the mark, while a different bar count alone does not.
TEST(BuildBarSchedule, RunsShareAMarkWhenTheirExtentsAgree) {
  struct Case {
    const char* what;
    TBarRun second;
    int marks;
  };
  const Case cases[] = {
      {"the two runs over one support", BarsOf(5, 1, 2.0 / 3.0, 2, 1.0 / 3.0), 1},
      {"0.33333 and 1/3", BarsOf(5, 1, 2.0 / 3.0, 2, 0.33333), 1},
      {"0.3332 and 1/3", BarsOf(5, 1, 2.0 / 3.0, 2, 0.3332), 2},
      {"another diameter", BarsOf(6, 1, 2.0 / 3.0, 2, 1.0 / 3.0), 2},
      {"another bar count only", BarsOf(5, 1, 2.0 / 3.0, 2, 1.0 / 3.0, 4), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDetailingMember m = Beam(2);
    // The last third of span 1 and the first third of span 2 both hold the support bars. The
    // whole-beam corner run in each gives the one extra mark.
    SetThird(m.Spans[0].Face2[2], 3, {BarsOf(5, 1, 0.0, 2, 1.0), BarsOf(5, 1, 2.0 / 3.0, 2, 1.0 / 3.0)});
    SetThird(m.Spans[1].Face2[0], 3, {BarsOf(5, 1, 0.0, 2, 1.0), c.second});
    ASSERT_TRUE(BuildBarSchedule(m));
    EXPECT_EQ(m.MarkCount, 1 + c.marks);  // the corner mark and the support bars
  }
}

TEST(BuildBarSchedule, ColumnSegments) {
  // A circular segment schedules its first face only; three rectangular segments with corner
  // pairs on both faces give six marks, each over its own segment.
  TDetailingMember circle;
  circle.SpanCount = 1;
  circle.Spans[0].ReinforcementKind = 3;
  // Seven bars of pattern 7 come out as one mark of placement 11 with all seven bars. The Face2
  // run set next is not scheduled.
  SetThird(circle.Spans[0].Face1[0], 7, {BarsOf(5, 1, 0.0, 1, 1.0, 7)});
  SetThird(circle.Spans[0].Face2[0], 1, {BarsOf(5, 1, 0.0, 1, 1.0)});
  ASSERT_TRUE(BuildBarSchedule(circle));
  ASSERT_EQ(circle.MarkCount, 1);
  EXPECT_EQ(circle.Marks[0].Placement, 11);
  EXPECT_EQ(circle.Marks[0].BarCount, 7);

  TDetailingMember column;
  column.SpanCount = 3;
  for (int s = 1; s <= 3; ++s) {
    column.Spans[s - 1].ReinforcementKind = 2;
    for (int t = 0; t < 3; ++t) {
      SetThird(column.Spans[s - 1].Face1[t], 1, {BarsOf(6, s, 0.0, s, 1.0)});
      SetThird(column.Spans[s - 1].Face2[t], 1, {BarsOf(6, s, 0.0, s, 1.0)});
    }
  }
  ASSERT_TRUE(BuildBarSchedule(column));
  ASSERT_EQ(column.MarkCount, 6);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(column.Marks[k].Layer, k % 2 == 0 ? 1 : 3);
    // Marks alternate face 1 and face 2 within each segment, in segment order. For example, k = 3
    // gives layer 3 on segment 2.
    EXPECT_EQ(column.Marks[k].StartSpan, k / 2 + 1);
  }
}

TEST(BuildBarSchedule, AMemberNeedingAFiftyFirstMarkKeepsNoSchedule) {
  // Seventeen spans of three distinct marks each need 51.
  for (int spans : {16, 17}) {
    TDetailingMember m = Beam(spans);
    for (int s = 1; s <= spans; ++s) {
      // Each span gives three marks: the corner pair, the single middle bar and the face 2 pair.
      // So 16 spans need 48 marks and 17 need 51, and past the limit the call fails with MarkCount
      // left at 0.
      SetThird(m.Spans[s - 1].Face1[0], 2, {BarsOf(5, s, 0.0, s, 1.0), BarsOf(4, s, 0.0, s, 1.0, 1)});
      SetThird(m.Spans[s - 1].Face2[0], 1, {BarsOf(5, s, 0.0, s, 1.0)});
    }
    EXPECT_EQ(BuildBarSchedule(m), spans == 16);
    EXPECT_EQ(m.MarkCount, spans == 16 ? 48 : 0);
  }
}

}  // namespace
