// The TAITRONG section: load cases, wind data, slab regions, member, joint and plate loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/Text.h"
#include "modelfile/LoadSection.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;

namespace {

// Joints 1..6, members 1..4 and plates 1..2.
Model SmallModel() {
  // Members join joint i to joint i + 1, so member 4 runs from 4 to 5. The two plates share joints
  // 2, 3 and 4.
  Model model;
  for (int i = 0; i < 6; ++i) AddNode(model, i, 0, 0);
  for (int i = 1; i <= 4; ++i) AddMember(model, i, i + 1);
  AddShell(model, {1, 2, 3, 4});
  AddShell(model, {2, 3, 4, 5});
  return model;
}

// Reads the section from `text` as the model reader holds it (in capitals).
bool ReadLoads(Model& model, const std::string& text, qvtest::RecordingReporter& reporter) {
  // The text is upper-cased before reading. That is why the lower-case title "muoi hai" is later
  // read back as "MUOI HAI".
  LineCursor cursor = LineCursor::FromBytes(UpperCaseAscii(text));
  SectionReadContext ctx(model, cursor, reporter);
  ReadLoadSection(ctx);
  return ctx.ok;
}

// The writer appends to `lines`, and its first line is empty. Joined ends every line, including
// that one, with a newline, which gives the leading "\n" of kExample.
std::vector<std::string> WriteLoads(Model& model) {
  std::vector<std::string> lines;
  const std::string path;
  SectionWriteContext out{model, path, lines};
  WriteLoadSection(out);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// These helpers look members, joints and plates up by their number through the Find functions
// rather than by position. SmallModel numbers them 1, 2 and so on.
const TMemberLoadBlock& MemberLoads(const Model& model, int number, int loadCase) {
  return model.Members[static_cast<std::size_t>(FindMemberIndex(model, number))].UserLoads.Get(loadCase);
}
const TGraphNode& Joint(const Model& model, int number) {
  return model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, number))];
}
const TShellLoadBlock& PlateLoads(const Model& model, int number, int loadCase) {
  return model.Shells[static_cast<std::size_t>(FindShellIndex(model, number))].Loads.Get(loadCase);
}

// kExample opens with an empty line because the writer emits one before TAITRONG, so a read
// followed by a write can be compared to this text byte for byte.
const std::string kExample =
    "\n"
    "TAITRONG 2\n"
    "  DNTAIGIO\n"
    "    VAL=II,B DDH=B CSN=1.5 N=1.2\n"
    "THTAI 1 TINH TAI\n"
    "TAITHANH\n"
    "  1,2,3 QT=0,1,0,0,-2.5\n"
    "TAINUT\n"
    "  5 F=0,0,-10,0,0,0\n"
    "THTAI 2 HOAT TAI\n"
    "  TRUYENTAISAN\n"
    "    CD=3.5,3.5 VUNG=0,0,6,4 QS=0.45\n";

}  // namespace

