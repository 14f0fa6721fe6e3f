// The HETHONG, HELUOI, NUT, PTTHANH and PTTAM sections.
#include <gtest/gtest.h>

#include "SectionTestSupport.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/TextIds.h"
#include "modelfile/ElementSections.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileTexts.h"
#include "modelfile/SystemGridSections.h"

using namespace quorvat;
using qvtest::TestHome;
using qvtest::WriteBytes;

namespace {

// Writes the text, wrapped whole by WholeModelText, to m.QVM in the test home, resets the model,
// points it at that path and returns what ReadModelFile gives. Every call writes over the same
// file, and the reset lets one model be read again and again within a test.
bool ReadText(const std::string& text, Model& model, qvtest::RecordingReporter& reporter) {
  const std::string path = (TestHome() / "m.QVM").string();
  WriteBytes(path, qvtest::WholeModelText(text));
  ResetModel(model);
  model.ModelFileName = path;
  return ReadModelFile(model, reporter);
}

// The lines one writer produces for a model.
std::vector<std::string> Written(void (*writer)(SectionWriteContext&), Model& model) {
  // Collects only the lines the writer appends to the context's vector; the path is just handed
  // over in the context, so the helper never looks at a file.
  std::vector<std::string> lines;
  const std::string path = "/m/a.QVM";
  SectionWriteContext out{model, path, lines};
  writer(out);
  return lines;
}

// The least system section that reads: tonnes and metres. It is put in front of the tests that are
// about the later sections.
const std::string kSystem = "HETHONG\nDONVI=T,M\n";

}  // namespace

// Each DONVI pair maps to a force and a length factor against tonne and metre. For example, KN,CM
// gives ForceFactor 10 and LengthFactor 100, and T,M gives 1 and 1.
TEST(SystemSection, UnitTokensReadAndWriteBothWays) {
  struct Case {
    const char* units;
    int force;
    int length;
    std::string panel;
  };
  const Case cases[] = {
      {"G,CM", 1000000, 100, "Gam / Cm"},
      {"KG,MM", 1000, 1000, "Kg / Mm"},
      {"KN,CM", 10, 100, "KN / Cm"},
      {"N,M", 10000, 1, "N / " + GetText(TextId::UnitsPanelMetre)},
      {"T,M", 1, 1, GetText(TextId::UnitsPanelTonne) + GetText(TextId::UnitsPanelMetre)},
  };
  for (const Case& c : cases) {
    Model model;
    qvtest::RecordingReporter reporter;
    // The NUT header after the system line is needed because a file without a joint section fails
    // to read.
    ASSERT_TRUE(ReadText(std::string("HETHONG\nDONVI=") + c.units + "\nNUT\n", model, reporter)) << c.units;
    EXPECT_EQ(model.ForceFactor, c.force);
    EXPECT_EQ(model.LengthFactor, c.length);
    EXPECT_EQ(model.UnitsPanelText, c.panel);
    const std::vector<std::string> lines = Written(WriteSystemSection, model);
    // Only the start of the last written line, up to its first blank, is compared, because the
    // writer puts BAITOAN=, PHANTICH= and the other keys after DONVI= on the same line.
    EXPECT_EQ(lines.back().substr(0, lines.back().find(' ')), std::string("DONVI=") + c.units);
  }
}

TEST(SystemSection, MissingOrUnknownUnitsFailWithAMessage) {
  // The four texts fail in four ways: a blank after the comma, an unknown token, a data line
  // without DONVI=, and no data line at all. Each one ends with exactly one message that names
  // DONVI=.
  for (const char* text : {"HETHONG\nDONVI=T, M\nNUT\n", "HETHONG\nDONVI=TON,M\nNUT\n",
                           "HETHONG\nBAITOAN=PHANG\nNUT\n", "HETHONG\nNUT\n"}) {
    Model model;
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ReadText(text, model, reporter)) << text;
    ASSERT_EQ(reporter.messages.size(), 1u) << text;
    EXPECT_NE(reporter.messages[0].find("DONVI="), std::string::npos);
  }
  Model model;
  qvtest::RecordingReporter reporter;
  // A file that starts straight at NUT fails with one message that names HETHONG.
  EXPECT_FALSE(ReadText("NUT\n 1 0 0 0\n", model, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("HETHONG"), std::string::npos);
  EXPECT_TRUE(model.Nodes.empty());  // nothing after the failing step is read
}

