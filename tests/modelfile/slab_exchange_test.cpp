// The slab exchange file as the slab-load tool reads it, and the tool's result read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/FloorLoadTotals.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/TextIds.h"
#include "modelfile/ModelFileTexts.h"
#include "modelfile/SlabExchange.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

// Joints 1..4 of a 6 x 4 bay at 3.5, members 12 and 15 (numbered as a real model would leave
// them), one plate, and `cases` load cases.
Model BayModel(int cases) {
  Model model;
  AddNode(model, 0, 0, 3.5);
  AddNode(model, 6, 0, 3.5);
  AddNode(model, 6, 4, 3.5);
  AddNode(model, 0, 4, 3.5);
  model.LastMemberNo = 11;
  AddMember(model, 1, 2);  // 12
  model.LastMemberNo = 14;
  AddMember(model, 2, 3);  // 15
  AddShell(model, {1, 2, 3, 4});
  model.LoadCaseCount = cases;
  model.ModelBaseName = (qvtest::TestHome() / "bay").string();
  return model;
}

TGraphLine& Member(Model& model, int number) { return model.Members[static_cast<std::size_t>(FindMemberIndex(model, number))]; }

TMemberLoad Load(int type, std::array<double, 8> values) {
  TMemberLoad load;
  load.Type = static_cast<std::uint8_t>(type);
  load.Values = values;
  return load;
}

void WriteResult(const Model& model, const std::string& text) { qvtest::WriteBytes(model.ModelBaseName + ".ts", text); }

int SlabLoadCount(const Model& model, int memberNo, int loadCase) {
  return model.Members[static_cast<std::size_t>(FindMemberIndex(model, memberNo))].SlabLoads.Get(loadCase).Count();
}

}  // namespace

// --- the exchange file -------------------------------------------------------------------------

TEST(SlabExchangeFile, HoldsTheElementSectionsAndTheRegionsOfEveryCaseByteForByte) {
  Model model = BayModel(2);
  model.Nodes[1].X = 6.0004;  // three decimals, as in the model file
  model.LoadCaseNames[1] = "TINH TAI";
  model.LoadCaseNames[2] = "HOAT TAI";
  model.SlabRegions[2].Add(SlabLoadRegion{3.5, 3.5, 0, 0, 6, 4, 0.45});
  model.SlabRegions[2].Add(SlabLoadRegion{-1.25, 7, 0.00001, 0, 12, 1e20, -2});
  const std::string path = (qvtest::TestHome() / "bay.tmp").string();
  qvtest::RecordingReporter reporter;

  ASSERT_TRUE(WriteSlabExchangeFile(model, path, reporter));

  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(qvtest::ReadBytes(path),
            "\r\n"
            "NUT\r\n"
            "       1       0.000       0.000       3.500\r\n"
            "       2       6.000       0.000       3.500\r\n"
            "       3       6.000       4.000       3.500\r\n"
            "       4       0.000       4.000       3.500\r\n"
            "\r\n"
            "PTTHANH\r\n"
            "      12         1         2\r\n"
            "      15         2         3\r\n"
            "\r\n"
            "PTTAM\r\n"
            "       1         1         2         3         4\r\n"
            "\r\n"
            "TAITRONG 2\r\n"
            "THTAI 1 TINH TAI\r\n"
            "THTAI 2 HOAT TAI\r\n"
            "  TRUYENTAISAN\r\n"
            "    CD=3.5,3.5 VUNG=0,0,6,4 QS=0.45\r\n"
            "    CD=-1.25,7 VUNG=1E-5,0,12,1E20 QS=-2\r\n"
            "KETTHUC\r\n");
}

