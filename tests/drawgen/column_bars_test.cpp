// The column bars: lap flags, lap diameters by segment, the bar lines of each form with the checks
// that stop the run, the drawn bars with cranks, laps and ticks, and the callouts (25 units per metre).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ColumnElevationJob.h"
#include "drawgen/passes/ColumnBars.h"

using namespace quorvat::drawgen;
using drawgentest::ColumnBarSpec;
using drawgentest::ColumnJob;
using drawgentest::Entity;
using drawgentest::ExpectLine;
using drawgentest::ExpectLines;

namespace {

const std::string CountMessage2 = "Số lượng thanh thép trong đoạn 2 không hợp lý !";
const std::string SpacingMessage = "Không đảm bảo khoảng cách giữa các thanh thép theo bề rộng!";

std::vector<Entity> Bars(ColumnJob& job) {
  return job.Draw([](DrawContext& c) { DrawColumnBars(c, 1, "thep"); });
}

}  // namespace

// Inner rows and centre lines are flagged by kind: outer rows listed between them change nothing.
TEST(ColumnBarFlags, SequencesOfInnerRowsAndCentreLines) {
  struct Line {
    int form, kind, segment;
    int skipLapBelow, skipLapMarks;  // expected
  };
  const std::vector<std::vector<Line>> cases = {
      // Outer and inner rows per segment: the inner row of segment 1 continues into segment 2.
      {{1, 1, 1, 1, 0}, {1, 2, 1, 1, 0}, {1, 1, 2, 1, 0}, {1, 2, 2, 1, 1}},
      // The first inner row and the first centre line start above segment 1: laps below them.
      {{1, 2, 2, 0, 0}, {1, 3, 2, 0, 0}, {1, 2, 3, 1, 1}, {1, 3, 3, 1, 0}, {1, 3, 4, 1, 1}},
      {{1, 3, 1, 1, 1}},
      {{0, 0, 1, 1, 0}, {0, 0, 2, 1, 0}},
  };
  for (size_t n = 0; n < cases.size(); ++n) {
    ColumnJob job({{0, 3}, {3, 6}, {6, 9}, {9, 12}});
    for (const Line& l : cases[n]) job.AddBar({l.form, 20, l.kind, 4, l.segment, l.segment});
    MarkColumnBars(job.Column());
    for (size_t k = 0; k < cases[n].size(); ++k) {
      const BarLine& bar = job.Column().Bars[static_cast<int>(k) + 1];
      EXPECT_EQ(bar.SkipLapBelow, cases[n][k].skipLapBelow) << "case " << n << ", line " << k + 1;
      EXPECT_EQ(bar.SkipLapMarks, cases[n][k].skipLapMarks) << "case " << n << ", line " << k + 1;
    }
  }
}

// The lap at a segment's foot takes the diameter of the line of the same form and kind in the
// segment below, whatever place the lines have in the list.
TEST(ColumnBarFlags, LapDiametersBySegment) {
  ColumnJob job({{0, 3}, {3, 6}, {6, 9}});
  job.AddBar({1, 25, 1, 4, 1, 1});  // outer row, segment 1
  job.AddBar({1, 16, 2, 4, 1, 1});  // inner row, segment 1
  job.AddBar({1, 20, 1, 4, 2, 2});
  job.AddBar({1, 14, 2, 4, 2, 2});
  job.AddBar({0, 18, 0, 8, 3, 3});  // all round in segment 3, none of its form below
  const int expected[] = {25, 16, 25, 16, 18};
  for (int line = 1; line <= 5; ++line) EXPECT_EQ(LapBelowDiameter(job.Column(), line), expected[line - 1]) << line;
}