TEST(LoadSection, TheExampleReadsIntoTheTablesAndIsWrittenBackLineForLine) {
  Model model = SmallModel();
  // CurrentLoadCase is set to 3 first, to show that reading the section sets it back to 1.
  model.CurrentLoadCase = 3;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadLoads(model, kExample, reporter));
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(model.LoadCaseCount, 2);
  EXPECT_EQ(model.CurrentLoadCase, 1);
  EXPECT_EQ(model.LoadCaseNames[1], "TINH TAI");
  EXPECT_EQ(model.LoadCaseNames[2], "HOAT TAI");
  EXPECT_EQ(model.WindZone, "II,B");
  // DDH=B is read as terrain 2.
  EXPECT_EQ(model.WindTerrain, 2);
  EXPECT_EQ(model.EmbedDepth, 1.5);
  EXPECT_EQ(model.WindFactor, 1.2);
  for (int member : {1, 2, 3}) {
    ASSERT_EQ(MemberLoads(model, member, 1).Count(), 1);
    EXPECT_EQ(MemberLoads(model, member, 1).Loads[0].Type, 14);
    // QT gives type 14. Of its five values, the 1 lands at index 2 and the -2.5 at index 5.
    EXPECT_EQ(MemberLoads(model, member, 1).Loads[0].Values, (std::array<double, 8>{0, 0, 1, 0, 0, -2.5, 0, 0}));
  }
  EXPECT_EQ(MemberLoads(model, 4, 1).Count(), 0);
  EXPECT_EQ(Joint(model, 5).JointLoads.Get(1), (SixValues{0, 0, -10, 0, 0, 0}));
  // Slab regions are kept per case and numbered from 1 within a case, so [2][1] is the first
  // region of case 2.
  ASSERT_EQ(model.SlabRegions[2].Count(), 1);
  const SlabLoadRegion& region = model.SlabRegions[2][1];
  EXPECT_EQ(region.ElevationFrom, 3.5);
  EXPECT_EQ(region.X2, 6);
  EXPECT_EQ(region.Y2, 4);
  EXPECT_EQ(region.Load, 0.45);

  EXPECT_EQ(Joined(WriteLoads(model)), kExample);
}

TEST(LoadSection, JointLinesOfOneCaseAddUpAndACaseOfDisplacementsOnlyHasItsBlock) {
  Model model = SmallModel();
  qvtest::RecordingReporter reporter;
  // The comment line and the empty line inside the TAINUT block are passed over. Joint 2 takes
  // both F lines: 0 + 0.5, -1 + -2 = -3, and 0 + 1 = 1.
  ASSERT_TRUE(ReadLoads(model,
                        "TAITRONG 3\n"
                        "THTAI 1 A\n"
                        "TAINUT\n"
                        "  1,2 F=0,0,-1,0,0,0\n"
                        "// a comment line\n"
                        "\n"
                        "  2 F=0.5,0,-2,0,0,1\n"
                        "  TC CV=0,0,-0.01,0,0,0\n"
                        "THTAI 2 B\n"
                        "TAINUT\n"
                        "  3 CV=0,0,0.02,0,0,0\n"
                        "THTAI 3 C\n",
                        reporter));
  EXPECT_EQ(Joint(model, 1).JointLoads.Get(1), (SixValues{0, 0, -1, 0, 0, 0}));
  EXPECT_EQ(Joint(model, 2).JointLoads.Get(1), (SixValues{0.5, 0, -3, 0, 0, 1}));
  // The "TC" displacement applies to every joint of the model.
  for (const TGraphNode& node : model.Nodes) EXPECT_EQ(node.ImposedDisplacements.Get(1)[2], -0.01);
  EXPECT_EQ(Joint(model, 3).ImposedDisplacements.Get(2)[2], 0.02);

  // Joint loads that are all zero write nothing; a case with nothing but its title has only its line.
  model.Nodes[5].JointLoads.Edit(3) = SixValues{0, 0.00001, 0, 0, 0, -0.00001};
  const std::vector<std::string> lines = WriteLoads(model);
  EXPECT_EQ(Joined(lines),
            "\n"
            "TAITRONG 3\n"
            "THTAI 1 A\n"
            "TAINUT\n"
            "  1 F=0,0,-1,0,0,0\n"
            "  2 F=0.5,0,-3,0,0,1\n"
            "  1,2,3,4,5,6 CV=0,0,-0.01,0,0,0\n"
            "THTAI 2 B\n"
            "TAINUT\n"
            "  3 CV=0,0,0.02,0,0,0\n"
            "THTAI 3 C\n");
}