TEST(SlabExchangeFile, WithoutLoadCasesHoldsOnlyTheElementSectionsAndTheEndLine) {
  Model model = BayModel(0);
  model.SlabRegions[1].Add(SlabLoadRegion{3.5, 3.5, 0, 0, 6, 4, 1});  // no case: not written
  model.Shells.clear();
  const std::vector<std::string> lines = SlabExchangeLines(model);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[9], "      15         2         3");
  EXPECT_EQ(lines.back(), "KETTHUC");  // the slab-load tool tells a whole file by it

  Model empty;
  const std::string path = (qvtest::TestHome() / "empty.tmp").string();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteSlabExchangeFile(empty, path, reporter));
  EXPECT_EQ(qvtest::ReadBytes(path), "KETTHUC\r\n");
}

TEST(SlabExchangeFile, AFileThatCannotBeWrittenShowsText2900AndLeavesNothing) {
  Model model = BayModel(1);
  const std::string path = (qvtest::TestHome() / "no-such-folder" / "bay.tmp").string();
  qvtest::RecordingReporter reporter;

  EXPECT_FALSE(WriteSlabExchangeFile(model, path, reporter));

  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], GetText(TextId::CannotSave));
  EXPECT_FALSE(fs::exists(path));
}

// --- the result file ---------------------------------------------------------------------------

TEST(SlabTransferResult, ReadsTheToolsFileIntoTheSlabLoadsAndASecondReadingGivesTheSame) {
  Model model = BayModel(3);
  fs::copy_file(fs::path(QUORVAT_TEST_DATA_DIR) / "fixtures/sidefiles/tool_result.ts", model.ModelBaseName + ".ts");
  qvtest::RecordingReporter reporter;

  for (int reading = 1; reading <= 2; ++reading) {
    SCOPED_TRACE(reading);
    const SlabTransferReadResult result = ReadSlabTransferResult(model, reporter);
    EXPECT_TRUE(result.Found);
    EXPECT_TRUE(result.Complete);
    // Member 99 of line 7 is not in the model: named at every reading, its load left out.
    ASSERT_EQ(reporter.messages.size(), static_cast<std::size_t>(reading));
    EXPECT_EQ(reporter.messages.back(),
              FormatText(TextId::FloorLoadLinesNotWholeAtOpen, {model.ModelBaseName + ".ts"}) + "\n" +
                  FormatText(TextId::LoadLineMissingMembers, {"7", "2", "99"}));

    const TMemberLoadBlock& beam12 = Member(model, 12).SlabLoads.Get(2);
    ASSERT_EQ(beam12.Count(), 1);
    EXPECT_EQ(beam12.Loads[0].Type, 20);  // QZ: trapezoidal along Z
    EXPECT_EQ(beam12.Loads[0].Values, (std::array<double, 8>{0, 0, 0.5, 10, 1, 0, 1, 0}));

    // QT 0,1,0,0,-0.45: uniform along Z over the whole member (start r1, end r3, Z value r6).
    const TMemberLoadBlock& beam15 = Member(model, 15).SlabLoads.Get(2);
    ASSERT_EQ(beam15.Count(), 1);
    EXPECT_EQ(beam15.Loads[0].Type, 14);
    EXPECT_EQ(beam15.Loads[0].Values, (std::array<double, 8>{0, 0, 1, 0, 0, -0.45, 0, 0}));

    EXPECT_EQ(SlabLoadCount(model, 12, 1), 0);
    EXPECT_EQ(SlabLoadCount(model, 15, 3), 1);
    EXPECT_EQ(Member(model, 15).SlabLoads.Get(3).Loads[0].Values[2], 0.3333333);
  }
  // The user's loads are never touched.
  EXPECT_TRUE(Member(model, 12).UserLoads.IsEmpty());
}

