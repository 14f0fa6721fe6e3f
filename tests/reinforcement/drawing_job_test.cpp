// The drawing job file: every field of a beam and a column as the generator reads it, the rounding
// of bar ends and alignment codes, the column bar list, and the job read back by the generator.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingJobFixture.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "reinforcement/DrawingTexts.h"
#include "drawgen/JobFileReader.h"
#include "reinforcement/DrawingJob.h"

using namespace quorvat;
using qvtest::JobLines;
using qvtest::BarRunOf;

namespace {

TEST(DrawingJob, ABeamAndAColumnAreWrittenFieldByField) {
  Model model;
  model.DetailingMembers.Add(qvtest::OneSpanBeam());
  model.DetailingMembers.Add(qvtest::TwoSegmentColumn());
  const std::vector<std::string> expected{
      "Tep tin so lieu ve",
      "1  1  0",
      "B1",
      "1      3.600  1",
      "     0.000     4.000     5.000     4.000     0.300     0.300         0     0.220     0.500     0.100"
      "     0.000     0.000     0.000",
      "TCL 1",
      // No legs, no run-on span, and the places of the bars in their row: the two corners.
      "        16    4    2     0.000         1     5.000         1     0.000     0.000    0   1  -1",
      "TD 3",
      "    6   100.000     0.000  1     1.650  1",
      "    6   200.000     1.650  1     3.300  1",
      "    6   100.000     3.300  1     5.000  1",
      "TRUCKT    1",
      "B      5.000 2",
      "C1",
      "2  1",
      // The model gives the column no joints, so no beam comes in at them: none drawn.
      "0     0.000         0     3.000     0.000     0.000         0     0.300     0.400",
      "0     3.000         0     6.000     0.000     0.000    -0.050     0.300     0.300",
      // The corner pairs with face 1's middle bar stop the cover under the top, straight: no beam
      // meets the line to anchor them past (no materials: 50 d laps, 0.8 m); the middle pair that
      // ends at the first storey laps 50 d into the second.
      "TCL  2",
      "1        16    1    6     0.000         1     3.000         2     0.800     0.000     0.050     0.000    0",
      "1        16    1    4     0.000         1     3.000         1     0.800     0.800     0.000     0.000    0",
      "TD 6",
      "    8   150.000     0.000  1     0.990  1",
      "    8   150.000     0.990  1     1.980  1",
      "    8   150.000     1.980  1     3.000  1",
      "    8   150.000     0.000  2     0.990  2",
      "    8   150.000     0.990  2     1.980  2",
      "    8   150.000     1.980  2     3.000  2",
      "TRUCKT    0",  // no axis runs along the column: its axis line below stands for none
      "0     0",
  };
  EXPECT_EQ(JobLines(model), expected);

  // Every line ends with CR LF, the last one too.
  std::ostringstream out;
  WriteDrawingJob(qvtest::Decided(model), out);
  const std::string bytes = out.str();
  EXPECT_EQ(bytes.substr(0, 20), "Tep tin so lieu ve\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 9), "0     0\r\n");
}

TEST(DrawingJob, BeamsComeBeforeColumnsAndKeepTheirPlaceInTheTableForY) {
  Model model;
  model.DetailingMembers.Add(qvtest::TwoSegmentColumn("C1"));
  model.DetailingMembers.Add(qvtest::OneSpanBeam("B2"));
  const std::vector<std::string> lines = JobLines(model);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1], "1  1  0");
  EXPECT_EQ(lines[2], "B2");
  // Member 2 of the table: y = 8.000 in fields 2 and 4.
  EXPECT_EQ(lines[4].substr(10, 10), "     8.000");
  EXPECT_EQ(lines[4].substr(30, 10), "     8.000");
}

TEST(DrawingJob, WithoutMarksOrAxesTheCountsAreStillWritten) {
  Model model;
  TDetailingMember beam = qvtest::OneSpanBeam();
  beam.MarkCount = 0;
  beam.Supports[1].AxisLabel = "";
  model.DetailingMembers.Add(beam);
  const std::vector<std::string> lines = JobLines(model);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[5], "TCL 0");
  EXPECT_EQ(lines[6], "TD 3");
  EXPECT_EQ(lines[10], "TRUCKT    0");
}

