// The column drawing through the qvtdxf program in batch mode: the fixture C1 by value, and the run
// that a column's bars stop, which ends non-zero and replaces no drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DxfTexts.h"
#include "QvtdxfRun.h"
#include "drawgen/DrawingMarks.h"
#include "drawgen/TextCoding.h"
#include "drawgen/passes/ScheduleTable.h"

namespace fs = std::filesystem;
using drawgentest::DrawingEntities;
using quorvat::drawgen::DrawingNotes;
using quorvat::drawgen::DrawingTextToUtf8;
using quorvat::drawgen::ScaleText;
using drawgentest::Entity;
using drawgentest::ExpectLine;
using drawgentest::Fixture;
using drawgentest::ModelFolder;
using drawgentest::OnLayer;
using drawgentest::ProgramRun;
using drawgentest::Replaced;
using drawgentest::RunOnJob;

namespace {

const std::string CountMessage2 = "Số lượng thanh thép trong đoạn 2 không hợp lý !";

std::vector<std::string> TextsOf(const std::vector<Entity>& entities, const std::string& layer) {
  std::vector<std::string> texts;
  // As a CAD program reads them: the \U+XXXX escapes of the Vietnamese letters decoded.
  for (const Entity& e : OnLayer(entities, layer, "TEXT")) texts.push_back(drawgentest::Unescaped(e.text));
  return texts;
}

// C1 with 6 bars all round in its rectangular segment 2: a count that cannot be built.
std::string C1WithSixBars() { return Replaced(Fixture("c1_two_storey_column.dlt"), "18    8", "18    6"); }

}  // namespace

