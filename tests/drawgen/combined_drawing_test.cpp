// The combined drawing of beams and columns: one placing and numbering of the sections of all
// members of a kind, the grid of column sections below the beam sections, one bar list for all
// members, its schedule, and the columns raised to the beams that frame into them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DrawgenTestSupport.h"
#include "DxfReading.h"
#include "common/RecordingReporter.h"
#include "core/DxfWriter.h"
#include "drawgen/DrawContext.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/ColumnBarList.h"
#include "drawgen/passes/ColumnBars.h"
#include "drawgen/passes/ColumnCrossSections.h"
#include "drawgen/passes/ColumnElevation.h"
#include "drawgen/passes/CombinedBarList.h"
#include "drawgen/passes/CombinedSchedule.h"
#include "drawgen/passes/CombinedSectionPlacing.h"
#include "drawgen/passes/ElevationGeometry.h"
#include "drawgen/passes/ScheduleTable.h"

using namespace quorvat::drawgen;
using drawgentest::Fixture;
using drawgentest::JobFrom;
using drawgentest::Replaced;

namespace {

const std::string K1 = Fixture("k1_combined_frame.dlt");

// The beam D1 of the K1 frame, as its lines stand in the job file.
std::string BeamBlock() {
  const size_t from = K1.find("D1\r\n");
  return K1.substr(from, K1.find("C1\r\n") - from);
}

// K1 with `extra` added after its beam (its header counting `beams` beams).
std::string WithBeams(int beams, const std::string& extra) {
  std::string job = Replaced(K1, "1  2  1\r\n", std::to_string(beams) + "  2  1\r\n");
  return Replaced(job, "C1\r\n", extra + "C1\r\n");
}

// A job read and made ready as the run does before the combined drawing is written.
// `change` alters the members read before the list is built.
struct CombinedJob {
  explicit CombinedJob(const std::string& job, const std::function<void(DrawingData&)>& change = {}) {
    SetDefaultTables(data);
    EXPECT_TRUE(ReadJobHeader(JobFrom(job), data, reporter));
    EXPECT_TRUE(ReadBeamsAndColumns(JobFrom(job), data, reporter));
    if (change) change(data);
    for (int c = 1; c <= data.ColumnCount; ++c) MarkColumnBars(data.Columns[c]);
    BuildCombinedBarList(context);
    PrepareColumns(data);
  }
  DrawingData data;
  qvtest::RecordingReporter reporter;
  quorvat::DxfWriter file{"unused.dxf"};
  DrawContext context{data, file, reporter};
};

std::vector<int> CutNumbers(const FixedTable<CutPoint, MaxCombinedCuts>& points, int count) {
  std::vector<int> numbers;
  for (int n = 1; n <= count; ++n) numbers.push_back(points[n].Number);
  return numbers;
}

}  // namespace

// Alike beams share their sections: the second beam's cuts carry the first one's numbers, but not
// when its bar counts differ (its section shows its own bars); columns detailed differently
// keep sections of their own, numbered in column order.
TEST(CombinedPlacing, OneNumberingOverAllMembersOfAKind) {
  struct Case {
    const char* what;
    std::string job;
    std::vector<int> beamCuts;
    int beamSections;
  };
  const std::string twice = BeamBlock();
  const std::string moreBars = Replaced(twice, "        16    1    2", "        16    1    3");
  const Case cases[] = {
      {"one beam", K1, {1, 2, 1}, 2},
      {"two alike beams", WithBeams(2, twice), {1, 2, 1, 1, 2, 1}, 2},
      // A section shows the bars its cut meets: the second beam's three bars make sections of its own.
      {"alike but for a count", WithBeams(2, moreBars), {1, 2, 1, 3, 4, 3}, 4},
      {"deeper second beam", WithBeams(2, Replaced(twice, "0.220     0.500", "0.220     0.600")),
       {1, 2, 1, 3, 4, 3}, 4},
  };
  for (const Case& c : cases) {
    CombinedJob job(c.job);
    PlaceCombinedSections(job.data);
    EXPECT_EQ(job.data.CombinedBeamCutCount, 3 * job.data.BeamCount) << c.what;
    EXPECT_EQ(CutNumbers(job.data.CombinedBeamCutPoints, job.data.CombinedBeamCutCount), c.beamCuts) << c.what;
    EXPECT_EQ(job.data.BeamCutCount, c.beamSections) << c.what;
    // The Ø16 top pair stands in the top corners with the first beam's count.
    EXPECT_EQ(job.data.CombinedBeamCuts[1].TopCornerBars.Count, 2) << c.what;
    // The cut points keep the beam's own level.
    EXPECT_DOUBLE_EQ(job.data.CombinedBeamCutPoints[job.data.CombinedBeamCutCount].Y, 3.6) << c.what;
    // The members' own cut tables are not touched.
    EXPECT_EQ(job.data.Beams[1].CutCount, 0) << c.what;
  }

  // The two K1 columns are alike: one section. With the second column's ties of another diameter
  // the two columns show two, numbered in column order.
  for (const auto& [ties, sections] : {std::pair{"    8", 1}, {"    6", 2}}) {
    std::string job = K1;
    const size_t second = job.find("C2\r\n");
    std::string tail = job.substr(second);
    for (size_t at = tail.find("    8   "); at != std::string::npos; at = tail.find("    8   ", at + 1)) {
      tail.replace(at, 5, ties);
    }
    CombinedJob combined(job.substr(0, second) + tail);
    PlaceCombinedColumnSections(combined.data);
    EXPECT_EQ(combined.data.CombinedColumnCutCount, 2);
    EXPECT_EQ(combined.data.ColumnCutCount, sections) << ties;
    EXPECT_EQ(combined.data.CombinedColumnCutPoints[2].Number, sections) << ties;
    EXPECT_DOUBLE_EQ(combined.data.CombinedColumnCutPoints[2].X, 6.0);
    for (int k = 1; k <= sections; ++k) EXPECT_EQ(combined.data.CombinedColumnCuts[k].Number, k);
  }
}

