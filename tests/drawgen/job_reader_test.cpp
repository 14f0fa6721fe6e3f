// The job-file readers: header, beams, columns, jobs of both kinds, and the lines they refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawgenTestSupport.h"
#include "common/RecordingReporter.h"
#include "drawgen/JobFileReader.h"

using namespace quorvat::drawgen;
using drawgentest::Fixture;
using drawgentest::JobFrom;
using drawgentest::Replaced;

namespace {

// Reads a job with the reader, expecting no message.
DrawingData ReadOk(bool (*reader)(const JobFile&, DrawingData&, quorvat::Reporter&), const std::string& bytes) {
  qvtest::RecordingReporter reporter;
  DrawingData data;
  const JobFile job = JobFrom(bytes);
  EXPECT_TRUE(reader(job, data, reporter));
  EXPECT_TRUE(reporter.messages.empty()) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  return data;
}

// Reads a job that the reader must refuse; returns the one message.
std::string Refused(bool (*reader)(const JobFile&, DrawingData&, quorvat::Reporter&), const std::string& bytes) {
  qvtest::RecordingReporter reporter;
  DrawingData data;
  EXPECT_FALSE(reader(JobFrom(bytes), data, reporter));
  EXPECT_EQ(reporter.messages.size(), 1u);
  return reporter.messages.empty() ? std::string() : reporter.messages.back();
}

}  // namespace

TEST(JobReader, HeaderSetsCountsAndMode) {
  const DrawingData data = ReadOk(ReadJobHeader, "Tep tin so lieu ve\r\n3  2  1\r\n");
  EXPECT_EQ(data.BeamCount, 3);
  EXPECT_EQ(data.ColumnCount, 2);
  EXPECT_EQ(data.OutputMode, 1);
  // "0 0" holds nothing to draw; a file without the two counts on line 2 is no job at all.
  const DrawingData empty = ReadOk(ReadJobHeader, "x\r\n0 0 0\r\n");
  EXPECT_EQ(empty.BeamCount, 0);
  EXPECT_EQ(empty.ColumnCount, 0);
  for (const char* bad : {"", "Tep tin so lieu ve\r\n", "\r\r\r", "\r\n\r\n\r\n", "x\r\n7\r\n"})
    EXPECT_NE(Refused(ReadJobHeader, bad).find("dòng 2"), std::string::npos) << bad;
  EXPECT_NE(Refused(ReadJobHeader, "x\r\n\x01\x02junk\r\n").find("dòng 2"), std::string::npos);
  // A job may hold more members than one drawing; the run draws it in parts.
  EXPECT_EQ(ReadOk(ReadJobHeader, "x\r\n101  0  0\r\n").BeamCount, 101);
  EXPECT_NE(Refused(ReadJobHeader, "x\r\n10001  0  0\r\n").find("10001"), std::string::npos);
  EXPECT_NE(Refused(ReadJobHeader, "x\r\n0  10001  0\r\n").find("10001"), std::string::npos);
  EXPECT_NE(Refused(ReadJobHeader, "x\r\n-1  0  0\r\n").find("-1"), std::string::npos);
}

TEST(JobReader, BeamsOnlyJobAsTheMainProgramWritesIt) {
  const DrawingData data = ReadOk(ReadBeams, Fixture("beams_only.dlt"));
  ASSERT_EQ(data.BeamCount, 2);
  EXPECT_EQ(data.ColumnCount, 0);

  const dam_l_t& d1 = data.Beams[1];
  EXPECT_EQ(d1.Name, "D1");
  EXPECT_EQ(d1.SpanCount, 2);
  EXPECT_DOUBLE_EQ(d1.LineValue, 3.6);
  EXPECT_EQ(d1.Quantity, 1);
  EXPECT_DOUBLE_EQ(d1.StartX[2], 6.0);
  EXPECT_DOUBLE_EQ(d1.EndX[2], 10.0);
  EXPECT_DOUBLE_EQ(d1.SupportWidthStart[1], 0.3);
  EXPECT_DOUBLE_EQ(d1.LevelOffset[1], 0.0);
  EXPECT_DOUBLE_EQ(d1.LevelOffset[2], 0.05);
  EXPECT_DOUBLE_EQ(d1.Width[2], 0.22);
  EXPECT_DOUBLE_EQ(d1.Depth[2], 0.4);
  EXPECT_DOUBLE_EQ(d1.SlabH[1], 0.1);
  EXPECT_DOUBLE_EQ(d1.SlabA1[1], 0.08);
  EXPECT_DOUBLE_EQ(d1.Length[2], 4.0);
  EXPECT_DOUBLE_EQ(d1.Angle[1], 0.0);

  // Beams of a beams-only job lie 5 m apart, whatever the span lines say.
  EXPECT_DOUBLE_EQ(d1.StartY[1], 0.0);
  EXPECT_DOUBLE_EQ(d1.EndY[2], 0.0);
  EXPECT_DOUBLE_EQ(data.Beams[2].StartY[1], 5.0);
  EXPECT_DOUBLE_EQ(data.Beams[2].EndY[1], 5.0);

  ASSERT_EQ(d1.BarCount, 4);
  const BarLine& bar = d1.Bars[2];
  EXPECT_EQ(bar.Number, 2);
  EXPECT_EQ(bar.Diameter, 16);
  EXPECT_EQ(bar.Kind, 1);
  EXPECT_EQ(bar.Count, 2);
  EXPECT_DOUBLE_EQ(bar.StartPos, 4.7);
  EXPECT_EQ(bar.StartSpan, 1);
  EXPECT_DOUBLE_EQ(bar.EndPos, 1.3);
  EXPECT_EQ(bar.EndSpan, 2);
  // Top bars (kind 1) with counts 2, 1, 2 after a bottom bar: -1, -2, -4; the bottom bar keeps 0.
  EXPECT_EQ(d1.Bars[1].EndCode, 0);
  EXPECT_EQ(d1.Bars[2].EndCode, -1);
  EXPECT_EQ(d1.Bars[3].EndCode, -2);
  EXPECT_EQ(d1.Bars[4].EndCode, -4);

  ASSERT_EQ(d1.StirrupCount, 6);
  const BarLine& stirrup = d1.Stirrups[5];
  EXPECT_EQ(stirrup.Number, 4 + 5);  // numbered on after the bars
  EXPECT_EQ(stirrup.StirrupDiameter(), 8);
  EXPECT_EQ(stirrup.Spacing, 200);
  EXPECT_DOUBLE_EQ(stirrup.StartPos, 1.32);
  EXPECT_EQ(stirrup.StartSpan, 2);
  EXPECT_DOUBLE_EQ(stirrup.EndPos, 2.64);
  EXPECT_EQ(stirrup.EndSpan, 2);

  ASSERT_EQ(d1.AxisCount, 3);
  EXPECT_EQ(d1.Axes[3].Label, "C");
  EXPECT_EQ(d1.Axes[3].SpanIndex, 3);

  // A beam without axis lines gets an axis without a label at each support, the last one on the
  // last span: its supports stand on no grid line and are given no grid name.
  const dam_l_t& d2 = data.Beams[2];
  EXPECT_EQ(d2.BarCount, 0);
  ASSERT_EQ(d2.AxisCount, 2);
  EXPECT_EQ(d2.Axes[1].Label, "");
  EXPECT_EQ(d2.Axes[1].SpanIndex, 1);
  EXPECT_EQ(d2.Axes[2].Label, "");
  EXPECT_EQ(d2.Axes[2].SpanIndex, 2);  // support SpanCount + 1: the end of the last span
  EXPECT_DOUBLE_EQ(d2.Axes[2].Position, 0.15);  // from the support's left face to its middle
}

