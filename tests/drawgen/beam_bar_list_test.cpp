// The beam bar list: piece lengths, merging of equal pieces into numbered rows and the marks that
// the bar and stirrup lines take from them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawgenTestSupport.h"
#include "TestBeam.h"
#include "common/RecordingReporter.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/BarListRows.h"
#include "drawgen/passes/BeamBarList.h"

using namespace quorvat::drawgen;

namespace {

using drawgentest::SpanSpec;

struct BarSpec {
  int diameter, kind, count, startSpan;
  double startPos;
  int endSpan;
  double endPos;
};

struct StirrupSpec {
  int diameter, spacing, span;
  double startPos, endPos;
};

struct BeamSpec {
  std::vector<SpanSpec> spans;
  std::vector<BarSpec> bars;
  std::vector<StirrupSpec> stirrups;
};

// One beam filled as the job reader fills it, its lines numbered 1..BarCount, BarCount+1.., and its list built.
DrawingData Built(const BeamSpec& spec) {
  drawgentest::TestBeam beam(spec.spans);
  dam_l_t& b = beam.Beam();
  for (const BarSpec& s : spec.bars) {
    BarLine& bar = b.Bars[++b.BarCount];
    bar = {.Number = b.BarCount, .Diameter = s.diameter, .Kind = s.kind, .Count = s.count, .StartSpan = s.startSpan,
           .EndSpan = s.endSpan, .StartPos = s.startPos, .EndPos = s.endPos, .Places = {}};
  }
  for (const StirrupSpec& s : spec.stirrups) {
    BarLine& line = b.Stirrups[++b.StirrupCount];
    line = {.Number = b.BarCount + b.StirrupCount, .Diameter = s.diameter, .StartSpan = s.span, .EndSpan = s.span,
            .Spacing = s.spacing, .StartPos = s.startPos, .EndPos = s.endPos, .Places = {}};
  }
  BuildBeamBarList(beam.Data(), 1);
  return beam.Data();
}

struct RowSpec {
  int mark, shape, diameter, count;
  double total;
};

std::vector<int> BarMarks(const dam_l_t& b) {
  std::vector<int> marks;
  for (int k = 1; k <= b.BarCount; ++k) marks.push_back(b.Bars[k].Number);
  return marks;
}

std::vector<int> StirrupMarks(const dam_l_t& b) {
  std::vector<int> marks;
  for (int t = 1; t <= b.StirrupCount; ++t) marks.push_back(b.Stirrups[t].Number);
  return marks;
}

const std::vector<SpanSpec> OneSpan = {{0, 6}};

}  // namespace