// C1 as the main program writes it: two storeys of 0.30 x 0.40 under 0.50 m beams, 8 bars of 20
// and 18 mm, stirrup zones ending at 1.188 and 2.376. The column stands at x = 0, its right face
// at x = 5, 25 units per metre.
TEST(ColumnDrawingProgram, TwoStoreyColumnByValue) {
  fs::remove_all(ModelFolder());
  const ProgramRun run = RunOnJob(Fixture("c1_two_storey_column.dlt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / "frame.dxf"), "");
  const auto entities = DrawingEntities("frame.dxf");

  const auto outline = OnLayer(entities, "0");
  ASSERT_EQ(outline.size(), 51u + 2 * 4);
  ExpectLine(outline[0], 5, 0, 5, 77.5, "right face to the beam's soffit");
  ExpectLine(outline[1], -5, 0, -5, 77.5, "left face");
  ExpectLine(outline[3], 5, 90, 17.5, 90, "top of the right beam at the joint");
  ExpectLine(outline[16], -6, 0, -1, 0, "foot break line");
  ExpectLine(outline[37], 5, 180, -5, 180, "closing line at the top");

  // The stirrups of each zone one spacing apart from its start, ending on its end, none at the foot
  // or on the top edge, one where two zones meet: storey 1 at 0.1 .. 1.1 and 1.188 (12), 1.388 ..
  // 2.188 and 2.376 (6), 2.476 .. 3.476 and 3.6 (12); storey 2 the same but for its top (29).
  const int stirrups = 12 + 6 + 12 + 12 + 6 + 11;
  const auto steel = OnLayer(entities, "thep");
  // The elevation's bar lines and stirrups, the sections' stirrups, the schedule's sketches.
  ASSERT_EQ(steel.size(), 24u + stirrups + 2 * 4 + 6);
  // The outer bar line of segment 1, 0.05 m inside the right face: main line, the tick where the
  // bars from below end (0.6 m up), crank, lap of 0.6 m above the joint and its tick.
  const std::vector<std::vector<double>> first = {{3.75, 0, 3.75, 77.5},
                                                  {3.75, 15, 2.75, 14},
                                                  {3.75, 77.5, 3.75, 90},
                                                  {3.75, 90, 3.75, 105},
                                                  {3.75, 105, 2.75, 104}};
  for (size_t i = 0; i < first.size(); ++i) {
    ExpectLine(steel[i], first[i][0], first[i][1], first[i][2], first[i][3], "bar line " + std::to_string(i));
  }
  // Segment 2's bars meet that lap's end with their own ticks and stop at the top.
  ExpectLine(steel[16], 3.75, 105, 2.85, 104.1, "segment 2 tick at the lap's end");
  // The first stirrup one spacing above the foot, the end of the first zone, the start of storey 2's
  // last zone.
  ExpectLine(steel[24], 3.75, 2.5, -3.75, 2.5, "first stirrup");
  ExpectLine(steel[24 + 11], 3.75, 29.7, -3.75, 29.7, "end of zone 1");
  ExpectLine(steel[24 + 30 + 12 + 5], 3.75, 149.4, -3.75, 149.4, "start of storey 2's last zone");

  // The levels; the schedule's title, C1's two-line label (three rows) and the totals by class.
  EXPECT_EQ(TextsOf(entities, "thep"),
            (std::vector<std::string>{"0", "+0.00", "+3.60", "+7.20", "BẢNG THỐNG KÊ CỐT THÉP ", "C1", "<SL:1>",
                                      "Trọng lượng thép có đường kính <=10 :0.031 Tấn.",
                                      "Trọng lượng thép có đường kính <=18 :0.066 Tấn.",
                                      "Trọng lượng thép có đường kính > 18 :0.083 Tấn."}));
  // The elevation's callouts, then each section's bar callout and stirrup callout (marks from the
  // bar list: Ø20 1, Ø18 2, the tie 3): storey 1 is cut at 1.20 m in its middle zone (a200) and
  // meets the Ø20 only, storey 2 at 4.80 m the Ø18 only. Then the schedule's head (15 texts) and
  // its rows: Ø20 of 4.20 m (the storey and a lap of 0.6 m) x 8, Ø18 of 4.14 m x 8, and the 60 Ø8
  // ties of 1.32 m with their sketch's width and half hook.
  const std::vector<std::string> text = TextsOf(entities, "text");
  // and the two texts of the foot's dimensions written apart, and the four lines of notes
  ASSERT_EQ(text.size(), 12u + 15 + 3 * 7 + 2 + 2 + 4);
  EXPECT_EQ(std::vector<std::string>(text.begin(), text.begin() + 14),
            (std::vector<std::string>{"8%%c20", "1", "8%%c18", "2", "200", "200", "8%%c20", "1", "%%c8a200", "3",
                                      "8%%c18", "2", "%%c8a200", "3"}));
  EXPECT_EQ(std::vector<std::string>(text.begin() + 29, text.end() - 4),
            (std::vector<std::string>{"1", "4200", "20", "4200", "8", "33.60", "82.86", "2", "4140", "18", "4140", "8",
                                      "33.12", "66.16", "3", "350", "8", "1320", "60", "79.20", "31.25", "250", "60"}));
  std::vector<std::string> notes;
  for (const std::string& line : DrawingNotes({8, 18, 20})) notes.push_back(DrawingTextToUtf8(line));
  EXPECT_EQ(std::vector<std::string>(text.end() - 4, text.end()), notes);
  // The section titles, the cut numbers outside both faces of each storey, the column's title,
  // each title with its scale under it.
  const std::string sections = DrawingTextToUtf8(ScaleText(20));
  const std::string elevation = DrawingTextToUtf8(ScaleText(40));
  EXPECT_EQ(TextsOf(entities, "Gchan"), (std::vector<std::string>{"1-1", sections, "2-2", sections, "1", "1", "2",
                                                                   "2", "C1", elevation}));
}

// A bar count that cannot be built ends the run non-zero with its message; the unfinished drawing
// replaces no file, and an older drawing stays as it was.
TEST(ColumnDrawingProgram, ABarCountThatCannotBeBuiltEndsTheRun) {
  fs::remove_all(ModelFolder());
  ProgramRun run = RunOnJob(C1WithSixBars());
  EXPECT_NE(run.status, 0);
  // Where: the job file, its line, the column and its bar line.
  EXPECT_NE(run.errors.find("frame.dlt, dòng 9, cột C1, dòng thép 2: " + CountMessage2), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(ModelFolder() / "frame.dxf"));

  qvtest::WriteBytes(ModelFolder() / "frame.dxf", "an older drawing");
  run = RunOnJob(C1WithSixBars());
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(qvtest::ReadBytes(ModelFolder() / "frame.dxf"), "an older drawing");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(ModelFolder())) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"frame.dlt", "frame.dxf"})) << "no temporary file left behind";
}

