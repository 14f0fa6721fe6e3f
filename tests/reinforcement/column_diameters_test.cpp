// Column bars of two diameters and a turned column, end to end: a portal typed as a model file,
// analysed, its columns arranged, the model saved and opened again, exported to the drawing
// generator, and the column drawing read back with an outside reader (ezdxf).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ColumnFaceBars.h"
#include "core/Numbers.h"
#include "ModelFrame.h"
#include "drawgen/passes/ColumnBars.h"
#include "reinforcement/DrawableMembers.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

using qvtest::Bar;
using qvtest::Frame;
using qvtest::Joint;
using qvtest::ModelFile;

// A portal in T,m: two 30 x 40 columns of 3.6 m (their 400 along X), 6 m apart, fixed at their
// feet, under a 30 x 60 beam; a wind of `wind` T along X at the beam's level. The columns' bars are
// of 16 to 20 mm (AII).
std::string Portal(double wind) {
  const std::vector<Joint> joints{{1, 0, 0, 0}, {2, 6, 0, 0}, {3, 0, 0, 3.6}, {4, 6, 0, 3.6}};
  const std::vector<Bar> bars{{1, 1, 3}, {2, 2, 4}, {3, 3, 4}};
  std::string text = ModelFile("T,M", "KHONGGIAN", joints, bars, {{"C30X40", "CN,0.3,0.4"}, {"D30X60", "CN,0.3,0.6"}},
                               {{"C30X40", {1, 2}}, {"D30X60", {3}}}, {3}, {1, 2}, {1, 2}, 2.65e6, 2.5, 2.0,
                               {{3, wind / 2}, {4, wind / 2}});
  const std::string range = "CT=AII,16,25";
  const auto at = text.find(range, text.find("COT KIEU"));
  if (at != std::string::npos) text.replace(at, range.size(), "CT=AII,16,20");
  return text;
}

// The drawing's sections as dxf_column_sections.py reads them with `option` (--turns: the turn
// written under each; --sizes: the bars' diameters along each face).
std::vector<std::string> Sections(const Frame& frame, const std::string& drawing, const std::string& option) {
  const fs::path script = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen" / "dxf_column_sections.py";
  const fs::path report = frame.dir / "sections.txt";
  const std::string command = "/usr/bin/python3 '" + script.string() + "' " + option + " '" + drawing + "' >'" +
                              report.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << qvtest::ReadBytes(report);
  std::vector<std::string> lines;
  std::istringstream in(qvtest::ReadBytes(report));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The column drawing of a frame's export.
std::string ColumnDrawing(const Frame& frame) {
  const std::string drawing = frame.model.ModelBaseName + "_cot.dxf";
  return fs::exists(drawing) ? drawing : frame.model.ModelBaseName + ".dxf";
}

// Runs, arranges, saves and opens the model again (the decisions come back from the side files),
// and exports it: Arrange's message.
std::string ArrangeSaveOpenAndDraw(Frame& frame) {
  const std::string said = frame.AnalyseAndArrange();
  EXPECT_TRUE(frame.commands->Save()) << frame.Messages();
  EXPECT_TRUE(frame.Open()) << frame.Messages();
  frame.Draw();
  return said;
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

class ColumnDiameters : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QUORVAT_BATCH", "1", 1);
    SwitchLanguage(LanguageEnglish);
  }
  void TearDown() override { ::unsetenv("QUORVAT_BATCH"); }
};