TEST(BeamBarList, RowsAndMarks) {
  struct Case {
    const char* what;
    BeamSpec beam;
    std::vector<RowSpec> rows;
    std::vector<int> barMarks;
    std::vector<int> stirrupMarks;
  };
  const Case cases[] = {
      {"no lines: an empty list", {OneSpan, {}, {}}, {}, {}, {}},
      {"stirrups only: their rows come first",
       {OneSpan, {}, {{8, 150, 1, 0, 1.5}, {8, 200, 1, 1.5, 4.5}, {12, 150, 1, 4.5, 6}}},
       {{1, 6, 8, 25, 1.52}, {2, 6, 12, 10, 1.4}},
       {},
       {1, 1, 2}},
      {"two Ø16 pieces of 5.400 m of different shapes share a row",
       {OneSpan, {{16, 4, 2, 1, 0.3, 1, 5.7}, {16, 3, 3, 1, 0.2, 1, 5.6}}, {}},
       {{1, 4, 16, 5, 5.4}},
       {1, 1},
       {}},
      {"5.2 and 4.9 m keep their own rows; each line carries the row of its own length, stirrups after the bars",
       {OneSpan,
        {{16, 4, 2, 1, 0.4, 1, 5.6}, {16, 4, 2, 1, 0.5, 1, 5.4}, {16, 3, 2, 1, 0.3, 1, 5.5}},
        {{8, 150, 1, 0, 1.5}}},
       {{1, 4, 16, 4, 5.2}, {2, 4, 16, 2, 4.9}, {3, 6, 8, 10, 1.52}},
       {1, 2, 1},
       {3}},
      // Over spans 2..3 (11.7 - 5.4 is not 6.3 in binary) and within span 3: both 6.4 m, within
      // 1e-10 but not exactly. Both lines take the row they merged into.
      {"pieces equal within 1e-10 but not exactly share a row and its mark",
       {{{0, 5.4}, {5.4, 11.7}, {11.7, 19.0}}, {{16, 4, 2, 2, 0.2, 3, 0.3}, {16, 4, 2, 3, 0.5, 3, 6.9}}, {}},
       {{1, 4, 16, 4, 6.4}},
       {1, 1},
       {}},
      {"a zone of 2.5 stirrups rounds to 2, one of 1.5 to 2",
       {OneSpan, {}, {{8, 100, 1, 0, 0.25}, {8, 500, 1, 1, 1.75}}},
       {{1, 6, 8, 4, 1.52}},
       {},
       {1, 1}},
  };
  for (const Case& c : cases) {
    const DrawingData data = Built(c.beam);
    const dam_l_t& b = data.Beams[1];
    ASSERT_EQ(b.BarListCount, static_cast<int>(c.rows.size())) << c.what;
    for (size_t r = 0; r < c.rows.size(); ++r) {
      const BarListRow& row = b.BarList[static_cast<int>(r + 1)];
      const RowSpec& want = c.rows[r];
      const std::string at = std::string(c.what) + ", row " + std::to_string(r + 1);
      EXPECT_EQ(row.Mark, want.mark) << at;
      EXPECT_EQ(row.Shape, want.shape) << at;
      EXPECT_EQ(row.Diameter, want.diameter) << at;
      EXPECT_EQ(row.Count, want.count) << at;
      EXPECT_NEAR(row.TotalLength, want.total, 1e-9) << at;
    }
    EXPECT_EQ(BarMarks(b), c.barMarks) << c.what;
    EXPECT_EQ(StirrupMarks(b), c.stirrupMarks) << c.what;
  }
}

TEST(BeamBarList, TheTwoLengthsOfTheSameRowDifferInTheLastBits) {
  // Guards the case above: the sums really differ, so a look-up by exact length would miss one.
  const double overTwoSpans = (11.7 - 5.4) - 0.2 + 0.3;
  const double withinOne = 6.9 - 0.5;
  EXPECT_NE(overTwoSpans, withinOne);
  EXPECT_LE(std::abs(overTwoSpans - withinOne), BarLengthTolerance);
}