TEST(DrawingJob, AnAxisLineNamesItsSupportByNumber) {
  Model model;
  TDetailingMember beam = qvtest::OneSpanBeam();
  beam.Supports[1].AxisLabel = "";
  beam.SupportCount = 12;
  beam.Supports[11].AxisLabel = "A";
  beam.Supports[11].AxisPosition = 3.5;
  model.DetailingMembers.Add(beam);
  const std::vector<std::string> lines = JobLines(model);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[11], "TRUCKT    1");
  EXPECT_EQ(lines[12], "A      3.500 12");
}

TEST(DrawingJob, BarEndsAreRoundedToOneDecimalWithHalvesToEven) {
  struct Case {
    double length;
    double fraction;
    const char* field;
  } const cases[] = {
      {5.0, 1.0 / 3.0, "     1.700"},  // 16.67 -> 17
      {1.0, 0.25, "     0.200"},       // 2.5 -> 2
      {1.0, 0.35, "     0.400"},       // 3.5 -> 4
      {6.0, 0.0, "     0.000"},
      {6.0, 1.0, "     6.000"},
  };
  for (const Case& c : cases) {
    Model model;
    TDetailingMember beam = qvtest::OneSpanBeam();
    beam.Spans[0].Length = c.length;
    beam.Marks[0] = BarRunOf(1, 1, 6, 1, c.fraction, 1, 1.0);
    model.DetailingMembers.Add(beam);
    const std::vector<std::string> lines = JobLines(model);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[6].substr(20, 10), c.field) << c.length << " x " << c.fraction;
  }
}

// The generator draws metres: a model in centimetres or millimetres gives the job of the same model
// in metres, line for line, so that its drawings come out the same size. The bar at a third of
// 5 m (166.67 cm) lies on the tenth of a metre as in metres, not on a millimetre.
TEST(DrawingJob, LengthsAreWrittenInMetresWhateverTheModelsUnit) {
  const auto member = [](TDetailingMember m, double factor) {
    for (auto& support : m.Supports) {
      support.Position *= factor;
      support.Width *= factor;
      support.AxisPosition *= factor;
    }
    for (auto& span : m.Spans) {
      for (double* length : {&span.Elevation, &span.SectionB, &span.SectionH, &span.Length}) *length *= factor;
      // A beam's slab depths are lengths; a column's alignment code is not.
      if (m.Kind == 1) {
        for (double* length : {&span.TypeH, &span.TypeH1, &span.TypeAT, &span.TypeAP}) *length *= factor;
      }
    }
    return m;
  };
  const auto model = [&](int unitsPerMetre) {
    Model m;
    m.LengthFactor = unitsPerMetre;
    TDetailingMember beam = qvtest::OneSpanBeam();
    qvtest::AddMark(beam, BarRunOf(3, 1, 8, 1, 0.0, 1, 1.0 / 3.0));
    m.DetailingMembers.Add(member(beam, unitsPerMetre));
    m.DetailingMembers.Add(member(qvtest::TwoSegmentColumn(), unitsPerMetre));
    return m;
  };
  const std::vector<std::string> metres = JobLines(model(1));
  ASSERT_GE(metres.size(), 8u);
  EXPECT_EQ(metres[3], "1      3.600  1");
  EXPECT_EQ(metres[7], "        20    1    2     0.000         1     1.700         1     0.000     0.000    0   1  -1");
  for (const int unitsPerMetre : {100, 1000}) EXPECT_EQ(JobLines(model(unitsPerMetre)), metres) << unitsPerMetre;
}

// Bars ending on spans the member does not have do not fit it: the member is left out of the job
// (DecisionMisfitOf, the rule Open holds the side files to) rather than handed to the generator.
TEST(DrawingJob, ABarEndOnASpanTheMemberDoesNotHaveLeavesItOut) {
  Model model;
  TDetailingMember beam = qvtest::OneSpanBeam();
  beam.Marks[0] = BarRunOf(1, 1, 6, 0, 0.5, 255, 0.5);
  model.DetailingMembers.Add(beam);
  const std::vector<std::string> lines = JobLines(model);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "0  0  0");
}

