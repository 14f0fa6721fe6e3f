// Reading the slab exchange file: lines, load cases and their regions, beams by level.
#include <gtest/gtest.h>

#include "core/TextFile.h"
#include "ExchangeFixture.h"
#include "slabtool/ExchangeFileReader.h"

namespace quorvat {
namespace {

std::vector<std::string> Lines(const std::string& text) { return SplitLines(text); }

struct LevelsRead {
  bool ok = false;
  std::vector<LevelMembers> levels;
  std::vector<SlabMember> all;
  SlabNotes notes;
  SlabReadError error;
};

LevelsRead ReadLevels(const std::string& text) {
  LevelsRead read;
  NullSlabProgress progress;
  read.ok = ReadBeamsByLevel(Lines(text), read.levels, read.all, read.notes, progress, read.error);
  return read;
}

TEST(SlabExchangeReader, NodeAndMemberLines) {
  struct NodeCase {
    const char* line;
    bool ok;
    SlabNode node;
  };
  const NodeCase nodes[] = {
      {"       1       0.000       0.000       3.500", true, {1, 0, 0, 3.5}},
      {"1 0 0 3.5", true, {1, 0, 0, 3.5}},  // single-character fields are fields of their own
      {"\t7\t-1.5  2 3", true, {7, -1.5, 2, 3}},
      // A coordinate that fills its column touches the number before it.
      {"       212345678.000-1234567.890       7.000", true, {2, 12345678.0, -1234567.89, 7}},
      {"       1       0.000       0.00x       3.500", false, {}},
      {"       1       0.000       3.500", false, {}},
      {"     1.5       0.000       0.000       3.500", false, {}},
  };
  for (const NodeCase& c : nodes) {
    SlabNode node;
    EXPECT_EQ(ParseNodeLine(c.line, node), c.ok) << c.line;
    if (!c.ok) continue;
    EXPECT_EQ(node.Number, c.node.Number) << c.line;
    EXPECT_EQ(node.X, c.node.X) << c.line;
    EXPECT_EQ(node.Y, c.node.Y) << c.line;
    EXPECT_EQ(node.Z, c.node.Z) << c.line;
  }
  int number = 0, i = 0, j = 0;
  EXPECT_TRUE(ParseMemberLine("       5         1         2", number, i, j));
  EXPECT_EQ(number, 5);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 2);
  EXPECT_TRUE(ParseMemberLine("5 1 2", number, i, j));
  EXPECT_EQ(number, 5);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 2);
  EXPECT_FALSE(ParseMemberLine("5 1 2 7", number, i, j));
}

TEST(SlabExchangeReader, RegionLine) {
  RegionBox r;
  ASSERT_TRUE(ParseRegionLine("    CD=3,3.5 VUNG=6,0,0,4 QS=5", r));
  EXPECT_EQ(r.X1, 0);
  EXPECT_EQ(r.X2, 6);
  EXPECT_EQ(r.Y1, 0);
  EXPECT_EQ(r.Y2, 4);
  EXPECT_EQ(r.Z1, 3);
  EXPECT_EQ(r.Z2, 3.5);
  EXPECT_EQ(r.Q, 5);
  ASSERT_TRUE(ParseRegionLine("    cd=7,3.5 vung=1E-07,-.5,2,1.5e1 qs=-0.45", r));
  EXPECT_EQ(r.Z1, 3.5);
  EXPECT_EQ(r.Z2, 7);
  EXPECT_EQ(r.X1, 1e-7);
  EXPECT_EQ(r.Y1, -.5);
  EXPECT_EQ(r.Y2, 15);
  EXPECT_EQ(r.Q, -0.45);
  EXPECT_FALSE(ParseRegionLine("    CD=3,3.5 VUNG=6,0,x,4 QS=5", r));
  EXPECT_FALSE(ParseRegionLine("    CD=3,3.5 VUNG=6,0,0,4 QS=", r));
}

TEST(SlabExchangeReader, EveryCaseKeepsItsOwnRegions) {
  const std::vector<std::string> lines = Lines(
      "\r\nTAITRONG 3\r\n"
      "THTAI 1 TINH TAI\r\n  TRUYENTAISAN\r\n    CD=3.5,3.5 VUNG=0,0,6,4 QS=1\r\n"
      "THTAI 2 HOAT TAI\r\n  TRUYENTAISAN\r\n// a note\r\n    CD=3.5,7 VUNG=0,0,6,4 QS=2\r\n"
      "    CD=7,7 VUNG=0,0,6,4 QS=3\r\n"
      "THTAI 3 GIO\r\nKETTHUC\r\n");
  std::vector<SlabCase> cases;
  SlabReadError error;
  ASSERT_TRUE(ReadLoadCases(lines, cases, error));
  ASSERT_EQ(cases.size(), 3u);
  EXPECT_EQ(cases[0].Number, 1);
  ASSERT_EQ(cases[0].Regions.size(), 1u);
  EXPECT_EQ(cases[0].Regions[0].Q, 1);
  EXPECT_EQ(cases[1].Number, 2);
  ASSERT_EQ(cases[1].Regions.size(), 2u);
  EXPECT_EQ(cases[1].Regions[1].Q, 3);
  // The last case has a header and no regions.
  EXPECT_EQ(cases[2].Number, 3);
  EXPECT_TRUE(cases[2].Regions.empty());
}