// The drawings of a job are written all or none: when a column stops the run, the beam drawing
// made before it is not written either, and the drawings of an earlier run stay as they were.
TEST(ColumnDrawingProgram, NoDrawingOfTheJobIsWrittenWhenAColumnStopsTheRun) {
  fs::remove_all(ModelFolder());
  qvtest::WriteBytes(ModelFolder() / "frame_dam.dxf", "an older beam drawing");
  // The fixture's C1 has 6 bars all round in its rectangular segment 2.
  const ProgramRun run = RunOnJob(Fixture("beams_and_columns.dlt"));
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find(CountMessage2), std::string::npos) << run.errors;
  EXPECT_EQ(qvtest::ReadBytes(ModelFolder() / "frame_dam.dxf"), "an older beam drawing");
  EXPECT_FALSE(fs::exists(ModelFolder() / "frame_cot.dxf"));
}

// Three columns, the first with one section and the last with three: the schedule starts right of
// everything drawn before it (at least 50 beyond the last column's sections and callouts), with
// the short lists' two-line labels, and the file reads back clean.
TEST(ColumnDrawingProgram, TheScheduleClearsEveryColumnsSections) {
  fs::remove_all(ModelFolder());
  ASSERT_EQ(RunOnJob(Fixture("three_columns.dlt")).status, 0);
  EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / "frame.dxf"), "");
  const auto entities = DrawingEntities("frame.dxf");
  double rightmost = -1e9;
  double x0 = 0;
  bool schedule = false;
  for (const Entity& e : entities) {
    if (e.type == "TEXT" && drawgentest::Unescaped(e.text) == "BẢNG THỐNG KÊ CỐT THÉP ") schedule = true;
    if (e.type == "TEXT" && drawgentest::Unescaped(e.text) == "TÊN") x0 = e.points[0].x - 10;
    if (schedule) continue;
    for (const auto& p : e.points) rightmost = std::max(rightmost, p.x);
  }
  ASSERT_TRUE(schedule);
  // Column 1's reference x (40) and 200 per further column would put the table on K3's sections.
  EXPECT_GT(rightmost, 40 + 400);
  EXPECT_GE(x0, rightmost + 25) << "the table clears every section, callout and dimension";
  const auto labels = TextsOf(entities, "thep");
  EXPECT_NE(std::find(labels.begin(), labels.end(), "<SL:1>"), labels.end());
}