TEST(DrawingJob, BeamMarksCarryTheirCodeAndCountByLayerAndPlacement) {
  struct Case {
    int layer;
    int placement;
    const char* codeAndCount;
    const char* places;  // after no legs and no run-on span; none where the row knows no such bar
  } const cases[] = {{1, 1, "    4    2", "   1  -1"},
                     {2, 2, "    3    1", ""},
                     {3, 3, "    1    2", "   2  -2"},
                     {4, 1, "    2    2", "   1  -1"}};
  for (const Case& c : cases) {
    Model model;
    TDetailingMember beam = qvtest::OneSpanBeam();
    beam.Marks[0] = BarRunOf(c.layer, c.placement, 10, 1, 0.0, 1, 1.0);
    model.DetailingMembers.Add(beam);
    EXPECT_EQ(JobLines(model)[6], std::string("        25") + c.codeAndCount + "     0.000         1     5.000         1" +
                                      (*c.places ? std::string("     0.000     0.000    0") + c.places : ""))
        << c.layer << "/" << c.placement;
  }
}

TEST(DrawingJob, TheColumnOffsetFollowsTheAlignmentCode) {
  // Segment depths 40, 30, 20 cm: each offset is half the difference from the first segment.
  struct Case {
    double code2, code3;
    const char* offset2;
    const char* offset3;
  } const cases[] = {
      {1, 1, "     0.000", "     0.000"},
      {0, 2, "    -0.050", "     0.100"},
      {2, 0, "     0.050", "    -0.100"},
      {3, 7, "     0.000", "     0.000"},    // no earlier offset: the second segment's is 0
      {2, 5, "     0.050", "     0.050"},    // an unknown code repeats the segment before
      {0.5, 1.5, "    -0.050", "     0.100"},  // halves to even: 0 and 2
  };
  for (const Case& c : cases) {
    Model model;
    TDetailingMember column = qvtest::TwoSegmentColumn();
    column.SpanCount = 3;
    column.SupportCount = 4;
    column.Supports[3].Position = 9.0;
    column.Marks[0].EndSpan = 3;  // the corner bars run up every segment
    column.Spans[2] = column.Spans[1];
    column.Spans[2].SectionH = 0.2;
    column.Spans[1].TypeH = c.code2;
    column.Spans[2].TypeH = c.code3;
    model.DetailingMembers.Add(column);
    const std::vector<std::string> lines = JobLines(model);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[4].substr(51, 10), "         0");
    EXPECT_EQ(lines[5].substr(51, 10), c.offset2) << c.code2;
    EXPECT_EQ(lines[6].substr(51, 10), c.offset3) << c.code3;
  }
}

TEST(DrawingJob, TheColumnBarListCountsMiddleBarsThroughTheirCornerPairAndLosesNoMark) {
  Model model;
  TDetailingMember column = qvtest::TwoSegmentColumn();
  column.MarkCount = 0;
  // Face 1: a corner pair, a middle bar and a middle pair with its ends: 5 bars, written as 10.
  qvtest::AddMark(column, BarRunOf(1, 1, 6, 1, 0.0, 2, 0.5));
  qvtest::AddMark(column, BarRunOf(1, 2, 6, 1, 0.0, 2, 0.5));
  qvtest::AddMark(column, BarRunOf(1, 3, 6, 1, 0.0, 2, 0.5));
  // The second layer's corner pair alone; a middle bar of the first layer with other ends; face 2.
  qvtest::AddMark(column, BarRunOf(2, 1, 5, 2, 0.0, 2, 1.0));
  qvtest::AddMark(column, BarRunOf(1, 2, 6, 1, 0.0, 1, 1.0));
  qvtest::AddMark(column, BarRunOf(4, 1, 6, 1, 0.0, 2, 0.5));
  // Bars round a circular column: copied as they stand, their count unchanged.
  qvtest::AddMark(column, BarRunOf(1, 11, 7, 1, 0.0, 2, 1.0, 8));
  model.DetailingMembers.Add(column);
  const std::vector<std::string> lines = JobLines(model);
  // Face 2's second layer draws with face 1's (the larger of the two), and bars without a corner
  // pair are drawn too: nothing of the marks is lost. No materials: laps of 50 d; bars that reach
  // the head stop the cover under it, straight (the model gives no beam there).
  ASSERT_GE(lines.size(), 13u);
  EXPECT_EQ(lines[6], "TCL  5");
  EXPECT_EQ(lines[7], "1        16    1   10     0.000         1     1.500         2     0.800     0.000     0.000     0.000    0");
  EXPECT_EQ(lines[8], "1        16    2    4     0.000         1     1.500         2     0.800     0.000     0.000     0.000    0");
  EXPECT_EQ(lines[9], "1        14    2    4     0.000         2     3.000         2     0.700     0.000     0.050     0.000    0");
  EXPECT_EQ(lines[10], "1        16    1    2     0.000         1     3.000         1     0.800     0.800     0.000     0.000    0");
  EXPECT_EQ(lines[11], "0        18    8     0.000         1     3.000         2     0.900     0.000     0.050     0.000    0");
  EXPECT_EQ(lines[12], "TD 6");
}

