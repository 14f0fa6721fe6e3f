// The bar list of a column: the pieces of its bar lines (segment and laps) and ties, merged into
// numbered rows, and the marks written back into its lines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ColumnElevationJob.h"
#include "drawgen/passes/ColumnBarList.h"

using namespace quorvat::drawgen;
using drawgentest::ColumnBarSpec;
using drawgentest::ColumnJob;
using drawgentest::SegmentSpec;

namespace {

struct Row {
  int diameter, count;
  double length;
};

std::vector<SegmentSpec> Storeys(int count, double width = 0.3) {
  std::vector<SegmentSpec> segments;
  for (int s = 0; s < count; ++s) segments.push_back({3.6 * s, 3.6 * (s + 1), width, 0.4});
  return segments;
}

std::vector<Row> Rows(const cot_l_t& c) {
  std::vector<Row> rows;
  for (int n = 1; n <= c.BarListCount; ++n) rows.push_back({c.BarList[n].Diameter, c.BarList[n].Count, c.BarList[n].TotalLength});
  return rows;
}

// Two lines of 8 mm ties at 200 in segment 1, over 3 m each from 0 and from 3 m: 15 ties each.
void AddTwoTieLines(ColumnJob& column) {
  for (double start : {0.0, 3.0}) {
    column.AddStirrup(1, start);
    BarLine& tie = column.Column().Stirrups[column.Column().StirrupCount];
    tie.Spacing = 200;
    tie.EndPos = start + 3.0;
  }
}

}  // namespace

// Bar pieces: a storey and a lap of 30 diameters above it, none above the top storey for bars on
// two faces, and inner rows and centre lines by their lap flags.
TEST(ColumnBarList, BarPieces) {
  struct Case {
    const char* what;
    std::vector<ColumnBarSpec> bars;
    std::vector<std::pair<int, int>> flags;  // SkipLapBelow, SkipLapMarks per line
    std::vector<Row> rows;
    std::vector<int> marks;
  };
  const Case cases[] = {
      {"three equal storeys of 4 Ø20 all round: one row",
       {{0, 20, 0, 4, 1, 1}, {0, 20, 0, 4, 2, 2}, {0, 20, 0, 4, 3, 3}},
       {},
       {{20, 12, 4.2}},
       {1, 1, 1}},
      {"on two faces the top storey's piece has no lap",
       {{1, 20, 1, 4, 1, 1}, {1, 20, 1, 4, 2, 2}, {1, 20, 1, 4, 3, 3}},
       {},
       {{20, 8, 4.2}, {20, 4, 3.6}},
       {1, 1, 2}},
      {"inner rows and centre lines lap by their flags",
       {{1, 16, 2, 2, 1, 1}, {1, 16, 2, 2, 1, 1}, {1, 16, 3, 1, 1, 1}, {1, 16, 3, 1, 1, 1}},
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
       {{16, 2, 3.6 + 2 * 0.48}, {16, 3, 3.6 + 0.48}, {16, 1, 3.6}},
       {1, 2, 2, 3}},
  };
  for (const Case& c : cases) {
    ColumnJob column(Storeys(3));
    for (const ColumnBarSpec& bar : c.bars) column.AddBar(bar);
    for (size_t k = 0; k < c.flags.size(); ++k) {
      column.Column().Bars[static_cast<int>(k) + 1].SkipLapBelow = c.flags[k].first;
      column.Column().Bars[static_cast<int>(k) + 1].SkipLapMarks = c.flags[k].second;
    }
    BuildColumnBarList(column.data, 1);
    const auto rows = Rows(column.Column());
    ASSERT_EQ(rows.size(), c.rows.size()) << c.what;
    for (size_t n = 0; n < rows.size(); ++n) {
      EXPECT_EQ(rows[n].diameter, c.rows[n].diameter) << c.what << " row " << n + 1;
      EXPECT_EQ(rows[n].count, c.rows[n].count) << c.what << " row " << n + 1;
      EXPECT_NEAR(rows[n].length, c.rows[n].length, 1e-12) << c.what << " row " << n + 1;
    }
    for (size_t k = 0; k < c.marks.size(); ++k) {
      EXPECT_EQ(column.Column().Bars[static_cast<int>(k) + 1].Number, c.marks[k]) << c.what << " line " << k + 1;
    }
  }
}