// Pieces of one diameter and cut length share a row only where they are bent alike: the row's
// sketch shows its first piece, so a bar cut and bent by it must be each piece of the row.
TEST(BeamBarList, OnlyPiecesBentAlikeShareARow) {
  const auto bar = [](int shape, double start, double end, double run) {
    BarListRow row;
    row.Shape = shape;
    row.Diameter = 20;
    row.Count = 2;
    row.StartLeg = start;
    row.EndLeg = end;
    row.RunLength = run;
    row.TotalLength = start + end + run;
    return row;
  };
  const auto stirrup = [](double width, double height) {
    BarListRow row;
    row.Shape = ShapeClosedStirrup;
    row.Diameter = 8;
    row.Count = 10;
    row.StartLeg = 120;
    row.StirrupWidth = width;
    row.RunLength = height;
    row.TotalLength = (2000 * (width + height) + 120) / 1000;
    return row;
  };
  BarListRow cranked = bar(2, 0.3, 0, 5.0);
  cranked.Crank = 0.05;
  cranked.Cranks = {{0.5, 0.05}};
  BarListRow crankedTurned = bar(2, 0, 0.3, 5.0);
  crankedTurned.Crank = -0.05;
  crankedTurned.Cranks = {{0.5, -0.05}};
  struct Case {
    const char* what;
    BarListRow first, second;
    bool shared;
  };
  const Case cases[] = {
      {"a top bar with a 0.3 m leg at each end, twice", bar(2, 0.3, 0.3, 5.0), bar(2, 0.3, 0.3, 5.0), true},
      {"the leg at the start of one and at the end of the other: one piece turned", bar(2, 0.3, 0, 5.0),
       bar(1, 0, 0.3, 5.0), true},
      {"straight bars of a top and a bottom row", bar(2, 0, 0, 5.6), bar(3, 0, 0, 5.6), true},
      {"legs of 0.3 and 0.3 against one of 0.6 (same cut length)", bar(2, 0.3, 0.3, 5.0), bar(2, 0.6, 0, 5.0), false},
      {"a leg against none (same cut length)", bar(2, 0.3, 0, 5.0), bar(2, 0, 0, 5.3), false},
      {"legs hanging down from a top bar against legs rising from a bottom bar", bar(2, 0.3, 0, 5.0),
       bar(3, 0.3, 0, 5.0), false},
      {"a cranked bar and the same bar turned: its cranks read the other way", cranked, crankedTurned, false},
      {"stirrups 200 x 500 and 500 x 200", stirrup(0.2, 0.5), stirrup(0.5, 0.2), false},
      {"stirrups 200 x 500 twice", stirrup(0.2, 0.5), stirrup(0.2, 0.5), true},
  };
  for (const Case& c : cases) {
    ASSERT_NEAR(c.first.TotalLength, c.second.TotalLength, 1e-12) << c.what;
    std::vector<Piece> pieces = {{c.first, 0}, {c.second, 0}};
    Merge(pieces, BarLengthTolerance);
    EXPECT_EQ(pieces[1].into, c.shared ? 0u : 1u) << c.what;
    EXPECT_EQ(pieces[0].row.Count, c.shared ? c.first.Count * 2 : c.first.Count) << c.what;
  }
}