// Where the bar lines of each form lie, and the arrangements that stop the run.
TEST(ColumnBarPlaces, LinesAndOutcomes) {
  struct Case {
    const char* what;
    double width;  // of segment 2, 0.40 m deep
    ColumnBarSpec bar;
    std::vector<std::pair<double, double>> places;  // offset and tick side
    std::string message;
  };
  const Case cases[] = {
      {"8 bars all round", 0.3, {0, 20, 0, 8, 2, 2}, {{0.05, -1}, {0.20, -1}, {0.35, 0.5}}, ""},
      {"6 bars all round, rectangular", 0.3, {0, 20, 0, 6, 2, 2}, {}, CountMessage2},
      {"6 bars all round, circular", 0, {0, 20, 0, 6, 2, 2}, {{0.05, -1}, {0.35, 0.5}}, ""},
      {"3 bars all round, circular: one line on the centre", 0, {0, 20, 0, 3, 2, 2}, {{0.20, 0.5}}, ""},
      {"no bars all round, rectangular", 0.3, {0, 20, 0, 0, 2, 2}, {}, CountMessage2},
      {"no bars all round, circular", 0, {0, 20, 0, 0, 2, 2}, {}, CountMessage2},
      {"4 bars on two faces", 0.3, {1, 20, 1, 4, 2, 2}, {{0.05, -0.5}, {0.35, 0.5}}, ""},
      {"7 bars on two faces", 0.3, {1, 20, 1, 7, 2, 2}, {}, CountMessage2},
      {"1 bar on two faces", 0.3, {1, 20, 1, 1, 2, 2}, {}, SpacingMessage + " Đoạn 2, 1 thanh (0 thanh mỗi mặt): mỗi mặt phải có ít nhất 1 thanh."},
      {"4 bars in the inner rows", 0.3, {1, 20, 2, 4, 2, 2}, {{0.10, -0.5}, {0.30, 0.5}}, ""},
      {"11 per face exactly a diameter apart", 0.3, {1, 20, 1, 22, 2, 2}, {{0.05, -0.5}, {0.35, 0.5}}, ""},
      // 200 mm between the covers in 11 gaps: 18.2 mm.
      {"12 per face closer than a diameter", 0.3, {1, 20, 1, 24, 2, 2}, {},
       SpacingMessage + " Đoạn 2, 24 thanh (12 thanh mỗi mặt) trên bề rộng 300 mm, trừ 50 mm ở mỗi bên: khoảng cách giữa "
                        "các thanh 18.2 mm nhỏ hơn đường kính thanh 20 mm."},
      {"2 bars on the centre line", 0.3, {1, 20, 3, 2, 2, 2}, {{0.20, -0.5}}, ""},
      {"3 bars on the centre line", 0.3, {1, 20, 3, 3, 2, 2}, {}, CountMessage2},
      {"form 3 draws nothing", 0.3, {3, 20, 0, 3, 2, 2}, {}, ""},
      {"form 1 kind 5 draws nothing", 0.3, {1, 20, 5, 3, 2, 2}, {}, ""},
      // The middle bars of the outer rows stand behind the corners: checked, nothing drawn.
      {"4 middle bars of the outer rows", 0.3, {1, 20, 4, 4, 2, 2}, {}, ""},
      {"3 middle bars of the outer rows", 0.3, {1, 20, 4, 3, 2, 2}, {}, CountMessage2},
      {"18 middle bars of the outer rows, exactly a diameter apart", 0.3, {1, 20, 4, 18, 2, 2}, {}, ""},
      {"20 middle bars of the outer rows, closer than a diameter", 0.3, {1, 20, 4, 20, 2, 2}, {},
       SpacingMessage + " Đoạn 2, 20 thanh (10 thanh mỗi mặt) trên bề rộng 300 mm"},
      // Across the faces: 300 mm between the covers of the 0.40 m depth in 17 gaps: 17.6 mm.
      {"16 per face across, closer than a diameter", 0.3, {2, 20, 0, 32, 2, 2}, {},
       "Không đảm bảo khoảng cách giữa các thanh thép theo chiều cao tiết diện! Đoạn 2, 32 thanh (16 thanh mỗi mặt) trên "
       "chiều cao tiết diện 400 mm, trừ 50 mm ở mỗi bên: khoảng cách giữa các thanh 17.6 mm nhỏ hơn đường kính thanh 20 mm."},
      {"form 3 as read, with no segment", 0.3, {3, 0, 0, 0, 0, 0}, {}, ""},
  };
  for (const Case& c : cases) {
    ColumnJob job({{0, 3.6}, {3.6, 7.2, c.width}});
    job.data.JobFileName = "K.dlt";
    job.AddBar(c.bar);
    job.Column().Bars[1].JobLine = 12;
    std::vector<ColumnBarPlace> places;
    job.Draw([&](DrawContext& context) { places = ColumnBarPlaces(context, job.Column(), 1); });
    EXPECT_EQ(job.stopped, !c.message.empty()) << c.what;
    // The stop names the job file, its line, the column and the bar line before what is wrong.
    ASSERT_EQ(job.reporter.messages.size(), c.message.empty() ? 0u : 1u) << c.what;
    if (!c.message.empty()) {
      EXPECT_EQ(job.reporter.messages[0].rfind("Tệp tin K.dlt, dòng 12, cột C1, dòng thép 1: " + c.message, 0), 0u)
          << c.what << ": " << job.reporter.messages[0];
    }
    ASSERT_EQ(places.size(), c.places.size()) << c.what;
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_NEAR(places[i].offset, c.places[i].first, 1e-12) << c.what << ", line " << i + 1;
      EXPECT_NEAR(places[i].offsetAbove, c.places[i].first, 1e-12) << c.what << ", line " << i + 1;
      EXPECT_EQ(places[i].tickSide, c.places[i].second) << c.what << ", line " << i + 1;
    }
  }

  // Below a shallower segment the crank leads to the spread of the segment above.
  ColumnJob job({{0, 3.6}, {3.6, 7.2, 0.3, 0.3}});
  job.AddBar({0, 20, 0, 8, 1, 1});
  std::vector<ColumnBarPlace> places;
  job.Draw([&](DrawContext& context) { places = ColumnBarPlaces(context, job.Column(), 1); });
  ASSERT_EQ(places.size(), 3u);
  EXPECT_NEAR(places[1].offsetAbove, 0.15, 1e-12);
  EXPECT_NEAR(places[2].offsetAbove, 0.25, 1e-12);
}