TEST(DrawingJob, ANumberTooWideForItsFieldStaysApartFromTheOneBefore) {
  Model model;
  TDetailingMember beam = qvtest::OneSpanBeam();
  beam.Supports[1].Position = -123456.5;
  model.DetailingMembers.Add(beam);
  const std::string span = JobLines(model)[4];
  EXPECT_EQ(span.substr(0, 32), "     0.000     4.000 -123456.500");
}

TEST(DrawingJobFile, NoDetailingMembersGiveAnEmptyFile) {
  Model model;
  qvtest::RecordingReporter reporter;
  const std::filesystem::path path = qvtest::TestHome() / "frame.dlt";
  qvtest::WriteBytes(path, "an older job");
  ASSERT_TRUE(WriteDrawingJobFile(qvtest::Decided(model), path.string(), reporter));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(DrawingJobFile, AJobThatCannotBeWrittenIsReportedWithItsPath) {
  Model model;
  model.DetailingMembers.Add(qvtest::OneSpanBeam());
  qvtest::RecordingReporter reporter;
  const std::string path = (qvtest::TestHome() / "missing" / "frame.dlt").string();
  EXPECT_FALSE(WriteDrawingJobFile(qvtest::Decided(model), path, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], GetText(DrawingText::JobNotSaved) + path);
}

TEST(DrawingJobFile, TheGeneratorsReaderTakesTheJobAsWritten) {
  Model model;
  model.DetailingMembers.Add(qvtest::OneSpanBeam());
  model.DetailingMembers.Add(qvtest::TwoSegmentColumn());
  qvtest::RecordingReporter reporter;
  const std::string path = (qvtest::TestHome() / "frame.dlt").string();
  ASSERT_TRUE(WriteDrawingJobFile(qvtest::Decided(model), path, reporter));

  drawgen::JobFile job;
  drawgen::DrawingData data;
  ASSERT_TRUE(drawgen::OpenJobFile(path, job, reporter));
  ASSERT_TRUE(drawgen::ReadJobHeader(job, data, reporter));
  ASSERT_TRUE(drawgen::ReadBeamsAndColumns(job, data, reporter));
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  EXPECT_EQ(data.BeamCount, 1);
  EXPECT_EQ(data.ColumnCount, 1);
  EXPECT_EQ(data.OutputMode, 0);

  const drawgen::dam_l_t& beam = data.Beams[1];
  EXPECT_EQ(beam.Name, "B1");
  EXPECT_EQ(beam.SpanCount, 1);
  EXPECT_DOUBLE_EQ(beam.Length[1], 5.0);
  EXPECT_DOUBLE_EQ(beam.StartY[1], 4.0);
  EXPECT_DOUBLE_EQ(beam.Depth[1], 0.5);
  EXPECT_EQ(beam.BarCount, 1);
  EXPECT_EQ(beam.Bars[1].Diameter, 16);
  EXPECT_EQ(beam.Bars[1].Kind, 4);
  EXPECT_EQ(beam.StirrupCount, 3);
  EXPECT_EQ(beam.Stirrups[2].Spacing, 200);
  EXPECT_EQ(beam.AxisCount, 1);
  EXPECT_EQ(beam.Axes[1].Label, "B");
  EXPECT_EQ(beam.Axes[1].SpanIndex, 2);

  const drawgen::cot_l_t& column = data.Columns[1];
  EXPECT_EQ(column.Name, "C1");
  EXPECT_EQ(column.SegmentCount, 2);
  EXPECT_DOUBLE_EQ(column.Eccentricity[2], -0.05);
  EXPECT_DOUBLE_EQ(column.Length[2], 3.0);
  EXPECT_EQ(column.BarCount, 2);
  EXPECT_EQ(column.Bars[1].Count, 6);
  EXPECT_EQ(column.Bars[1].EndSpan, 2);
  // The laps and the bend at the head, as written.
  EXPECT_TRUE(column.Bars[1].LapsGiven);
  EXPECT_DOUBLE_EQ(column.Bars[1].LapBelow, 0.8);
  EXPECT_DOUBLE_EQ(column.Bars[1].HeadStop, 0.05);
  EXPECT_DOUBLE_EQ(column.Bars[1].HeadLeg, 0.0);  // the model gives no beam at the head
  EXPECT_DOUBLE_EQ(column.Bars[2].LapAbove, 0.8);
  EXPECT_EQ(column.StirrupCount, 6);
}

}  // namespace