// A beam bar line goes on, in newer jobs, with the legs its bar is bent up into at its start and
// end, then for a bar run on past a soffit step with the span whose level it keeps (one of the
// spans it lies in, else none); an older line without them is straight at both ends and keeps no
// span's level.
TEST(JobReader, BeamBarLinesWithAndWithoutTheirBentUpLegs) {
  const std::string older = "        20    4    2     0.000         1     4.000         2\r\n";
  struct Case {
    const char* what;
    std::string line;
    double startUp, endUp;
    int levelSpan = 0;
    std::vector<int32_t> places = {};
  };
  const Case cases[] = {
      {"older line", older, 0.0, 0.0},
      // A newer job's line of a row goes on with the places of its bars in the row.
      {"a corner pair at its places",
       "        20    4    2     0.000         1     4.000         2     0.000     0.000    0   1  -1\r\n", 0.0, 0.0, 0,
       {1, -1}},
      {"one lapped corner bar, run on",
       "        20    4    1     0.000         1     4.000         2     0.000     0.260    2  -1\r\n", 0.0, 0.26, 2, {-1}},
      {"leg at the end", "        20    4    2     0.000         1     4.000         2     0.000     0.260\r\n", 0.0, 0.26},
      {"leg at the start", "        20    4    2     0.000         1     4.000         2     0.350     0.000\r\n", 0.35, 0.0},
      {"run on", "        20    4    2     0.000         1     4.000         2     0.000     0.000    2\r\n", 0.0, 0.0, 2},
      {"a span it does not lie in", "        20    4    2     0.000         1     4.000         2     0.000     0.000    3\r\n",
       0.0, 0.0, 0},
      {"no span", "        20    4    2     0.000         1     4.000         2     0.000     0.000    -1000000\r\n", 0.0,
       0.0, 0},
  };
  for (const Case& c : cases) {
    std::string job = Fixture("beams_only.dlt");
    const std::size_t at = job.find(older);
    ASSERT_NE(at, std::string::npos);
    job.replace(at, older.size(), c.line);
    const DrawingData data = ReadOk(ReadBeams, job);
    const BarLine& bar = data.Beams[1].Bars[1];
    EXPECT_EQ(bar.Diameter, 20) << c.what;
    EXPECT_EQ(bar.EndSpan, 2) << c.what;
    EXPECT_DOUBLE_EQ(bar.StartUp, c.startUp) << c.what;
    EXPECT_DOUBLE_EQ(bar.EndUp, c.endUp) << c.what;
    EXPECT_EQ(bar.LevelSpan, c.levelSpan) << c.what;
    EXPECT_EQ(bar.Places, c.places) << c.what;
    EXPECT_DOUBLE_EQ(data.Beams[1].Bars[2].EndUp, 0.0) << c.what;
  }
}

// A beam's stirrup line gives its legs last where they are more than two; a line without them (every
// older job) draws two, and legs no drawing gives are refused with the line.
TEST(JobReader, BeamStirrupLinesWithAndWithoutTheirLegs) {
  const std::string older = "    8   150.000     0.000  1     1.980  1\r\n";
  const struct {
    const char* line;
    int legs;
  } read[] = {{"    8   150.000     0.000  1     1.980  1\r\n", 2},
              {"    8   150.000     0.000  1     1.980  1  4\r\n", 4},
              {"    8   150.000     0.000  1     1.980  1  3\r\n", 3},
              {"    8   150.000     0.000  1     1.980  1  2\r\n", 2}};
  for (const auto& c : read) {
    const DrawingData data = ReadOk(ReadBeams, Replaced(Fixture("beams_only.dlt"), older, c.line));
    EXPECT_EQ(data.Beams[1].Stirrups[1].Legs, c.legs) << c.line;
    EXPECT_EQ(data.Beams[1].Stirrups[1].Spacing, 150) << c.line;
    EXPECT_EQ(data.Beams[1].Stirrups[2].Legs, 2) << c.line;
  }
  for (const char* legs : {"1", "5", "0"}) {
    const std::string message =
        Refused(ReadBeams, Replaced(Fixture("beams_only.dlt"), older, std::string("    8   150.000     0.000  1     1.980  1  ") + legs + "\r\n"));
    EXPECT_NE(message.find(std::string("dòng cốt đai 1 có ") + legs + " nhánh; cốt đai dầm được vẽ với 2 đến 4 nhánh."),
              std::string::npos)
        << message;
  }
}

TEST(JobReader, LfLinesReadAsCrLfLines) {
  const DrawingData crlf = ReadOk(ReadBeams, Fixture("beams_only.dlt"));
  const DrawingData lf = ReadOk(ReadBeams, drawgentest::WithLf(Fixture("beams_only.dlt")));
  ASSERT_EQ(lf.BeamCount, crlf.BeamCount);
  for (int i = 1; i <= crlf.BeamCount; ++i) {
    EXPECT_EQ(lf.Beams[i].Name, crlf.Beams[i].Name);
    EXPECT_EQ(lf.Beams[i].BarCount, crlf.Beams[i].BarCount);
    EXPECT_EQ(lf.Beams[i].StirrupCount, crlf.Beams[i].StirrupCount);
    // The last number of every span line is there in both.
    EXPECT_DOUBLE_EQ(lf.Beams[i].SlabA1[1], crlf.Beams[i].SlabA1[1]);
    EXPECT_EQ(lf.Beams[i].Stirrups[1].EndSpan, 1);
  }
}

TEST(JobReader, DefaultAxesOfTwoSpans) {
  std::string job = Fixture("beams_only.dlt");
  job = Replaced(job, "TRUCKT    3\r\nA      0.150 1\r\nB      0.150 2\r\nC      0.150 3\r\n", "TRUCKT    0\r\n");
  const DrawingData data = ReadOk(ReadBeams, job);
  const dam_l_t& d1 = data.Beams[1];
  ASSERT_EQ(d1.AxisCount, 3);
  const int spans[] = {1, 2, 3};  // the last on support SpanCount + 1
  for (int a = 1; a <= 3; ++a) {
    EXPECT_EQ(d1.Axes[a].Label, "");
    EXPECT_EQ(d1.Axes[a].SpanIndex, spans[a - 1]);
    EXPECT_DOUBLE_EQ(d1.Axes[a].Position, 0.15);  // through the middle of the 0.3 m supports
  }
  EXPECT_EQ(data.Beams[2].Name, "D2");  // reading went on at the right line
}

// A beam's end bars run on into the supports at its ends, up to their far faces.
TEST(JobReader, BarEndsInsideTheEndSupportsAreRead) {
  std::string job = Replaced(Fixture("beams_only.dlt"), "16    1    2     4.700", "16    1    2    -0.250");
  job = Replaced(job, "0.000         1     4.000         2", "0.000         1     4.250         2");
  const DrawingData data = ReadOk(ReadBeams, job);
  EXPECT_DOUBLE_EQ(data.Beams[1].Bars[1].EndPos, 4.25);
  EXPECT_DOUBLE_EQ(data.Beams[1].Bars[2].StartPos, -0.25);
}

TEST(JobReader, ShortSpanLineLeavesSlabValuesZero) {
  const std::string job = Replaced(Fixture("beams_only.dlt"),
                                   "0.400     0.100     0.100     0.080     0.080", "0.400");
  const DrawingData data = ReadOk(ReadBeams, job);
  EXPECT_DOUBLE_EQ(data.Beams[1].Depth[2], 0.4);
  EXPECT_DOUBLE_EQ(data.Beams[1].SlabH[2], 0.0);
  EXPECT_DOUBLE_EQ(data.Beams[1].SlabH1[2], 0.0);
  EXPECT_DOUBLE_EQ(data.Beams[1].SlabA[2], 0.0);
  EXPECT_DOUBLE_EQ(data.Beams[1].SlabA1[2], 0.0);
  EXPECT_DOUBLE_EQ(data.Beams[1].SlabH[1], 0.1);
}

// A malformed numeric line would read as zeros (a bar of diameter 0, a slab of 0 from "0.080Q"):
// the job is refused with the file, the line and the member.
TEST(JobReader, MalformedNumericLineIsRefusedWithItsPlace) {
  for (const char* bad : {"        16    1    2     4,700", "        16    1    2     4.700Q"}) {
    const std::string job = Replaced(Fixture("beams_only.dlt"), "        16    1    2     4.700", bad);
    const std::string message = Refused(ReadBeams, job);
    EXPECT_NE(message.find("job.dlt, dòng "), std::string::npos) << message;
    EXPECT_NE(message.find("Có ký tự lạ ở dòng : "), std::string::npos) << message;
  }
}

TEST(JobReader, ColumnsOnlyJobStandsColumnsEightMetresApart) {
  std::string job = Fixture("beams_and_columns.dlt");
  // Drop the beam block: a job of the two columns only.
  const size_t first = job.find("D1\r\n");
  const size_t columns = job.find("C1\r\n");
  job = Replaced(job.erase(first, columns - first), "1  2  0", "0  2  0");
  const DrawingData data = ReadOk(ReadColumns, job);
  ASSERT_EQ(data.ColumnCount, 2);
  const cot_l_t& c1 = data.Columns[1];
  EXPECT_EQ(c1.Name, "C1");
  ASSERT_EQ(c1.SegmentCount, 2);
  EXPECT_EQ(c1.Quantity, 1);
  EXPECT_DOUBLE_EQ(c1.StartX[2], 0.0);
  EXPECT_DOUBLE_EQ(c1.StartY[2], 3.6);
  EXPECT_DOUBLE_EQ(c1.EndY[2], 7.2);
  EXPECT_DOUBLE_EQ(c1.SupportValueStart[2], 0.45);
  EXPECT_DOUBLE_EQ(c1.Width[1], 0.3);
  EXPECT_DOUBLE_EQ(c1.Depth[1], 0.4);
  EXPECT_DOUBLE_EQ(c1.Length[2], 3.6);
  EXPECT_DOUBLE_EQ(c1.DrawnLength[2], 3.6);
  EXPECT_DOUBLE_EQ(c1.Angle[1], 90.0);
  EXPECT_EQ(c1.AxisLabel, "0");
  EXPECT_DOUBLE_EQ(c1.AxisPosition, 0.0);
  EXPECT_EQ(c1.StirrupCount, 6);
  EXPECT_EQ(c1.Stirrups[1].Number, 3);
  EXPECT_DOUBLE_EQ(data.Columns[2].StartX[1], 8.0);
  EXPECT_DOUBLE_EQ(data.Columns[2].EndX[1], 8.0);
}