TEST(LoadSection, CaseOneIsReadFromItsOwnLineEvenBelowTheLineOfCaseTwelve) {
  Model model = SmallModel();
  model.LoadCaseNames[5] = "EARLIER";
  qvtest::RecordingReporter reporter;
  // Case 5's name "EARLIER" is cleared by the read. "THTAI 1" is found by its whole number even
  // though it comes below "THTAI 12".
  ASSERT_TRUE(ReadLoads(model,
                        "TAITRONG 12\n"
                        "THTAI 12 muoi hai\n"
                        "TAITHANH\n"
                        "  1 TL=0,0,-12\n"
                        "THTAI 1 TITLE OF MORE THAN TWENTY CHARACTERS\n"
                        "  2 TL=0,0,-99\n"  // before any block keyword: not a load
                        "TAITHANH\n"
                        "  1 TL=0,0,-1\n"
                        "THTAI 2\nTHTAI 3\nTHTAI 4\nTHTAI 5\nTHTAI 6\nTHTAI 7\nTHTAI 8\nTHTAI 9\nTHTAI 10\n"
                        "THTAI 11\n",
                        reporter));
  EXPECT_EQ(model.LoadCaseNames[12], "MUOI HAI");
  // The title is cut to 20 characters, and the single reported message names the cut title.
  EXPECT_EQ(model.LoadCaseNames[1], "TITLE OF MORE THAN T");  // cut, and said so with its line
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("TITLE OF MORE THAN T"), std::string::npos) << reporter.messages[0];
  EXPECT_EQ(model.LoadCaseNames[5], "");  // every case has its line (one without is refused)
  ASSERT_EQ(MemberLoads(model, 1, 1).Count(), 1);
  // TL=0,0,-1 places its third value at index 5.
  EXPECT_EQ(MemberLoads(model, 1, 1).Loads[0].Values[5], -1);
  EXPECT_EQ(MemberLoads(model, 1, 12).Loads[0].Values[5], -12);
  // "2 TL=0,0,-99" comes after THTAI 1 but before that case's TAITHANH, so member 2 takes nothing
  // from it.
  EXPECT_EQ(MemberLoads(model, 2, 1).Count(), 0);
}

TEST(LoadSection, BadLinesFailTheReadWithText1917AndTheirLineNumber) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"NUT\nTAITRONG 0\n", 2},
      {"TAITRONG\n", 1},
      {"TAITRONG 2X\n", 1},
      {"TAITRONG 1\nTHTAI 1 A\nTAITHANH\n  1 QT=0,1,0,0,-2A\n", 4},
      {"TAITRONG 1\nTHTAI 1 A\nTAITHANH\n  1,X QT=0,1,0,0,-2\n", 4},
      {"TAITRONG 1\nTHTAI 1 A\nTAINUT\n\n  5 F=0,0,-1E,0,0,0\n", 5},
      {"TAITRONG 1\nTHTAI 1 A\nTAITAM\n  1 QX=2,Y\n", 4},
      {"TAITRONG 1\n  DNTAIGIO\n    VAL=II,B DDH=B CSN=X N=1.2\nTHTAI 1 A\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Model model = SmallModel();
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ReadLoads(model, c.text, reporter));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], GetText(TextId::BadLoadLine) + std::to_string(c.line));
  }
}

TEST(LoadSection, CapacitiesAreReportedWithTheirLimitAndLine) {
  // The expected messages are English, so the language is switched and its table reloaded. Both
  // are set back to Vietnamese at the end for the tests that follow.
  SetCurrentLanguage(LanguageEnglish);
  ReloadCurrentLanguageTable();  // the messages come from the loaded table
  std::string tooMany = "TAITRONG 1\nTHTAI 1 A\nTAITHANH\n";
  for (int i = 1; i <= 21; ++i) tooMany += "  2 F2=0.5," + std::to_string(i) + "\n";
  const std::string cases[] = {"TAITRONG 21\n", tooMany};
  const std::string expected[] = {"More than 20 load cases at line 1",
                                  "More than 20 loads of member 2 in load case 1 at line 24"};
  for (int i = 0; i < 2; ++i) {
    Model model = SmallModel();
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ReadLoads(model, cases[i], reporter));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], expected[i]);
  }
  SetCurrentLanguage(LanguageVietnamese);
  ReloadCurrentLanguageTable();
}