namespace {

// A column line on joints 1 (0, 0, 0), 2 (0, 0, 3) and 3 (0, 0, 6), members 1 and 2, 30 x 40 at
// the foot; a beam, member 3, leaves joint 2 along X to joint 4.
Model ColumnOnAxes() {
  Model model;
  const double z[3] = {0, 3, 6};
  for (int n = 0; n < 3; ++n) {
    TGraphNode node;
    node.Number = static_cast<std::uint16_t>(n + 1);
    node.Z = z[n];
    model.Nodes.push_back(node);
  }
  TGraphNode beamEnd;
  beamEnd.Number = 4;
  beamEnd.X = 5;
  beamEnd.Z = 3;
  model.Nodes.push_back(beamEnd);
  const int ends[3][2] = {{1, 2}, {2, 3}, {2, 4}};
  for (int m = 0; m < 3; ++m) {
    TGraphLine member;
    member.Number = m + 1;
    member.NodeI = static_cast<std::uint16_t>(ends[m][0]);
    member.NodeJ = static_cast<std::uint16_t>(ends[m][1]);
    model.Members.push_back(member);
  }
  TDetailingMember column = qvtest::TwoSegmentColumn();
  for (int k = 0; k < 3; ++k) column.Supports[k].Node = static_cast<std::uint16_t>(k + 1);
  model.DetailingMembers.Add(column);
  return model;
}

}  // namespace

// The axis that runs along a column labels it, else one that crosses the column's line at a
// joint; the axis runs through the column's line, whatever offset it was entered with: 0 from its
// centre.
TEST(DrawingJob, AColumnCarriesTheAxisThatRunsAlongIt) {
  struct Case {
    const char* what;
    std::vector<TTrucKT> axes;
    const char* keyword;
    const char* line;
  } const cases[] = {
      {"no axis", {}, "TRUCKT    0", "0     0"},
      {"along the column", {{"1", "A", 0.15}}, "TRUCKT    1", "A      0.000"},
      {"along its upper member", {{"2", "B", 0.3}}, "TRUCKT    1", "B      0.000"},
      {"a beam's axis crossing it", {{"3", "C", 0.15}}, "TRUCKT    1", "C      0.000"},
      {"first that runs along it", {{"99", "X", 0}, {"3", "C", 0}, {"2", "", 0}, {"1", "DLONGER", 0.2}, {"2", "E", 0}},
       "TRUCKT    1", "DLONG      0.000"},
  };
  for (const Case& c : cases) {
    Model model = ColumnOnAxes();
    for (const TTrucKT& axis : c.axes) model.ArchAxes.Add(axis);
    const std::vector<std::string> lines = JobLines(model);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], c.keyword) << c.what;
    EXPECT_EQ(lines.back(), c.line) << c.what;
  }
}

// The generator reads the axis line of a column as the label and its offset from the centre; the
// count 0 after the keyword leaves the column without an axis.
TEST(DrawingJobFile, TheGeneratorTakesAColumnsAxisOrItsAbsence) {
  struct Case {
    std::vector<TTrucKT> axes;
    const char* label;
    double position;
  } const cases[] = {{{{"1", "A", 0.15}}, "A", 0.0}, {{}, "", 0.0}};
  for (const Case& c : cases) {
    Model model = ColumnOnAxes();
    for (const TTrucKT& axis : c.axes) model.ArchAxes.Add(axis);
    std::ostringstream job;
    WriteDrawingJob(qvtest::Decided(model), job);
    drawgen::JobFile file;
    file.path = "frame.dlt";
    std::istringstream lines(job.str());
    for (std::string line; std::getline(lines, line);) file.lines.push_back(line.substr(0, line.size() - 1));
    qvtest::RecordingReporter reporter;
    drawgen::DrawingData data;
    ASSERT_TRUE(drawgen::ReadJobHeader(file, data, reporter));
    ASSERT_TRUE(drawgen::ReadBeamsAndColumns(file, data, reporter));
    EXPECT_EQ(data.Columns[1].AxisLabel, c.label);
    EXPECT_DOUBLE_EQ(data.Columns[1].AxisPosition, c.position);
  }
}