// A declared case without its header (a file cut before it), and a file without TAITRONG (empty,
// cut, or another file), are refused naming the last line: read as "no loads" they would give an
// empty result that passes for the tool's answer.
TEST(SlabExchangeReader, DeclaredButMissingCasesAndNoLoadSectionAreRefused) {
  struct Case {
    std::string text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"TAITRONG 2\r\nTHTAI 2 B\r\n  TRUYENTAISAN\r\n    CD=0,0 VUNG=0,0,1,1 QS=1\r\n", 4, "THTAI 1"},
      {"TAITRONG 2\r\nTHTAI 1 A\r\n", 2, "THTAI 2"},
      {"\r\nNUT\r\n       1       0.000       0.000       0.000\r\n", 3, "TAITRONG"},
      {"", 0, "TAITRONG"},
      {"\x7f" "ELF\x02\x01", 1, "TAITRONG"},
  };
  for (const Case& c : cases) {
    std::vector<SlabCase> cases;
    SlabReadError error;
    EXPECT_FALSE(ReadLoadCases(Lines(c.text), cases, error)) << c.text;
    EXPECT_EQ(error.LineNo, c.line) << c.text;
    EXPECT_NE(error.Reason.find(c.reason), std::string::npos) << error.Reason;
  }
}

// The main program writes the file just before the run; a line it would not write is damage, and
// passing over it would lose a slab load without a word. So is a file without the end line.
TEST(SlabExchangeReader, LinesTheMainProgramNeverWritesAreRefusedByLine) {
  const std::string head = "\r\nNUT\r\n       1       0.000       0.000       3.000\r\n\r\nTAITRONG 2\r\n";  // lines 1-5
  const std::string region = "    CD=2.9,3.1 VUNG=0,0,6,5 QS=-0.2\r\n";
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"misspelt block keyword", head + "THTAI 1 A\r\n  TRUYENTAISAM\r\n" + region + "THTAI 2 B\r\nKETTHUC\r\n", 7,
       "never writes"},
      {"misspelt region key", head + "THTAI 1 A\r\n  TRUYENTAISAN\r\n    CX=2.9,3.1 VUNG=0,0,6,5 QS=-0.2\r\n"
       "THTAI 2 B\r\nKETTHUC\r\n", 8, "never writes"},
      {"region outside a block", head + "THTAI 1 A\r\n" + region + "THTAI 2 B\r\nKETTHUC\r\n", 7, "never writes"},
      {"misspelt section before the loads", "\r\nNUTT\r\n\r\nTAITRONG 1\r\nTHTAI 1 A\r\nKETTHUC\r\n", 2,
       "never writes"},
      {"a line after the end", head + "THTAI 1 A\r\nTHTAI 2 B\r\nKETTHUC\r\nTHTAI 2 C\r\n", 9, "never writes"},
      {"cut inside the last case", head + "THTAI 1 A\r\nTHTAI 2 B\r\n  TRUYENTAISAN\r\n" + region, 9, "KETTHUC"},
      {"cut after the last header", head + "THTAI 1 A\r\nTHTAI 2 B\r\n", 7, "KETTHUC"},
  };
  for (const Case& c : cases) {
    std::vector<SlabCase> read;
    SlabReadError error;
    EXPECT_FALSE(ReadLoadCases(Lines(c.text), read, error)) << c.what;
    EXPECT_EQ(error.LineNo, c.line) << c.what;
    EXPECT_NE(error.Reason.find(c.reason), std::string::npos) << c.what << ": " << error.Reason;
  }
  std::vector<SlabCase> read;
  SlabReadError error;
  EXPECT_TRUE(ReadLoadCases(Lines(head + "THTAI 1 A\r\n  TRUYENTAISAN\r\n" + region + "THTAI 2 B\r\n\r\nKETTHUC\r\n"),
                            read, error))
      << error.LineNo << " " << error.Reason;
}

TEST(SlabExchangeReader, MalformedLoadLinesNameTheirLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"TAITRONG x\r\n", 1},
      {"TAITRONG 21\r\n", 1},
      {"TAITRONG 2\r\nTHTAI 3 X\r\n", 2},
      {"TAITRONG 2\r\nTHTAI 0 X\r\n", 2},
      {"TAITRONG 2\r\nTHTAI1\r\n", 2},
      {"TAITRONG 1\r\nTHTAI 1\r\n  TRUYENTAISAN\r\n    CD=0,0 VUNG=0,0,1,1 QS=abc\r\n", 4},
      // A region line cut short, and a load that would overflow on the way.
      {"TAITRONG 1\r\nTHTAI 1\r\n  TRUYENTAISAN\r\n    CD=0,0 VUNG=0,0,1\r\n", 4},
      {"TAITRONG 1\r\nTHTAI 1\r\n  TRUYENTAISAN\r\n    CD=0,0 VUNG=0,0,1,1 QS=1E300\r\n", 4},
  };
  for (const Case& c : cases) {
    std::vector<SlabCase> read;
    SlabReadError error;
    EXPECT_FALSE(ReadLoadCases(Lines(c.text), read, error)) << c.text;
    EXPECT_EQ(error.LineNo, c.line) << c.text;
  }
}