// A count after a column's axis keyword: 0 leaves the column without an axis (the axis line that
// follows stands for none), 1 takes the line's label; the keyword alone (the form above) reads the
// label as written.
TEST(JobReader, AColumnsAxisCountSaysWhetherItHasAnAxis) {
  const std::string job = Fixture("beams_and_columns.dlt");
  const size_t first = job.find("TRUCKT\r\n0     0\r\n", job.find("C1\r\n"));
  ASSERT_NE(first, std::string::npos);
  const struct {
    const char* lines;
    const char* label;
    double position;
  } cases[] = {{"TRUCKT    0\r\n0     0\r\n", "", 0.0}, {"TRUCKT    1\r\nA     -0.050\r\n", "A", -0.05}};
  for (const auto& c : cases) {
    std::string changed = job;
    changed.replace(first, std::string("TRUCKT\r\n0     0\r\n").size(), c.lines);
    const DrawingData data = ReadOk(ReadBeamsAndColumns, changed);
    EXPECT_EQ(data.Columns[1].AxisLabel, c.label);
    EXPECT_DOUBLE_EQ(data.Columns[1].AxisPosition, c.position);
    EXPECT_EQ(data.Columns[2].AxisLabel, "0");  // the second column keeps the older form
  }
  EXPECT_FALSE(Refused(ReadBeamsAndColumns, Replaced(job, "TRUCKT\r\n0     0\r\n", "TRUCKT x\r\n0     0\r\n")).empty());
}

TEST(JobReader, ColumnBarLinesOfBothForms) {
  const std::string job = Replaced(Replaced(Fixture("beams_and_columns.dlt"),
                                            "1        20    1    4     0.000         1     3.600         1",
                                            "1 20 3 2 0.5 1 2.5 2"),
                                   "0        16    6     0.000         2     3.600         2", "0 20 2 0.5 1 2.5 2");
  const DrawingData data = ReadOk(ReadBeamsAndColumns, job);
  const BarLine& form1 = data.Columns[1].Bars[1];
  const BarLine& form0 = data.Columns[1].Bars[2];
  for (const BarLine* bar : {&form1, &form0}) {
    EXPECT_EQ(bar->Diameter, 20);
    EXPECT_EQ(bar->Count, 2);
    EXPECT_DOUBLE_EQ(bar->StartPos, 0.5);
    EXPECT_EQ(bar->StartSpan, 1);
    EXPECT_DOUBLE_EQ(bar->EndPos, 2.5);
    EXPECT_EQ(bar->EndSpan, 2);
  }
  EXPECT_EQ(form1.LineForm, 1);
  EXPECT_EQ(form1.Kind, 3);
  EXPECT_EQ(form1.Number, 1);
  EXPECT_EQ(form0.LineForm, 0);
  EXPECT_EQ(form0.Kind, 0);
  EXPECT_EQ(form0.Number, 2);
}

// A newer job's column: a tenth number on a segment line is the angle (degrees) the section stands
// turned off square to the drawing's plane, and a face rows line of kind 4 holds the outer rows'
// middle bars at their own diameter. A column without them (K2, as an older job writes it) reads
// as before: no turn, its lines as they were.
TEST(JobReader, AColumnsTurnAndTheOuterRowsMiddleBarsAtTheirOwnDiameter) {
  const std::string columns = Fixture("three_columns.dlt");
  const std::size_t k1 = columns.find("K1\r\n");
  const std::size_t k2 = columns.find("K2\r\n");
  ASSERT_TRUE(k1 != std::string::npos && k2 != std::string::npos);
  std::string first = columns.substr(k1, k2 - k1);
  first = Replaced(first, "0.300     0.400\r\n", "0.300     0.400    30.000\r\n");
  first = Replaced(first, "TCL  1\r\n0        20    8     0.000         1     3.600         1\r\n",
                   "TCL  2\r\n1        20    1    4     0.000         1     3.600         1\r\n"
                   "1        18    4    2     0.000         1     3.600         1\r\n");
  const DrawingData data = ReadOk(ReadColumns, columns.substr(0, k1) + first + columns.substr(k2));
  const cot_l_t& turned = data.Columns[1];
  EXPECT_DOUBLE_EQ(turned.Turn[1], 30.0);
  EXPECT_DOUBLE_EQ(turned.Depth[1], 0.4);
  ASSERT_EQ(turned.BarCount, 2);
  const BarLine& middles = turned.Bars[2];
  EXPECT_EQ(middles.LineForm, 1);
  EXPECT_EQ(middles.Kind, 4);
  EXPECT_EQ(middles.Count, 2);
  EXPECT_EQ(middles.Diameter, 18);
  EXPECT_EQ(turned.Bars[1].Count, 4);
  EXPECT_EQ(turned.Bars[1].Diameter, 20);
  const cot_l_t& older = data.Columns[2];
  EXPECT_DOUBLE_EQ(older.Turn[1], 0.0);
  ASSERT_EQ(older.BarCount, 1);
  EXPECT_EQ(older.Bars[1].LineForm, 0);
  EXPECT_EQ(older.Bars[1].Count, 8);
}

// A column's links stand between its ties and its axis; a column without them (C2 here, and
// every column of an older job) has none.
TEST(JobReader, ColumnLinksBetweenTheTiesAndTheAxis) {
  const std::string ties = "    6   100.000     2.376  2     3.600  2\r\n";
  const std::string links = "DAIPHU 2\r\n    1    2    5    3\r\n    2    1    6    3    5\r\n";
  const std::string job = Replaced(Fixture("beams_and_columns.dlt"), ties, ties + links);
  const DrawingData data = ReadOk(ReadBeamsAndColumns, job);
  const std::vector<TieLinkLine>& read = data.Columns[1].TieLinks;
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Segment, 1);
  EXPECT_EQ(read[0].Faces, 2);
  EXPECT_EQ(read[0].Bars, 5);
  EXPECT_EQ(read[0].Held, std::vector<int32_t>{3});
  EXPECT_EQ(read[1].Segment, 2);
  EXPECT_EQ(read[1].Faces, 1);
  EXPECT_EQ(read[1].Held, (std::vector<int32_t>{3, 5}));
  EXPECT_TRUE(data.Columns[2].TieLinks.empty());
  // The axis line after the links and the next column read as without them.
  const DrawingData before = ReadOk(ReadBeamsAndColumns, Fixture("beams_and_columns.dlt"));
  EXPECT_EQ(data.Columns[1].AxisLabel, before.Columns[1].AxisLabel);
  EXPECT_EQ(data.Columns[2].Name, "C2");
  EXPECT_EQ(data.Columns[2].BarCount, before.Columns[2].BarCount);

  // A line outside the format is refused with its place: a segment the column lacks, faces
  // other than 1 and 2, a corner or a bar beyond the face held, bars out of order, more lines
  // than two per segment.
  for (const std::string bad : {"    3    2    5    3", "    1    3    5    3", "    1    2    5    1", "    1    2    5    5",
                                "    1    2    6    4    3", "    1    2    5  2.5"}) {
    const std::string message =
        Refused(ReadBeamsAndColumns, Replaced(job, "    1    2    5    3\r\n", bad + "\r\n"));
    EXPECT_NE(message.find("cột C1"), std::string::npos) << bad << " -> " << message;
  }
  EXPECT_NE(Refused(ReadBeamsAndColumns, Replaced(job, "DAIPHU 2", "DAIPHU 5")).find("5"), std::string::npos);
}

TEST(JobReader, BeamsAndColumnsInSeparateDrawingsKeepBeamY) {
  const DrawingData data = ReadOk(ReadBeamsAndColumns, Fixture("beams_and_columns.dlt"));
  EXPECT_EQ(data.BeamCount, 1);
  EXPECT_EQ(data.ColumnCount, 2);
  EXPECT_EQ(data.OutputMode, 0);
  EXPECT_DOUBLE_EQ(data.Beams[1].StartY[1], 4.0);
  EXPECT_DOUBLE_EQ(data.Beams[1].EndY[1], 4.0);
  EXPECT_DOUBLE_EQ(data.Columns[2].StartX[1], 8.0);
  EXPECT_DOUBLE_EQ(data.Columns[2].DrawnLength[1], 3.6);
  EXPECT_EQ(data.Columns[2].Name, "C2");
}