TEST(LoadSection, PlateLoadsReadTheirTypeAndValuesAndAreGroupedWhenWritten) {
  Model model = SmallModel();
  qvtest::RecordingReporter reporter;
  // Plate 1 takes QX, then QT from the "1,2" line, then QY, so its third load is the QY one.
  ASSERT_TRUE(ReadLoads(model,
                        "TAITRONG 1\nTHTAI 1 A\nTAITAM\n"
                        "  1 QX=2,3\n"
                        "  2 TL=0,0,-0.5\n"
                        "  1,2 QT=0,0,-1\n"
                        "  2 QD=0,0,-1.00005\n"
                        "  1 QY=1,2,3,4\n",  // the third value is kept, the fourth ignored
                        reporter));
  const TShellLoadBlock& first = PlateLoads(model, 1, 1);
  ASSERT_EQ(first.Count(), 3);
  EXPECT_EQ(first.Loads[0].Type, 4);
  // QX=2,3 gives type 4, with the missing third value filled with 0.
  EXPECT_EQ(first.Loads[0].Values, (std::array<double, 3>{2, 3, 0}));
  EXPECT_EQ(first.Loads[2].Values, (std::array<double, 3>{1, 2, 3}));
  EXPECT_EQ(PlateLoads(model, 2, 1).Loads[0].Type, 1);

  // The writer puts the loads of plate 1 before those of plate 2. A load that plates 1 and 2 share
  // in the same case is written once, as "1,2". QY is written with two values even though three
  // were read.
  EXPECT_EQ(Joined(WriteLoads(model)),
            "\nTAITRONG 1\nTHTAI 1 A\nTAITAM\n"
            "  1 QX=2,3\n"
            "  1,2 QT=0,0,-1\n"
            "  1 QY=1,2\n"
            "  2 TL=0,0,-0.5\n"
            "  2 QD=0,0,-1.00005\n");

  // QZ parses but gives type 0. PlateLoadText of such a load is empty, so it writes no line.
  TShellLoad load;
  EXPECT_TRUE(ParsePlateLoad("1 QZ=1,2,3", load));
  EXPECT_EQ(load.Type, 0);
  EXPECT_EQ(PlateLoadText(load), "");
}

TEST(LoadSection, RegionValuesAreReadLenientlyAndRegionsBeyondTwoHundredAreRefused) {
  Model model = SmallModel();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadLoads(model,
                        "TAITRONG 1\nTHTAI 1 A\n  TRUYENTAISAN\n"
                        "    CD=3,3.5 VUNG=1,2,3,4,5 QS=ABC\n"  // the last corner value takes the rest
                        "    VUNG=1,2,3,4\n",                    // absent keys give 0
                        reporter));
  // Region values are read leniently. "4,5" is no number, so Y2 is 0, and "ABC" gives a Load of 0.
  // The second region has no CD key, so its ElevationTo is 0.
  ASSERT_EQ(model.SlabRegions[1].Count(), 2);
  const SlabLoadRegion& region = model.SlabRegions[1][1];
  EXPECT_EQ(region.ElevationFrom, 3);
  EXPECT_EQ(region.ElevationTo, 3.5);
  EXPECT_EQ(region.X1, 1);
  EXPECT_EQ(region.Y2, 0);  // "4,5" is no number
  EXPECT_EQ(region.Load, 0);
  EXPECT_EQ(model.SlabRegions[1][2].ElevationTo, 0);
  EXPECT_EQ(model.SlabRegions[1][2].Y2, 4);

  std::string text = "TAITRONG 1\nTHTAI 1 A\n  TRUYENTAISAN\n";
  // These are 201 identical region lines. The first 200 are kept, and the read fails on the 201st.
  for (int i = 0; i < 201; ++i) text += "    CD=0,3 VUNG=0,0,1,1 QS=1\n";
  Model full = SmallModel();
  EXPECT_FALSE(ReadLoads(full, text, reporter));
  EXPECT_EQ(full.SlabRegions[1].Count(), 200);
  EXPECT_NE(reporter.messages.back().find("200"), std::string::npos);
}

