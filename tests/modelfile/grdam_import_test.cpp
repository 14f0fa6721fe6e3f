// The GR/Dam import in both layouts: the grid numbering and renumbering, sections, supports,
// loads, the design definition and combinations, and every failure reported with its line.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "modelfile/GrDamImport.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

// Tests ImportFrameFileSpecial and ImportFrameFileSequential, which read a GR/Dam text file into a
// Model and report problems through a reporter. Every run goes through RunImport, which resets the
// model and stores the path and result in an Imported. Named rebuilds the "file:line: " heading
// that the import puts on its messages, using the model's LineNo. Passing tests check grid
// numbering, sections, materials, supports, loads, the beam design and combinations. A
// parameterised suite checks that each failure gives one message with its line and leaves the
// reset model empty, while fields the caller set survive. Each test switches the language to
// English so message texts compare literally.
std::string FixturePath(const std::string& name) {
  return (fs::path(QUORVAT_TEST_DATA_DIR) / "fixtures/grdam" / name).string();
}

// Holds one import's outcome; file is kept so that expected messages can be built with the same
// heading.
struct Imported {
  Model model;
  qvtest::RecordingReporter reporter;
  bool ok = false;
  std::string file;

  // A message as the import shows it: headed by the file and the line at fault.
  std::string Named(const std::string& message) const {
    // A LineNo of zero or below gives a heading of the file alone, as in the missing-file message
    // "path: Can not open data file".
    return file + (model.LineNo > 0 ? ":" + std::to_string(model.LineNo) : "") + ": " + message;
  }
};

template <typename Import>
void RunImport(Imported& result, const std::string& path, Import import) {
  // The failure suite sets ConcreteCode and ModelFileName before this call and expects them
  // afterwards, so ResetModel must leave those two fields as set.
  ResetModel(result.model);
  result.file = path;
  result.ok = import(result.model, path, result.reporter);
}

// Writes `text` to a file of the test's home and imports it.
template <typename Import>
void ImportText(Imported& result, const std::string& text, Import import) {
  // Every text import uses the same data.txt in the test's home, so the path in expected messages
  // is predictable.
  const fs::path path = qvtest::TestHome() / "data.txt";
  qvtest::WriteBytes(path, text);
  RunImport(result, path.string(), import);
}

// Looks a joint up by its number, not by its position. A missing number fails the expectation and
// then returns the first node instead of indexing with -1.
const TGraphNode& Node(const Model& m, int number) {
  const int index = FindNodeIndex(m, number);
  EXPECT_GE(index, 0) << number;
  return m.Nodes[static_cast<std::size_t>(std::max(index, 0))];
}

const TGraphLine& Member(const Model& m, int number) {
  const int index = FindMemberIndex(m, number);
  EXPECT_GE(index, 0) << number;
  return m.Members[static_cast<std::size_t>(std::max(index, 0))];
}

class GrDamImport : public testing::Test {
 protected:
  // Messages are compared in English, and Vietnamese is restored after each test.
  void SetUp() override { SwitchLanguage(LanguageEnglish); }
  void TearDown() override { SwitchLanguage(LanguageVietnamese); }
};

}  // namespace

