// The check after reading: jobs the drawing passes cannot hold or draw are refused, naming the member.
#include <gtest/gtest.h>

#include <functional>

#include "DrawgenTestSupport.h"
#include "common/RecordingReporter.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/JobValidation.h"

using namespace quorvat::drawgen;
using drawgentest::Fixture;
using drawgentest::JobFrom;

namespace {

// Reads the beams_and_columns.dlt fixture into a fresh DrawingData with a reporter of its own. A
// failed read is only an EXPECT, so the test goes on with whatever was read. Each case calls this
// again, so one case's change never reaches the next.
DrawingData ReadFixtureJob() {
  qvtest::RecordingReporter reporter;
  DrawingData data;
  EXPECT_TRUE(ReadBeamsAndColumns(JobFrom(Fixture("beams_and_columns.dlt")), data, reporter));
  return data;
}

}  // namespace

// The fixture must pass with the flag both false and true; true adds the combined-drawing limits
// checked further down. A single reporter is shared by all three calls, so the empty check at the
// end proves none of them reported anything.
TEST(JobValidation, AcceptsTheJobsTheMainProgramWrites) {
  qvtest::RecordingReporter reporter;
  DrawingData data = ReadFixtureJob();
  EXPECT_TRUE(ValidateJob(data, false, reporter));
  EXPECT_TRUE(ValidateJob(data, true, reporter));
  DrawingData beams;
  ASSERT_TRUE(ReadBeams(JobFrom(Fixture("beams_only.dlt")), beams, reporter));
  EXPECT_TRUE(ValidateJob(beams, false, reporter));
  EXPECT_TRUE(reporter.messages.empty());
}

// Each case changes one field of the fixture job. The validator must refuse it with exactly one
// message that contains the expected text, which names the beam or column and usually the
// offending count. An example is 51 spans for D1.
TEST(JobValidation, RefusesWhatThePassesCannotHoldOrDraw) {
  struct Case {
    const char* what;
    std::function<void(DrawingData&)> change;
    std::string expected;  // part of the message
  };
  const Case cases[] = {
      {"more spans than cuts", [](DrawingData& d) { d.Beams[1].SpanCount = 51; }, "Dầm D1: số nhịp 51"},
      {"beam without spans", [](DrawingData& d) { d.Beams[1].SpanCount = 0; }, "Dầm D1: dầm không có nhịp"},
      {"zero-length span", [](DrawingData& d) { d.Beams[1].Length[1] = 0; }, "Dầm D1: nhịp 1 có chiều dài bằng 0"},
      {"bar lines beyond a cut", [](DrawingData& d) { d.Beams[1].BarCount = 101; }, "số dòng thép 101"},
      {"stirrup lines beyond a cut", [](DrawingData& d) { d.Beams[1].StirrupCount = 101; }, "số dòng cốt đai 101"},
      {"bar list too long",
       [](DrawingData& d) {
         d.Beams[1].BarCount = 80;
         d.Beams[1].StirrupCount = 71;
         for (int k = 1; k <= 80; ++k) d.Beams[1].Bars[k] = d.Beams[1].Bars[1];
         for (int t = 1; t <= 71; ++t) d.Beams[1].Stirrups[t] = d.Beams[1].Stirrups[1];
       },
       "tổng số dòng thép và cốt đai 151"},
      {"bar beyond the spans", [](DrawingData& d) { d.Beams[1].Bars[1].EndSpan = 2; }, "Dầm D1: dòng thép 1 nằm ngoài"},
      {"bar before the spans", [](DrawingData& d) { d.Beams[1].Bars[1].StartSpan = 0; }, "dòng thép 1"},
      {"stirrup spacing 0", [](DrawingData& d) { d.Beams[1].Stirrups[2].Spacing = 0; },
       "Dầm D1: dòng cốt đai 2 có khoảng cách 0"},
      {"stirrup beyond the spans", [](DrawingData& d) { d.Beams[1].Stirrups[3].StartSpan = 2; }, "dòng cốt đai 3"},
      {"axis on a missing support", [](DrawingData& d) { d.Beams[1].Axes[2].SpanIndex = 3; }, "trục B"},
      {"axis on no support", [](DrawingData& d) { d.Beams[1].Axes[1].SpanIndex = 0; }, "trục A"},
      {"column without segments", [](DrawingData& d) { d.Columns[2].SegmentCount = 0; }, "Cột C2: cột không có đoạn"},
      {"more segments than cuts", [](DrawingData& d) { d.Columns[1].SegmentCount = 151; }, "Cột C1: số đoạn cột 151"},
      {"zero-length segment", [](DrawingData& d) { d.Columns[1].Length[2] = 0.00005; },
       "Cột C1: đoạn 2 có chiều dài bằng 0"},
      {"segment that does not rise (its face has no slope)",
       [](DrawingData& d) { d.Columns[2].EndY[1] = d.Columns[2].StartY[1] + 0.00005; },
       "Cột C2: đoạn 1 không đi lên"},
      {"column bars beyond a cut", [](DrawingData& d) { d.Columns[2].BarCount = 101; }, "Cột C2: số dòng thép 101"},
      {"column bar beyond the segments", [](DrawingData& d) { d.Columns[1].Bars[2].EndSpan = 3; }, "Cột C1: dòng thép 2"},
      {"column bar count beyond a byte", [](DrawingData& d) { d.Columns[1].Bars[1].Count = 256; }, "255"},
      {"tie spacing 0", [](DrawingData& d) { d.Columns[2].Stirrups[1].Spacing = -5; }, "Cột C2: dòng cốt đai 1"},
  };
  // The job is read afresh for each case, so the earlier cases' changes are gone.
  for (const auto& c : cases) {
    DrawingData data = ReadFixtureJob();
    c.change(data);
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ValidateJob(data, false, reporter)) << c.what;
    // Exactly one message is required, so each change must trip one rule and leave the rest of the
    // fixture valid.
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    EXPECT_NE(reporter.messages[0].find(c.expected), std::string::npos) << c.what << ": " << reporter.messages[0];
  }
}