// The column sections fill rows of five below the beam sections' rows, each cell 80 units square,
// the first 80 right of the beams' end; they are titled after the beam sections.
TEST(CombinedPlacing, ColumnSectionsOnTheirGrid) {
  CombinedJob job(K1);
  DrawingData& data = job.data;
  PlaceCombinedColumnSections(data);
  const double k = ElevationUnits(data);
  const double right = BeamsMaxX(data, data.BeamCount) * k;
  const double top = ColumnsMaxY(data, data.ColumnCount) * k;
  struct Case {
    int section, beamSections, row, place;
    double below;
  };
  for (const Case& c : {Case{1, 2, 0, 1, 100}, Case{5, 2, 0, 5, 100}, Case{6, 2, 1, 1, 100}, Case{11, 4, 2, 1, 100},
                        Case{1, 5, 0, 1, 200}, Case{1, 7, 0, 1, 200}, Case{3, 10, 0, 3, 300}}) {
    data.BeamCutCount = c.beamSections;
    const Point2 origin = CombinedColumnSectionOrigin(data, c.section);
    EXPECT_NEAR(origin.x, right + 80 * c.place, 1e-9) << c.section;
    EXPECT_NEAR(origin.y, top - c.below - 80 * c.row, 1e-9) << c.section;
  }

  // With 7 beam sections the first column section is titled 8.
  data.BeamCutCount = 7;
  data.CombinedState1 = 7;
  quorvat::DxfWriter file("unused.dxf");
  DrawContext context(data, file, job.reporter);
  file.Group("  0", "SECTION");
  file.Group("  2", "ENTITIES");
  DrawCombinedColumnSection(context, 1);
  file.Group("  0", "ENDSEC");
  std::vector<std::string> titles;
  const auto entities = drawgentest::EntitiesOf(file.Bytes());
  for (const drawgentest::Entity& e : entities) {
    if (e.layer == "Gchan" && e.type == "TEXT" && drawgentest::Underlined(entities, e)) titles.push_back(e.text);
  }
  EXPECT_EQ(titles, std::vector<std::string>{"8-8"});
}