TEST_F(GrDamImport, SpecialLayoutBuildsTheGridAndNumbersItInTableOrder) {
  Imported r;
  RunImport(r, FixturePath("grid.txt"), ImportFrameFileSpecial);
  ASSERT_TRUE(r.ok);
  const Model& m = r.model;

  // Nodes 11, 12, 13 at x 0, 6, 12 and 21, 22, 23 at y 4 become 1..6.
  ASSERT_EQ(m.Nodes.size(), 6u);
  // Numbering runs along X first, then up Y: index i is column i%3 at y 0 for the first row and y
  // 4 for the second.
  const double xs[] = {0, 6, 12, 0, 6, 12};
  const double ys[] = {0, 0, 0, 4, 4, 4};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(m.Nodes[i].Number, i + 1);
    EXPECT_DOUBLE_EQ(m.Nodes[i].X, xs[i]);
    EXPECT_DOUBLE_EQ(m.Nodes[i].Y, ys[i]);
    EXPECT_DOUBLE_EQ(m.Nodes[i].Z, 0.0);
  }
  EXPECT_EQ(m.LastNodeNo, 6);

  // 1112, 1213 (TD2), 2223 (TD1) along X, then 1121, 1323 (TD1) along Y; ends follow their nodes.
  struct Expected {
    int i, j;
    const char* section;
  };
  // All members along X come before those along Y, so member 4 is the column 1-4 even though 5-6
  // lies higher up.
  const Expected members[] = {{1, 2, "TD2"}, {2, 3, "TD2"}, {5, 6, "TD1"}, {1, 4, "TD1"}, {3, 6, "TD1"}};
  ASSERT_EQ(m.Members.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    const TGraphLine& e = m.Members[k];
    EXPECT_EQ(e.Number, k + 1);
    EXPECT_EQ(e.NodeI, members[k].i) << k;
    EXPECT_EQ(e.NodeJ, members[k].j) << k;
    EXPECT_EQ(e.SectionName, members[k].section);
    EXPECT_EQ(e.MaterialName, "VL1");
    EXPECT_EQ(e.DesignName, "TKD1");
    EXPECT_EQ(e.EndCodeI, "111111");
    EXPECT_EQ(e.EndCodeJ, "111111");
  }
  EXPECT_EQ(m.LastMemberNo, 5);

  // A rectangle and a tee (flange width, web, flange thickness, height).
  ASSERT_EQ(m.Sections.Count(), 2);
  // Sections, materials, patterns, designs and combination terms are all indexed from 1.
  EXPECT_EQ(m.Sections[1].Name, "TD1");
  EXPECT_EQ(m.Sections[1].Shape, 0);
  EXPECT_DOUBLE_EQ(m.Sections[1].Values[0], 0.3);
  EXPECT_DOUBLE_EQ(m.Sections[1].Values[1], 0.6);
  EXPECT_EQ(m.Sections[2].Shape, 2);
  EXPECT_EQ((std::array<double, 4>{m.Sections[2].Values[0], m.Sections[2].Values[1], m.Sections[2].Values[2],
                                   m.Sections[2].Values[3]}),
            (std::array<double, 4>{0.6, 0.2, 0.1, 0.5}));

  ASSERT_EQ(m.Materials.Count(), 1);
  EXPECT_EQ(m.Materials[1].Name, "VL1");
  EXPECT_DOUBLE_EQ(m.Materials[1].E, 265000);
  EXPECT_DOUBLE_EQ(m.Materials[1].Poisson, 0.2);

  // "S1 111 ..." gives the four corners the one pattern "111110".
  ASSERT_EQ(m.RestraintPatterns.Count(), 1);
  // All four supported corners share one pattern and store its index, 1; the unsupported nodes
  // store 0.
  EXPECT_EQ(m.RestraintPatterns[1], "111110");
  for (int n : {1, 3, 4, 6}) EXPECT_EQ(Node(m, n).Restraint, 1) << n;
  for (int n : {2, 5}) EXPECT_EQ(Node(m, n).Restraint, 0) << n;

  // Kind 2 gives type 13 with (0, 0, 1, -q); the kind-1 triple adds nothing; kind 3 subtracts P.
  ASSERT_EQ(m.LoadCaseCount, 2);
  // UserLoads is keyed by load case; member 1 carries a load only in case 1, so Has(2) is false.
  const TMemberLoadBlock& first = Member(m, 1).UserLoads.Get(1);
  ASSERT_EQ(first.Count(), 1);
  EXPECT_EQ(first.Loads[0].Type, MemberLoadType::UniformLocal);
  EXPECT_EQ(first.Loads[0].Values, (std::array<double, 8>{0, 0, 1, -1.5, 0, 0, 0, 0}));
  EXPECT_FALSE(Member(m, 1).UserLoads.Has(2));
  ASSERT_EQ(Member(m, 5).UserLoads.Get(2).Count(), 1);
  EXPECT_DOUBLE_EQ(Member(m, 5).UserLoads.Get(2).Loads[0].Values[3], -2.0);
  // The joint load occupies the third of the six values in its case.
  EXPECT_EQ(Node(m, 2).JointLoads.Get(1), (SixValues{0, 0, -2.5, 0, 0, 0}));
  EXPECT_EQ(Node(m, 5).JointLoads.Get(2), (SixValues{0, 0, -1.5, 0, 0, 0}));

  // The one beam definition: Rn 110 is grade "200", steel 2800 group "AII".
  ASSERT_EQ(m.ConcreteDesigns.Count(), 1);
  // The strength figures become text through the thresholds in
  // StrengthThresholdsChooseGradeAndGroup: Rn 110 gives "200", and 2800 lies between 2500 and
  // 3000, giving "AII".
  const TTKeBT& d = m.ConcreteDesigns[1];
  EXPECT_EQ(d.Name, "TKD1");
  EXPECT_EQ(d.Kind, "DAM");
  EXPECT_EQ(d.Grade, "200");
  EXPECT_EQ(d.MainBarGroup, "AII");
  EXPECT_EQ(d.MinBarDiameter, 20);
  EXPECT_EQ(d.MaxBarDiameter, 28);
  EXPECT_EQ(d.StirrupGroup, "AI");
  EXPECT_EQ(d.StirrupLegs, 2);
  EXPECT_EQ(d.StirrupDiameter, 6);
  EXPECT_DOUBLE_EQ(d.MinSteelRatio, 0.05);
  EXPECT_EQ(d.BarArrangement, "DX");
  EXPECT_DOUBLE_EQ(d.CompressionSlenderness, 400);
  EXPECT_DOUBLE_EQ(d.TensionSlenderness, 120);

  // Combinations: each term takes the factor its case has on the first line.
  EXPECT_EQ(m.CombinationKind, 3);
  EXPECT_EQ(m.LongTermLoadCase, 1);
  EXPECT_EQ(m.LoadCaseFactorCount, 2);
  ASSERT_EQ(m.Combinations.Count(), 2);
  ASSERT_EQ(m.Combinations[1].Terms.Count(), 2);
  // Term 2 of combination 1 refers to load case 2.
  EXPECT_EQ(m.Combinations[1].Terms[2].LoadCase, 2);
  EXPECT_DOUBLE_EQ(m.Combinations[1].Terms[2].Factor, 1.2);
  EXPECT_EQ(m.Combinations[1].Terms[1].Algebraic, 1);
  ASSERT_EQ(m.Combinations[2].Terms.Count(), 1);
  EXPECT_DOUBLE_EQ(m.Combinations[2].Terms[1].Factor, 1.2);

  // Metres and tonnes, a space frame, Mác grades; one note names the dropped kind.
  EXPECT_EQ(m.LengthFactor, 1);
  EXPECT_EQ(m.ForceFactor, 1);
  EXPECT_EQ(m.UnitsPanelText, "Ton / Met");
  EXPECT_EQ(m.StructureType, 2);
  EXPECT_EQ(m.StructureTypeText, "KHONGGIAN");
  EXPECT_EQ(m.ConcreteCode, 1);
  // The one message is the kind-1 member load note, headed by the file and the line the import
  // last reached.
  ASSERT_EQ(r.reporter.messages.size(), 1u);
  EXPECT_EQ(r.reporter.messages[0], r.Named("Member loads not imported (only kind 2 is taken): kind 1: 1."));
}