// The line is reset to its default values with form 7. Validation still passes, so the span and
// count rules shown above are not applied to a bar line of this form.
TEST(JobValidation, ColumnBarLinesOfUnknownFormAreLeftAlone) {
  DrawingData data = ReadFixtureJob();
  data.Columns[1].Bars[2] = BarLine{};
  data.Columns[1].Bars[2].LineForm = 7;
  qvtest::RecordingReporter reporter;
  EXPECT_TRUE(ValidateJob(data, false, reporter));
}

// Each case passes the separate check (false) and fails only the combined check (true), except the
// one-column list case, which is refused either way. The expected messages carry the whole-job
// totals.
TEST(JobValidation, CombinedDrawingLimitsCountTheWholeJob) {
  struct Case {
    const char* what;
    std::function<void(DrawingData&)> change;
    std::string expected;
  };
  // Copies beam 1 into beams 1..beams, each with spans spans of length 1 so no zero-length span is
  // refused. The beam-cuts case uses 3 beams of 34 spans, which is 102 spans; the message counts
  // 306, three cuts per span.
  auto spread = [](DrawingData& d, int beams, int spans) {
    d.BeamCount = beams;
    d.Beams.EnsureSize(beams);
    for (int i = 1; i <= beams; ++i) {
      d.Beams[i] = d.Beams[1];
      d.Beams[i].SpanCount = spans;
      for (int j = 1; j <= spans; ++j) d.Beams[i].Length[j] = 1;
    }
  };
  const Case cases[] = {
      {"beam cuts", [&](DrawingData& d) { spread(d, 3, 34); }, "Bản vẽ gộp: số mặt cắt dầm 306"},
      // Column sections keep their numbers, counts and marks as 32-bit integers: 300 cuts fit.
      {"column cuts",
       [](DrawingData& d) {
         // 3 columns of 101 segments give the 303 column cuts in the message, one cut per segment.
         // StartY/EndY rise by 1 per segment so no segment is refused for not rising. 101 segments
         // also stay below the 151 refused for one column.
         d.ColumnCount = 3;
         d.Columns.EnsureSize(3);
         for (int i = 1; i <= 3; ++i) {
           d.Columns[i] = d.Columns[1];
           d.Columns[i].SegmentCount = 101;
           for (int j = 1; j <= 101; ++j) {
             d.Columns[i].Length[j] = 1;
             d.Columns[i].StartY[j] = j - 1;
             d.Columns[i].EndY[j] = j;
           }
         }
       },
       "số mặt cắt cột 303 vượt quá giới hạn 300"},
      {"pieces of one column in its own list",
       [](DrawingData& d) {
         // 60 bar lines plus 91 ties make 151 in one column's list. That is refused under both
         // flags, so the separate check is skipped below.
         d.Columns[1].BarCount = 60;
         d.Columns[1].StirrupCount = 91;
         for (int k = 1; k <= 60; ++k) d.Columns[1].Bars[k] = d.Columns[1].Bars[1];
         for (int t = 1; t <= 91; ++t) d.Columns[1].Stirrups[t] = d.Columns[1].Stirrups[1];
       },
       "Cột C1: tổng số dòng thép và cốt đai 151"},
      {"schedule rows",
       [&](DrawingData& d) {
         // 6 one-span beams with 81 bar lines each make 486. The expected 504 also counts the
         // stirrup lines copied with beam 1, 18 in all, three per beam.
         spread(d, 6, 1);
         for (int i = 1; i <= 6; ++i) {
           d.Beams[i].BarCount = 81;
           for (int k = 1; k <= 81; ++k) d.Beams[i].Bars[k] = d.Beams[i].Bars[1];
         }
       },
       "Bản vẽ gộp: tổng số dòng thép và cốt đai của các dầm 504 vượt quá giới hạn 500"},
  };
  for (const auto& c : cases) {
    DrawingData data = ReadFixtureJob();
    c.change(data);
    qvtest::RecordingReporter separate;
    // The tables of separate drawings hold each of these jobs but the column's own list.
    if (std::string(c.what) != "pieces of one column in its own list") {
      EXPECT_TRUE(ValidateJob(data, false, separate)) << c.what;
    }
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ValidateJob(data, true, reporter)) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    EXPECT_NE(reporter.messages[0].find(c.expected), std::string::npos) << c.what << ": " << reporter.messages[0];
  }

  // At the limits: 300 column cuts (beyond the 255 of a byte) and 500 beam pieces.
  DrawingData data = ReadFixtureJob();
  for (int i = 1; i <= 2; ++i) {
    data.Columns[i].SegmentCount = 150;
    for (int j = 1; j <= 150; ++j) {
      data.Columns[i].Length[j] = 1;
      data.Columns[i].StartY[j] = j - 1;
      data.Columns[i].EndY[j] = j;
    }
  }
  data.BeamCount = 5;
  data.Beams.EnsureSize(5);
  for (int i = 1; i <= 5; ++i) {
    data.Beams[i] = data.Beams[1];
    data.Beams[i].BarCount = 97;
    for (int k = 1; k <= 97; ++k) data.Beams[i].Bars[k] = data.Beams[1].Bars[1];
  }
  qvtest::RecordingReporter reporter;
  // At the limits: columns 1 and 2 get 150 segments each, 300 cuts, and 5 beams get 97 bar lines
  // plus the 3 copied stirrup lines, 5 × 100 = 500 lines. Both must be accepted. On failure, the
  // first message is printed.
  EXPECT_TRUE(ValidateJob(data, true, reporter)) << (reporter.messages.empty() ? "" : reporter.messages[0]);
}