// The windward column under 11 T of wind: its faces 1 and 2 (300 long, across its 400 in the
// drawing's plane) are asked 8.56 cm2 at its foot. By hand, of 16 to 20 mm bars: two 20 corners
// alone give 6.28, with a 16 between 8.29, with an 18 between 8.83 — the least that serves (three
// 18 give 7.63; two 18 and two 16 9.11; three 20 9.42); faces 3 and 4 (400, no steel asked about
// axis 2) keep to their corners. The job, the section, the callouts and the schedule show each bar
// at its own diameter.
TEST_F(ColumnDiameters, AFaceOfTwoDiametersIsDrawnCalledOutAndScheduledBarByBar) {
  Frame frame("diameters", Portal(11.0));
  ASSERT_TRUE(frame.Open()) << frame.Messages();
  frame.Detail("K1", 0, {1});
  ASSERT_NO_FATAL_FAILURE(ArrangeSaveOpenAndDraw(frame));
  ASSERT_EQ(frame.model.DetailingMembers[1].Arranged, MemberArranged);
  const std::array<qvtest::FaceBars, 3> faces = qvtest::FacesOf(frame.model.DetailingMembers[1], 1);
  for (int f = 0; f < 2; ++f) {
    EXPECT_EQ(faces[f].bars, 3) << "face " << f + 1;
    EXPECT_DOUBLE_EQ(faces[f].corner, 2.0) << "face " << f + 1;
    EXPECT_DOUBLE_EQ(faces[f].middle, 1.8) << "face " << f + 1;
  }
  EXPECT_EQ(faces[2].bars, 2);

  // The job: the corners and the middle bars each a line at its own diameter.
  const drawgen::cot_l_t* k1 = frame.Column("K1");
  ASSERT_NE(k1, nullptr);
  std::vector<std::string> lines;
  for (int n = 1; n <= k1->BarCount; ++n) {
    const drawgen::BarLine& bar = k1->Bars[n];
    lines.push_back(std::to_string(bar.LineForm) + " " + std::to_string(bar.Kind) + " " + std::to_string(bar.Count) +
                    "x" + std::to_string(bar.Diameter));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"1 1 4x20", "1 4 2x18"}));
  EXPECT_DOUBLE_EQ(k1->Turn[1], 0.0);

  // The drawing read back: the section holds 3 bars on each of its 300 sides (the corners and the
  // 18 between, their centres 40 mm inside: 110 mm apart), the corners alone on its 400 faces; each
  // group called out at its diameter in the section and in the elevation.
  const std::string drawing = ColumnDrawing(frame);
  const std::string suffix = drawing.substr(frame.model.ModelBaseName.size());
  // Each dot as large as its bar: the 18s between the 20s on the 300 sides.
  const std::vector<std::string> sections = Sections(frame, drawing, "--sizes");
  ASSERT_FALSE(sections.empty());
  for (std::size_t n = 0; n < sections.size(); ++n) {
    EXPECT_EQ(sections[n], n % 2 == 0 ? "SECTION 400 300 top 2 320 bottom 2 320 left 3 110 110 right 3 110 110"
                                      : "SIZES top 20 20 bottom 20 20 left 20 18 20 right 20 18 20");
  }
  const std::string texts = frame.DrawingTexts(suffix);
  EXPECT_EQ(Occurrences(texts, "TEXT 4\u00d820\n"), 2) << texts;
  EXPECT_EQ(Occurrences(texts, "TEXT 2\u00d818\n"), 2) << texts;
  // The schedule by hand: the bars stop 50 mm under the column's top (3.55 m) and are bent into
  // the 600 beam over it, which holds 0.55 m of them straight: a 20's tension anchorage (0.57 m)
  // takes a 0.20 leg, an 18's (0.51 m) the least leg of 10 d, 0.18. Rows: mark, run, diameter,
  // length, count, total, weight (7.85 t/m3): 4 x 3.75 x 2.466 = 36.99 kg and 2 x 3.73 x 1.998 =
  // 14.90 kg, each diameter its own row.
  EXPECT_EQ(Occurrences(texts, "TEXT 3550\nTEXT 20\nTEXT 3750\nTEXT 4\nTEXT 15.00\nTEXT 36.99\n"), 1) << texts;
  EXPECT_EQ(Occurrences(texts, "TEXT 3550\nTEXT 18\nTEXT 3730\nTEXT 2\nTEXT 7.46\nTEXT 14.90\n"), 1) << texts;
  // The drawing's weights by class: the 18s (up to 18 mm) and the 20s (over 18 mm) apart.
  EXPECT_EQ(Occurrences(texts, "đường kính <=18 :0.015 Tấn.\n"), 1) << texts;
  EXPECT_EQ(Occurrences(texts, "đường kính > 18 :0.037 Tấn.\n"), 1) << texts;
  // Nothing of the sheet is written over anything else.
  EXPECT_EQ(frame.Overlaps(suffix), "");
}

// The leeward column turned 30 degrees off square to the drawing's plane: the job carries its
// angle, and every section of it says so under it, with the way it is turned (BETA 30 turns it
// anticlockwise seen from above, -30 clockwise); the upright one has none.
TEST_F(ColumnDiameters, ATurnedColumnsSectionsSayItsAngle) {
  for (const double beta : {30.0, -30.0}) {
    SCOPED_TRACE(beta);
    Frame frame(beta > 0 ? "turned" : "turnedback", Portal(4.5));
    ASSERT_TRUE(frame.Open()) << frame.Messages();
    frame.Member(2).AxisData[0] = beta;
    frame.Detail("K1", 0, {1});
    frame.Detail("K2", 0, {2});
    ASSERT_NO_FATAL_FAILURE(ArrangeSaveOpenAndDraw(frame));
    for (const int m : {1, 2}) ASSERT_EQ(frame.model.DetailingMembers[m].Arranged, MemberArranged) << m;
    const drawgen::cot_l_t* k1 = frame.Column("K1");
    const drawgen::cot_l_t* k2 = frame.Column("K2");
    ASSERT_TRUE(k1 != nullptr && k2 != nullptr);
    EXPECT_DOUBLE_EQ(k1->Turn[1], 0.0);
    EXPECT_NEAR(k2->Turn[1], beta, 1e-9);

    // Sections in the order of the columns (K1's first, at the left); K2's each followed by its angle.
    const std::string drawing = ColumnDrawing(frame);
    const std::vector<std::string> sections = Sections(frame, drawing, "--turns");
    std::string all;
    for (const std::string& line : sections) all += line + "\n";
    const int turns = Occurrences(all, "TURN 30\n");
    EXPECT_EQ(turns, Occurrences(all, "SECTION") / 2) << all;
    EXPECT_GE(turns, 1) << all;
    EXPECT_EQ(Occurrences(all, "TURN"), turns) << all;
    const std::string texts = frame.DrawingTexts(drawing.substr(frame.model.ModelBaseName.size()));
    const std::string way = beta > 0 ? "ngược" : "thuận";
    EXPECT_EQ(Occurrences(texts, "TEXT Xoay 30 độ " + way + " chiều kim đồng hồ so với MP KHUNG\n"), turns) << texts;
    EXPECT_NE(frame.exported.find("K2: turned " + FixedText(beta, 1) + " degrees to the plane of its drawing"),
              std::string::npos)
        << frame.exported;
    EXPECT_EQ(frame.Overlaps(drawing.substr(frame.model.ModelBaseName.size())), "");
  }
}