TEST_F(GrDamImport, RepeatedCodesFollowTheLineAndLoadsFindTheirMembersBeforeRenumbering) {
  // "3*21" on a line of four nodes: members 1112, 1213, 1314 of TD2; the load on 1314 lands on
  // the third member, whose ends are the third and fourth node.
  Imported r;
  // The sixth line, "3*21", repeats code 21 three times along the row. The load line "1314 1 2 0
  // 2.5" names a member by the codes of its end nodes, which are matched before the nodes become 1
  // to 4.
  ImportText(r,
             "t\n1 4 2 1 0 0\n(2*3) 5\n0.2 0.4 0 0 0 0 0.3 0.6 0 0 0 0\n100\n3*21\n\n\n\n\n"
             "1 0\n1314 1 2 0 2.5\n2000 80\n",
             ImportFrameFileSpecial);
  ASSERT_TRUE(r.ok) << (r.reporter.messages.empty() ? "" : r.reporter.messages[0]);
  ASSERT_EQ(r.model.Members.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(r.model.Members[k].SectionName, "TD2");
    EXPECT_EQ(r.model.Members[k].NodeI, k + 1);
    EXPECT_EQ(r.model.Members[k].NodeJ, k + 2);
  }
  // The spacings "(2*3) 5" are a group of two 3s followed by a 5, which puts the fourth node at
  // 3+3+5 = 11.
  EXPECT_DOUBLE_EQ(r.model.Nodes[3].X, 11.0);
  EXPECT_EQ(Member(r.model, 3).UserLoads.Get(1).Count(), 1);
  // The closing "2000 80" gives grade "150" because 80 is under 90, and group "AI" because 2000 is
  // under 2500.
  EXPECT_EQ(r.model.ConcreteDesigns[1].Grade, "150");
  EXPECT_EQ(r.model.ConcreteDesigns[1].MainBarGroup, "AI");
  EXPECT_EQ(r.model.Combinations.Count(), 0);  // a file without combination lines
  EXPECT_TRUE(r.reporter.messages.empty());
}