TEST(SlabTransferResult, EmptiesCasesUpToTheCaseCountOnlyAndStopsAtTheFirstMissingCase) {
  Model model = BayModel(3);
  const TMemberLoad old = Load(14, {0, 0, 1, 0, 0, -9, 0, 0});
  for (int k : {1, 2, 3, 5}) Member(model, 12).SlabLoads.Edit(k).Add(old);
  // Case 2 is missing: case 3 is not read although the file has it.
  WriteResult(model,
              "TAITRONG 3\r\nTHTAI 1\r\nTAITHANH\r\n  12 QT=0,1,0,0,-1\r\n"
              "THTAI 3\r\nTAITHANH\r\n  12 QT=0,1,0,0,-3\r\n");
  qvtest::RecordingReporter reporter;

  EXPECT_TRUE(ReadSlabTransferResult(model, reporter).Complete);

  EXPECT_EQ(SlabLoadCount(model, 12, 1), 1);
  EXPECT_EQ(Member(model, 12).SlabLoads.Get(1).Loads[0].Values[5], -1);
  EXPECT_EQ(SlabLoadCount(model, 12, 2), 0);
  EXPECT_EQ(SlabLoadCount(model, 12, 3), 0);
  EXPECT_EQ(SlabLoadCount(model, 12, 5), 1);  // above LoadCaseCount: kept
}

TEST(SlabTransferResult, CaseOneIsNeverReadFromTheLineOfCaseTwelve) {
  Model model = BayModel(12);
  WriteResult(model,
              "TAITRONG 12\r\nTHTAI 12\r\nTAITHANH\r\n  12 QT=0,1,0,0,-12\r\n"
              "THTAI 1\r\nTAITHANH\r\n  15 QT=0,1,0,0,-1\r\n");
  qvtest::RecordingReporter reporter;

  ReadSlabTransferResult(model, reporter);

  EXPECT_EQ(SlabLoadCount(model, 12, 1), 0);
  ASSERT_EQ(SlabLoadCount(model, 15, 1), 1);
  EXPECT_EQ(Member(model, 15).SlabLoads.Get(1).Loads[0].Values[5], -1);
}

TEST(SlabTransferResult, TakesOnlyMemberLinesOfTheMemberBlockAndPlacesEveryKindOfValue) {
  Model model = BayModel(1);
  model.LastMemberNo = 0;
  for (int i = 0; i < 4; ++i) AddMember(model, 1, 2);  // members 1..4 beside 12 and 15
  WriteResult(model,
              "// comment\r\n"
              "TAITRONG 1\r\n"
              "THTAI 1\r\n"
              "  12 QT=0,1,0,0,-5\r\n"  // before any block: ignored
              "TAINUT\r\n"
              "  12 F=0,0,-10,0,0,0\r\n"  // joint block: ignored
              "TAITHANH\r\n"
              "\r\n"
              "  1 TL=0,0,-1\r\n"
              "  2 GX=3.5,0.8\r\n"
              "  3 F3=0.4,10,0.25,0\r\n"
              "  4 QD=0,1,0,-2,0\r\n"
              "  7,15 QZ=0,-1,1,-1\r\n"  // member 7 is not in the model
              "  TC QT=0,1,0,0,-0.1");   // last line, no line end: still read
  qvtest::RecordingReporter reporter;

  ASSERT_TRUE(ReadSlabTransferResult(model, reporter).Complete);

  struct Expected {
    int member;
    int type;
    std::array<double, 8> values;
  };
  const Expected table[] = {
      {1, 25, {0, 0, 0, 0, 0, -1, 0, 0}},     // self weight: factors in r2, r4, r6
      {2, 29, {0, 0.8, 0, 3.5, 0, 0, 0, 0}},  // wind: factor r2, width r4
      {3, 3, {0.4, 10, 0.25, 0, 0, 0, 0, 0}},
      {4, 13, {0, 0, 1, -2, 0, 0, 0, 0}},
      {15, 20, {0, -1, 1, -1, 0, 0, 0, 0}},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.member);
    const TMemberLoadBlock& block = Member(model, e.member).SlabLoads.Get(1);
    ASSERT_EQ(block.Count(), 2);  // its own line and the TC line
    EXPECT_EQ(block.Loads[0].Type, e.type);
    EXPECT_EQ(block.Loads[0].Values, e.values);
    EXPECT_EQ(block.Loads[1].Values[5], -0.1);
  }
  EXPECT_EQ(SlabLoadCount(model, 12, 1), 1);  // the TC line only
}