TEST(SystemSection, TypeSwitchesAndDepth) {
  Model model;
  qvtest::RecordingReporter reporter;
  // The type number is set before the read so the test can show that BAITOAN= changes only
  // StructureTypeText.
  model.StructureType = 2;
  // Without PHANTICH= the analysis does both parts (given with nothing after it, it is refused:
  // tests/modelfile/damaged_input_test.cpp).
  ASSERT_TRUE(ReadText("HETHONG\nDONVI=T,M BAITOAN=VOM BAOCAO=PL NGAM=-1.5\nNUT\n", model, reporter));
  EXPECT_EQ(model.StructureTypeText, "VOM");  // kept as written, the type number untouched
  // The six switches are TH and TK of PHANTICH, then CV, PL, NL and TK of BAOCAO, as the written
  // line shows. With no PHANTICH= the first two are on, and BAOCAO=PL turns on index 3.
  EXPECT_EQ(model.OutputSwitches, (std::array<bool, 6>{true, true, false, true, false, false}));
  EXPECT_EQ(model.EmbedDepth, -1.5);
  std::vector<std::string> lines = Written(WriteSystemSection, model);
  // Although EmbedDepth was read as -1.5, the line is written with NGAM=0.
  EXPECT_EQ(lines.back(), "DONVI=T,M BAITOAN=VOM PHANTICH=TH,TK BAOCAO=PL NGAM=0");

  // A set with no switch on cannot be stored: it is written, and read back, as all on.
  model.OutputSwitches = {};
  model.StructureTypeText.clear();
  model.ProjectTitle = "NHA";
  lines = Written(WriteSystemSection, model);
  // The four lines are the title as a comment, an empty line, the header and the data line. With
  // the type text cleared, BAITOAN=KHONGGIAN is written.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "// NHA");
  EXPECT_EQ(lines[2], "HETHONG");
  EXPECT_EQ(lines[3], "DONVI=T,M BAITOAN=KHONGGIAN PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0");

  // Two data lines: the second decides the units, the switches are the union.
  ASSERT_TRUE(ReadText("HETHONG\nDONVI=T,M PHANTICH=TH BAOCAO=CV\nDONVI=KN,CM PHANTICH=TK BAOCAO=NL NGAM=2\nNUT\n",
                       model, reporter));
  EXPECT_EQ(model.ForceFactor, 10);
  // PHANTICH=TH and then TK turn on indices 0 and 1. BAOCAO=CV and then NL turn on indices 2 and
  // 4, so the union is {1,1,1,0,1,0}.
  EXPECT_EQ(model.OutputSwitches, (std::array<bool, 6>{true, true, true, false, true, false}));
  EXPECT_EQ(model.EmbedDepth, 2.0);

  EXPECT_FALSE(ReadText("HETHONG\nDONVI=T,M NGAM=1,5\nNUT\n", model, reporter));
  EXPECT_NE(reporter.messages.back().find("NGAM="), std::string::npos);
  EXPECT_NE(reporter.messages.back().find(" 2"), std::string::npos);
}