TEST_F(GrDamImport, LeftOutNodesAreNotMadeAndTheRestCloseUp) {
  // Node 22 left out: five nodes; the column members 1121 and 1323 join 11-21 and 13-23.
  Imported r;
  ImportText(r, "t\n2 3 1 0 2 0 1\n(2*6) 4\n0.3 0.6 0 0 0 0\n100\n22\n11 11\n\n11\n0\n11\nA 100 21 23\n2500 90\n",
             ImportFrameFileSpecial);
  ASSERT_TRUE(r.ok) << (r.reporter.messages.empty() ? "" : r.reporter.messages[0]);
  // With node 22 absent, the others close up: 11, 12, 13, 21 and 23 become 1 to 5. That puts 23,
  // at x 6+6 = 12 and y 4, as node 5, and the columns run 1-4 and 3-5.
  ASSERT_EQ(r.model.Nodes.size(), 5u);
  EXPECT_DOUBLE_EQ(r.model.Nodes[4].X, 12.0);
  EXPECT_DOUBLE_EQ(r.model.Nodes[4].Y, 4.0);
  ASSERT_EQ(r.model.Members.size(), 4u);
  EXPECT_EQ(r.model.Members[2].NodeI, 1);
  EXPECT_EQ(r.model.Members[2].NodeJ, 4);
  EXPECT_EQ(r.model.Members[3].NodeI, 3);
  EXPECT_EQ(r.model.Members[3].NodeJ, 5);
  // The support line naming 21 and 23 gives both of them, now nodes 4 and 5, the one pattern.
  EXPECT_EQ(r.model.RestraintPatterns[1], "111000");
  EXPECT_EQ(r.model.Nodes[3].Restraint, 1);
  EXPECT_EQ(r.model.Nodes[4].Restraint, 1);
  EXPECT_EQ(r.model.ConcreteDesigns[1].Grade, "200");
}

TEST_F(GrDamImport, SequentialLayoutKeepsItsNumbersAndReadsSupportsLast) {
  Imported r;
  // The sequential layout keeps the file's numbers. Members are found by the numbers 20 and 30,
  // and LastMemberNo is the largest number given, 30, not the count of members.
  RunImport(r, FixturePath("sequential.txt"), ImportFrameFileSequential);
  ASSERT_TRUE(r.ok) << (r.reporter.messages.empty() ? "" : r.reporter.messages[0]);
  const Model& m = r.model;
  ASSERT_EQ(m.Nodes.size(), 4u);
  EXPECT_DOUBLE_EQ(Node(m, 4).X, 10.0);
  EXPECT_DOUBLE_EQ(Node(m, 4).Y, 5.0);
  ASSERT_EQ(m.Members.size(), 3u);
  EXPECT_EQ(Member(m, 30).NodeI, 3);
  EXPECT_EQ(Member(m, 30).NodeJ, 4);
  EXPECT_EQ(Member(m, 30).SectionName, "TD1");
  EXPECT_EQ(m.LastNodeNo, 4);
  EXPECT_EQ(m.LastMemberNo, 30);
  ASSERT_EQ(m.RestraintPatterns.Count(), 2);
  // Nodes with different supports get separate patterns, so each is looked up through the index
  // the node stores rather than by assuming an order.
  EXPECT_EQ(m.RestraintPatterns[Node(m, 1).Restraint], "111110");
  EXPECT_EQ(m.RestraintPatterns[Node(m, 4).Restraint], "110000");
  EXPECT_EQ(Node(m, 2).Restraint, 0);
  EXPECT_DOUBLE_EQ(Member(m, 20).UserLoads.Get(1).Loads.at(0).Values[3], -1.0);
  EXPECT_DOUBLE_EQ(Node(m, 3).JointLoads.Get(1)[2], -4.0);
  EXPECT_EQ(m.ConcreteDesigns[1].Grade, "200");
  EXPECT_EQ(m.ConcreteDesigns[1].MainBarGroup, "AII");
  ASSERT_EQ(m.Combinations.Count(), 1);
  EXPECT_DOUBLE_EQ(m.Combinations[1].Terms[1].Factor, 1.2);
  EXPECT_TRUE(r.reporter.messages.empty());
}

TEST_F(GrDamImport, StrengthThresholdsChooseGradeAndGroup) {
  // Each threshold is tested on both sides: 90 and 110 give "200", 130 gives "250", and anything
  // above 130 gives "300". Steel at 2500 and at 3000 gives "AII".
  const std::pair<double, const char*> grades[] = {{89.9, "150"}, {90, "200"},   {110, "200"},
                                                    {110.1, "250"}, {130, "250"}, {130.1, "300"}};
  for (const auto& [rn, grade] : grades) EXPECT_EQ(GrDamConcreteGrade(rn), grade) << rn;
  const std::pair<double, const char*> groups[] = {{2499, "AI"}, {2500, "AII"}, {3000, "AII"}, {3000.1, "AIII"}};
  for (const auto& [r, group] : groups) EXPECT_EQ(GrDamSteelGroup(r), group) << r;
}

