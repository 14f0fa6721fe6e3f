// The DKBIEN section: restraint patterns and springs of joints.
#include <gtest/gtest.h>

#include <cstdio>

#include "SectionTestSupport.h"
#include "modelfile/ModelFileTexts.h"
#include "modelfile/SupportSection.h"

using namespace quorvat;
using qvtest::SectionRun;

namespace {

// Adds `count` joints in turn. Support lines then address them by number from 1, with joint n
// landing in Nodes[n-1], as the expected vectors below show.
void AddJoints(Model& model, int count) {
  for (int i = 0; i < count; ++i) AddNode(model, i, 0, 0);
}

}  // namespace

TEST(SupportSection, PatternsAreSharedAndNumberedInFileOrder) {
  SectionRun run;
  AddJoints(run.model, 6);
  run.model.RestraintPatterns.Add(ShortText<6>("101010"));  // from before: the reader starts afresh
  // Patterns are numbered by first appearance. The TC line makes "111111" pattern 1 without giving
  // it to any joint here, and "111000" becomes pattern 2. Joint 1's last line sets its pattern to
  // 2.
  ASSERT_TRUE(run.Read(ReadSupportSection,
                       "DKBIEN\n  TC BIENC=111111\n  2,3 BIENC=111000\n  4 BIENC=111000\n  5 BIENC=111000\n"
                       "  6 BIENC=000000\n  1 BIENC=111000 K=5,5,5,5,5,5\n"));
  EXPECT_TRUE(run.reporter.messages.empty());
  // Two entries, not three: the pattern set before the read is dropped, and the five "111000"
  // lines reuse one entry.
  ASSERT_EQ(run.model.RestraintPatterns.Count(), 2);
  EXPECT_EQ(run.model.RestraintPatterns[1], "111111");
  EXPECT_EQ(run.model.RestraintPatterns[2], "111000");
  std::vector<int> indices;
  for (const TGraphNode& node : run.model.Nodes) indices.push_back(node.Restraint);
  // "000000" is free; a line with both keys is a BIENC= line and its K= is ignored.
  EXPECT_EQ(indices, (std::vector<int>{2, 2, 2, 2, 2, 0}));
  EXPECT_EQ(run.model.Nodes[0].Springs, SixValues{});

  // With no DKBIEN section at all, the read still succeeds and leaves the pattern table empty.
  SectionRun absent;
  absent.model.RestraintPatterns.Add(ShortText<6>("111111"));
  EXPECT_TRUE(absent.Read(ReadSupportSection, "NUT\n"));
  EXPECT_EQ(absent.model.RestraintPatterns.Count(), 0);
}

// Patterns are six characters "0" or "1": all 64 fit the table of 200 (the free one takes no entry),
// so the table's limit is never what stops a read.
TEST(SupportSection, EveryPatternOfSixFitsTheTable) {
  std::string text = "DKBIEN\n";
  // Builds 64 lines for joint 1, running from 000000 to 111111 with the high bit written first.
  for (int bits = 0; bits < 64; ++bits) {
    std::string pattern;
    for (int k = 5; k >= 0; --k) pattern += (bits >> k) & 1 ? '1' : '0';
    text += "  1 BIENC=" + pattern + "\n";
  }
  SectionRun run;
  AddJoints(run.model, 1);
  ASSERT_TRUE(run.Read(ReadSupportSection, text));
  // 63 is the 64 patterns less the free "000000". Each line reassigns joint 1, so the last one,
  // "111111", is what it keeps.
  EXPECT_EQ(run.model.RestraintPatterns.Count(), 63);
  EXPECT_EQ(run.model.RestraintPatterns[run.model.Nodes[0].Restraint], "111111");
}

TEST(SupportSection, SpringsAreReadWithMissingFieldsAsZero) {
  SectionRun run;
  AddJoints(run.model, 3);
  // "1,3" gives both joints the same springs. Absent trailing values read as 0, and "6E3" reads as
  // 6000.
  ASSERT_TRUE(run.Read(ReadSupportSection, "DKBIEN\n  1,3 K=0,0,1500\n  2 K=1,2,3,4,5,6E3\n"));
  EXPECT_EQ(run.model.Nodes[0].Springs, (SixValues{0, 0, 1500, 0, 0, 0}));
  EXPECT_EQ(run.model.Nodes[1].Springs, (SixValues{1, 2, 3, 4, 5, 6000}));
  // A K= line sets springs only, so joint 3's restraint stays free (0).
  EXPECT_EQ(run.model.Nodes[2].Restraint, 0);
}

TEST(SupportSection, BadLinesFailWithText1916AndTheLineNumber) {
  for (const char* bad : {"2 BIENC=", "2", "2 K=", "2 K=1,X", "2 K=1,2,3,4,5,6,7", "2,A BIENC=111111"}) {
    SectionRun run;
    AddJoints(run.model, 2);
    EXPECT_FALSE(run.Read(ReadSupportSection, std::string("DKBIEN\n  1 BIENC=111111\n  ") + bad + "\n")) << bad;
    EXPECT_TRUE(run.FailedAt(TextId::BadSupportLine, 3)) << bad;
    // The good line before the failure keeps its effect, and the bad line gives joint 2 no
    // springs.
    EXPECT_EQ(run.model.Nodes[0].Restraint, 1);
    EXPECT_EQ(run.model.Nodes[1].Springs, SixValues{});
  }
}