TEST(GridSection, BlocksNamesAndPoints) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadText(kSystem + "NUT\nHELUOI\nLUOIX A\n 6 B\n 4\n 5\nLUOIY\n 3 2\n", model, reporter));
  // Three X spacings (6, 4, 5), one Y spacing and no Z block give counts {3,1,0}. The grid points
  // number (3+1)·(1+1)·(0+1) = 8.
  EXPECT_EQ(model.GridCount, (std::array<int, 3>{3, 1, 0}));
  EXPECT_EQ(model.GridNames[0][0], "A");
  EXPECT_EQ(model.GridNames[0][1], "B");
  EXPECT_EQ(model.GridNames[0][2], "X1");  // the letter and the number of spacings before it
  EXPECT_EQ(model.GridNames[0][3], "X2");
  EXPECT_EQ(model.GridNames[1][0], "");    // "LUOIY" without a blank keeps the name as it was
  EXPECT_EQ(model.GridSpacing[1][1], 3.0);
  EXPECT_EQ(model.GridPoints.size(), 8u);
  // The last point lies at the far corner: X = 6+4+5 = 15 and Y = 3.
  EXPECT_EQ(model.GridPoints.back().X, 15.0);
  EXPECT_EQ(model.GridPoints.back().Y, 3.0);

  // HELUOI without blocks: the origin alone, written back as HELUOI alone.
  ASSERT_TRUE(ReadText(kSystem + "NUT\nHELUOI\n", model, reporter));
  // With no blocks there is one point, the origin.
  ASSERT_EQ(model.GridPoints.size(), 1u);
  EXPECT_EQ(Written(WriteGridSection, model), (std::vector<std::string>{"", "HELUOI"}));
  // No HELUOI: no grid and nothing written.
  ASSERT_TRUE(ReadText(kSystem + "NUT\n", model, reporter));
  EXPECT_TRUE(model.GridPoints.empty());
  EXPECT_TRUE(Written(WriteGridSection, model).empty());
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(GridSection, ABadSpacingIsReportedWithItsLine) {
  struct Case {
    const char* grid;
    int textId;
    int line;
  };
  const Case cases[] = {{"HELUOI\nLUOIX\n 6\n SAU\n", TextId::BadGridXLine, 7}, {"HELUOI\nLUOIY A\n 1,5 B\n", TextId::BadGridYLine, 6},
                        {"HELUOI\nLUOIZ\n\n 3\n 3m\n", TextId::BadGridZLine, 8}};
  for (const Case& c : cases) {
    Model model;
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ReadText(kSystem + "NUT\n" + c.grid, model, reporter)) << c.grid;
    ASSERT_EQ(reporter.messages.size(), 1u);
    // Headed by the file and the line, so that the engineer knows which copy is at fault.
    EXPECT_EQ(reporter.messages[0], model.ModelFileName + ":" + std::to_string(c.line) + ": " +
                                        GetText(c.textId) + std::to_string(c.line));
    // A failed grid leaves no grid points.
    EXPECT_TRUE(model.GridPoints.empty());
  }
}