// One list for all members: equal pieces of any members share a row and a mark, the beam rows
// first; pieces apart by any amount stay apart; the column bars of the top storey are cut shorter.
TEST(CombinedBarList, EqualPiecesOfAllMembersShareARow) {
  CombinedJob one(K1);
  const DrawingData& d = one.data;
  // D1: the 2 Ø18 straight bottom bars (6.2 m), the 2 Ø16 top bars with both legs (7.0 m), the
  // stirrups of all three zones (one piece, 20 + 13 + 20 of them); the columns: their 4 Ø16 bars
  // (one row for both columns) and their ties, of D1's stirrup diameter but another size.
  ASSERT_EQ(d.CombinedRowCount, 5);
  const std::vector<std::vector<double>> rows = {{18, 6.2, 2},
                                                 {16, 7.0, 2},
                                                 {8, (2000 * (0.45 + 0.17) + 120) / 1000, 20 + 13 + 20},
                                                 {16, 3.6 + 30 * 16 / 1000.0 - 0.05, 2 * 4},
                                                 {8, (2000 * (0.25 + 0.25) + 120) / 1000, 2 * (12 + 6 + 12)}};
  for (int r = 1; r <= 5; ++r) {
    const std::vector<double>& e = rows[static_cast<size_t>(r - 1)];
    EXPECT_EQ(d.ScheduleRows[r].Mark, r);
    EXPECT_EQ(d.ScheduleRows[r].Diameter, e[0]) << r;
    EXPECT_NEAR(d.ScheduleRows[r].TotalLength, e[1], 1e-12) << r;
    EXPECT_EQ(d.ScheduleRows[r].Count, e[2]) << r;
  }
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(d.Columns[c].Bars[1].Number, 4) << c;
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(d.Columns[c].Stirrups[t].Number, 5) << c;
  }
  EXPECT_EQ(d.Beams[1].Stirrups[2].Number, 3);
  // Each member's count points at its last piece in the list before the merge: D1's 5, C1's and C2's
  // 4 pieces after the 3 beam rows.
  EXPECT_EQ(d.Beams[1].BarListCount, 5);
  EXPECT_EQ(d.Columns[1].BarListCount, 3 + 4);
  EXPECT_EQ(d.Columns[2].BarListCount, 3 + 8);

  struct Case {
    const char* what;
    std::function<void(DrawingData&)> change;
    int rows;
    std::vector<int> secondBeamMarks;  // its two bar lines
    int firstRowCount;
  };
  const Case cases[] = {
      {"a second beam alike", {}, 5, {1, 2}, 4},
      // The second beam's first support wider by 2e-12 m: both its bars run 1e-12 m further.
      {"bars 1e-12 m longer", [](DrawingData& data) { data.Beams[2].SupportWidthStart[1] += 2e-12; }, 7, {4, 5}, 2},
  };
  for (const Case& c : cases) {
    CombinedJob job(WithBeams(2, BeamBlock()), c.change);
    EXPECT_EQ(job.data.CombinedRowCount, c.rows) << c.what;
    EXPECT_EQ((std::vector<int>{job.data.Beams[2].Bars[1].Number, job.data.Beams[2].Bars[2].Number}),
              c.secondBeamMarks)
        << c.what;
    EXPECT_EQ(job.data.ScheduleRows[1].Count, c.firstRowCount) << c.what;
    EXPECT_EQ(job.data.Beams[2].Stirrups[1].Number, 3) << c.what;
  }

  // A column piece equal to a beam row joins it: a Ø16 side bar of D1 exactly as long as the
  // column's bars (clear of the supports, so that its length is its run).
  CombinedJob joined(K1, [](DrawingData& data) {
    const double length = CombinedColumnBarPiece(data.Columns[1], 1, 1).TotalLength;
    dam_l_t& b = data.Beams[1];
    b.BarCount = 3;
    b.Bars[3] = b.Bars[2];
    b.Bars[3].Number = 3;
    b.Bars[3].Kind = 5;
    b.Bars[3].Count = 1;
    b.Bars[3].StartPos = 0.5;
    b.Bars[3].EndPos = 0.5 + length;
  });
  const int mark = joined.data.Beams[1].Bars[3].Number;
  EXPECT_EQ(joined.data.CombinedRowCount, 5);
  EXPECT_EQ(mark, 3);
  EXPECT_EQ(joined.data.Columns[1].Bars[1].Number, mark);
  EXPECT_EQ(joined.data.ScheduleRows[mark].Count, 1 + 8);
}

// On the top storey the combined list cuts a bar all round and an outer row of bars on two faces
// 0.05 m shorter than the column's own list; lower storeys keep the column list's pieces.
TEST(CombinedBarList, TopStoreyBarsStopShortOfTheTop) {
  DrawingData data;
  qvtest::RecordingReporter reporter;
  const std::string job = Fixture("beams_and_columns.dlt");
  ASSERT_TRUE(ReadJobHeader(JobFrom(job), data, reporter));
  ASSERT_TRUE(ReadBeamsAndColumns(JobFrom(job), data, reporter));
  struct Case {
    const char* what;
    int column, line;
    double shorter;
  };
  for (const Case& c : {Case{"outer row, lower storey", 1, 1, 0}, Case{"all round, top storey", 1, 2, 0.05},
                        Case{"outer row, top storey", 2, 1, 0.05}}) {
    const cot_l_t& column = data.Columns[c.column];
    const BarListRow own = ColumnBarPiece(column, c.line, 1);
    const BarListRow combined = CombinedColumnBarPiece(column, c.line, 1);
    EXPECT_NEAR(own.TotalLength - combined.TotalLength, c.shorter, 1e-12) << c.what;
    EXPECT_EQ(combined.RunLength, combined.TotalLength) << c.what;
  }
}