TEST(SupportSection, WriterListsPatternsThenGroupsSprings) {
  SectionRun run;
  AddJoints(run.model, 6);
  run.model.RestraintPatterns.Add(ShortText<6>("111111"));
  run.model.RestraintPatterns.Add(ShortText<6>("111000"));
  run.model.RestraintPatterns.Add(ShortText<6>("100000"));  // used by no joint: no line
  run.model.Nodes[0].Restraint = 2;
  run.model.Nodes[3].Restraint = 1;
  run.model.Nodes[4].Restraint = 2;
  run.model.Nodes[1].Springs = {0, 0, 1500, 0, 0, 0};
  run.model.Nodes[2].Springs = {0, 0, 1500.00005, 0, 0, 0};  // within 0.0001: the first joint's group
  run.model.Nodes[4].Springs = {-20, 0, 0, 0, 0, 2.5e-6};
  run.model.Nodes[5].Springs = {0, 0, 0, 0, 0, 0.000005};  // no spring: not written
  // Patterns are written in table order, each naming its joints. Springs come next, grouped by
  // equal sets. Joint 5 is written in full because -20 counts even though 2.5e-6 alone would not.
  EXPECT_EQ(run.Write(WriteSupportSection),
            (std::vector<std::string>{"", "DKBIEN", "  4 BIENC=111111", "  1,5 BIENC=111000", "  2,3 K=0,0,1500,0,0,0",
                                      "  5 K=-20,0,0,0,0,2.5E-6"}));
}

TEST(SupportSection, ANegativeSpringAloneIsWrittenAndANearZeroOneIsNot) {
  SectionRun run;
  AddJoints(run.model, 2);
  run.model.Nodes[1].Springs = {0, -300, 0, 0, 0, 0};
  // A spring is detected by size, so -300 is written.
  EXPECT_EQ(run.Write(WriteSupportSection), (std::vector<std::string>{"", "DKBIEN", "  2 K=0,-300,0,0,0,0"}));
  run.model.Nodes[1].Springs = {0, 0.00001, 0, 0, 0, 0};
  // When no joint has a pattern or a spring, the section writes nothing, not even its header.
  EXPECT_TRUE(run.Write(WriteSupportSection).empty());
}

TEST(SupportSection, MoreThanTwentySpringSetsAreWrittenInSeveralRuns) {
  SectionRun run;
  AddJoints(run.model, 23);
  // Joints 1 to 21 get 21 different spring sets, 1 to 21.
  for (int i = 0; i < 21; ++i) run.model.Nodes[static_cast<std::size_t>(i)].Springs = {double(i + 1), 0, 0, 0, 0, 0};
  run.model.Nodes[21].Springs = {1, 0, 0, 0, 0, 0};  // set 1 again, after the first run was written
  run.model.Nodes[22].Springs = {21, 0, 0, 0, 0, 0};
  const std::vector<std::string> lines = run.Write(WriteSupportSection);
  // Two header lines plus 22 spring lines. Sets 1 to 20 form the first run. The second run holds
  // set 21 (joints 21 and 23) and set 1 again for joint 22, which is not merged back into the
  // first run.
  ASSERT_EQ(lines.size(), 2u + 22u);
  EXPECT_EQ(lines[2], "  1 K=1,0,0,0,0,0");
  EXPECT_EQ(lines[21], "  20 K=20,0,0,0,0,0");
  EXPECT_EQ(lines[22], "  21,23 K=21,0,0,0,0,0");
  EXPECT_EQ(lines[23], "  22 K=1,0,0,0,0,0");

  // And they read back as they were.
  SectionRun back;
  AddJoints(back.model, 23);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  ASSERT_TRUE(back.Read(ReadSupportSection, text));
  for (std::size_t i = 0; i < 23; ++i) EXPECT_EQ(back.model.Nodes[i].Springs, run.model.Nodes[i].Springs) << i;
}

TEST(SupportSection, PatternsSurviveAWholeFileRoundTrip) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(
      qvtest::ReadModelText("HETHONG\nDONVI=T,M\nNUT\n 1 0 0 0\n 2 1 0 0\n 3 2 0 0\n"
                            "DKBIEN\n 3 BIENC=111000\n 1,2 BIENC=111111\n 2 K=0,0,10,0,0,0\n",
                            model, reporter));
  const std::vector<std::string> lines = qvtest::WrittenModelLines(model, reporter);
  // Patterns keep the order in which the file first gave them, so "111000" comes before "111111".
  // Joint 2's springs come after the pattern lines.
  EXPECT_EQ(qvtest::SectionOf(lines, "DKBIEN"),
            (std::vector<std::string>{"DKBIEN", "  3 BIENC=111000", "  1,2 BIENC=111111", "  2 K=0,0,10,0,0,0"}));
  EXPECT_TRUE(reporter.messages.empty());
}