TEST(BeamBarList, ExtensionsAndLegsAtTheSupports) {
  struct Case {
    const char* what;
    BarSpec bar;
    double startLeg, endLeg, run, total;
  };
  // Span 0..6 m on supports 0.30 wide, depth 0.50: an extension of 0.15 - 0.05 and a leg at each end
  // that meets a support, from the bar's own row down to the bottom row 0.05 over the soffit: 0.50 -
  // 0.10 from the top row, 0.50 - 0.15 from the second top row 0.10 under the top.
  const Case cases[] = {
      {"top bar over the whole span", {16, 1, 2, 1, 0, 1, 6}, 0.4, 0.4, 6.2, 7.0},
      {"bottom bar over the whole span: straight, no legs", {18, 4, 2, 1, 0, 1, 6}, 0, 0, 6.2, 6.2},
      {"starts at the support, ends 1.2 m into the span", {16, 1, 2, 1, 0, 1, 1.2}, 0.4, 0, 1.3, 1.7},
      {"a second row's bar ending 0.00005 m short: at the support", {16, 2, 2, 1, 0.5, 1, 5.99995}, 0, 0.35, 5.59995,
       5.94995},
      {"ends 0.0002 m short: not at the support", {16, 2, 2, 1, 0.5, 1, 5.9998}, 0, 0, 5.4998, 5.4998},
      {"a side bar has no legs", {12, 5, 2, 1, 0, 1, 6}, 0, 0, 6.2, 6.2},
      {"a kind without a shape has no lengths", {12, 7, 2, 1, 0, 1, 6}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const DrawingData data = Built({OneSpan, {c.bar}, {}});
    const dam_l_t& b = data.Beams[1];
    const BarListRow& row = b.BarList[1];
    EXPECT_NEAR(row.StartLeg, c.startLeg, 1e-12) << c.what;
    EXPECT_NEAR(row.EndLeg, c.endLeg, 1e-12) << c.what;
    EXPECT_NEAR(row.RunLength, c.run, 1e-12) << c.what;
    EXPECT_NEAR(row.TotalLength, c.total, 1e-12) << c.what;
    EXPECT_EQ(b.Bars[1].Number, 1) << c.what;
  }
}

TEST(BeamBarList, WholeSpansBetweenCountTheirTrueLength) {
  // Spans 0..4, 4..7 rising by 4 m (5 m long), 7..12; the bar starts 1 m into span 1 and ends 2 m into span 3.
  const BeamSpec beam{{{0, 4},
                       {.startX = 4, .endX = 7, .startY = 0, .endY = 4},
                       {.startX = 7, .endX = 12, .startY = 4, .endY = 4}},
                      {{20, 4, 2, 1, 1, 3, 2}},
                      {}};
  EXPECT_NEAR(Built(beam).Beams[1].BarList[1].TotalLength, 3 + 5 + 2, 1e-12);
}

TEST(BeamBarList, Stirrups) {
  struct Case {
    const char* what;
    StirrupSpec zone;
    int count;
    double hook, total;
  };
  // Width 0.30, depth 0.50: inner sizes 0.25 and 0.45.
  const Case cases[] = {
      {"Ø8 at 150 over 1.5 m", {8, 150, 1, 0, 1.5}, 10, 120, 1.52},
      {"Ø6 has a hook of 100 mm", {6, 150, 1, 0, 1.5}, 10, 100, 1.5},
      {"Ø10 has a hook of 120 mm", {10, 150, 1, 0, 1.5}, 10, 120, 1.52},
      {"Ø12 has no hook allowance", {12, 150, 1, 0, 1.5}, 10, 0, 1.4},
  };
  for (const Case& c : cases) {
    const DrawingData data = Built({OneSpan, {}, {c.zone}});
    const dam_l_t& b = data.Beams[1];
    const BarListRow& row = b.BarList[1];
    EXPECT_EQ(row.Shape, ShapeClosedStirrup) << c.what;
    EXPECT_EQ(row.Count, c.count) << c.what;
    EXPECT_DOUBLE_EQ(row.StartLeg, c.hook) << c.what;
    EXPECT_NEAR(row.StirrupWidth, 0.25, 1e-12) << c.what;
    EXPECT_NEAR(row.RunLength, 0.45, 1e-12) << c.what;
    EXPECT_NEAR(row.TotalLength, c.total, 1e-12) << c.what;
  }
}

// The beam D1 as the job reader reads it: three rows, and the marks the callouts show.
TEST(BeamBarList, OneSpanBeamOfTheFixture) {
  DrawingData data;
  qvtest::RecordingReporter reporter;
  const JobFile job = drawgentest::JobFrom(drawgentest::Fixture("d1_one_span_beam.dlt"));
  ASSERT_TRUE(ReadJobHeader(job, data, reporter));
  ASSERT_TRUE(ReadBeams(job, data, reporter));
  BuildBeamBarList(data, 1);
  const dam_l_t& b = data.Beams[1];
  ASSERT_EQ(b.BarListCount, 3);
  const RowSpec want[] = {{1, 4, 18, 2, 6.2}, {2, 1, 16, 2, 7.0}, {3, 6, 8, 53, 1.36}};
  for (int r = 1; r <= 3; ++r) {
    const RowSpec& w = want[r - 1];
    EXPECT_EQ(b.BarList[r].Mark, w.mark);
    EXPECT_EQ(b.BarList[r].Shape, w.shape);
    EXPECT_EQ(b.BarList[r].Diameter, w.diameter);
    EXPECT_EQ(b.BarList[r].Count, w.count);
    EXPECT_NEAR(b.BarList[r].TotalLength, w.total, 1e-12);
  }
  EXPECT_EQ(BarMarks(b), (std::vector<int>{1, 2}));
  EXPECT_EQ(StirrupMarks(b), (std::vector<int>{3, 3, 3}));
}