// The column pieces are checked against the rows the beams leave: beyond the list's 500 rows the run
// stops with a message naming the limit.
TEST(CombinedBarList, ColumnPiecesBeyondTheListStopTheRun) {
  DrawingData data;
  qvtest::RecordingReporter reporter;
  SetDefaultTables(data);
  ASSERT_TRUE(ReadJobHeader(JobFrom(K1), data, reporter));
  ASSERT_TRUE(ReadBeamsAndColumns(JobFrom(K1), data, reporter));
  // Four columns of 125 pieces each: 3 beam rows and 500 column pieces, 503 rows before the merge.
  data.ColumnCount = 4;
  data.Columns.EnsureSize(4);
  for (int c = 1; c <= 4; ++c) {
    data.Columns[c] = data.Columns[1];
    data.Columns[c].StirrupCount = 124;
    for (int t = 1; t <= 124; ++t) data.Columns[c].Stirrups[t] = data.Columns[1].Stirrups[1];
  }
  quorvat::DxfWriter file("unused.dxf");
  DrawContext context(data, file, reporter);
  EXPECT_THROW(BuildCombinedBarList(context), DrawingStopped);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("500"), std::string::npos) << reporter.messages[0];

  // Three pieces fewer fill the list's 500 rows exactly.
  data.Columns[4].StirrupCount = 121;
  qvtest::RecordingReporter quiet;
  DrawContext fits(data, file, quiet);
  BuildCombinedBarList(fits);
  EXPECT_TRUE(quiet.messages.empty());
}

// The schedule's totals count every like drawing: CombinedNumber 2 doubles the rows' weights.
TEST(CombinedSchedule, TotalsCountEveryLikeDrawing) {
  for (const int number : {1, 2}) {
    CombinedJob job(Replaced(K1, "KHUNG1 2", "KHUNG1 " + std::to_string(number)));
    job.file.Group("  0", "SECTION");
    job.file.Group("  2", "ENTITIES");
    DrawCombinedSchedule(job.context);
    job.file.Group("  0", "ENDSEC");
    double rows = 0;
    for (int n = 1; n <= job.data.CombinedRowCount; ++n) rows += job.data.ScheduleRows[n].Weight;
    EXPECT_NEAR(job.data.TotalWeight1 + job.data.TotalWeight2 + job.data.TotalWeight3, rows, 1e-9);
    std::vector<std::string> texts;
    for (const drawgentest::Entity& e : drawgentest::EntitiesOf(job.file.Bytes())) {
      if (e.type == "TEXT") texts.push_back(e.text);
    }
    const std::string label = "<KHUNG1:" + std::to_string(number) + ">";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), label), 1) << number;
    // Ø8 rows in class 1, Ø16 and Ø18 in class 2, in tonnes... the box states kilograms per class.
    const double class2 = number * job.data.TotalWeight2;
    bool found = false;
    for (const std::string& t : texts) found = found || t.find(TonnesText(class2)) != std::string::npos;
    EXPECT_TRUE(found) << number << ": " << TonnesText(class2);
  }
}

// Each storey's top is raised by half the depth of the beam that frames into the column there
// (the deeper of two beams meeting at the joint), whatever the beam's place in the job.
TEST(PrepareColumns, RaisesEachStoreyToTheBeamFramingInThere) {
  // Two storeys, two bays: beam 1 the first floor (spans 0.5 and 0.6 deep), beam 2 the roof over
  // one bay only (0.4 deep), so the columns meet different beams at each storey.
  DrawingData data;
  data.BeamCount = 2;
  data.Beams.EnsureSize(2);
  auto span = [](dam_l_t& b, int j, double x1, double x2, double y, double depth) {
    b.SpanCount = j;
    b.StartX[j] = x1;
    b.EndX[j] = x2;
    b.StartY[j] = b.EndY[j] = y;
    b.Depth[j] = depth;
  };
  span(data.Beams[1], 1, 0, 6, 3.6, 0.5);
  span(data.Beams[1], 2, 6, 12, 3.6, 0.6);
  span(data.Beams[2], 1, 0.0004, 6, 7.2, 0.4);
  data.ColumnCount = 3;
  data.Columns.EnsureSize(3);
  for (int c = 1; c <= 3; ++c) {
    cot_l_t& col = data.Columns[c];
    col.SegmentCount = 2;
    for (int j = 1; j <= 2; ++j) {
      col.StartX[j] = col.EndX[j] = 6.0 * (c - 1);
      col.StartY[j] = 3.6 * (j - 1);
      col.EndY[j] = 3.6 * j;
    }
  }
  PrepareColumns(data);
  struct Expected {
    double top1, top2;
  };
  const Expected expected[] = {{3.85, 7.4}, {3.9, 7.4}, {3.9, 7.2}};
  for (int c = 1; c <= 3; ++c) {
    const cot_l_t& col = data.Columns[c];
    EXPECT_NEAR(col.EndY[1], expected[c - 1].top1, 1e-12) << c;
    EXPECT_NEAR(col.StartY[2], expected[c - 1].top1, 1e-12) << c;
    EXPECT_NEAR(col.EndY[2], expected[c - 1].top2, 1e-12) << c;
    EXPECT_NEAR(col.DrawnLength[2], expected[c - 1].top2 - expected[c - 1].top1, 1e-12) << c;
  }
}
