// Placing of a column's cross-sections: one cut a third up each segment, the bar lines and the
// stirrup zone each cut meets, which cuts merge and how sections and cuts are numbered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColumnElevationJob.h"
#include "drawgen/passes/ColumnSectionPlacing.h"

using namespace quorvat::drawgen;
using drawgentest::ColumnJob;
using drawgentest::SegmentSpec;

namespace {

struct Bar {
  int form, kind, count, diameter;
  int startSpan;
  double startPos;
  int endSpan;
  double endPos;
};

struct Zone {
  int number, spacing, span;
  double startPos, endPos;
};

// A column of storeys of 3.6 m from level 0 with its bar lines and stirrup zones, placed.
class Placed : public ColumnJob {
 public:
  Placed(int storeys, const std::vector<Bar>& bars, const std::vector<Zone>& zones)
      : ColumnJob(Storeys(storeys)) {
    cot_l_t& c = Column();
    for (const Bar& b : bars) {
      AddBar({b.form, b.diameter, b.kind, b.count, b.startSpan, b.endSpan});
      c.Bars[c.BarCount].StartPos = b.startPos;
      c.Bars[c.BarCount].EndPos = b.endPos;
    }
    for (const Zone& z : zones) {
      AddStirrup(z.span, z.startPos);
      BarLine& line = c.Stirrups[c.StirrupCount];
      line.Number = z.number;
      line.Spacing = z.spacing;
      line.EndPos = z.endPos;
    }
    PlaceColumnSections(data, 1);
  }
  std::vector<int> CutNumbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= Column().CutCount; ++n) numbers.push_back(Column().Cuts[n].Number);
    return numbers;
  }
  const ColumnCutSection& Section(int s) { return Column().CutSections[s]; }

 private:
  static std::vector<SegmentSpec> Storeys(int count) {
    std::vector<SegmentSpec> segments;
    for (int s = 0; s < count; ++s) segments.push_back({3.6 * s, 3.6 * (s + 1)});
    return segments;
  }
};

// Three zones per storey as the main program writes them, numbered on from the bar lines.
std::vector<Zone> ThreeZonesPerStorey(int storeys, int firstNumber) {
  std::vector<Zone> zones;
  for (int s = 1; s <= storeys; ++s) {
    zones.push_back({firstNumber++, 100, s, 0, 1.188});
    zones.push_back({firstNumber++, 200, s, 1.188, 2.376});
    zones.push_back({firstNumber++, 100, s, 2.376, 3.6});
  }
  return zones;
}

}  // namespace

// The cut of a storey from 0 to 3.6 m lies at 1.2 m, at the segment's x; with zones per storey
// every cut shows its own section, here also by its bars (the two storeys of the main program's
// column: 8 Ø20 below, 8 Ø18 above, each met only by its own storey's cut).
TEST(ColumnSectionPlacing, OneCutAThirdUpEachStorey) {
  Placed column(2, {{0, 0, 8, 20, 1, 0, 1, 3.6}, {0, 0, 8, 18, 2, 0, 2, 3.6}}, ThreeZonesPerStorey(2, 3));
  const cot_l_t& c = column.Column();
  ASSERT_EQ(c.CutCount, 2);
  EXPECT_DOUBLE_EQ(c.Cuts[1].Y, 1.2);
  EXPECT_DOUBLE_EQ(c.Cuts[2].Y, 4.8);
  EXPECT_DOUBLE_EQ(c.Cuts[1].X, 0);
  EXPECT_EQ(column.data.ColumnCutCount, 2);
  EXPECT_EQ(column.CutNumbers(), (std::vector<int>{1, 2}));

  const ColumnCutSection& lower = column.Section(1);
  EXPECT_EQ(lower.Number, 1);
  EXPECT_DOUBLE_EQ(lower.Width, 0.3);
  EXPECT_DOUBLE_EQ(lower.Depth, 0.4);
  EXPECT_EQ(lower.PerimeterBarCount, 8);
  EXPECT_EQ(lower.PerimeterBarMark, 1);
  EXPECT_EQ(lower.PerimeterBarDiameter, 20);
  EXPECT_EQ(lower.StirrupMark, 4);  // the middle zone
  EXPECT_EQ(lower.StirrupSpacing, 200);
  EXPECT_EQ(column.Section(2).PerimeterBarDiameter, 18);
  EXPECT_EQ(column.Section(2).StirrupMark, 7);
}