namespace {

// Runs the column section reader (ezdxf) on a drawing: one line per section that holds bars.
std::vector<std::string> EzdxfColumnSections(const fs::path& drawing) {
  const auto script = fs::path(QUORVAT_TEST_DATA_DIR) / "dxf_column_sections.py";
  const auto report = qvtest::TestHome() / "ezdxf-sections.txt";
  const std::string command =
      "/usr/bin/python3 '" + script.string() + "' '" + drawing.string() + "' >'" + report.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << qvtest::ReadBytes(report);
  std::vector<std::string> lines;
  std::istringstream in(qvtest::ReadBytes(report));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A 30 x 55 column one storey high at a 40 mm cover, turned 30 degrees off square to the drawing's
// plane, whose faces at the elevation's sides hold 25 mm corners with two 20 mm bars between them
// (PK4H K1's face, 16.10 cm2 a face), and one 16 mm bar in the middle of each face across the plane.
std::string TurnedColumnOfTwoDiameters() {
  return "Tep tin so lieu ve\r\n0  1  0\r\nK1\r\n1  1\r\n"
         "0     0.000         0     3.600     0.500     0.500         0     0.300     0.550    30.000\r\n"
         "TCL  3\r\n"
         "1        25    1    4     0.000         1     3.600         1     0.880     0.000     0.050     0.000    0\r\n"
         "1        20    4    4     0.000         1     3.600         1     0.700     0.000     0.050     0.000    0\r\n"
         "2        16    2     0.000         1     3.600         1     0.560     0.000     0.050     0.000    0\r\n"
         "TD 3\r\n"
         "    8   100.000     0.000  1     1.188  1\r\n"
         "    8   200.000     1.188  1     2.376  1\r\n"
         "    8   100.000     2.376  1     3.600  1\r\n"
         "LOPBV    0.0400\r\n"
         "TRUCKT    0\r\n0     0\r\n";
}

}  // namespace

// Each bar at its own diameter, read back with an outside reader (ezdxf): the section's sides hold
// the 25 mm corners and the 20 mm bars between them, four a side 73.3 mm apart (220 mm between the
// corners' centres, 40 mm inside the 300 face), each group with its callout; the elevation calls out
// both; the schedule lists 4 bars of 25 and 4 of 20; the turned column's angle stands under its
// section. A job without the angle and the middle bars' line draws as before.
TEST(ColumnDrawingProgram, AFaceOfTwoDiametersIsDrawnAndScheduledBarByBarAndATurnedColumnSaysItsAngle) {
  fs::remove_all(ModelFolder());
  const ProgramRun run = RunOnJob(TurnedColumnOfTwoDiameters());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / "frame.dxf"), "");
  const std::vector<std::string> sections = EzdxfColumnSections(ModelFolder() / "frame.dxf");
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0], "SECTION 550 300 top 3 235 235 bottom 3 235 235 left 4 73.3 73.3 73.3 right 4 73.3 73.3 73.3");
  int status = 0;
  const std::string texts = drawgentest::RunTextReader(ModelFolder() / "frame.dxf", "", status);
  ASSERT_EQ(status, 0) << texts;
  const auto count = [&texts](const std::string& text) {
    int n = 0;
    for (std::size_t at = texts.find(text); at != std::string::npos; at = texts.find(text, at + 1)) ++n;
    return n;
  };
  // In the section and in the elevation each.
  EXPECT_EQ(count("TEXT 4\u00d825\n"), 2) << texts;
  EXPECT_EQ(count("TEXT 4\u00d820\n"), 2) << texts;
  EXPECT_EQ(count("TEXT 2\u00d816\n"), 2) << texts;
  EXPECT_EQ(count("TEXT Xoay 30 độ ngược chiều kim đồng hồ so với MP KHUNG\n"), 1) << texts;
  // The schedule: a row for each diameter (its diameter, length and count), 3.55 m under the
  // head's stop.
  for (const char* row : {"TEXT 25\nTEXT 3550\nTEXT 4\n", "TEXT 20\nTEXT 3550\nTEXT 4\n", "TEXT 16\nTEXT 3550\nTEXT 2\n"}) {
    EXPECT_EQ(count(row), 1) << row << texts;
  }
  EXPECT_EQ(drawgentest::UnreadableTexts(ModelFolder() / "frame.dxf"), "");

  // Turned the other way: the note says so.
  fs::remove_all(ModelFolder());
  ASSERT_EQ(RunOnJob(Replaced(TurnedColumnOfTwoDiameters(), "    30.000", "   -30.000")).status, 0);
  const std::string clockwise = drawgentest::RunTextReader(ModelFolder() / "frame.dxf", "", status);
  EXPECT_NE(clockwise.find("TEXT Xoay 30 độ thuận chiều kim đồng hồ so với MP KHUNG\n"), std::string::npos) << clockwise;

  // The same column as an older job writes it: one line of six 25 a side and no angle.
  std::string older = Replaced(TurnedColumnOfTwoDiameters(), "    0.550    30.000", "    0.550");
  older = Replaced(older, "TCL  3", "TCL  2");
  older = Replaced(older, "1        25    1    4", "1        25    1    8");
  older = Replaced(older,
                   "1        20    4    4     0.000         1     3.600         1     0.700     0.000     0.050     0.000    0\r\n",
                   "");
  fs::remove_all(ModelFolder());
  ASSERT_EQ(RunOnJob(older).status, 0);
  const std::string olderTexts = drawgentest::RunTextReader(ModelFolder() / "frame.dxf", "", status);
  EXPECT_EQ(olderTexts.find("Xoay"), std::string::npos) << olderTexts;
  EXPECT_NE(olderTexts.find("TEXT 8\u00d825\n"), std::string::npos) << olderTexts;
  EXPECT_EQ(EzdxfColumnSections(ModelFolder() / "frame.dxf")[0],
            "SECTION 550 300 top 3 235 235 bottom 3 235 235 left 4 73.3 73.3 73.3 right 4 73.3 73.3 73.3");
}