// A file without the tool's head line (empty, cut before it, junk) is not a result: read as "no slab
// loads" it would let the analysis run without them.
TEST(SlabTransferResult, AFileWithoutItsHeadLineIsRefusedAndLeavesTheLoads) {
  for (const std::string& text : {std::string(), std::string("\r\n\r\n"), std::string("\x7f" "ELF\x01 junk")}) {
    Model model = BayModel(1);
    Member(model, 12).SlabLoads.Edit(1).Add(Load(14, {}));
    WriteResult(model, text);
    qvtest::RecordingReporter reporter;
    const SlabTransferReadResult result = ReadSlabTransferResult(model, reporter);
    EXPECT_TRUE(result.Found);
    EXPECT_FALSE(result.Complete);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].find("TAITRONG"), std::string::npos) << reporter.messages[0];
    EXPECT_EQ(SlabLoadCount(model, 12, 1), 1);
  }
}

TEST(SlabTransferResult, AMissingFileLeavesTheLoadsAndShowsNothing) {
  Model model = BayModel(1);
  Member(model, 12).SlabLoads.Edit(1).Add(Load(14, {}));
  qvtest::RecordingReporter reporter;

  const SlabTransferReadResult result = ReadSlabTransferResult(model, reporter);

  EXPECT_FALSE(result.Found);
  EXPECT_EQ(SlabLoadCount(model, 12, 1), 1);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(SlabTransferResult, ABadValueIsReportedWithItsLineAndLeavesTheLoadsAsTheyWere) {
  Model model = BayModel(2);
  Member(model, 12).SlabLoads.Edit(1).Add(Load(14, {0, 0, 1, 0, 0, -9, 0, 0}));
  WriteResult(model,
              "TAITRONG 2\r\nTHTAI 1\r\nTAITHANH\r\n  15 QT=0,1,0,0,-1\r\nTHTAI 2\r\nTAITHANH\r\n  12 QZ=0,abc,1,0\r\n");
  qvtest::RecordingReporter reporter;

  const SlabTransferReadResult result = ReadSlabTransferResult(model, reporter);

  EXPECT_TRUE(result.Found);
  EXPECT_FALSE(result.Complete);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find(" 7"), std::string::npos) << reporter.messages[0];
  EXPECT_EQ(SlabLoadCount(model, 12, 1), 1);
  EXPECT_EQ(SlabLoadCount(model, 15, 1), 0);
}

TEST(SlabTransferResult, LoadsBeyondTwentyPerMemberAndCaseAreReportedNotStored) {
  Model model = BayModel(1);
  std::string text = "TAITRONG 1\r\nTHTAI 1\r\nTAITHANH\r\n";
  for (int i = 0; i < 22; ++i) text += "  12,15 QT=0,1,0,0,-" + std::to_string(i + 1) + "\r\n";
  WriteResult(model, text);
  qvtest::RecordingReporter reporter;

  const SlabTransferReadResult result = ReadSlabTransferResult(model, reporter);

  EXPECT_TRUE(result.Complete);
  EXPECT_EQ(result.LoadsBeyondCapacity, 4);
  EXPECT_EQ(SlabLoadCount(model, 12, 1), 20);
  EXPECT_EQ(Member(model, 12).SlabLoads.Get(1).Loads[19].Values[5], -20);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("12"), std::string::npos);
}