// Each line that names them is named too, with the file and the line (once a line).
TEST_F(GrDamImport, SupportsAndLoadsOnMissingElementsAreLeftOutAndCounted) {
  Imported r;
  // The support line names node 15, which does not exist beside 11 and 12. The loads name member
  // 9999, joint 77 and a joint-load kind 5 that is not taken.
  ImportText(r, "t\n1 2 1 1 2 0\n5\n0.3 0.6 0 0 0 0\n100\n11\n\n\nA 111 11 15\n1 2\n9999 1 2 0 1\n77 2 3 1 5 2\n2500 90\n",
             ImportFrameFileSpecial);
  ASSERT_TRUE(r.ok) << (r.reporter.messages.empty() ? "" : r.reporter.messages[0]);
  // Node 11 keeps its support although 15 on the same line is missing.
  EXPECT_EQ(r.model.Nodes[0].Restraint, 1);
  ASSERT_EQ(r.reporter.messages.size(), 1u);
  // All notes come in one message joined by newlines and headed once. Each missing element is also
  // named with its own file line: 9, 11 and 12.
  EXPECT_EQ(r.reporter.messages[0],
            r.Named("Joint loads not imported (only kind 3 is taken): kind 5: 1.\n"
                    "Loads or supports on members or joints that do not exist, left out: 3.\n" +
                    FormatText(TextId::MissingJointsLeftOut, {r.file + ":9", "15"}) + "\n" +
                    FormatText(TextId::MissingMembersLeftOut, {r.file + ":11", "9999"}) + "\n" +
                    FormatText(TextId::MissingJointsLeftOut, {r.file + ":12", "77"})));
}

// --- failures: each reported once, with its line; the model stays as the caller emptied it ------

namespace {

// A special-layout file of one line of three nodes with every part present.
std::string SpecialFile(const std::string& counts, const std::string& spacings, const std::string& memberLine,
                        const std::string& loads, const std::string& combinations) {
  // The fixed parts keep each varied part at a known file line: counts on the second, spacings on
  // the third, the section on the fourth, the modulus on the fifth, member codes on the sixth and
  // the support on the tenth. Loads start on the eleventh, followed by the "2500 90" line and any
  // combinations.
  return "t\n" + counts + "\n" + spacings + "\n0.3 0.6 0 0 0 0\n100\n" + memberLine + "\n\n\n\nA 111 11\n" + loads +
         "2500 90\n" + combinations;
}

// As the count failures show, the second field counts nodes along X, the third sections and the
// fourth load cases.
const std::string kCounts = "1 3 1 1 1 0";
// A count line followed by one load on member 1112, so "2500 90" falls on the thirteenth line and
// combinations start on the fourteenth.
const std::string kLoads = "1 0\n1112 1 2 0 1\n";

struct FailureCase {
  const char* name;
  std::string text;
  std::string message;
};

}  // namespace

// Derives from GrDamImport so that every parameter also runs in English.
class GrDamImportFailure : public GrDamImport, public testing::WithParamInterface<FailureCase> {};

TEST_P(GrDamImportFailure, IsReportedWithItsLineAndLeavesTheModelEmpty) {
  const FailureCase& c = GetParam();
  Imported r;
  // These fields are set before the import and must survive both the reset and the failure.
  r.model.ConcreteCode = 3;
  r.model.ModelFileName = "/x/data.qvm";
  ImportText(r, c.text, ImportFrameFileSpecial);
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(r.reporter.messages.size(), 1u);
  // There must be exactly one message, headed by the file and the line where the import stopped.
  EXPECT_EQ(r.reporter.messages[0], r.Named(c.message));
  EXPECT_TRUE(r.model.Nodes.empty());
  EXPECT_TRUE(r.model.Members.empty());
  EXPECT_TRUE(r.model.Sections.Empty());
  EXPECT_TRUE(r.model.Materials.Empty());
  EXPECT_EQ(r.model.LoadCaseCount, 0);
  EXPECT_EQ(r.model.ConcreteCode, 3);
  EXPECT_EQ(r.model.ModelFileName, "/x/data.qvm");
}

// Builds the repeated text with a single allocation; it is used for very long lines and for many
// load lines.
std::string Repeated(std::size_t n, const std::string& piece) {
  std::string text;
  text.reserve(n * piece.size());
  for (std::size_t k = 0; k < n; ++k) text += piece;
  return text;
}

std::string Lines(int n, const std::string& line) { return Repeated(static_cast<std::size_t>(n), line + "\n"); }