// Two storeys of 8 bars all round under 0.50 m beams: main line to the soffit, the tick where the
// bars from below end, the crank to the joint, and the lap above with its tick, except in the top segment.
TEST(ColumnBars, CranksLapsAndTicks) {
  ColumnJob job({{0, 3.6}, {3.6, 7.2}});
  job.AddBar({0, 20, 0, 8, 1, 1});
  job.AddBar({0, 18, 0, 8, 2, 2});
  job.AddBar({3, 0, 0, 0, 0, 0});  // a line of another form draws nothing
  MarkColumnBars(job.Column());
  const auto lines = Bars(job);
  ASSERT_EQ(lines.size(), 3u * 5 + 3u * 3);
  // 20 mm bars at 1:40: ticks of 1.0 unit; laps of 30 x 20 mm = 0.6 m (15 units).
  ExpectLines(lines, 0,
              {{3.75, 0, 3.75, 77.5},
               {3.75, 15, 2.75, 14},
               {3.75, 77.5, 3.75, 90},
               {3.75, 90, 3.75, 105},
               {3.75, 105, 2.75, 104}},
              "segment 1, first line");
  ExpectLines(lines, 10, {{-3.75, 0, -3.75, 77.5}, {-3.75, 15, -3.25, 14}}, "segment 1, last line");
  // Segment 2 meets the 20 mm lap at 4.2 m with its own 0.9-unit ticks and ends at the top.
  ExpectLines(lines, 15, {{3.75, 90, 3.75, 167.5}, {3.75, 105, 2.85, 104.1}, {3.75, 167.5, 3.75, 180}},
              "segment 2, first line");

  // A lap taken from a line of 16 mm bars is 0.48 m long.
  job.Column().Bars[1].Diameter = 16;
  ExpectLine(Bars(job)[16], 3.75, 102, 2.85, 101.1, "tick of the lap from 16 mm bars");
  EXPECT_FALSE(job.nonFinite);
}