// Views read the result again with every repaint; each reading must answer to the file and the
// members as they are at that moment, whatever an earlier reading found.
TEST(SlabTransferResult, EveryReadingFollowsTheFileAndTheMembersOfThatMoment) {
  Model model = BayModel(1);
  const std::string first =
      "TAITRONG 2\r\nTHTAI 1\r\nTAITHANH\r\n  12 QT=0,1,0,0,-1\r\n  16 QT=0,1,0,0,-6\r\n"
      "THTAI 2\r\nTAITHANH\r\n  TC QT=0,1,0,0,-2\r\n";
  WriteResult(model, first);
  qvtest::RecordingReporter reporter;
  const auto value = [&model](int member, int loadCase) {
    return Member(model, member).SlabLoads.Get(loadCase).Loads.at(0).Values[5];
  };

  ASSERT_TRUE(ReadSlabTransferResult(model, reporter).Complete);
  EXPECT_EQ(value(12, 1), -1);

  // Loads changed in the model between two readings are put back.
  Member(model, 12).SlabLoads.ClearAll();
  Member(model, 15).SlabLoads.Edit(1).Add(Load(14, {}));
  ASSERT_TRUE(ReadSlabTransferResult(model, reporter).Complete);
  EXPECT_EQ(value(12, 1), -1);
  EXPECT_EQ(SlabLoadCount(model, 15, 1), 0);

  // A file rewritten at once to the same size.
  std::string second = first;
  second[second.find("-1") + 1] = '3';
  ASSERT_EQ(second.size(), first.size());
  WriteResult(model, second);
  ASSERT_TRUE(ReadSlabTransferResult(model, reporter).Complete);
  EXPECT_EQ(value(12, 1), -3);

  // A new member the file names, then a second load case.
  model.LastMemberNo = 15;
  AddMember(model, 3, 4);  // 16
  ReadSlabTransferResult(model, reporter);
  EXPECT_EQ(value(16, 1), -6);
  EXPECT_EQ(SlabLoadCount(model, 12, 2), 0);
  model.LoadCaseCount = 2;
  ReadSlabTransferResult(model, reporter);
  for (int member : {12, 15, 16}) EXPECT_EQ(value(member, 2), -2) << member;

  // Another model's file read in between does not stand in for this one's.
  Model other = BayModel(1);
  other.ModelBaseName += "-other";
  WriteResult(other, "TAITRONG 1\r\nTHTAI 1\r\nTAITHANH\r\n  15 QT=0,1,0,0,-7\r\n");
  ReadSlabTransferResult(other, reporter);
  EXPECT_EQ(other.Members[1].SlabLoads.Get(1).Loads.at(0).Values[5], -7);
  Member(model, 16).SlabLoads.ClearAll();
  ReadSlabTransferResult(model, reporter);
  EXPECT_EQ(value(16, 1), -6);
  EXPECT_EQ(SlabLoadCount(model, 15, 1), 0);

  // Once the file is gone the loads stay as the last reading left them.
  fs::remove(model.ModelBaseName + ".ts");
  EXPECT_FALSE(ReadSlabTransferResult(model, reporter).Found);
  EXPECT_EQ(value(12, 1), -3);
  // Only the readings before member 16 was made said anything: that its line names a member the
  // model lacks.
  ASSERT_FALSE(reporter.messages.empty());
  for (const std::string& message : reporter.messages)
    EXPECT_NE(message.find(FormatText(TextId::LoadLineMissingMembers, {"5", "1", "16"})), std::string::npos) << message;
}

// A reading that reported something is not kept: the message comes with every reading.
TEST(SlabTransferResult, LoadsBeyondCapacityAreReportedAtEveryReading) {
  Model model = BayModel(1);
  std::string text = "TAITRONG 1\r\nTHTAI 1\r\nTAITHANH\r\n";
  for (int i = 0; i < 21; ++i) text += "  12 QT=0,1,0,0,-1\r\n";
  WriteResult(model, text);
  qvtest::RecordingReporter reporter;
  for (int reading = 1; reading <= 2; ++reading) {
    EXPECT_EQ(ReadSlabTransferResult(model, reporter).LoadsBeyondCapacity, 1);
    EXPECT_EQ(reporter.messages.size(), static_cast<std::size_t>(reading));
  }
}