// Ties after the bar rows: Ø8 at 200 over 3.0 m in 0.3 x 0.4 gives 15 of 1.32 m; a circular tie
// of a 0.5 m column is pi x 0.45 m long.
TEST(ColumnBarList, TiePiecesFollowTheBarRows) {
  ColumnJob column(Storeys(1));
  column.AddBar({0, 20, 0, 4, 1, 1});
  AddTwoTieLines(column);
  BuildColumnBarList(column.data, 1);
  const cot_l_t& c = column.Column();
  ASSERT_EQ(c.BarListCount, 2);
  const BarListRow& tie = c.BarList[2];
  EXPECT_EQ(tie.Shape, ShapeClosedStirrup);
  EXPECT_EQ(tie.Count, 30) << "both lines in one row";
  EXPECT_DOUBLE_EQ(tie.StartLeg, 120);
  EXPECT_NEAR(tie.TotalLength, 1.32, 1e-12);
  EXPECT_EQ(c.Stirrups[1].Number, 2);
  EXPECT_EQ(c.Stirrups[2].Number, 2);

  ColumnJob circular(Storeys(1, 0));
  circular.Column().Depth[1] = 0.5;
  circular.AddStirrup(1, 0);
  circular.Column().Stirrups[1].Spacing = 150;
  circular.Column().Stirrups[1].EndPos = 3.6;
  BuildColumnBarList(circular.data, 1);
  ASSERT_EQ(circular.Column().BarListCount, 1);
  EXPECT_EQ(circular.Column().BarList[1].Shape, ShapeCircularTie);
  EXPECT_EQ(circular.Column().BarList[1].Count, 24);
  EXPECT_NEAR(circular.Column().BarList[1].TotalLength, std::numbers::pi * 0.45, 1e-12);
}

// Links stand at every tie of their segment, one for each bar held: a row after the ties for each
// length, the tie's leg with its hook allowance. Worked by hand for a 0.3 x 0.4 storey with two
// tie lines of 8 mm at 200 over 3 m each (15 + 15 ties): links across the width (faces 2, bar 3
// held) 0.3 - 0.05 + 0.12 = 0.37 m, 30 of them; across the depth (faces 1, bars 3 and 5 held)
// 0.4 - 0.05 + 0.12 = 0.47 m, 60.
TEST(ColumnBarList, LinksAtEveryTieOfTheirSegment) {
  ColumnJob column(Storeys(1));
  column.AddBar({1, 20, 1, 12, 1, 1});
  AddTwoTieLines(column);
  column.Column().TieLinks = {{1, 2, 5, {3}}, {1, 1, 6, {3, 5}}};
  EXPECT_EQ(ColumnLinkPieces(column.Column()), 2 * 2);
  BuildColumnBarList(column.data, 1);
  const cot_l_t& c = column.Column();
  ASSERT_EQ(c.BarListCount, 4);
  EXPECT_EQ(c.BarList[2].Shape, ShapeClosedStirrup);
  EXPECT_EQ(c.BarList[2].Count, 30);
  const struct {
    int count;
    double run, total;
  } links[] = {{30, 0.25, 0.37}, {60, 0.35, 0.47}};
  for (int n = 0; n < 2; ++n) {
    const BarListRow& row = c.BarList[3 + n];
    EXPECT_EQ(row.Shape, ShapeTieLink);
    EXPECT_EQ(row.Diameter, 8);
    EXPECT_EQ(row.Count, links[n].count);
    EXPECT_NEAR(row.RunLength, links[n].run, 1e-12);
    EXPECT_NEAR(row.TotalLength, links[n].total, 1e-12);
  }
  // The sections find each row by the tie's diameter and the size the links cross.
  EXPECT_EQ(ColumnLinkMark(c, 8, 0.3), 3);
  EXPECT_EQ(ColumnLinkMark(c, 8, 0.4), 4);
  EXPECT_EQ(ColumnLinkMark(c, 6, 0.4), 0);
}

// Two pieces 0.00005 m apart share a row, and the second line takes that row's mark from the
// merge (matched by its exact length it would keep its place in the list as a wrong mark).
TEST(ColumnBarList, PiecesWithinTheToleranceShareTheirMark) {
  std::vector<SegmentSpec> segments = Storeys(2);
  segments[1].endY = 7.20005;
  ColumnJob column(segments);
  column.AddBar({0, 20, 0, 4, 1, 1});
  column.AddBar({0, 16, 0, 4, 1, 1});
  column.AddBar({0, 20, 0, 4, 2, 2});
  BuildColumnBarList(column.data, 1);
  ASSERT_EQ(column.Column().BarListCount, 2);
  EXPECT_EQ(column.Column().BarList[1].Count, 8);
  EXPECT_EQ(column.Column().Bars[3].Number, 1);
  EXPECT_EQ(column.Column().Bars[2].Number, 2);
}