// Each case changes one part of the valid SpecialFile, so the line its message names follows from
// that part's position. A count fails on the second line, a spacing on the third, a member code on
// the sixth and a load on the twelfth. Twenty-one loads fail on the thirty-second line because
// they run from the twelfth to the thirty-second. Messages are compared literally, including the
// capital in "Line" and the two spaces before 10. The closing lambda names each instance after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrDamImportFailure,
    testing::Values(
        FailureCase{"CountNotANumber", SpecialFile("1 three 1 1 1 0", "2 3", "11 11", kLoads, ""),
                    "Invalid data at line 2"},
        FailureCase{"TenSpacingsAlongX", SpecialFile("1 11 1 1 1 0", "(9*1) 1", "11", kLoads, ""),
                    "More than 9 spacings along X at line 2"},
        FailureCase{"TwentyOneSections", SpecialFile("1 3 21 1 1 0", "2 3", "11 11", kLoads, ""),
                    "More than 20 sections at line 2"},
        FailureCase{"TwentyOneLoadCases", SpecialFile("1 3 1 21 1 0", "2 3", "11 11", kLoads, ""),
                    "More than 20 load cases at line 2"},
        FailureCase{"SpacingNotANumber", SpecialFile(kCounts, "2 x", "11 11", kLoads, ""), "Invalid data at line 3"},
        FailureCase{"TooFewSpacings", SpecialFile(kCounts, "2", "11 11", kLoads, ""), "Invalid data at line 3"},
        FailureCase{"TenInAGroup", SpecialFile(kCounts, "(10*1)", "11 11", kLoads, ""),
                    "More than 9 spacings in a group at line 3"},
        FailureCase{"CodePastTheLastNode", SpecialFile(kCounts, "2 3", "11 11 11", kLoads, ""),
                    "Invalid Frame Data at Line 6"},
        FailureCase{"RepeatPastTheLastNode", SpecialFile(kCounts, "2 3", "3*11", kLoads, ""),
                    "Invalid Frame Data at Line 6"},
        FailureCase{"RepeatAboveNine", SpecialFile(kCounts, "2 3", "10*11", kLoads, ""),
                    "More than 9 repeats of a member code at line 6"},
        FailureCase{"SectionNotDefined", SpecialFile(kCounts, "2 3", "21 11", kLoads, ""),
                    "Invalid Frame Data at Line 6"},
        FailureCase{"BadRestraintCode", SpecialFile(kCounts, "2 3", "11 11", kLoads, "").replace(
                                            SpecialFile(kCounts, "2 3", "11 11", kLoads, "").find("A 111"), 5, "A 121"),
                    "Invalid Joint support at Line  10"},
        FailureCase{"RepeatFieldInALoadLine", SpecialFile(kCounts, "2 3", "11 11", "1 0\n1112 1 2 0 2*1\n", ""),
                    "Invalid Load Data at line 12"},
        FailureCase{"TooFewTriples", SpecialFile(kCounts, "2 3", "11 11", "1 0\n1112 2 2 0 1\n", ""),
                    "Invalid Load Data at line 12"},
        FailureCase{"TwentyOneLoadsOnAMember",
                    SpecialFile("1 3 1 1 1 0", "2 3", "11 11", "21 0\n" + Lines(21, "1112 1 2 0 1"), ""),
                    "More than 20 loads on a member in one load case at line 32"},
        FailureCase{"CombinationIndexOutOfRange", SpecialFile(kCounts, "2 3", "11 11", kLoads, "1 1 1.2\n1 2\n"),
                    "Invalid data at line 15"},
        FailureCase{"CombinationCaseWithoutFactor", SpecialFile("1 3 1 2 1 0", "2 3", "11 11", kLoads + "0 0\n",
                                                              "1 1 1.2\n2 1 2\n"),
                    "Invalid data at line 16"},
        FailureCase{"CombinationPairWithoutFactor", SpecialFile(kCounts, "2 3", "11 11", kLoads, "1 1\n1 1\n"),
                    "Invalid data at line 14"},
        FailureCase{"SectionNeitherRectangleNorTee",
                    "t\n1 3 1 1 1 0\n2 3\n0.3 0.6 0.1 0 0 0\n100\n11 11\n\n\n\nA 111 11\n" + kLoads + "2500 90\n",
                    "Section TD1 at line 4 is neither a rectangle nor a tee: it was not imported."},
        FailureCase{"CutShortInTheLoads", SpecialFile(kCounts, "2 3", "11 11", "2 0\n1112 1 2 0 1\n", "")
                                              .substr(0, SpecialFile(kCounts, "2 3", "11 11", "2 0\n1112 1 2 0 1\n", "")
                                                             .find("2500")),
                    "The file ends after line 12, before all the data its counts announce."},
        FailureCase{"CutShortInTheSupports", "t\n1 3 1 1 5 0\n2 3\n0.3 0.6 0 0 0 0\n100\n11 11\n\n\n\nA 111 11\n",
                    "The file ends after line 10, before all the data its counts announce."},
        FailureCase{"EmptyFile", "", "The file ends after line 0, before all the data its counts announce."},
        // What the analysis refuses is refused where the file gives it.
        FailureCase{"SpacingBeyondTheBound", SpecialFile(kCounts, "2 1e308", "11 11", kLoads, ""),
                    "The number 1e308 at line 3 is too large for the analysis (at most 1E100)."},
        FailureCase{"SpacingGroupBeyondTheBound", SpecialFile(kCounts, "(2*-1e200)", "11 11", kLoads, ""),
                    "The number -1e200 at line 3 is too large for the analysis (at most 1E100)."},
        FailureCase{"RectangleOfNoWidth",
                    "t\n1 3 1 1 1 0\n2 3\n0 0.6 0 0 0 0\n100\n11 11\n\n\n\nA 111 11\n" + kLoads + "2500 90\n",
                    "Section TD1 at line 4 has a dimension that is zero or negative, or an area or moment of inertia that is not "
                    "positive: the analysis takes no such section. Nothing was imported."},
        FailureCase{"TeeOfANegativeFlange",
                    "t\n1 3 1 1 1 0\n2 3\n0.3 0.6 0 0 -0.5 0.1\n100\n11 11\n\n\n\nA 111 11\n" + kLoads + "2500 90\n",
                    "Section TD1 at line 4 has a dimension that is zero or negative, or an area or moment of inertia that is not "
                    "positive: the analysis takes no such section. Nothing was imported."},
        FailureCase{"AModulusOfZero",
                    "t\n1 3 1 1 1 0\n2 3\n0.3 0.6 0 0 0 0\n0\n11 11\n\n\n\nA 111 11\n" + kLoads + "2500 90\n",
                    "The modulus of elasticity 0 at line 5 is not above 0: the analysis takes no such material. Nothing "
                    "was imported."},
        FailureCase{"ANegativeModulus",
                    "t\n1 3 1 1 1 0\n2 3\n0.3 0.6 0 0 0 0\n-2.65e6\n11 11\n\n\n\nA 111 11\n" + kLoads + "2500 90\n",
                    "The modulus of elasticity -2.65e6 at line 5 is not above 0: the analysis takes no such material. "
                    "Nothing was imported."},
        FailureCase{"ALineOfMoreFieldsThanAnyLineHolds", "t\n" + Repeated(10001, "1 ") + "\n",
                    "Line 2 holds more than 10000 fields, more than any line of the file can hold. Nothing was imported."}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(GrDamImport, TheFileTheFailuresAlterIsValid) {
  Imported r;
  // The same pieces the failure cases start from, plus a valid combination block, must import
  // without a message. This shows each failure comes from its one change.
  ImportText(r, SpecialFile(kCounts, "2 3", "11 11", kLoads, "1 1 1.2\n1 1\n"), ImportFrameFileSpecial);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.reporter.messages.empty());
  EXPECT_EQ(r.model.Members.size(), 2u);
}