TEST(JobReader, CombinedJobReadsItsLineAndKeepsColumnX) {
  std::string job = Replaced(Fixture("beams_and_columns.dlt"), "1  2  0\r\n", "1  2  1\r\nKHUNG 2\r\n");
  job = Replaced(job, "0     0.000         0     3.600     0.500", "2     0.000         2     3.600     0.500");
  const DrawingData data = ReadOk(ReadBeamsAndColumns, job);
  EXPECT_EQ(data.OutputMode, 1);
  EXPECT_EQ(data.CombinedName, "KHUNG");
  EXPECT_EQ(data.CombinedNumber, 2);
  EXPECT_EQ(data.Beams[1].Name, "D1");
  EXPECT_DOUBLE_EQ(data.Columns[1].StartX[1], 2.0);
  EXPECT_DOUBLE_EQ(data.Columns[1].EndX[1], 2.0);
  EXPECT_DOUBLE_EQ(data.Columns[1].DrawnLength[1], 0.0);  // the column preparation sets it
  EXPECT_DOUBLE_EQ(data.Columns[1].Length[1], 3.6);
}

TEST(JobReader, CombinedModeWithOneKindSkipsTheCombinedLine) {
  const std::string beams = Replaced(Fixture("beams_only.dlt"), "2  0  0\r\n", "2  0  1\r\nKHUNG 1\r\n");
  const DrawingData data = ReadOk(ReadBeams, beams);
  EXPECT_EQ(data.Beams[1].Name, "D1");
  EXPECT_EQ(data.Beams[2].Name, "D2");
}

TEST(JobReader, RefusesLinesOutsideTheFormat) {
  const std::string job = Fixture("beams_only.dlt");
  struct Case {
    std::string from, to, expected;
  };
  const Case cases[] = {
      {"TCL 4\r\n", "TCL4\r\n", "dòng 7"},                    // count line without a blank
      {"TCL 4\r\n", "TCL four\r\n", "dầm D1"},
      {"B      0.150 2\r\n", "B      0.150\r\n", "dòng 21"},   // axis line without its span
      {"B      0.150 2\r\n", "B      0.150 300\r\n", "dòng 21"},
      {"TD 6\r\n", "TD 151\r\n", "151"},                      // beyond the table
      {"2      3.600  1\r\n", "201      3.600  1\r\n", "201"},
      {"TCL 4\r\n", "TCL -1\r\n", "-1"},
  };
  for (const auto& c : cases) {
    const std::string message = Refused(ReadBeams, Replaced(job, c.from, c.to));
    EXPECT_NE(message.find(c.expected), std::string::npos) << c.to << " -> " << message;
  }
}

TEST(JobReader, RefusesAFileThatEndsInsideAMember) {
  std::string job = Fixture("beams_only.dlt");
  job.resize(job.find("TD 3\r\n"));
  const std::string message = Refused(ReadBeams, job);
  EXPECT_NE(message.find("kết thúc"), std::string::npos) << message;
  EXPECT_NE(message.find("dầm D2"), std::string::npos) << message;
}

TEST(JobReader, RefusesAxisDefaultsBeyondTheTable) {
  // 200 spans fit, but their 201 default axes do not.
  std::string job = "x\r\n1  0  0\r\nD\r\n200 0 1\r\n";
  for (int j = 0; j < 200; ++j) job += std::to_string(j) + " 0 " + std::to_string(j + 1) + " 0 0 0 0 0.2 0.4\r\n";
  job += "TCL 0\r\nTD 0\r\nTRUCKT 0\r\n";
  EXPECT_NE(Refused(ReadBeams, job).find("201"), std::string::npos);
}