// Which cuts merge: equal sizes, the same line (count, mark, diameter) in every group and the same
// stirrup, spacing included.
TEST(ColumnSectionPlacing, CutsMergeOnlyWhenTheyShowTheSameSection) {
  const Bar allRound = {0, 0, 8, 20, 1, 0, 3, 3.6};
  struct Case {
    const char* what;
    std::vector<Bar> bars;
    std::vector<Zone> zones;
    std::vector<int> cutNumbers;
  };
  const Case cases[] = {
      {"a zone per storey: every cut its own section", {allRound}, ThreeZonesPerStorey(3, 2), {1, 2, 3}},
      {"one zone over the column", {allRound}, {{2, 100, 1, 0, 10.8}}, {1, 1, 1}},
      {"no stirrup lines: sizes and bars decide", {allRound}, {}, {1, 1, 1}},
      {"cuts in no zone take zone 1 and merge with its cut",
       {allRound},
       {{2, 100, 1, 0, 2.0}, {3, 150, 2, 0, 0.5}},
       {1, 1, 1}},
      {"one tie at two spacings: the spacing tells the sections apart",
       {allRound},
       {{2, 100, 1, 0, 3.6}, {2, 200, 2, 0, 3.6}, {2, 100, 3, 0, 3.6}},
       {1, 2, 1}},
  };
  for (const Case& c : cases) {
    Placed column(3, c.bars, c.zones);
    EXPECT_EQ(column.CutNumbers(), c.cutNumbers) << c.what;
  }

  // Two lines of one mark and diameter (as the bar list may mark them) but of another count.
  Placed counts(3, {{0, 0, 8, 20, 1, 0, 2, 3.6}, {0, 0, 4, 20, 3, 0, 3, 3.6}}, {});
  counts.Column().Bars[2].Number = 1;
  PlaceColumnSections(counts.data, 1);
  EXPECT_EQ(counts.CutNumbers(), (std::vector<int>{1, 1, 2}));
}

// A line is met by a cut between its start and its end, both included; the later of two lines of
// a group fills it; the groups follow the line's form and kind.
TEST(ColumnSectionPlacing, BarLinesFillTheirGroups) {
  Placed column(2,
                {{0, 0, 8, 20, 1, 0, 2, 1.5},   // over two storeys, ending above storey 2's cut
                 {0, 0, 4, 25, 2, 0, 2, 1.0},   // storey 2 only, ending below its cut
                 {1, 1, 2, 16, 1, 0, 2, 3.6},   // outer rows on two faces
                 {1, 2, 2, 14, 1, 0, 2, 3.6},   // inner rows
                 {1, 3, 1, 12, 1, 0, 2, 3.6},   // a centre line
                 {1, 4, 2, 10, 1, 0, 2, 3.6},   // a kind that fills no group
                 {3, 1, 2, 10, 1, 0, 2, 3.6}},  // a form that fills no group
                {});
  ASSERT_EQ(column.data.ColumnCutCount, 1);
  const ColumnCutSection& s = column.Section(1);
  EXPECT_EQ(s.PerimeterBarDiameter, 20);
  EXPECT_EQ(s.PerimeterBarMark, 1);
  EXPECT_EQ(s.SideBarDiameter, 16);
  EXPECT_EQ(s.InnerBarDiameter, 14);
  EXPECT_EQ(s.MiddleBarCount, 1);
  EXPECT_EQ(s.MiddleBarDiameter, 12);

  Placed later(1, {{0, 0, 8, 20, 1, 0, 1, 3.6}, {0, 0, 12, 25, 1, 0, 1, 3.6}}, {});
  EXPECT_EQ(later.Section(1).PerimeterBarCount, 12);
  EXPECT_EQ(later.Section(1).PerimeterBarMark, 2);
}

TEST(ColumnSectionPlacing, NoSegmentsNoCutsAndPlacingTwiceGivesTheSameTables) {
  Placed none(0, {}, {});
  EXPECT_EQ(none.Column().CutCount, 0);
  EXPECT_EQ(none.data.ColumnCutCount, 0);

  Placed column(3, {{0, 0, 8, 20, 1, 0, 3, 3.6}}, {{2, 100, 1, 0, 3.6}, {3, 200, 2, 0, 3.6}});
  const std::vector<int> first = column.CutNumbers();
  const int distinct = column.data.ColumnCutCount;
  PlaceColumnSections(column.data, 1);
  EXPECT_EQ(column.CutNumbers(), first);
  EXPECT_EQ(column.data.ColumnCutCount, distinct);
  EXPECT_EQ(column.CutNumbers(), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(column.Section(2).StirrupSpacing, 200);
}