namespace {

// A concrete design definition of `grade` with main bars and stirrups of the groups given.
TTKeBT Design(const std::string& name, const std::string& grade, const char* main, const char* stirrups) {
  TTKeBT design;
  design.Name = name;
  design.Grade = grade;
  design.MainBarGroup = main;
  design.StirrupGroup = stirrups;
  return design;
}

// Gives span `span` (from 0) of `member` the model member `number`, designed with `design`.
void DesignSpan(Model& model, TDetailingMember& member, int span, int number, const std::string& design) {
  TDetailingSpan& s = member.Spans[static_cast<std::size_t>(span)];
  s.SpanMembers[s.MemberCount++] = static_cast<std::uint16_t>(number);
  TGraphLine line;
  line.Number = number;
  line.DesignName = design;
  model.Members.push_back(line);
}

}  // namespace

// The materials of each member close the job, one line for each design definition its spans use,
// with the strengths of the libraries the concrete code designs with (TCVN 356 classes here: B20
// is Rb 115, Rbt 9.0; CII Rs 2700; CI Rs 2100, Rsw 1600 kG/cm2). A grade or group the libraries
// lack has strengths 0, a name that is no plain word is "-", and the generator's reader puts each
// line on its member.
TEST(DrawingJobFile, TheMaterialsOfEachMemberCloseTheJob) {
  Model model;
  model.ConcreteCode = 3;
  model.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
  model.SteelLibrary = BuiltInSteelLibrary();
  model.ConcreteDesigns.Add(Design("DAM", "B20", "CII", "CI"));
  model.ConcreteDesigns.Add(Design("COT", "B25", "CIII", "CI"));
  model.ConcreteDesigns.Add(Design("CU", "300", "AIV", ""));
  model.ConcreteDesigns.Add(Design("LA", "B 20", "CII", "CI"));
  TDetailingMember b1 = qvtest::OneSpanBeam("B1");
  DesignSpan(model, b1, 0, 11, "DAM");
  DesignSpan(model, b1, 0, 12, "DAM");  // the same design twice: one line
  TDetailingMember b2 = qvtest::OneSpanBeam("B2");
  DesignSpan(model, b2, 0, 21, "CU");
  DesignSpan(model, b2, 0, 22, "NONE");  // a design the model lacks: nothing
  TDetailingMember c1 = qvtest::TwoSegmentColumn("C1");
  DesignSpan(model, c1, 0, 31, "COT");
  DesignSpan(model, c1, 1, 32, "LA");
  // The column comes first in the table: members are numbered among their kind in job order.
  model.DetailingMembers.Add(c1);
  model.DetailingMembers.Add(b1);
  model.DetailingMembers.Add(b2);
  const std::vector<std::string> lines = JobLines(model);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
            (std::vector<std::string>{"VATLIEU 4", "1 1 B20 115 9 CII 2700 CI 2100 1600", "1 2 300 0 0 AIV 0 - 0 0",
                                      "0 1 B25 145 10.5 CIII 3600 CI 2100 1600", "0 1 - 0 0 CII 2700 CI 2100 1600"}));
  // Without any design the job ends with its last member, as before.
  Model plain;
  plain.DetailingMembers.Add(qvtest::OneSpanBeam());
  EXPECT_EQ(JobLines(plain).back(), "B      5.000 2");

  qvtest::RecordingReporter reporter;
  const std::string path = (qvtest::TestHome() / "materials.dlt").string();
  ASSERT_TRUE(WriteDrawingJobFile(qvtest::Decided(model), path, reporter));
  drawgen::JobFile job;
  drawgen::DrawingData data;
  ASSERT_TRUE(drawgen::OpenJobFile(path, job, reporter));
  ASSERT_TRUE(drawgen::ReadBeamsAndColumns(job, data, reporter));
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  using drawgen::MemberMaterials;
  EXPECT_EQ(data.Beams[1].Materials, (std::vector<MemberMaterials>{{"B20", 115, 9, "CII", 2700, "CI", 2100, 1600}}));
  EXPECT_EQ(data.Beams[2].Materials, (std::vector<MemberMaterials>{{"300", 0, 0, "AIV", 0, "", 0, 0}}));
  EXPECT_EQ(data.Columns[1].Materials,
            (std::vector<MemberMaterials>{{"B25", 145, 10.5, "CIII", 3600, "CI", 2100, 1600},
                                          {"", 0, 0, "CII", 2700, "CI", 2100, 1600}}));
}