namespace {

// The 1-based number of the line that starts with `text` (which must be in the job).
int LineOf(const std::string& job, const std::string& text) {
  const size_t at = job.find(text);
  EXPECT_NE(at, std::string::npos) << text;
  return 1 + static_cast<int>(std::count(job.begin(), job.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// A job of beams D1, D2, D1 again and columns C1, C2, C1 again: one more of each than the fixtures.
std::string ThreeOfEach() {
  const std::string beams = Fixture("beams_only.dlt");
  const std::string both = Fixture("beams_and_columns.dlt");
  const std::string d1 = beams.substr(beams.find("D1\r\n"), beams.find("D2\r\n") - beams.find("D1\r\n"));
  const std::string columns = both.substr(both.find("C1\r\n"));
  const std::string c1 = both.substr(both.find("C1\r\n"), both.find("C2\r\n") - both.find("C1\r\n"));
  return "x\r\n3  3  0\r\n" + beams.substr(beams.find("D1\r\n")) + d1 + columns + c1;
}

}  // namespace

// A name goes into the drawing as text: a NUL or another control byte in it is refused with the
// line, whatever member it is in, even one that this drawing does not take.
TEST(JobReader, RefusesControlBytesInNamesWithTheLine) {
  const std::string beams = Fixture("beams_only.dlt");
  const std::string both = Fixture("beams_and_columns.dlt");
  const std::string combined = Replaced(both, "1  2  0\r\n", "1  2  1\r\nKHUNG 2\r\n");
  struct Case {
    const char* what;
    std::string job;
    bool (*reader)(const JobFile&, DrawingData&, quorvat::Reporter&);
    int line;
    const char* code;
  };
  const Case cases[] = {
      {"NUL inside a beam name", Replaced(beams, "D1\r\n", std::string("D\0" "1\r\n", 5)), ReadBeams, 3, "mã 0"},
      {"NUL at the end of a name", Replaced(beams, "D2\r\n", std::string("D2\0\r\n", 5)), ReadBeams,
       LineOf(beams, "D2\r\n"), "mã 0"},
      {"tab inside a name", Replaced(beams, "D1\r\n", "D\t1\r\n"), ReadBeams, 3, "mã 9"},
      {"escape in an axis label", Replaced(beams, "A      0.150 1", "A\x1b      0.150 1"), ReadBeams, 20, "mã 27"},
      {"DEL in a column name", Replaced(both, "C2\r\n", "C\x7f" "2\r\n"), ReadBeamsAndColumns,
       LineOf(both, "C2\r\n"), "mã 127"},
      {"control byte in the combined drawing's name", Replaced(combined, "KHUNG 2", "KH\x01UNG 2"),
       ReadBeamsAndColumns, 3, "mã 1"},
  };
  for (const auto& c : cases) {
    const std::string message = Refused(c.reader, c.job);
    EXPECT_NE(message.find("dòng " + std::to_string(c.line) + ","), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find(c.code), std::string::npos) << c.what << ": " << message;
  }
  // Blanks and tabs around a name are trimmed as before, and a tab still parts an axis line.
  EXPECT_EQ(ReadOk(ReadBeams, Replaced(beams, "D1\r\n", "\t D1 \t\r\n")).Beams[1].Name, "D1");
  EXPECT_EQ(ReadOk(ReadBeams, Replaced(beams, "A      0.150 1", "A\t0.150\t1")).Beams[1].Axes[1].Label, "A");
  // A member outside the drawing's part is checked too.
  qvtest::RecordingReporter reporter;
  DrawingData data;
  EXPECT_FALSE(ReadBeams(JobFrom(Replaced(beams, "D2\r\n", std::string("D\0" "2\r\n", 5))), data, reporter,
                         JobPart{1, 1, 1, 0}));
  ASSERT_EQ(reporter.messages.size(), 1u);
}

// A drawing takes a part of the job's members: they become members 1.. of the drawing, laid out
// from the drawing's first row; a whole job beyond one drawing is refused.
TEST(JobReader, ReadsThePartOfTheJobThatADrawingTakes) {
  const std::string job = ThreeOfEach();
  qvtest::RecordingReporter reporter;
  DrawingData data;
  ASSERT_TRUE(ReadBeamsAndColumns(JobFrom(job), data, reporter, JobPart{2, 2, 3, 1}));
  EXPECT_TRUE(reporter.messages.empty());
  ASSERT_EQ(data.BeamCount, 2);
  ASSERT_EQ(data.ColumnCount, 1);
  EXPECT_EQ(data.Beams[1].Name, "D2");
  EXPECT_EQ(data.Beams[2].Name, "D1");
  EXPECT_EQ(data.Columns[1].Name, "C1");
  EXPECT_EQ(data.Columns[1].SegmentCount, 2);

  const std::string beamsOnly = Replaced(job.substr(0, job.find("C1\r\n")), "3  3  0", "3  0  0");
  DrawingData beams;
  ASSERT_TRUE(ReadBeams(JobFrom(beamsOnly), beams, reporter, JobPart{2, 2, 1, 0}));
  EXPECT_EQ(beams.Beams[1].Name, "D2");
  EXPECT_DOUBLE_EQ(beams.Beams[1].StartY[1], 0.0);  // the part's first row
  EXPECT_DOUBLE_EQ(beams.Beams[2].StartY[1], 5.0);

  std::string columnsOnly = Replaced(job, "3  3  0", "0  3  0");
  columnsOnly.erase(columnsOnly.find("D1\r\n"), columnsOnly.find("C1\r\n") - columnsOnly.find("D1\r\n"));
  DrawingData columns;
  ASSERT_TRUE(ReadColumns(JobFrom(columnsOnly), columns, reporter, JobPart{1, 0, 2, 2}));
  EXPECT_EQ(columns.Columns[1].Name, "C2");
  EXPECT_DOUBLE_EQ(columns.Columns[1].StartX[1], 0.0);
  EXPECT_DOUBLE_EQ(columns.Columns[2].StartX[1], 8.0);

  std::string big = "x\r\n101  0  0\r\n";
  EXPECT_NE(Refused(ReadBeams, big).find("101"), std::string::npos);
}

// The materials section after the last member goes onto the members it names, by kind and number
// among their kind, and onto those of the drawing's part only (numbered in the part); a member may
// have several lines, and "-" names nothing. A job without it reads with no materials.
TEST(JobReader, TheMaterialsSectionGoesOntoItsMembers) {
  const std::string section =
      "VATLIEU 4\r\n"
      "1 2 B20 115 9 CII 2700 CI 2100 1600\r\n"
      "1 3 B25 145 10.5 CIII 3600 CI 2100 1600\r\n"
      "1 3 250 110 8.8 - 0 AI 2300 1700\r\n"
      "0 1 B15 85 7.5 CII 2700 CI 2100 1600\r\n";
  const MemberMaterials b20{"B20", 115, 9, "CII", 2700, "CI", 2100, 1600};
  const MemberMaterials b25{"B25", 145, 10.5, "CIII", 3600, "CI", 2100, 1600};
  const MemberMaterials mac{"250", 110, 8.8, "", 0, "AI", 2300, 1700};
  const MemberMaterials b15{"B15", 85, 7.5, "CII", 2700, "CI", 2100, 1600};
  const std::string job = ThreeOfEach() + section;
  qvtest::RecordingReporter reporter;
  DrawingData whole;
  ASSERT_TRUE(ReadBeamsAndColumns(JobFrom(job), whole, reporter));
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  EXPECT_TRUE(whole.Beams[1].Materials.empty());
  EXPECT_EQ(whole.Beams[2].Materials, std::vector<MemberMaterials>{b20});
  EXPECT_EQ(whole.Beams[3].Materials, (std::vector<MemberMaterials>{b25, mac}));
  EXPECT_EQ(whole.Columns[1].Materials, std::vector<MemberMaterials>{b15});
  EXPECT_TRUE(whole.Columns[3].Materials.empty());

  DrawingData part;
  ASSERT_TRUE(ReadBeamsAndColumns(JobFrom(job), part, reporter, JobPart{3, 1, 2, 2}));
  EXPECT_EQ(part.Beams[1].Materials, (std::vector<MemberMaterials>{b25, mac}));
  EXPECT_TRUE(part.Columns[1].Materials.empty());

  // A beams-only job: the section follows its last beam; blank lines before it do not matter.
  const std::string beams = Fixture("beams_only.dlt");
  EXPECT_EQ(ReadOk(ReadBeams, beams + "\r\nVATLIEU 1\r\n1 1 B20 115 9 CII 2700 CI 2100 1600\r\n").Beams[1].Materials,
            std::vector<MemberMaterials>{b20});
  // Written before the section existed, or followed by an end line: no materials, no message
  // (anything else after the last member is refused: RefusesGeometryNoDrawingCanShow).
  for (const std::string& end : {std::string(), std::string("\r\n\r\n"), std::string("KETTHUC\r\n")}) {
    const DrawingData old = ReadOk(ReadBeams, beams + end);
    EXPECT_TRUE(old.Beams[1].Materials.empty() && old.Beams[2].Materials.empty());
  }
}

TEST(JobReader, RefusesAMaterialsSectionOutsideItsFormat) {
  const std::string beams = Fixture("beams_only.dlt");
  const int first = LineOf(beams + "VATLIEU", "VATLIEU");
  struct Case {
    const char* what;
    std::string section;
    std::string expected;
  };
  const Case cases[] = {
      {"count not a number", "VATLIEU x\r\n", "dòng " + std::to_string(first)},
      {"more lines than the file holds", "VATLIEU 2\r\n1 1 B20 115 9 CII 2700 CI 2100 1600\r\n", "số dòng vật liệu 2"},
      {"a word missing", "VATLIEU 1\r\n1 1 B20 115 9 CII 2700 CI 2100\r\n", "dòng " + std::to_string(first + 1)},
      {"a member the job lacks", "VATLIEU 1\r\n1 3 B20 115 9 CII 2700 CI 2100 1600\r\n", "1 3 B20"},
      {"a column in a beams-only job", "VATLIEU 1\r\n0 1 B20 115 9 CII 2700 CI 2100 1600\r\n", "0 1 B20"},
      {"an unknown kind", "VATLIEU 1\r\n2 1 B20 115 9 CII 2700 CI 2100 1600\r\n", "2 1 B20"},
      {"a negative strength", "VATLIEU 1\r\n1 1 B20 -115 9 CII 2700 CI 2100 1600\r\n", "-115"},
      {"a strength that is no number", "VATLIEU 1\r\n1 1 B20 nan 9 CII 2700 CI 2100 1600\r\n", "nan"},
      {"a control byte in a group", "VATLIEU 1\r\n1 1 B20 115 9 C\x01II 2700 CI 2100 1600\r\n", "mã 1"},
      // A head line in another spelling is the section, not something else after the members.
      {"a keyword with a letter more", "VATLIEUX 1\r\n1 1 B20 115 9 CII 2700 CI 2100 1600\r\n",
       "dòng " + std::to_string(first) + ", phần vật liệu: dòng không đúng dạng: VATLIEUX 1"},
      {"a keyword in small letters", "vatlieu 1\r\n1 1 B20 115 9 CII 2700 CI 2100 1600\r\n", "vatlieu 1"},
      {"a keyword without its count", "VATLIEU\r\n1 1 B20 115 9 CII 2700 CI 2100 1600\r\n",
       "dòng " + std::to_string(first) + ", phần vật liệu"},
  };
  for (const Case& c : cases) {
    const std::string message = Refused(ReadBeams, beams + c.section);
    EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
  }
}

// Geometry no drawing can show is refused with the file, the line and what is wrong, before any
// drawing is made; so is a file that holds more members than its header counts.
TEST(JobReader, RefusesGeometryNoDrawingCanShow) {
  const std::string beams = Fixture("beams_only.dlt");
  const std::string columns = Fixture("three_columns.dlt");
  struct Case {
    const char* what;
    bool (*reader)(const JobFile&, DrawingData&, quorvat::Reporter&);
    std::string job;
    std::string place;  // the line and the member
    std::string fault;
  };
  const Case cases[] = {
      {"a negative width", ReadBeams, Replaced(beams, "0     0.220     0.500", "0    -0.220     0.500"),
       "dòng 5, dầm D1, nhịp 1: ", "bề rộng dầm -0.22 m phải lớn hơn 0 m."},
      {"a zero height", ReadBeams, Replaced(beams, "0     0.220     0.500", "0     0.220     0.000"),
       "dòng 5, dầm D1, nhịp 1: ", "chiều cao dầm 0 m phải lớn hơn 0 m."},
      {"a negative support", ReadBeams, Replaced(beams, "0.300     0.300     0.050", "0.300    -0.300     0.050"),
       "dòng 6, dầm D1, nhịp 2: ", "bề rộng gối cuối nhịp -0.3 m không được nhỏ hơn 0 m."},
      {"a span from 6 back to 0", ReadBeams,
       Replaced(beams, "     0.000     4.000     6.000     4.000", "     6.000     4.000     0.000     4.000"),
       "dòng 5, dầm D1, nhịp 1: ", "-6 m không được nhỏ hơn 0 m (nhịp không được chạy ngược)."},
      {"a bar of diameter 0", ReadBeams, Replaced(beams, "        20    4    2", "         0    4    2"),
       "dòng 8, dầm D1, dòng thép 1: ", "đường kính thanh 0 mm phải lớn hơn 0 mm."},
      {"a million bars", ReadBeams, Replaced(beams, "        20    4    2", "        20    4 1000000"),
       "dòng 8, dầm D1, dòng thép 1: ", "số thanh 1000000 không được lớn hơn 72 ("},
      {"a negative count", ReadBeams, Replaced(beams, "        20    4    2", "        20    4   -2"),
       "dòng 8, dầm D1, dòng thép 1: ", "số thanh -2 không được nhỏ hơn 0."},
      {"a bar of negative length", ReadBeams,
       Replaced(beams, "18    1    1     0.000         1     6.000", "18    1    1     6.000         1     0.000"),
       "dòng 10, dầm D1, dòng thép 3: ", "chiều dài thanh -6 m không được nhỏ hơn 0 m"},
      {"a bar back over a support", ReadBeams,
       Replaced(beams, "16    1    2     4.700         1     1.300         2",
                "16    1    2     1.300         2     4.700         1"),
       "dòng 9, dầm D1, dòng thép 2: ", "chiều dài thanh -2.6 m"},
      {"a header of 1 beam with 2 in the file", ReadBeams, Replaced(beams, "2  0  0\r\n", "1  0  0\r\n"),
       "dòng 23: ", "còn số liệu sau 1 dầm và 0 cột mà dòng 2 ghi"},
      {"a column segment running down", ReadColumns,
       Replaced(columns, "0     0.000         0     3.600", "0     3.600         0     0.000"),
       "dòng 5, cột K1, đoạn 1: ", "-3.6 m không được nhỏ hơn 0 m (đoạn cột không được chạy xuống)."},
      {"a column of no depth", ReadColumns, Replaced(columns, "0.300     0.400", "0.300     0.000"),
       "dòng 5, cột K1, đoạn 1: ", "chiều cao tiết diện cột 0 m phải lớn hơn 0 m."},
      {"a column of negative width", ReadColumns, Replaced(columns, "0.300     0.400", "-0.300     0.400"),
       "dòng 5, cột K1, đoạn 1: ", "bề rộng cột -0.3 m không được nhỏ hơn 0 m"},
      {"a column bar of diameter 0", ReadColumns, Replaced(columns, "0        20    8", "0         0    8"),
       "dòng 7, cột K1, dòng thép 1: ", "đường kính thanh 0 mm phải lớn hơn 0 mm."},
      {"too many column bars", ReadColumns, Replaced(columns, "0        20    8", "0        20  200"),
       "dòng 7, cột K1, dòng thép 1: ", "số thanh 200 không được lớn hơn 70 ("},
      // Lines the drawing would draw wrongly or stop on without saying where.
      {"a bar position code of a million", ReadBeams, Replaced(beams, "        20    4    2", "        20 1000000    2"),
       "dòng 8, dầm D1, dòng thép 1: ", "mã vị trí thanh 1000000 không phải là mã chương trình vẽ biết (1 đến 5)."},
      // The places of a line's bars in its row: one a bar, none twice, none beyond the row.
      {"two places for one bar", ReadBeams,
       Replaced(beams, "        20    4    2     0.000         1     4.000         2",
                "        20    4    1     0.000         1     4.000         2     0.000     0.000    0   1  -1"),
       "dòng 8, dầm D1, dòng thép 1: ", "có 2 vị trí trong hàng cho 1 thanh; mỗi thanh một vị trí."},
      {"one place twice", ReadBeams,
       Replaced(beams, "        20    4    2     0.000         1     4.000         2",
                "        20    4    2     0.000         1     4.000         2     0.000     0.000    0   1   1"),
       "dòng 8, dầm D1, dòng thép 1: ", "vị trí 1 trong hàng ghi hai lần."},
      {"a place beyond what the 220 mm row holds of 20 mm bars", ReadBeams,
       Replaced(beams, "        20    4    2     0.000         1     4.000         2",
                "        20    4    2     0.000         1     4.000         2     0.000     0.000    0   1  -12"),
       "dòng 8, dầm D1, dòng thép 1: ", "vị trí -12 trong hàng vượt quá 11 thanh"},
      {"places of side bars", ReadBeams,
       Replaced(beams, "        20    4    2     0.000         1     4.000         2",
                "        20    5    2     0.000         1     4.000         2     0.000     0.000    0   1  -1"),
       "dòng 8, dầm D1, dòng thép 1: ", "thanh cấu tạo mặt bên không có vị trí trong hàng thép"},
      {"a place of half a bar", ReadBeams,
       Replaced(beams, "        20    4    2     0.000         1     4.000         2",
                "        20    4    2     0.000         1     4.000         2     0.000     0.000    0   1  -1.5"),
       "dòng 8, dầm D1, dòng thép 1: ", "vị trí trong hàng -1.5 không phải là một số nguyên."},
      {"a bar position code of -7", ReadBeams, Replaced(beams, "        20    4    2", "        20   -7    2"),
       "dòng 8, dầm D1, dòng thép 1: ", "mã vị trí thanh -7 không phải"},
      {"a bar ending 95 m beyond a 4 m span", ReadBeams,
       Replaced(beams, "0.000         1     4.000         2", "0.000         1    99.000         2"),
       "dòng 8, dầm D1, dòng thép 1: ", "điểm cuối của thanh ở 99 m trong nhịp 2 dài 4 m, nằm ngoài nhịp"},
      {"a bar starting before its span's first support", ReadBeams,
       Replaced(beams, "16    1    2     4.700", "16    1    2    -0.400"),
       "dòng 9, dầm D1, dòng thép 2: ", "điểm đầu của thanh ở -0.4 m trong nhịp 1"},
      {"a bar line outside the spans", ReadBeams,
       Replaced(beams, "0.000         1     4.000         2", "0.000         1     4.000         0"),
       "dòng 8, dầm D1, ", "dòng thép 1 nằm ngoài các nhịp (từ nhịp 1 đến nhịp 0; dầm có 2 nhịp)."},
      {"a stirrup spacing of 0", ReadBeams, Replaced(beams, "8   200.000     1.980", "8     0.000     1.980"),
       "dòng 14, dầm D1, ", "dòng cốt đai 2 có khoảng cách 0 mm; khoảng cách cốt đai phải lớn hơn 0."},
      {"a negative tie spacing", ReadColumns, Replaced(columns, "8   150.000     0.000", "8  -150.000     0.000"),
       "dòng 9, cột K1, ", "dòng cốt đai 1 có khoảng cách -150 mm"},
      {"a stirrup line outside the spans", ReadBeams, Replaced(beams, "2.640  2     4.000  2", "2.640  2     4.000  3"),
       "dòng 18, dầm D1, ", "dòng cốt đai 6 nằm ngoài các nhịp"},
      {"a column bar position code of 7", ReadColumns,
       Replaced(columns, "0        20    8     0.000", "1        20    7    8     0.000"), "dòng 7, cột K1, dòng thép 1: ",
       "mã vị trí thanh 7 không phải là mã chương trình vẽ biết (1 đến 4 ở dòng dạng 1)."},
      {"a head bend code of 7", ReadColumns,
       Replaced(columns, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  0.6  0  0.05  0.3  7"),
       "dòng 7, cột K1, dòng thép 1: ", "mã hướng bẻ ở đầu cột 7 không phải là mã chương trình vẽ biết"},
      {"a column bar running past its segment", ReadColumns,
       Replaced(columns, "0.000         1     3.600         1", "0.000         1     9.000         1"),
       "dòng 7, cột K1, dòng thép 1: ", "điểm cuối của thanh ở 9 m trong đoạn 1 dài 3.6 m"},
      // A span far beyond the member's is named as such before any place in it is looked at.
      {"a bar ending in span 2,000,000,000", ReadBeams,
       Replaced(beams, "0.000         1     4.000         2", "0.000         1     4.000    2000000000"),
       "dòng 8, dầm D1, ", "dòng thép 1 nằm ngoài các nhịp (từ nhịp 1 đến nhịp 2000000000; dầm có 2 nhịp)."},
      {"a bar starting in span -2,000,000,000", ReadBeams,
       Replaced(beams, "16    1    2     4.700         1", "16    1    2     4.700   -2000000000"),
       "dòng 9, dầm D1, ", "dòng thép 2 nằm ngoài các nhịp (từ nhịp -2000000000 đến nhịp 2"},
      {"a column bar in segment 2,000,000,000", ReadColumns,
       Replaced(columns, "0.000         1     3.600         1", "0.000         1     3.600    2000000000"),
       "dòng 7, cột K1, ", "dòng thép 1 nằm ngoài các đoạn (từ đoạn 1 đến đoạn 2000000000; cột có 1 đoạn)."},
      // The fuzzer's find: a bar line ending in span 7188 of a one-span beam (the place in it was
      // looked up before the span was checked).
      {"the fuzzer's bar in span 7188", ReadBeams, Fixture("fuzz_bar_in_span_7188.dlt"), "dòng 7, dầm D1, ",
       "dòng thép 1 nằm ngoài các nhịp (từ nhịp 1 đến nhịp 7188; dầm có 1 nhịp)."},
      // A stirrup zone beyond its span: the fuzzer's jobs that the drawing stepped through for
      // ever (a spacing that no longer moves a place 1e60 m away) or ran out of memory on.
      {"a stirrup zone ending at 1e308 m", ReadBeams, Replaced(beams, "8   200.000     1.980  1     3.960  1",
                                                               "8   200.000     1.980  1     1" + std::string(308, '0') + ".000  1"),
       "dòng 14, dầm D1, ", "dòng cốt đai 2: điểm cuối của vùng cốt đai ở 1e+308 m trong nhịp 1 dài 6 m"},
      {"a stirrup zone starting 1,000 km before its span", ReadBeams,
       Replaced(beams, "8   150.000     0.000  2     1.320  2", "8   150.000  -1000000  2     1.320  2"),
       "dòng 16, dầm D1, ", "dòng cốt đai 4: điểm đầu của vùng cốt đai ở -1000000 m trong nhịp 2 dài 4 m"},
      {"a tie zone ending 2,000,000 km up", ReadColumns,
       Replaced(columns, "8   150.000     0.000  1     3.600  1", "8   150.000     0.000  1     2000000000  1"),
       "dòng 9, cột K1, ", "dòng cốt đai 1: điểm cuối của vùng cốt đai ở 2000000000 m trong đoạn 1 dài 3.6 m"},
      {"a tie zone starting at -1e60 m", ReadColumns,
       Replaced(columns, "8   150.000     0.000  1     3.600  1", "8   150.000     -1" + std::string(60, '0') + "  1     3.600  1"),
       "dòng 9, cột K1, ", "dòng cốt đai 1: điểm đầu của vùng cốt đai ở -1e+60 m"},
      // A column bar's laps, and its stop and leg at the head, are lengths.
      {"a lap below of -5 m", ReadColumns,
       Replaced(columns, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  -5  0  0.05  0.3  0"),
       "dòng 7, cột K1, dòng thép 1: ", "đoạn nối chồng phía dưới -5 m không được nhỏ hơn 0 m."},
      {"a lap above of -5 m", ReadColumns,
       Replaced(columns, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  0.6  -5  0.05  0.3  0"),
       "dòng 7, cột K1, dòng thép 1: ", "đoạn nối chồng phía trên -5 m không được nhỏ hơn 0 m."},
      {"a head stop of -5 m", ReadColumns,
       Replaced(columns, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  0.6  0  -5  0.3  0"),
       "dòng 7, cột K1, dòng thép 1: ", "khoảng thép dừng dưới đỉnh cột -5 m không được nhỏ hơn 0 m."},
      {"a head leg of -5 m", ReadColumns,
       Replaced(columns, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  0.6  0  0.05  -5  0"),
       "dòng 7, cột K1, dòng thép 1: ", "đoạn bẻ ở đầu cột -5 m không được nhỏ hơn 0 m."},
      // ... and none longer than the column: its 3.6 m height (its section is smaller).
      {"a lap below of 1,000,000 m", ReadColumns,
       Replaced(columns, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  1000000  0  0.05  0.3  0"),
       "dòng 7, cột K1, dòng thép 1: ", "đoạn nối chồng phía dưới 1000000 m không được lớn hơn 3.6001 m (không dài hơn cột"},
      {"a lap above of 3.7 m", ReadColumns,
       Replaced(columns, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  0.6  3.7  0.05  0.3  0"),
       "dòng 7, cột K1, dòng thép 1: ", "đoạn nối chồng phía trên 3.7 m không được lớn hơn 3.6001 m"},
      {"a head leg of 1,000,000 m", ReadColumns,
       Replaced(columns, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  0.6  0  0.05  1000000  0"),
       "dòng 7, cột K1, dòng thép 1: ", "đoạn bẻ ở đầu cột 1000000 m không được lớn hơn 3.6001 m"},
      {"a lap above of 307 digits", ReadColumns,
       Replaced(columns, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  0.6  3" + std::string(306, '0') + "  0.05  0.3  0"),
       "dòng 7, cột K1, dòng thép 1: ", "đoạn nối chồng phía trên 3e+306 m không được lớn hơn 3.6001 m"},
      {"a head stop of 307 digits", ReadColumns,
       Replaced(columns, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  0.6  0  3" + std::string(306, '0') + "  0.3  0"),
       "dòng 7, cột K1, dòng thép 1: ", "khoảng thép dừng dưới đỉnh cột 3e+306 m không được lớn hơn 3.6001 m"},
      // Sizes and places are a building's lengths, a section's turn one the sheet shows.
      {"a column section 3e306 m deep", ReadColumns, Replaced(columns, "0.300     0.400", "0.300     3" + std::string(306, '0')),
       "dòng 5, cột K1, đoạn 1: ", "chiều cao tiết diện cột 3e+306 m không được lớn hơn 10000 m."},
      {"a beam 20 km wide", ReadBeams, Replaced(beams, "0     0.220     0.500", "0     20000     0.500"),
       "dòng 5, dầm D1, nhịp 1: ", "bề rộng dầm 20000 m không được lớn hơn 10000 m."},
      {"a span ending 1e300 m away", ReadBeams, Replaced(beams, "6.000     4.000     0.300", "1" + std::string(300, '0') + "     4.000     0.300"),
       "dòng 5, dầm D1, nhịp 1: ", "tọa độ đầu hoặc cuối nhịp 1e+300 m không được lớn hơn 10000 m"},
      {"a section turned 1,000,000 degrees", ReadColumns, Replaced(columns, "0.300     0.400", "0.300     0.400  1000000"),
       "dòng 5, cột K1, đoạn 1: ", "góc xoay tiết diện 1000000 độ không được lớn hơn 90 độ."},
      {"a section turned -100 degrees", ReadColumns, Replaced(columns, "0.300     0.400", "0.300     0.400  -100"),
       "dòng 5, cột K1, đoạn 1: ", "góc xoay tiết diện -100 độ không được nhỏ hơn -90 độ."},
      {"a bar bent up 1e300 m", ReadBeams,
       Replaced(beams, "        20    4    2     0.000         1     4.000         2",
                "        20    4    2     0.000         1     4.000         2     1" + std::string(300, '0') + "     0.000"),
       "dòng 8, dầm D1, dòng thép 1: ", "đoạn uốn lên ở đầu thanh 1e+300 m không được lớn hơn"},
      {"a stirrup diameter beyond any building's number", ReadBeams,
       Replaced(beams, "    8   200.000     1.980", "    1000000000000   200.000     1.980"), "dòng 14, dầm D1, ",
       "số thứ 1 của dòng, 1000000000000, lớn hơn mọi số liệu của một công trình"},
      // A stirrup zone runs from its start on.
      {"a stirrup zone ending before its start", ReadBeams,
       Replaced(beams, "8   200.000     1.980  1     3.960  1", "8   200.000     3.960  1     1.980  1"), "dòng 14, dầm D1, ",
       "dòng cốt đai 2: điểm cuối của vùng cốt đai (nhịp 1, 1.98 m) đứng trước điểm đầu (nhịp 1, 3.96 m)"},
      {"a tie zone ending a segment before its start", ReadColumns,
       Replaced(Replaced(columns, "1  1\r\n0     0.000         0     3.600     0.500     0.500         0     0.300     0.400",
                         "2  1\r\n0     0.000         0     3.600     0.500     0.500         0     0.300     0.400\r\n"
                         "0     3.600         0     7.200     0.500     0.500         0     0.300     0.400"),
                "8   150.000     0.000  1     3.600  1", "8   150.000     0.500  2     3.000  1"),
       "dòng 10, cột K1, ", "dòng cốt đai 1: điểm cuối của vùng cốt đai (đoạn 1, 3 m) đứng trước điểm đầu (đoạn 2, 0.5 m)"},
      // A circular section (width 0) has no faces to stand bars on.
      {"bars on two faces of a circular section", ReadColumns,
       Replaced(Replaced(columns, "0.300     0.400", "0.000     0.400"), "0        20    8     0.000", "1        20    1    8     0.000"),
       "dòng 7, cột K1, dòng thép 1: ", "dòng thép dạng 1 mã vị trí 1 đặt thanh theo các mặt của tiết diện chữ nhật, mà đoạn 1 là tiết diện tròn"},
      {"bars across the faces of a circular section", ReadColumns,
       Replaced(Replaced(columns, "0.300     0.400", "0.000     0.400"), "0        20    8     0.000", "2        20    8     0.000"),
       "dòng 7, cột K1, dòng thép 1: ", "dòng thép dạng 2 đặt thanh theo các mặt của tiết diện chữ nhật"},
  };
  for (const Case& c : cases) {
    const std::string message = Refused(c.reader, c.job);
    EXPECT_NE(message.find("job.dlt, " + c.place), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find("Không có bản vẽ nào được ghi."), std::string::npos) << c.what << ": " << message;
  }
  // A circular column (width 0) and a bar of one point stand as before, and so do the head's
  // bends the main program writes.
  for (const char* bend : {"-1", "0", "1", "2"}) {
    ReadOk(ReadColumns, Replaced(columns, "0        20    8     0.000         1     3.600         1",
                                 std::string("0        20    8     0.000         1     3.600         1  0.6  0  0.05  0.3  ") + bend));
  }
  ReadOk(ReadColumns, Replaced(columns, "0.300     0.400", "0.000     0.400"));
  // A section turned either way keeps its sign; laps up to the column's height stand.
  EXPECT_EQ(ReadOk(ReadColumns, Replaced(columns, "0.300     0.400", "0.300     0.400  -45")).Columns[1].Turn[1], -45.0);
  ReadOk(ReadColumns, Replaced(columns, "0        20    8     0.000         1     3.600         1",
                               "0        20    8     0.000         1     3.600         1  3.6  3.6  3.6  3.6  0"));
  ReadOk(ReadBeams, Replaced(beams, "18    1    1     0.000         1     6.000", "18    1    1     6.000         1     6.000"));
}

// A placement line's covers leave the bars inside the section and its least concrete lies within
// it, an axis within its member, a stirrup of a bar of the table, a section that holds its bars, a
// head stop within its own segment: each refused with the job, the line, the member and the bound.
TEST(JobReader, RefusesCoversAxesStirrupsAndSectionsBeyondTheirBounds) {
  const std::string beams = Fixture("beams_only.dlt");
  const std::string columns = Fixture("three_columns.dlt");
  const auto beamPlacement = [&](const std::string& line) {
    return Replaced(beams, "TRUCKT    3\r\n", line + "\r\nTRUCKT    3\r\n");
  };
  const auto columnPlacement = [&](const std::string& line) {
    return Replaced(columns, "TRUCKT\r\n", line + "\r\nTRUCKT\r\n");
  };
  const std::string twoSegments =
      Replaced(columns, "1  1\r\n0     0.000         0     3.600     0.500     0.500         0     0.300     0.400",
               "2  1\r\n0     0.000         0     3.600     0.500     0.500         0     0.300     0.400\r\n"
               "0     3.600         0     7.200     0.500     0.500         0     0.300     0.400");
  struct Case {
    const char* what;
    bool (*reader)(const JobFile&, DrawingData&, quorvat::Reporter&);
    std::string job;
    std::string place;
    std::string fault;
  };
  const Case cases[] = {
      {"a cover of 1,000,000 m", ReadBeams, beamPlacement("LOPBV 1000000 0.04"), "dòng 19, dầm D1, ",
       "lớp bảo vệ đến tâm thép trên 1000000 m và dưới 0.04 m cộng lại phải nhỏ hơn 0.4 m"},
      {"a 0.6 m cover in a 0.5 m beam", ReadBeams, beamPlacement("LOPBV 0.04 0.6"), "dòng 19, dầm D1, ",
       "cộng lại phải nhỏ hơn 0.4 m, chiều cao nhỏ nhất của dầm"},
      {"a least concrete of 1,000,000 m", ReadBeams, beamPlacement("LOPBV 0.04 0.04 1000000 0.03"), "dòng 19, dầm D1, ",
       "lớp bê tông nhỏ nhất trên thanh thép 1000000 m phải nhỏ hơn 0.11 m"},
      {"a least concrete to the stirrups of 0.2 m", ReadBeams, beamPlacement("LOPBV 0.04 0.04 0.025 0.2"),
       "dòng 19, dầm D1, ", "đến mặt trong cốt đai 0.2 m phải nhỏ hơn 0.11 m"},
      {"a column cover of half its section", ReadColumns, columnPlacement("LOPBV 0.15"), "dòng 10, cột K1, ",
       "lớp bảo vệ đến tâm thép 0.15 m phải nhỏ hơn 0.15 m"},
      {"a beam axis at 1e300 m", ReadBeams, Replaced(beams, "A      0.150 1", "A      1e300 1"), "dòng 20, dầm D1, ",
       "trục A: vị trí 1e+300 m nằm ngoài cấu kiện (độ lớn không quá 10.0001 m"},
      {"a column axis 20 m off", ReadColumns, Replaced(columns, "TRUCKT\r\n0     0", "TRUCKT    1\r\nA     20"),
       "dòng 11, cột K1, ", "trục A: vị trí 20 m nằm ngoài cấu kiện (độ lớn không quá 3.6001 m"},
      {"a stirrup of 1e9 mm", ReadBeams, Replaced(beams, "    8   200.000     1.980", "    1000000000   200.000     1.980"),
       "dòng 14, dầm D1, ", "dòng cốt đai 2 có đường kính 1000000000 mm; đường kính cốt đai phải lớn hơn 0 và không lớn hơn 40 mm"},
      {"a stirrup of 0 mm", ReadBeams, Replaced(beams, "    8   200.000     1.980", "    0   200.000     1.980"),
       "dòng 14, dầm D1, ", "dòng cốt đai 2 có đường kính 0 mm"},
      {"a tie of 50 mm", ReadColumns, Replaced(columns, "    8   150.000     0.000", "   50   150.000     0.000"),
       "dòng 9, cột K1, ", "dòng cốt đai 1 có đường kính 50 mm"},
      {"a column 1e-9 m deep", ReadColumns, Replaced(columns, "0.300     0.400", "0.300     0.000000001"),
       "dòng 7, cột K1, ", "không chứa được thanh đường kính 20 mm: mỗi kích thước của tiết diện phải ít nhất 0.04 m"},
      {"a beam 30 mm wide for 20 mm bars", ReadBeams, Replaced(beams, "0     0.220     0.500", "0     0.030     0.500"),
       "dòng 8, dầm D1, ", "mỗi kích thước của tiết diện phải ít nhất 0.04 m"},
      {"a head stop below its own segment", ReadColumns,
       Replaced(twoSegments, "0        20    8     0.000         1     3.600         1",
                "0        20    8     0.000         1     3.600         1  0.6  0  5  0.3  0"),
       "dòng 8, cột K1, dòng thép 1: ", "khoảng thép dừng dưới đỉnh cột 5 m không được lớn hơn 3.6001 m (khoảng dừng nằm trong đoạn"},
  };
  for (const Case& c : cases) {
    const std::string message = Refused(c.reader, c.job);
    EXPECT_NE(message.find("job.dlt, " + c.place), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find("Không có bản vẽ nào được ghi."), std::string::npos) << c.what << ": " << message;
  }
  // Covers, least concrete and cages that leave the bars inside, axes on the member, the table's
  // stirrups and a stop in its segment stand.
  ReadOk(ReadBeams, beamPlacement("LOPBV 0.04 0.04 0.025 0.03 0.1 0.1 0.1"));
  // After the cages a beam's line may give each support's turned column, three numbers a support
  // (0 0 0 where square); a size below 0 is no size.
  const DrawingData turned =
      ReadOk(ReadBeams, beamPlacement("LOPBV 0.04 0.04 0.025 0.03 0.1 0.1 0.1 0.4 0.4 30 0 0 0 0.5 0.3 -25"));
  const std::vector<quorvat::TurnedColumn> turns{{0.4, 0.4, 30}, {0, 0, 0}, {0.5, 0.3, -25}};
  EXPECT_EQ(turned.Beams[1].Placement.SupportTurns, turns);
  EXPECT_TRUE(ReadOk(ReadBeams, beamPlacement("LOPBV 0.04 0.04 0.025 0.03 0.1 0.1 0.1")).Beams[1].Placement.SupportTurns.empty());
  EXPECT_NE(Refused(ReadBeams, beamPlacement("LOPBV 0.04 0.04 0.025 0.03 0.1 0.1 0.1 0.4 -0.4 30 0 0 0 0.5 0.3 -25")),
            "");
  ReadOk(ReadColumns, columnPlacement("LOPBV 0.04 0.025 0.03"));
  ReadOk(ReadBeams, Replaced(Replaced(beams, "A      0.150 1", "A      -0.150 1"), "    8   200.000     1.980", "   40   200.000     1.980"));
  ReadOk(ReadColumns, Replaced(twoSegments, "0        20    8     0.000         1     3.600         1",
                               "0        20    8     0.000         1     3.600         1  0.6  0  3.6  0.3  0"));
}