TEST(ColumnBars, InnerRowsLapBelowAndStopAtTheirLastLine) {
  ColumnJob job({{0, 3.6}, {3.6, 7.2}});
  job.AddBar({1, 16, 2, 4, 2, 2});
  MarkColumnBars(job.Column());
  const auto lines = Bars(job);
  // Per face: the lap below the segment, the main line and the crank; no tick, no lap above.
  ASSERT_EQ(lines.size(), 6u);
  ExpectLines(lines, 0, {{2.5, 90, 2.5, 78}, {2.5, 90, 2.5, 167.5}, {2.5, 167.5, 2.5, 180}}, "right face");
  ExpectLines(lines, 3, {{-2.5, 90, -2.5, 78}}, "left face");
}

// The checks of a line run before anything of it is drawn; earlier lines are already written.
TEST(ColumnBars, ABarArrangementThatCannotBeBuiltStopsTheRun) {
  ColumnJob job({{0, 3.6}, {3.6, 7.2}});
  job.AddBar({0, 20, 0, 8, 1, 1});
  job.AddBar({0, 18, 0, 6, 2, 2});
  const auto lines = Bars(job);
  EXPECT_TRUE(job.stopped);
  ASSERT_EQ(job.reporter.messages.size(), 1u);
  EXPECT_NE(job.reporter.messages[0].find(", cột C1, dòng thép 2: " + CountMessage2), std::string::npos);
  EXPECT_EQ(lines.size(), 15u);
}

TEST(ColumnBarCallouts, HeightsAndLeaders) {
  ColumnJob job({{0, 3.6}});
  job.AddBar({0, 20, 0, 8, 1, 1});
  job.AddBar({1, 16, 2, 4, 1, 1});
  job.AddBar({1, 12, 3, 2, 1, 1});
  job.AddBar({3, 12, 0, 2, 1, 1});  // another form: no callout
  job.AddBar({1, 12, 5, 2, 1, 1});  // no such kind: no callout
  job.AddBar({3, 0, 0, 0, 0, 0});   // another form as read: no numbers, no segment
  job.AddBar({1, 14, 4, 2, 1, 1});  // the middle bars of the outer rows
  const auto entities = job.Draw([](DrawContext& c) { DrawColumnBarCallouts(c, 1, "text"); });
  EXPECT_EQ(drawgentest::CountsByLayerAndType(entities),
            (drawgentest::EntityCounts{{{"text", "LINE"}, 8}, {{"text", "TEXT"}, 8}, {{"text", "CIRCLE"}, 4}}));

  struct Expected {
    double leader, y;
    const char* label;
  };
  // Anchored 0.05 m inside the right face (x = 3.75): halfway up for bars all round, a third up
  // for inner rows (leader less a diameter) and centre lines (half the leader), a quarter up for
  // the outer rows' middle bars (over both rows, as the outer rows).
  const Expected expected[] = {{7.5, 45, "8/g20"}, {7.1, 30, "4/g16"}, {3.75, 30, "2/g12"}, {7.5, 22.5, "2/g14"}};
  const int lines[] = {1, 2, 3, 7};
  for (size_t i = 0; i < 4; ++i) {
    const Entity& tick = entities[5 * i];
    EXPECT_NEAR(job.Column().Bars[lines[i]].CalloutOffset, expected[i].leader, 1e-9) << i;
    // The column callout's tick is centred one leader left of its anchor.
    EXPECT_NEAR((tick.points[0].x + tick.points[1].x) / 2, 3.75 - expected[i].leader, 1e-3) << i;
    EXPECT_NEAR((tick.points[0].y + tick.points[1].y) / 2, expected[i].y, 1e-3) << i;
    EXPECT_EQ(entities[5 * i + 2].text, expected[i].label);
    EXPECT_EQ(entities[5 * i + 4].text, std::to_string(lines[i]));
  }
}