TEST(LoadSection, WindDataTakesEachKeyFromItsOwnField) {
  Model model = SmallModel();
  // WindTerrain starts at 3. DDH=D names no terrain, so the value is left as it was.
  model.WindTerrain = 3;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadLoads(model, "TAITRONG 1\n  DNTAIGIO\n    VAL=I,A DDH=D\nTHTAI 1 A\n", reporter));
  EXPECT_EQ(model.WindZone, "I,A");
  EXPECT_EQ(model.WindTerrain, 3);  // "D" is no terrain: unchanged

  Model none = SmallModel();
  none.LoadCaseCount = 1;
  none.WindZone = "II,B";
  // With no terrain set, no wind block is written even though WindZone is set. An empty case name
  // still leaves the space after the number.
  EXPECT_EQ(WriteLoads(none), (std::vector<std::string>{"", "TAITRONG 1", "THTAI 1 "}));  // no terrain, no wind
  Model empty = SmallModel();
  // A model with no load cases writes nothing. Text with no TAITRONG reads fine and leaves the
  // count and the current case at 0.
  EXPECT_TRUE(WriteLoads(empty).empty());
  EXPECT_TRUE(ReadLoads(empty, "NUT\n", reporter));
  EXPECT_EQ(empty.LoadCaseCount, 0);
  EXPECT_EQ(empty.CurrentLoadCase, 0);
}

TEST(LoadSection, TwentyOneDifferentMemberLoadsAreWrittenAsTwentyLinesThenOneAndReadBackEqual) {
  Model model = SmallModel();
  model.LoadCaseCount = 1;
  // Spreading by i % 4 gives member 1 loads 4, 8, 12, 16 and 20, member 2 loads 1, 5, 9, 13, 17
  // and 21, and members 3 and 4 five loads each: 21 in all.
  for (int i = 1; i <= 21; ++i) {
    TMemberLoad load;
    load.Type = 2;
    load.Values = {0.5, static_cast<double>(i), 0, 0, 0, 0, 0, 0};
    model.Members[static_cast<std::size_t>(i % 4)].UserLoads.Edit(1).Add(load);
  }
  TMemberLoad unknown;
  unknown.Type = 40;  // a type no line has: passed over
  model.Members[0].UserLoads.Edit(1).Add(unknown);
  const std::vector<std::string> lines = WriteLoads(model);
  // Four lines (empty, TAITRONG, THTAI, TAITHANH) come before one line per load. The type-40 load
  // adds no line.
  ASSERT_EQ(lines.size(), 4u + 21u);
  EXPECT_EQ(lines[3], "TAITHANH");
  // Member 1's first load is the one with i = 4. Type 2 is written as F2 with four values.
  EXPECT_EQ(lines[4], "  1 F2=0.5,4,0,0");  // members in table order, each one's loads in order

  Model again = SmallModel();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadLoads(again, Joined(lines), reporter));
  for (std::size_t m = 0; m < 4; ++m) {
    const TMemberLoadBlock& written = model.Members[m].UserLoads.Get(1);
    const TMemberLoadBlock& read = again.Members[m].UserLoads.Get(1);
    // Member 1 reads back one load fewer than it held, since its type-40 load was never written.
    ASSERT_EQ(read.Count(), m == 0 ? written.Count() - 1 : written.Count());
    for (int i = 0; i < read.Count(); ++i) EXPECT_EQ(read.Loads[static_cast<std::size_t>(i)].Values,
                                                     written.Loads[static_cast<std::size_t>(i)].Values);
  }
  EXPECT_EQ(WriteLoads(again), lines);
}