// Each line of the floor-load file is checked as a load line of the model file: a member the model
// lacks and a trapezoid's stretch written backwards are named with the file and the line (and what
// the stretch leaves out) and the rest is read; a position off the member refuses the file.
TEST(SlabTransferResult, EachLineIsCheckedAsALoadLineOfTheModelFile) {
  struct Case {
    const char* line;  // at line 4 of case 1; member 12 is 6 m long, member 15 is 4 m
    bool complete;
    std::string said;    // what the message holds after the file's name; empty: nothing said
    double placedOn12;   // the load placed on member 12, q x length
  };
  const Case cases[] = {
      {"12,30 QT=0,1,0,0,-1", true, FormatText(TextId::LoadLineMissingMembers, {"4", "1", "30"}), -6.0},
      {"12 QZ=0.8,-2,0.2,-2", true,
       FormatText(TextId::BackwardStretchNote,
                  {"4", "1", "12 QZ=0.8,-2,0.2,-2",
                   FormatText(TextId::BackwardStretchPart, {"1", "0.8", "0.2", "-2", "-2"}), "-7.200", "T"}),
       0.0},
      {"12,15 QZ=0,-1,0.7,-1,0.5,-1", true,
       FormatText(TextId::BackwardStretchNote,
                  {"4", "1", "12,15 QZ=0,-1,0.7,-1,0.5,-1",
                   FormatText(TextId::BackwardStretchPart, {"2", "0.7", "0.5", "-1", "-1"}), "-2.000", "T"}),
       -4.2},
      // Unused pairs after the last one in use stay unused: no stretch back to 0.
      {"12 QZ=0,-1,0.7,-1,0,0,0,0", true, "", -4.2},
      {"12 QZ=0.2,-1,1.5,-1", false,
       FormatText(TextId::LoadPositionOffMember,
                  {"12 QZ=0.2,-1,1.5,-1", "1", FormatText(TextId::LoadPositionBeyondEndJ, {"1.5"})}) + "4",
       0.0},
      {"12 QZ=1.5,-1,0.2,-1", false,
       FormatText(TextId::LoadPositionOffMember,
                  {"12 QZ=1.5,-1,0.2,-1", "1", FormatText(TextId::LoadPositionBeyondEndJ, {"1.5"})}) + "4",
       0.0},
  };
  for (const Case& c : cases) {
    for (const SlabReadFor reader : {SlabReadFor::Program, SlabReadFor::Analysis}) {
      SCOPED_TRACE(c.line);
      Model model = BayModel(1);
      WriteResult(model, std::string("TAITRONG 1\r\nTHTAI 1\r\nTAITHANH\r\n  ") + c.line + "\r\n");
      qvtest::RecordingReporter reporter;
      EXPECT_EQ(ReadSlabTransferResult(model, reporter, reader).Complete, c.complete);
      const std::string path = model.ModelBaseName + ".ts";
      if (c.said.empty()) {
        EXPECT_TRUE(reporter.messages.empty());
      } else {
        ASSERT_EQ(reporter.messages.size(), 1u);
        const std::string head =
            c.complete ? FormatText(reader == SlabReadFor::Analysis ? TextId::FloorLoadLinesNotWholeForAnalysis
                                                                    : TextId::FloorLoadLinesNotWholeAtOpen,
                                    {path}) + "\n"
                       : path + ": ";
        EXPECT_EQ(reporter.messages[0], head + c.said);
      }
      EXPECT_NEAR(qvtest::FloorLoadTotal(model, Member(model, 12), 1), c.placedOn12, 1e-9);
    }
  }
}