TEST(ElementSections, PlaneOfTheJoints) {
  struct Case {
    std::vector<std::array<double, 3>> points;
    const char* plane;
  };
  // A single joint counts as XY, and no joints give "". A z spread of 0.0009 (1 against 1.0009)
  // still counts as the XY plane, while points that differ in all three coordinates give "".
  const Case cases[] = {
      {{{0, 0, 0}}, "XY"},
      {{{0, 0, 1}, {5, 7, 1.0009}}, "XY"},
      {{{0, 2, 0}, {5, 2, 3}}, "XZ"},
      {{{1, 0, 0}, {1, 5, 3}}, "YZ"},
      {{{0, 0, 0}, {1, 1, 1}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    std::vector<TGraphNode> nodes;
    for (const auto& p : c.points) nodes.push_back(MakeNode(p[0], p[1], p[2]));
    EXPECT_EQ(ModelPlaneOf(nodes), c.plane);
  }
}

TEST(ElementSections, NumbersNeedNotBeConsecutiveAndDuplicatesAreKept) {
  Model model;
  qvtest::RecordingReporter reporter;
  // Joint 10 appears twice and both entries are kept. Member 8 joins joints 10 and 3, and member 2
  // joins joints 3 and 10.
  ASSERT_TRUE(ReadText(kSystem + "NUT\n 10 0 0 0\n 3 1.23456 0 0\n 10 5 0 0\nPTTHANH\n 8 10 3\n 2 3 10\n", model,
                       reporter));
  ASSERT_EQ(model.Nodes.size(), 3u);
  EXPECT_EQ(model.LastNodeNo, 10);
  // LastMemberNo is 8 even though member 2 was read last, so it holds the largest number read and
  // not the last one.
  EXPECT_EQ(model.LastMemberNo, 8);
  // With a duplicate number, the lookup finds the first entry in the table.
  EXPECT_EQ(FindNodeIndex(model, 10), 0);
  EXPECT_EQ(model.Nodes[1].X, 1.23456);
  // Members read without an end code get "111111".
  EXPECT_EQ(model.Members[0].EndCodeI, "111111");
  // AddNode appends at the end of the table (index 3) and numbers the joint one past LastNodeNo:
  // 10 + 1 = 11.
  EXPECT_EQ(AddNode(model, 0, 0, 1), 3);
  EXPECT_EQ(model.Nodes[3].Number, 11);
  // Written in table order, coordinates with three decimals.
  const std::vector<std::string> lines = Written(WriteJointSection, model);
  // There are six lines: the empty line, the NUT header and the four joints.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], "      10       0.000       0.000       0.000");
  // 1.23456 is rounded to 1.235 in a field of width 12.
  EXPECT_EQ(lines[3], "       3       1.235       0.000       0.000");
}

TEST(ElementSections, ABadLineIsReportedWithItsLineAndKeepsWhatWasRead) {
  struct Case {
    std::string body;
    int textId;
    int line;
    std::size_t joints, members, plates;
  };
  const Case cases[] = {
      {"NUT\n 1 0 0 0\n 2 0 0\n", TextId::BadJointLine, 5, 1, 0, 0},          // a field missing
      {"NUT\n 1 0 0 0\n 2 0 0 0 0\n", TextId::BadJointLine, 5, 1, 0, 0},      // a field too many
      {"NUT\n 1 0 0 0\n 70000 0 0 0\n", TextId::BadJointLine, 5, 1, 0, 0},    // not a word
      {"NUT\n 1 0 0 0\n 2 1 0 0\nPTTHANH\n 1 1 2\n 2 1 X\n", TextId::BadMemberLine, 8, 2, 1, 0},
      {"NUT\n 1 0 0 0\n 2 1 0 0\nPTTHANH\n 1 1 2\n 2 1 5\n", TextId::BadMemberLine, 8, 2, 1, 0},  // joint 5 does not exist
      {"NUT\n 1 0 0 0\n 2 1 0 0\nPTTAM\n 1 1 2 2 1\n 2 1 2 2\n", TextId::BadPlateLine, 8, 2, 0, 1},
  };
  for (const Case& c : cases) {
    Model model;
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ReadText(kSystem + c.body, model, reporter)) << c.body;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.body;
    EXPECT_EQ(reporter.messages[0], model.ModelFileName + ":" + std::to_string(c.line) + ": " +
                                        GetText(c.textId) + std::to_string(c.line))
        << c.body;
    // The counts show that every row read before the faulty line stays in the model.
    EXPECT_EQ(model.Nodes.size(), c.joints) << c.body;
    EXPECT_EQ(model.Members.size(), c.members) << c.body;
    EXPECT_EQ(model.Shells.size(), c.plates) << c.body;
  }
}

TEST(ElementSections, MissingJointSectionFailsWithAMessageAndMembersAloneAreFine) {
  Model model;
  qvtest::RecordingReporter reporter;
  // Members without a joint section make the read fail with one message that names NUT.
  EXPECT_FALSE(ReadText(kSystem + "PTTHANH\n 1 1 2\n", model, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("NUT"), std::string::npos);

  // A file with no PTTAM section reads with no plates.
  ASSERT_TRUE(ReadText(kSystem + "NUT\n 1 0 0 0\n 2 0 0 1\nPTTHANH\n 1 1 2\n", model, reporter));
  EXPECT_TRUE(model.Shells.empty());
  EXPECT_EQ(model.Members.size(), 1u);
}

TEST(ElementSections, FiveHundredAndOneJointsEndInATableOfExactlyThatMany) {
  std::string text = kSystem + "NUT\n";
  for (int i = 1; i <= 501; ++i) text += " " + std::to_string(i) + " " + std::to_string(i) + " 0 0\n";
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadText(text, model, reporter));
  EXPECT_EQ(model.Nodes.size(), 501u);
  // The capacity is checked as well as the size, so the table read holds no spare room beyond the
  // 501 joints.
  EXPECT_EQ(model.Nodes.capacity(), 501u);
  EXPECT_EQ(model.LastNodeNo, 501);
}