// The member loads of a case as the lines give them: each member's in the order of the lines (a
// member named twice in a list takes the load twice), the cases in the order read; a refused line
// leaves the members the loads of the lines before it.
TEST(LoadSection, EachMemberTakesItsLoadsInTheOrderOfTheLinesCaseByCase) {
  Model model = SmallModel();
  qvtest::RecordingReporter reporter;
  // A list naming member 2 twice ("2,4,2") gives member 2 that load twice. TL gives type 25, QT
  // type 14, F2 type 2 and F3 type 3.
  ASSERT_TRUE(ReadLoads(model,
                        "TAITRONG 2\n"
                        "THTAI 1 A\n"
                        "TAITHANH\n"
                        "  1,2,3,4 TL=0,0,-1.1\n"
                        "  4,2 QT=0,1,0,0,-2\n"
                        "  2,4,2 F2=0.5,3\n"
                        "THTAI 2 B\n"
                        "TAITHANH\n"
                        "  3 F3=0.25,7\n"
                        "  3,1 TL=0,0,-2\n",
                        reporter));
  const auto types = [&model](int member, int loadCase) {
    std::vector<int> read;
    for (const TMemberLoad& load : MemberLoads(model, member, loadCase).Loads) read.push_back(load.Type);
    return read;
  };
  EXPECT_EQ(types(1, 1), (std::vector<int>{25}));
  EXPECT_EQ(types(2, 1), (std::vector<int>{25, 14, 2, 2}));
  EXPECT_EQ(types(3, 1), (std::vector<int>{25}));
  EXPECT_EQ(types(4, 1), (std::vector<int>{25, 14, 2}));
  EXPECT_EQ(types(1, 2), (std::vector<int>{25}));
  EXPECT_EQ(types(3, 2), (std::vector<int>{3, 25}));
  EXPECT_EQ(MemberLoads(model, 3, 2).Loads[1].Values, (std::array<double, 8>{0, 0, 0, 0, 0, -2, 0, 0}));
  // Member 3's cases come in the order they were read: 1 and then 2.
  const auto& cases = model.Members[2].UserLoads.Entries();
  ASSERT_EQ(cases.size(), 2u);
  EXPECT_EQ(cases[0].first, 1);
  EXPECT_EQ(cases[1].first, 2);

  Model refused = SmallModel();
  EXPECT_FALSE(ReadLoads(refused,
                         "TAITRONG 1\n"
                         "THTAI 1 A\n"
                         "TAITHANH\n"
                         "  1,2 TL=0,0,-1\n"
                         "  2,3 QT=0,1,0,0,-2X\n",
                         reporter));
  // The second line fails on "-2X" before its loads are placed. Member 2 keeps only the TL from
  // the first line, and member 3 gets nothing.
  EXPECT_EQ(MemberLoads(refused, 1, 1).Count(), 1);
  EXPECT_EQ(MemberLoads(refused, 2, 1).Count(), 1);
  EXPECT_EQ(MemberLoads(refused, 3, 1).Count(), 0);
}

TEST(LoadSection, BlockKindsAndTheWholeNumberOfALoadCaseLine) {
  // Each block word maps to a number from 1 to 4. A data line gives -1.
  EXPECT_EQ(LoadBlockKind("TAINUT"), 1);
  EXPECT_EQ(LoadBlockKind("TAITHANH"), 2);
  EXPECT_EQ(LoadBlockKind("TRUYENTAISAN"), 3);
  EXPECT_EQ(LoadBlockKind("TAITAM"), 4);
  EXPECT_EQ(LoadBlockKind("1 TL=0,0,-1"), -1);
  // FindLoadCaseLine returns the 0-based index of the line whose whole number matches, and allows
  // leading spaces. So case 1 is not found in "THTAI 12 X" or "THTAI 10", and a case with no line
  // gives -1.
  const LineCursor text(std::vector<std::string>{"THTAI 12 X", "  THTAI 1", "THTAI 10", "THTAI 2 Y"});
  EXPECT_EQ(FindLoadCaseLine(text, 1), 1);
  EXPECT_EQ(FindLoadCaseLine(text, 12), 0);
  EXPECT_EQ(FindLoadCaseLine(text, 2), 3);
  EXPECT_EQ(FindLoadCaseLine(text, 3), -1);
}