TEST_F(GrDamImport, LeftOutNodeNamedByAMemberIsReported) {
  Imported r;
  // The trailing 1 in the counts is followed by a line listing 12, which moves the member codes to
  // the seventh line. The member line "11 11" needs the left-out node 12, so the import fails
  // there and LineNo stays at 7.
  ImportText(r, "t\n1 3 1 0 0 0 1\n2 3\n0.3 0.6 0 0 0 0\n100\n12\n11 11\n\n\n\n2500 90\n", ImportFrameFileSpecial);
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(r.reporter.messages.size(), 1u);
  EXPECT_EQ(r.reporter.messages[0], r.file + ":7: Invalid Frame Data at Line 7");
  EXPECT_EQ(r.model.LineNo, 7);
}

TEST_F(GrDamImport, SequentialMemberOnAMissingNodeIsReportedAtItsOwnLine) {
  Imported r;
  // Member 2 on the sixth line names node 3, but only joints 1 and 2 follow. The error is raised
  // after the joints are read, yet it carries the member's own line.
  ImportText(r, "t\n2 2 0 0 1\n0.3 0.6 0 0 0 0\n100\n1 1 2 1\n2 2 3 1\n1 0 0\n2 5 0\n2500 90\n",
             ImportFrameFileSequential);
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(r.reporter.messages.size(), 1u);
  EXPECT_EQ(r.reporter.messages[0], r.file + ":6: Invalid Frame Data at Line 6");
  EXPECT_TRUE(r.model.Nodes.empty());
}