// The floor-load file as a save writes it from the members' floor loads reads back to the same
// loads; with the out-of-date mark, every reading names it with the members and the command that
// makes the loads again, until a file without the mark stands.
TEST(FloorLoadFile, WrittenFromTheMembersReadsBackTheSameAndNamesTheOutOfDateMark) {
  Model model = BayModel(2);
  Member(model, 12).SlabLoads.Edit(1).Add(Load(20, {0, 0, 0.5, -1.35, 1, 0, 0, 0}));
  Member(model, 12).SlabLoads.Edit(2).Add(Load(14, {0, 0, 1, 0, 0, -0.25, 0, 0}));
  Member(model, 15).SlabLoads.Edit(2).Add(Load(20, {0, 0, 0.35, -0.945, 0.65, -0.945, 1, 0}));
  model.FloorLoadFile.NotCarried = {41, 88};
  const std::string text = FloorLoadFileText(model);
  EXPECT_EQ(text,
            "LOITHOI 41 88\r\nTAITRONG 2\r\n   THTAI 1\r\n      TAITHANH\r\n         12  QZ=0,0,0.5,-1.35,1,0\r\n"
            "   THTAI 2\r\n      TAITHANH\r\n         12  QT=0,1,0,0,-0.25\r\n"
            "         15  QZ=0,0,0.35,-0.945,0.65,-0.945,1,0\r\n");
  WriteResult(model, text);

  Model read = BayModel(2);
  qvtest::RecordingReporter reporter;
  for (int reading = 1; reading <= 2; ++reading) {
    const SlabTransferReadResult result = ReadSlabTransferResult(read, reporter);
    EXPECT_TRUE(result.Complete);
    EXPECT_TRUE(result.OutOfDate);
    ASSERT_EQ(reporter.messages.size(), static_cast<std::size_t>(reading));
    EXPECT_EQ(reporter.messages.back(), FormatText(TextId::FloorLoadsOutOfDate, {model.ModelBaseName + ".ts", "41, 88"}));
  }
  EXPECT_EQ(read.FloorLoadFile.NotCarried, (std::vector<int>{41, 88}));
  for (const int member : {12, 15}) {
    for (const int loadCase : {1, 2}) {
      const auto& got = Member(read, member).SlabLoads.Get(loadCase).Loads;
      const auto& written = Member(model, member).SlabLoads.Get(loadCase).Loads;
      ASSERT_EQ(got.size(), written.size()) << member << " " << loadCase;
      for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].Type, written[k].Type);
        EXPECT_EQ(got[k].Values, written[k].Values);
      }
    }
  }

  // Made again: the tool's file has no mark.
  model.FloorLoadFile.NotCarried.clear();
  WriteResult(model, FloorLoadFileText(model));
  reporter.messages.clear();
  EXPECT_FALSE(ReadSlabTransferResult(read, reporter).OutOfDate);
  EXPECT_TRUE(read.FloorLoadFile.NotCarried.empty());
  EXPECT_TRUE(reporter.messages.empty());
}

// Loads a command carried with their members are ahead of the file: no reading puts the file's
// back until the save has written them.
TEST(FloorLoadFile, CarriedLoadsAreNotReplacedByTheFileBeforeTheSave) {
  Model model = BayModel(1);
  WriteResult(model, "TAITRONG 1\r\nTHTAI 1\r\nTAITHANH\r\n  12 QT=0,1,0,0,-1\r\n");
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadSlabTransferResult(model, reporter).Complete);
  EXPECT_TRUE(model.FloorLoadFile.Read);
  Member(model, 15).SlabLoads = Member(model, 12).SlabLoads;
  Member(model, 12).SlabLoads.ClearAll();
  model.FloorLoadFile.Carried = true;
  EXPECT_TRUE(ReadSlabTransferResult(model, reporter).Complete);
  EXPECT_EQ(SlabLoadCount(model, 12, 1), 0);
  EXPECT_EQ(SlabLoadCount(model, 15, 1), 1);
  EXPECT_TRUE(reporter.messages.empty());
}
