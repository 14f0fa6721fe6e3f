// The TOHOPTAI section: combinations by load-case kinds, by load groups, and entered directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "core/Text.h"
#include "modelfile/CombinationSection.h"

using namespace quorvat;

namespace {

// Reads a whole section into `model` (which has `cases` load cases): without a message. Damaged
// rows are refused (tests/modelfile/damaged_input_test.cpp).
void ReadCombinations(Model& model, const std::string& text, int cases) {
  // The count is set before the read because rows naming a case above it are refused, as the
  // kind-row and term cases in damaged_input_test.cpp show; each test passes the highest case its
  // text names or more.
  model.LoadCaseCount = cases;
  // The text is put in capitals first, as SectionTestSupport's Read does, so lower-case input
  // reads as a saved file would; the cursor starts at the first line and the reader itself looks
  // for TOHOPTAI further down.
  LineCursor cursor = LineCursor::FromBytes(UpperCaseAscii(text));
  qvtest::RecordingReporter reporter;
  SectionReadContext ctx(model, cursor, reporter);
  ReadCombinationSection(ctx);
  EXPECT_TRUE(ctx.ok);
  EXPECT_TRUE(reporter.messages.empty());
}

// Each written line gets its own "\n", so a leading empty line from the writer becomes the leading
// "\n" of the expected constants, and a final empty line becomes a closing "\n\n".
std::string WriteCombinations(Model& model) {
  std::vector<std::string> lines;
  const std::string path;
  SectionWriteContext out{model, path, lines};
  WriteCombinationSection(out);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Kind 1: one row per load case as case=kind key, then four factors after HSTH=. Case 3 has no
// row, so it reads as kind 0. The blanks before HSTH= are part of what the round trip must give
// back byte for byte.
const std::string kKindOne =
    "\n"
    "TOHOPTAI\n"
    "KTH=1\n"
    "    1=TT       HSTH=1.10,1.00,1.00,1.00\n"
    "    2=HT1      HSTH=1.20,0.90,1.20,0.90\n"
    "    4=GX2      HSTH=1.20,0.90,1.20,0.90\n"
    "    5=DDY2      HSTH=0.00,0.00,1.00,1.00\n";

// Kind 2: each group opens with its kind word, holds "case HSTH=..." entries and ends at an empty
// line; QHNT is followed by the exclusive sets, one line each.
const std::string kKindTwo =
    "\n"
    "TOHOPTAI\n"
    "KTH=2\n"
    "  TT\n"
    "   1      HSTH=1.10,1.00,1.00,1.00\n"
    "\n"
    "  HTDL\n"
    "   2      HSTH=1.20,0.90,1.20,0.90\n"
    "   3      HSTH=1.20,0.90,1.20,0.90\n"
    "\n"
    "  HTXK\n"
    "   4      HSTH=1.20,0.90,1.20,0.90\n"
    "\n"
    "  QHNT\n"
    "   HTDL  HTXK\n"
    "     TT  HTDB  HTDT\n";

// Kind 3: "1=TT" names the long-term case, then each row is a combination number followed by
// case,factor terms; this kind ends with an empty line.
const std::string kKindThree =
    "\n"
    "TOHOPTAI\n"
    "KTH=3\n"
    "   1=TT\n"
    "   1  1,1.00  2,1.00\n"
    "   2  1,1.00  2,0.90 3,-0.90 4,-0.90\n"
    "\n";

}  // namespace

TEST(CombinationSection, EachKindReadsIntoItsTablesAndIsWrittenBackLineForLine) {
  Model one;
  ReadCombinations(one, kKindOne, 5);
  EXPECT_EQ(one.CombinationKind, 1);
  EXPECT_EQ(one.LoadCaseFactorCount, 5);
  EXPECT_EQ(one.LoadCaseFactors[1].Kind, 1);
  EXPECT_EQ(one.LoadCaseFactors[1].Factors, (std::array<double, 4>{1.1, 1, 1, 1}));
  // The key word gives the kind number: GX2 reads as 5 and DDY2 as 11.
  EXPECT_EQ(one.LoadCaseFactors[4].Kind, 5);
  EXPECT_EQ(one.LoadCaseFactors[5].Kind, 11);
  EXPECT_EQ(one.LoadCaseFactors[3].Kind, 0);  // a row of no kind is not in the file
  EXPECT_EQ(WriteCombinations(one), kKindOne);

  Model two;
  ReadCombinations(two, kKindTwo, 5);
  EXPECT_EQ(two.CombinationKind, 2);
  ASSERT_EQ(two.LoadGroups.Group(2).Count(), 2);
  EXPECT_EQ(two.LoadGroups.Group(2)[2].LoadCase, 3);
  // Group entries are numbered from 1, so [2] is the second entry, case 3 with factors
  // 1.20,0.90,...
  EXPECT_EQ(two.LoadGroups.Group(2)[2].Factors[1], 0.9);
  EXPECT_EQ(two.LoadGroups.Group(4).Count(), 0);
  ASSERT_EQ(two.LoadGroups.ExclusiveSets.Count(), 2);
  EXPECT_EQ(two.LoadGroups.ExclusiveSets[2].Count, 3);
  // The set "TT HTDB HTDT" is held as group numbers: TT is 1, HTDB is 5 and HTDT is 4. This gives
  // {1,5,4} with Count 3, and the two unused slots stay 0.
  EXPECT_EQ(two.LoadGroups.ExclusiveSets[2].Groups, (std::array<std::uint8_t, 5>{1, 5, 4, 0, 0}));
  EXPECT_EQ(WriteCombinations(two), kKindTwo);

  Model three;
  ReadCombinations(three, kKindThree, 4);
  EXPECT_EQ(three.CombinationKind, 3);
  EXPECT_EQ(three.LongTermLoadCase, 1);
  ASSERT_EQ(three.Combinations.Count(), 2);
  const Knhomtai& second = three.Combinations[2];
  ASSERT_EQ(second.Terms.Count(), 4);
  // Term 2 is "2,0.90", a positive factor, so it is algebraic and not SRSS.
  EXPECT_EQ(second.Terms[2].Algebraic, 1);
  EXPECT_EQ(second.Terms[2].Srss, 0);
  EXPECT_EQ(second.Terms[3].LoadCase, 3);
  EXPECT_EQ(second.Terms[3].Srss, 1);  // a negative factor is an SRSS term of its magnitude
  EXPECT_EQ(second.Terms[3].Algebraic, 0);
  EXPECT_EQ(second.Terms[3].Factor, 0.9);
  EXPECT_EQ(WriteCombinations(three), kKindThree);
}

TEST(CombinationSection, FactorsKeepTwoDecimalsAndEveryTermStandsApart) {
  Model model;
  model.CombinationKind = 3;
  model.LongTermLoadCase = 1;
  Knhomtai combination;
  // Fields in order: load case, factor, algebraic flag, SRSS flag; an SRSS term is written with a
  // minus sign.
  combination.Terms.Add(TCombinationTerm{1, 1.234, 1, 0});
  combination.Terms.Add(TCombinationTerm{12, 0.9, 0, 1});     // wider than its column
  combination.Terms.Add(TCombinationTerm{13, 2.0, 0, 0});     // neither flag: left out
  combination.Terms.Add(TCombinationTerm{14, 12.345, 0, 1});
  model.Combinations.Add(combination);
  const std::string text = WriteCombinations(model);
  // Traced: 1.234 is written as 1.23; case 12 is SRSS and is written "12,-0.90" after one blank;
  // case 13 has neither flag and is dropped; 12.345 is written as -12.35.
  EXPECT_EQ(text, "\nTOHOPTAI\nKTH=3\n   1=TT\n   1  1,1.23 12,-0.90 14,-12.35\n\n");

  Model again;
  // Twenty cases, so the terms naming cases 12 and 14 are not refused.
  ReadCombinations(again, text, 20);
  ASSERT_EQ(again.Combinations[1].Terms.Count(), 3);
  // The read takes the written two decimals, not the 1.234 of the first model.
  EXPECT_EQ(again.Combinations[1].Terms[1].Factor, 1.23);
  EXPECT_EQ(again.Combinations[1].Terms[2].LoadCase, 12);
  EXPECT_EQ(again.Combinations[1].Terms[2].Srss, 1);
  EXPECT_EQ(again.Combinations[1].Terms[3].Factor, 12.35);
  EXPECT_EQ(WriteCombinations(again), text);

  // Kind 1 and 2 factor columns never glue to the key before them.
  Model wide;
  wide.CombinationKind = 1;
  wide.LoadCaseFactorCount = 1;
  wide.LoadCaseFactors[1] = TLoadCaseFactors{2, {100, 100, 100, 100}};
  const std::string wideText = WriteCombinations(wide);
  // With 100.00 factors the row is wider and only one blank parts the key HT1 (kind 2) from HSTH=,
  // which still reads back.
  EXPECT_EQ(wideText, "\nTOHOPTAI\nKTH=1\n    1=HT1 HSTH=100.00,100.00,100.00,100.00\n");
  Model wideAgain;
  ReadCombinations(wideAgain, wideText, 1);
  EXPECT_EQ(wideAgain.LoadCaseFactors[1].Kind, 2);
  EXPECT_EQ(wideAgain.LoadCaseFactors[1].Factors[3], 100);
}

TEST(CombinationSection, KindOneRowsOfNoKindAreNotWrittenAndNotTakenFromAnEarlierModel) {
  Model model;
  model.LoadCaseFactors[3] = TLoadCaseFactors{3, {1, 1, 1, 1}};  // left by a model read before
  // The comment lines among the rows must pass without a message and without ending the section
  // early.
  ReadCombinations(model,
                   "TOHOPTAI\nC A COMMENT LINE\nKTH=1\n"
                   "    1=TT       HSTH=1.10,1.00,1.00,1.00\n"
                   "C ANOTHER\n",
                   4);
  EXPECT_EQ(model.CombinationKind, 1);
  EXPECT_EQ(model.LoadCaseFactors[1].Kind, 1);
  EXPECT_EQ(model.LoadCaseFactors[2].Kind, 0);
  EXPECT_EQ(model.LoadCaseFactors[3].Kind, 0);
  EXPECT_EQ(model.LoadCaseFactors[4].Kind, 0);
  // Rows 2 to 4 are of kind 0 and are not written, and kind 1 writes no closing empty line.
  EXPECT_EQ(WriteCombinations(model), "\nTOHOPTAI\nKTH=1\n    1=TT       HSTH=1.10,1.00,1.00,1.00\n");
}

TEST(CombinationSection, GroupHeadsAreTakenOnlyAfterTheKindLineAndOnlyAsWholeWords) {
  Model model;
  model.LoadGroups.Group(5).Add(TLoadGroupEntry{1, {9, 9, 9, 9}});  // left by a model read before
  // The material TT and the HTDL group above TOHOPTAI must not be taken, and TTX is no TT. Group 1
  // and the stale group 5 stay empty, and the 7.00 factors never appear.
  ReadCombinations(model,
                   "DNVATLIEU\n"
                   "  TT E=1 P=0.2\n"  // a material named TT above the section
                   "  TTX E=1 P=0.2\n"
                   "\n"
                   "  HTDL\n"  // not yet in the section
                   "   1      HSTH=7.00,7.00,7.00,7.00\n"
                   "\n"
                   "TOHOPTAI\n"
                   "KTH=2\n"
                   "  HTDL\n"
                   "C A COMMENT LINE\n"
                   "   2      HSTH=1.20,0.90,1.20,0.90\n"
                   "   3      HSTH=1.30,0.80,1.20,0.90\n"
                   "\n"
                   "  QHNT\n"
                   "   HTDL  HTXK\n",
                   5);
  EXPECT_EQ(model.CombinationKind, 2);
  EXPECT_EQ(model.LoadGroups.Group(1).Count(), 0);
  EXPECT_EQ(model.LoadGroups.Group(5).Count(), 0);
  const TLoadGroup& live = model.LoadGroups.Group(2);
  ASSERT_EQ(live.Count(), 2);
  EXPECT_EQ(live[1].LoadCase, 2);
  EXPECT_EQ(live[2].LoadCase, 3);
  EXPECT_EQ(live[2].Factors, (std::array<double, 4>{1.3, 0.8, 1.2, 0.9}));
  const std::string written = WriteCombinations(model);
  EXPECT_EQ(written,
            "\nTOHOPTAI\nKTH=2\n"
            "  HTDL\n"
            "   2      HSTH=1.20,0.90,1.20,0.90\n"
            "   3      HSTH=1.30,0.80,1.20,0.90\n"
            "\n"
            "  QHNT\n"
            "   HTDL  HTXK\n");
  Model again;
  ReadCombinations(again, written, 5);
  EXPECT_EQ(again.LoadGroups.Group(1).Count(), 0);
  EXPECT_EQ(again.LoadGroups.Group(2).Count(), 2);
  EXPECT_EQ(WriteCombinations(again), written);
}

TEST(CombinationSection, NoKindWritesOnlyTheEmptyLineAndAMissingOrBadKindIsRefused) {
  Model none;
  // With kind 0 (the default), stale combinations are not written.
  none.Combinations.Add(Knhomtai{});  // data of a model read before, not in force
  EXPECT_EQ(WriteCombinations(none), "\n");
  // Kind 1 with no rows writes not even the TOHOPTAI head.
  none.CombinationKind = 1;  // kind 1 without rows
  EXPECT_EQ(WriteCombinations(none), "\n");
  none.CombinationKind = 7;  // no kind the file knows
  EXPECT_EQ(WriteCombinations(none), "\n");

  Model model;
  // A text with no combination section is no fault: the kind stays 0 and there is no message.
  ReadCombinations(model, "NUT\n", 2);
  EXPECT_EQ(model.CombinationKind, 0);
  // A section the save never writes, without a kind it knows, would run the analysis on no
  // combination: it is refused (the messages: tests/modelfile/damaged_input_test.cpp).
  for (const char* text : {"TOHOPTAI\nKTH=X\n", "TOHOPTAI\n\nKTH=3\n   1=TT\n   1  1,1.00\n", "TOHOPTAI\nKTH=7\n",
                           "TOHOPTAI\n"}) {
    Model refused;
    refused.LoadCaseCount = 2;
    // These texts are already in capitals, so they go to the cursor as they are.
    LineCursor cursor = LineCursor::FromBytes(text);
    qvtest::RecordingReporter reporter;
    SectionReadContext ctx(refused, cursor, reporter);
    ReadCombinationSection(ctx);
    EXPECT_FALSE(ctx.ok) << text;
    EXPECT_EQ(reporter.messages.size(), 1u) << text;
    EXPECT_EQ(refused.CombinationKind, 0) << text;
  }
  // Kind 12 has no key word, so its key is empty; kind 8 is DDX1.
  EXPECT_EQ(LoadCaseKindKey(12), "");
  EXPECT_EQ(LoadCaseKindKey(8), "DDX1");
}