TEST_F(GrDamImport, SequentialRepeatedNumberOrBadSupportCodeIsReported) {
  // The cases are: joint 1 given again on the seventh line; an unknown support code "11" on the
  // fourth line; and a file that stops after its sixth line with joints still owed.
  const std::pair<std::string, std::string> cases[] = {
      {"t\n2 1 0 0 1\n0.3 0.6 0 0 0 0\n100\n1 1 2 1\n1 0 0\n1 5 0\n2500 90\n", "Joint 1 is given a second time at line 7; nothing was imported."},
      {"t\n2 1 1 0 1\n0.3 0.6 0 0 0 0\n1 11\n100\n1 1 2 1\n1 0 0\n2 5 0\n2500 90\n",
       "Invalid Joint support at Line  4"},
      {"t\n2 1 0 0 1\n0.3 0.6 0 0 0 0\n100\n1 1 2 1\n1 0 0\n",
       "The file ends after line 6, before all the data its counts announce."}};
  for (const auto& [text, message] : cases) {
    Imported r;
    ImportText(r, text, ImportFrameFileSequential);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.reporter.messages.size(), 1u);
    EXPECT_EQ(r.reporter.messages[0], r.Named(message));
    EXPECT_TRUE(r.model.Members.empty());
  }
}

TEST_F(GrDamImport, MissingFileShowsText2100) {
  // Both layouts give the same message for a missing file, headed by the path alone because no
  // line was read.
  for (auto import : {ImportFrameFileSpecial, ImportFrameFileSequential}) {
    Imported r;
    RunImport(r, (qvtest::TestHome() / "none.txt").string(), import);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.reporter.messages.size(), 1u);
    EXPECT_EQ(r.reporter.messages[0], r.file + ": Can not open data file");
  }
}

TEST_F(GrDamImport, SequentialCoordinateBeyondTheBoundIsRefusedAtItsLine) {
  Imported r;
  // 1e308 exceeds the stated bound of 1E100, so the coordinate is refused on the line where it
  // appears, before any joint is kept.
  ImportText(r, "t\n2 1 0 0 1\n0.3 0.6 0 0 0 0\n100\n1 1 2 1\n1 0 0\n2 1e308 0\n2500 90\n", ImportFrameFileSequential);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reporter.messages,
            (std::vector<std::string>{r.file + ":7: The number 1e308 at line 7 is too large for the analysis (at most 1E100)."}));
  EXPECT_TRUE(r.model.Nodes.empty());
}

namespace {

// Run in a child with an address space of its own and four times `bytes`: both layouts refuse the
// file of a 64 MB title line (cut short at line 1) and the one of a 64 MB counts line (more fields
// than any line holds, line 2), each with one message naming file and line.
bool RefusedInBoundedMemory(const std::string& title, const std::string& counts, std::size_t bytes) {
  // Reads the process's current size in pages from the first field of /proc/self/statm. The
  // address-space limit is that size plus four times bytes, so the import can grow by at most
  // about four times the file.
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + 4 * bytes;
  const rlimit limit{room, room};
  // If the limit cannot be set, the function reports failure, so the test fails rather than
  // running without a bound.
  if (setrlimit(RLIMIT_AS, &limit) != 0) return false;
  // Both files run through both layouts; all stays true only if each run fails with exactly the
  // one expected message.
  bool all = true;
  for (auto import : {ImportFrameFileSpecial, ImportFrameFileSequential}) {
    Imported cut;
    RunImport(cut, title, import);
    all = all && !cut.ok && cut.reporter.messages.size() == 1 &&
          cut.reporter.messages[0] == cut.Named("The file ends after line 1, before all the data its counts announce.");
    Imported wide;
    RunImport(wide, counts, import);
    all = all && !wide.ok && wide.reporter.messages.size() == 1 &&
          wide.reporter.messages[0] == wide.file + ":2: " + FormatText(TextId::ImportLineTooManyFields, {"2", "10000"});
  }
  return all;
}

}  // namespace

// A damaged file of one huge line is refused in memory of the order of its size: with an address
// space of the program's own and four times the file's, both layouts refuse a title line of 64 MB
// and a counts line of 64 MB, each naming its file and line (the whole line as fields took some 20
// times the file).
TEST_F(GrDamImport, AHugeLineIsRefusedInMemoryOfTheOrderOfTheFile) {
  // Repeated(kBytes / 2, "1 ") gives kBytes bytes of fields with no newline, so the title file is
  // a single 64 MB first line.
  constexpr std::size_t kBytes = 64u << 20;
  const std::string title = (qvtest::TestHome() / "title.txt").string();
  const std::string counts = (qvtest::TestHome() / "counts.txt").string();
  {
    const std::string ones = Repeated(kBytes / 2, "1 ");
    qvtest::WriteBytes(title, ones);
    // counts.txt puts the same huge line second, after a short title line.
    qvtest::WriteBytes(counts, "t\n" + ones);
  }
  // EXPECT_EXIT runs the check in a child process, so the address-space limit binds only there.
  // _Exit ends the child without running destructors, and exit code 0 means every check held.
  EXPECT_EXIT(std::_Exit(RefusedInBoundedMemory(title, counts, kBytes) ? 0 : 1), testing::ExitedWithCode(0), "");
}