TEST(SlabExchangeReader, BeamsAreTakenByEitherEndAndGroupedByLevel) {
  slabtest::ExchangeFile file;
  const int inside = file.Beam(0, 0, 6, 0, 3.5);
  const int byEndJ = file.Beam(9, 0, 6, 4, 3.5);     // end j on the box's corner, end i outside
  const int outside = file.Beam(7, 0, 9, 0, 3.5);    // neither end in the box, same level
  const int upper = file.Beam(0, 0, 6, 0, 7);
  const int sloped = file.Member(file.Node(0, 4, 3.5), file.Node(6, 4, 3.501));
  const int again = file.Beam(0, 4, 6, 4, 3.5);
  file.AddCase({"A", {{3.5, 3.5, 0, 0, 6, 4, 1}}});
  file.AddCase({"B", {{7, 7, 0, 0, 6, 4, 1}}});
  const LevelsRead read = ReadLevels(file.Text());
  ASSERT_TRUE(read.ok);
  const auto& [ok, levels, all, notes, error] = read;
  EXPECT_EQ(all.size(), 6u);
  EXPECT_EQ(all[static_cast<size_t>(inside - 1)].Taken, -1);
  EXPECT_EQ(all[static_cast<size_t>(byEndJ - 1)].Taken, -1);
  EXPECT_EQ(all[static_cast<size_t>(outside - 1)].Taken, 0);
  EXPECT_EQ(all[static_cast<size_t>(sloped - 1)].Taken, 0);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].Z, 3.5);
  EXPECT_EQ(levels[1].Z, 7);
  // A level holds every horizontal member at its elevation, so that the panels that a region's
  // edge cuts through are found too; the sloped member is in no level.
  std::vector<int> numbers;
  for (const SlabMember& m : levels[0].Members) numbers.push_back(m.Number);
  EXPECT_EQ(numbers, (std::vector<int>{inside, byEndJ, outside, again}));
  ASSERT_EQ(levels[1].Members.size(), 1u);
  EXPECT_EQ(levels[1].Members[0].Number, upper);
  EXPECT_TRUE(notes.empty());
}

// The main program writes every member on two joints of the file, each once: a member on a
// missing joint, one with both ends on one joint, or one given twice, is damage and stops the read with its line (left out, its slab loads
// would land on the other members).
TEST(SlabExchangeReader, AMemberOnAMissingJointOrGivenTwiceStopsTheRead) {
  const std::string joints =
      "\r\nNUT\r\n       1       0.000       0.000       3.500\r\n       2       6.000       0.000       3.500\r\n";
  const std::string loads = "\r\nTAITRONG 1\r\nTHTAI 1 A\r\n  TRUYENTAISAN\r\n    CD=3.5,3.5 VUNG=0,0,6,4 QS=1\r\n";
  const struct {
    const char* members;
    const char* reason;
  } cases[] = {
      {"       1         1         2\r\n       2         2         9\r\n", "names joint 9"},
      {"       1         1         2\r\n       1         2         1\r\n", "given twice, first at line 7"},
      {"       1         1         2\r\n       2         2         2\r\n", "member 2 has both ends on joint 2"},
  };
  for (const auto& c : cases) {
    const LevelsRead read = ReadLevels(joints + "\r\nPTTHANH\r\n" + c.members + loads);
    EXPECT_FALSE(read.ok) << c.reason;
    EXPECT_EQ(read.error.LineNo, 8) << c.reason;
    EXPECT_NE(read.error.Reason.find(c.reason), std::string::npos) << read.error.Reason;
    EXPECT_TRUE(read.notes.empty());
  }
}

TEST(SlabExchangeReader, MalformedNodeLineStopsTheRead) {
  const std::string text = "\r\nNUT\r\n       1       0.000       0.0a0       3.500\r\n";
  const LevelsRead read = ReadLevels(text);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error.LineNo, 3);
}

// The model reader keeps the first of two lines of one joint; the tool would keep the last: the
// two would disagree, so the second is refused with both lines. So is a coordinate that overflows.
TEST(SlabExchangeReader, AJointGivenTwiceOrTooFarOutStopsTheRead) {
  LevelsRead read = ReadLevels("\r\nNUT\r\n  1 0 0 3.5\r\n  2 6 0 3.5\r\n  1 9 9 3.5\r\n");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error.LineNo, 5);
  EXPECT_NE(read.error.Reason.find("line 3"), std::string::npos) << read.error.Reason;
  read = ReadLevels("\r\nNUT\r\n  1 0 0 3.5\r\n  2 1E200 0 3.5\r\n");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error.LineNo, 4);
}

}  // namespace
}  // namespace quorvat
