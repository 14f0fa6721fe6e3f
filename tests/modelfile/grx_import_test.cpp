// The GRX98 import of geometry, properties, supports, combinations and design definitions: the
// sections as the model holds them, the keyword scan, every failure with its line, the model
// written and read back, and an imported frame analysed by the analysis program.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "common/AnalysisProgramRun.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/Language.h"
#include "core/MemberLoadDecoding.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/SolverExchange.h"
#include "modelfile/GrxImport.h"
#include "modelfile/GrxMessages.h"
#include "modelfile/GrxSectionScan.h"
#include "modelfile/ImportChecks.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileMessages.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {
namespace {

namespace fs = std::filesystem;
using qvtest::TestHome;

// Imports `text` from a file of the test's home.
struct Import {
  Model model;
  qvtest::RecordingReporter reporter;
  bool ok = false;
  std::string file = (TestHome() / "frame.grx").string();

  // A message as the import shows it: headed by the file and the line at fault.
  std::string Named(const std::string& message) const {
    return file + (model.LineNo > 0 ? ":" + std::to_string(model.LineNo) : "") + ": " + message;
  }

  explicit Import(const std::string& text, int concreteCode = 0) {
    const fs::path path = file;
    // A whole file ends with its end line; the cases here are whole files.
    qvtest::WriteBytes(path, text.find("KET THUC") == std::string::npos ? text + "KET THUC\n" : text);
    ResetModel(model);
    model.ConcreteCode = concreteCode;
    ok = ImportLegacyDataFile(model, path.string(), reporter);
  }

  const TGraphLine& Member(int number) const {
    return model.Members[static_cast<std::size_t>(FindMemberIndex(model, number))];
  }
  const TGraphNode& Node(int number) const { return model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, number))]; }
};

// Lines 1 to 9: units, three nodes and two members (lengths 3 and 4).
const std::string kFrame =
    "HE THONG\n"
    "DONVI=T,M\n"
    "NUT\n"
    "1 0 0\n"
    "2 0 3\n"
    "3 4 3\n"
    "PHAN TU\n"
    "1 1 2\n"
    "2 2 3\n";

// " 1" `count` times: the fields of a damaged line.
std::string ManyOnes(int count) {
  std::string many;
  for (int k = 0; k < count; ++k) many += " 1";
  return many;
}

std::string Fixture(const std::string& name) {
  return qvtest::ReadBytes(fs::path(QUORVAT_TEST_DATA_DIR) / "fixtures" / "grx" / name);
}

TEST(GrxImport, PortalFixtureFillsEveryTable) {
  Import in(Fixture("portal.grx"));
  ASSERT_TRUE(in.ok) << (in.reporter.messages.empty() ? "" : in.reporter.messages[0]);
  EXPECT_TRUE(in.reporter.messages.empty());
  const Model& m = in.model;

  // The status text and the progress after each step, then both cleared.
  EXPECT_EQ(in.reporter.statusTexts, (std::vector<std::string>{GetText(TextId::ReadingDataFile), ""}));
  EXPECT_EQ(in.reporter.progress, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0}));

  // System: units, a plane frame, switches, embedment depth ("he thong" in small letters).
  EXPECT_EQ(m.ForceFactor, 1);
  EXPECT_EQ(m.LengthFactor, 1);
  EXPECT_EQ(m.UnitsPanelText, GetText(TextId::ImportUnitsForce) + GetText(TextId::ImportUnitsLength));
  EXPECT_EQ(m.StructureType, 1);
  EXPECT_EQ(m.StructureTypeText, "PHANG");
  EXPECT_EQ(m.OutputSwitches, (std::array<bool, 6>{true, true, true, true, true, true}));
  EXPECT_DOUBLE_EQ(m.EmbedDepth, 0.5);

  // Nodes in the XZ plane; members with their properties.
  ASSERT_EQ(m.Nodes.size(), 4u);
  EXPECT_DOUBLE_EQ(in.Node(3).X, 6.0);
  EXPECT_DOUBLE_EQ(in.Node(3).Y, 0.0);
  EXPECT_DOUBLE_EQ(in.Node(3).Z, 4.0);
  EXPECT_EQ(m.ModelPlane, "XZ");
  EXPECT_EQ(m.LastNodeNo, 4);
  ASSERT_EQ(m.Members.size(), 3u);
  EXPECT_EQ(m.LastMemberNo, 3);
  EXPECT_EQ(in.Member(3).NodeI, 4);
  ASSERT_EQ(m.Materials.Count(), 1);
  EXPECT_EQ(m.Materials[1].Name, "VL1");
  EXPECT_DOUBLE_EQ(m.Materials[1].E, 2.65e6);
  EXPECT_DOUBLE_EQ(m.Materials[1].UnitWeight, 2.5);
  EXPECT_DOUBLE_EQ(m.Materials[1].Expansion, 1e-5);
  EXPECT_DOUBLE_EQ(m.Materials[1].Poisson, 0.2);
  ASSERT_EQ(m.Sections.Count(), 2);
  EXPECT_EQ(in.Member(1).SectionName, "TD1");
  EXPECT_EQ(in.Member(2).SectionName, "TD2");
  EXPECT_EQ(in.Member(3).SectionName, "TD1");
  EXPECT_EQ(in.Member(2).MaterialName, "VL1");
  EXPECT_EQ(in.Member(2).EndCodeI, "111111");

  // Fixed feet: the pattern of BIEN=111 holds the out-of-plane freedoms too.
  ASSERT_EQ(m.RestraintPatterns.Count(), 1);
  EXPECT_EQ(m.RestraintPatterns[1], "111111");
  EXPECT_EQ(in.Node(1).Restraint, 1);
  EXPECT_EQ(in.Node(2).Restraint, 0);

  // Loads of both cases (the loads' own checks are in the load tests).
  EXPECT_EQ(m.LoadCaseCount, 2);
  EXPECT_EQ(m.CurrentLoadCase, 1);
  EXPECT_EQ(in.Member(2).UserLoads.Get(1).Count(), 2);
  EXPECT_DOUBLE_EQ(in.Node(2).JointLoads.Get(2)[0], 1.5);

  // Combinations by kinds, read by the model file's own reader.
  EXPECT_EQ(m.CombinationKind, 1);
  EXPECT_EQ(m.LoadCaseFactorCount, 2);
  EXPECT_EQ(m.LoadCaseFactors[2].Kind, 4);  // GX1
  EXPECT_DOUBLE_EQ(m.LoadCaseFactors[2].Factors[1], 0.9);

  // Design definitions: the columns' limits in storage order, the beam numbered after them.
  EXPECT_EQ(m.ConcreteCode, 1);
  ASSERT_EQ(m.ConcreteDesigns.Count(), 2);
  const TTKeBT& column = m.ConcreteDesigns[1];
  EXPECT_EQ(column.Name, "COT1");
  EXPECT_EQ(column.Kind, "COT");
  EXPECT_EQ(column.Grade, "250");
  EXPECT_EQ(column.MainBarGroup, "AII");
  EXPECT_EQ(column.MinBarDiameter, 12);
  EXPECT_EQ(column.MaxBarDiameter, 25);
  EXPECT_EQ(column.StirrupLegs, 2);
  EXPECT_EQ(column.StirrupDiameter, 6);
  EXPECT_EQ(column.BarArrangement, "DX");
  EXPECT_EQ(column.EndFixity, "N-N");
  EXPECT_DOUBLE_EQ(column.TensionSlenderness, 400.0);
  EXPECT_DOUBLE_EQ(column.CompressionSlenderness, 120.0);
  const TTKeBT& beam = m.ConcreteDesigns[2];
  EXPECT_EQ(beam.Name, "DAM2");
  EXPECT_EQ(beam.Kind, "DAM");
  EXPECT_TRUE(beam.EndFixity.empty());
  EXPECT_DOUBLE_EQ(beam.TensionSlenderness, 0.0);
  EXPECT_EQ(in.Member(1).DesignName, "COT1");
  EXPECT_EQ(in.Member(2).DesignName, "DAM2");

  // The file was upper-cased in memory: nothing was written beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(TestHome()), fs::directory_iterator()), 1);
}

TEST(GrxImport, ImportedModelWrittenAndReadBackEqualsItself) {
  Import in(Fixture("portal.grx"));
  ASSERT_TRUE(in.ok);
  qvtest::RecordingReporter reporter;
  const std::string first = (TestHome() / "portal.QVM").string();
  const std::string second = (TestHome() / "again.QVM").string();
  ASSERT_TRUE(WriteModelFile(in.model, first, reporter));
  Model read;
  ResetModel(read);
  read.ModelFileName = first;
  ASSERT_TRUE(ReadModelFile(read, reporter)) << reporter.messages[0];
  ASSERT_TRUE(WriteModelFile(read, second, reporter));
  // The head line names the file; everything after it is the same.
  std::vector<std::string> a = ModelFileLines(in.model, first), b = ModelFileLines(read, first);
  EXPECT_EQ(a, b);
  EXPECT_EQ(read.ConcreteDesigns.Count(), 2);
  EXPECT_EQ(read.Members[1].UserLoads.Get(1).Count(), 2);
}

TEST(GrxImport, FileWithOnlySystemNodesAndMembers) {
  Import in(kFrame);
  ASSERT_TRUE(in.ok);
  EXPECT_TRUE(in.reporter.messages.empty());
  EXPECT_EQ(in.model.Members.size(), 2u);
  for (const TGraphLine& member : in.model.Members) {
    EXPECT_TRUE(member.MaterialName.empty());
    EXPECT_TRUE(member.SectionName.empty());
    EXPECT_TRUE(member.DesignName.empty());
    EXPECT_EQ(member.EndCodeI, "111111");
    EXPECT_EQ(member.EndCodeJ, "111111");
  }
  // Without PHANTICH= both analysis switches are on; without NGAM= there is no embedment.
  EXPECT_TRUE(in.model.OutputSwitches[0] && in.model.OutputSwitches[1]);
  EXPECT_DOUBLE_EQ(in.model.EmbedDepth, 0.0);
  EXPECT_EQ(in.model.CombinationKind, 0);
}

TEST(GrxImport, UnitsSwitchesAndPlane) {
  Import in("HE THONG\nDONVI=KN,CM PHANTICH=TH\nNUT\n1 0 0\n2 400 0\nPHAN TU\n1 1 2\n");
  ASSERT_TRUE(in.ok);
  EXPECT_EQ(in.model.ForceFactor, 10);
  EXPECT_EQ(in.model.LengthFactor, 100);
  EXPECT_EQ(in.model.UnitsPanelText, "KN / Cm");
  EXPECT_TRUE(in.model.OutputSwitches[0]);
  EXPECT_FALSE(in.model.OutputSwitches[1]);
  EXPECT_EQ(in.model.ModelPlane, "XY");  // all nodes on one level
}

TEST(GrxImport, SectionKindsFillTheShapeValuesInTheirOrder) {
  struct Case {
    const char* line;
    int shape;
    std::array<double, 8> values;
  };
  const Case cases[] = {
      {"TC TD=CN 0.2,0.4", 0, {0.2, 0.4}},
      {"TC TD=TR 0.5", 1, {0.5}},
      {"TC TD=TE 1,2,3,4", 2, {1, 4, 2, 3}},
      {"TC TD=I 1,2,3,4,5,6", 3, {3, 5, 4, 6, 1, 2}},
      {"TC TD=HOP 1,2,0.1,0.2", 4, {1, 2, 0.1, 0.2}},
      {"TC TD=TDBK 7,8", 5, {7, 0, 0, 0, 0, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Import in(kFrame + "TIET DIEN\n" + c.line + "\n");
    ASSERT_TRUE(in.ok);
    ASSERT_EQ(in.model.Sections.Count(), 1);
    EXPECT_EQ(in.model.Sections[1].Name, "TD1");
    EXPECT_EQ(in.model.Sections[1].Shape, c.shape);
    EXPECT_EQ(in.model.Sections[1].Values, c.values);
  }
}

TEST(GrxImport, EqualDefinitionsAreSharedAndNamedByTheirPlace) {
  Import in(kFrame +
            "VAT LIEU\n"
            "1 VL=BTCOT E=2E6 TLR=2.5 ALPHA=0\n"  // a material named with a section keyword in it
            "2 VL=OTHER E=2E6 TLR=2.5 ALPHA=0\n"
            "TIET DIEN\n"
            "1 TD=CN 0.2,0.3\n"
            "2 TD=CN 0.2,0.4\n"
            "COT\n"
            "1 BT=M200 CT=AII,12,20 CD=AI,2,6 ABV=3,3 MUY=0.1 KDT=DX LK=N-N\n"
            "2 BT=M300 CT=AII,12,20 CD=AI,2,6 ABV=3,3 MUY=0.1 KDT=DX LK=N-N\n"
            "DAM\n"
            "1,2 BT=M200 CT=AII,12,20 CD=AI,2,6 ABV=3,3 MUY=0.1\n");
  ASSERT_TRUE(in.ok);
  ASSERT_EQ(in.model.Materials.Count(), 1);
  EXPECT_EQ(in.Member(2).MaterialName, "VL1");
  ASSERT_EQ(in.model.Sections.Count(), 2);
  EXPECT_EQ(in.Member(2).SectionName, "TD2");
  ASSERT_EQ(in.model.ConcreteDesigns.Count(), 3);
  EXPECT_EQ(in.model.ConcreteDesigns[2].Name, "COT2");
  EXPECT_EQ(in.model.ConcreteDesigns[3].Name, "DAM3");
  EXPECT_EQ(in.Member(1).DesignName, "DAM3");  // the later line gives the member its definition
}

TEST(GrxImport, EndReleasesAndSprings) {
  Import in(kFrame +
            "LIEN KET\n"
            "1 GT=0,1\n"
            "DK BIEN\n"
            "1 BIEN=110\n"
            "3 K=1,2,3,4,5,6\n");
  ASSERT_TRUE(in.ok);
  EXPECT_EQ(in.Member(1).EndCodeI, "111110");
  EXPECT_EQ(in.Member(1).EndCodeJ, "111111");
  EXPECT_EQ(in.Member(2).EndCodeI, "111111");
  // A pin: X and Z held, free to turn about Y.
  EXPECT_EQ(in.model.RestraintPatterns[in.Node(1).Restraint], "111101");
  EXPECT_EQ(in.Node(3).Springs, (SixValues{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(in.Node(3).Restraint, 0);
}

TEST(GrxImport, KeywordsEndASectionOnlyAtTheStartOfALine) {
  Import in(kFrame +
            "VAT LIEU\n"
            "C a comment, then an empty line\n"
            "\n"
            "1 VL=NUTDAM E=1 TLR=1 ALPHA=0\n"   // NUT and DAM later in a line: a data line
            "2 VL=X E=2 TLR=1 ALPHA=0\n"
            "NUTX\n"                            // begins with NUT: ends the section
            "1 VL=Y E=3 TLR=1 ALPHA=0\n");
  ASSERT_TRUE(in.ok);
  ASSERT_EQ(in.model.Materials.Count(), 2);
  EXPECT_EQ(in.Member(1).MaterialName, "VL1");
  EXPECT_EQ(in.Member(2).MaterialName, "VL2");
  EXPECT_TRUE(IsLegacySectionKeyword("  ket thuc"));
  EXPECT_FALSE(IsLegacySectionKeyword("1 NUT"));
  EXPECT_FALSE(IsLegacySectionKeyword("TC BT=COT"));
}

TEST(GrxImport, ConcreteCodeTheFileCanHold) {
  EXPECT_EQ(Import(kFrame, 0).model.ConcreteCode, 1);
  EXPECT_EQ(Import(kFrame, 2).model.ConcreteCode, 2);
  EXPECT_EQ(Import(kFrame, 3).model.ConcreteCode, 1);
}

// 21 distinct definitions of a section, the 21st of a kind and the 21st on line 31.
std::string TwentyOneLines(const std::string& keyword, const std::string& lineBefore, const std::string& lineAfter) {
  std::string text = kFrame + keyword + "\n";
  for (int k = 1; k <= 21; ++k) text += lineBefore + std::to_string(k) + lineAfter + "\n";
  return text;
}

TEST(GrxImport, BadLinesFailWithTheirLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  const auto at = [](int id, int line) { return GetText(id) + std::to_string(line); };
  const auto full = [](const std::string& english, const std::string& vietnamese) {
    return CurrentLanguage() == LanguageEnglish ? "More than 20 " + english + " at line 31"
                                                : "Quá 20 " + vietnamese + " tại dòng 31";
  };
  const Case cases[] = {
      {"no HE THONG", "NUT\n1 0 0\nPHAN TU\n", MissingLegacySectionMessage("HE THONG")},
      {"no NUT", "HE THONG\nDONVI=T,M\nPHAN TU\n", MissingLegacySectionMessage("NUT")},
      {"no PHAN TU", "HE THONG\nDONVI=T,M\nNUT\n1 0 0\n", MissingLegacySectionMessage("PHAN TU")},
      {"no DONVI=", "HE THONG\nNGAM=1\nNUT\n", BadUnitsMessage(2)},
      {"unknown unit", "HE THONG\nDONVI=T,KM\nNUT\n", BadUnitsMessage(2)},
      {"bad NGAM=", "HE THONG\nDONVI=T,M NGAM=X\nNUT\n", BadEmbedDepthMessage(2)},
      {"node not a number", "HE THONG\nDONVI=T,M\nNUT\n1 0 0\n2 0 X\n", at(TextId::BadImportJointLine, 5)},
      {"member not a number", kFrame + "3 1 X\n", at(TextId::BadImportMemberLine, 10)},
      {"member end missing", kFrame + "3 1 9\n", at(TextId::BadImportMemberLine, 10)},
      {"member ends coincide", kFrame + "3 2 2\n", at(TextId::BadImportMemberLine, 10)},
      // A number given twice: each line would get its properties and a save could keep only one.
      {"member twice", kFrame + "2 1 3\n", FormatText(TextId::DuplicateMemberNumber, {"2", "10"})},
      {"joint twice", "HE THONG\nDONVI=T,M\nNUT\n1 0 0\n2 0 3\n1 4 3\nPHAN TU\n1 1 2\n",
       FormatText(TextId::DuplicateJointNumber, {"1", "6"})},
      {"material not a number", kFrame + "VAT LIEU\n1 VL=A E=X TLR=1 ALPHA=0\n", BadLegacyLineMessage("VAT LIEU", 11)},
      {"list not integers", kFrame + "VAT LIEU\n1,X VL=A E=1 TLR=1 ALPHA=0\n", BadLegacyLineMessage("VAT LIEU", 11)},
      {"section kind", kFrame + "TIET DIEN\n1 TD=XX 1,2\n", BadLegacyLineMessage("TIET DIEN", 11)},
      {"section values", kFrame + "TIET DIEN\n1 TD=CN 0.2\n", BadLegacyLineMessage("TIET DIEN", 11)},
      {"BIEN= of two", kFrame + "DK BIEN\n1 BIEN=11\n", at(TextId::BadImportSupportLine, 11)},
      {"BIEN= not 0/1", kFrame + "DK BIEN\n1 BIEN=112\n", at(TextId::BadImportSupportLine, 11)},
      {"neither BIEN= nor K=", kFrame + "DK BIEN\n1 X=1\n", at(TextId::BadImportSupportLine, 11)},
      {"springs not six", kFrame + "DK BIEN\n1 K=1,2\n", at(TextId::BadImportSupportLine, 11)},
      {"design without CT=", kFrame + "DAM\n1 BT=M200 CD=AI,2,6 ABV=3,3 MUY=0.1\n", BadLegacyLineMessage("DAM", 11)},
      {"21st material", TwentyOneLines("VAT LIEU", "1 VL=A TLR=1 ALPHA=0 E=", ""), full("materials", "vật liệu")},
      {"21st section", TwentyOneLines("TIET DIEN", "1 TD=TR ", ""), full("member sections", "tiết diện thanh")},
      {"21st design", TwentyOneLines("COT", "1 BT=M", " CT=A,1,2 CD=A,2,6 ABV=3,3 MUY=0.1 LK=K-K"),
       full("concrete design definitions", "định nghĩa thiết kế bê tông")},
      // Loads and combinations the import would drop: the whole file is refused at the line.
      {"a load-case line of no case", kFrame + "TAI TRONG 1\nTH TAI 1 A\nTAINUT\n2 GT=1,0,0\nTH TAI 2 B\nTAINUT\n3 GT=1,0,0\n",
       FormatText(TextId::LoadCaseLineOutOfRange, {"TH TAI 2 B", "1"}) + "14"},
      {"a load-case line twice", kFrame + "TAI TRONG 2\nTH TAI 1 A\nTH TAI 1 B\nTH TAI 2 C\n",
       FormatText(TextId::LoadCaseLineRepeated, {"1"}) + "12"},
      {"a combination row of three factors",
       kFrame + "TAI TRONG 2\nTH TAI 1 A\nTH TAI 2 B\nTO HOP\nKTH=1\n  1=TT HSTH=1,1,1,1\n  2=HT1 HSTH=1.2,0.9,1.2\n",
       FormatText(TextId::CombinationFactorsMissing, {"2=HT1 HSTH=1.2,0.9,1.2"}) + "16"},
      {"a combination row of a case the file lacks",
       kFrame + "TAI TRONG 2\nTH TAI 1 A\nTH TAI 2 B\nTO HOP\nKTH=1\n  1=TT HSTH=1,1,1,1\n  3=HT1 HSTH=1,1,1,1\n",
       FormatText(TextId::CombinationLineMissingCase, {"3=HT1 HSTH=1,1,1,1", "3"}) + "16"},
      {"51 combinations", kFrame + "TAI TRONG 1\nTH TAI 1 A\nTO HOP\nKTH=3\n   1=TT\n" + [] {
         std::string rows;
         for (int n = 1; n <= 51; ++n) rows += "   " + std::to_string(n) + "  1,1.00\n";
         return rows;
       }(),
       FormatText(TextId::TableFull, {"50", GetText(TextId::CombinationEntries), "65"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Import in(c.text);
    EXPECT_FALSE(in.ok);
    ASSERT_EQ(in.reporter.messages.size(), 1u);
    EXPECT_EQ(in.reporter.messages[0], in.Named(c.message));
    EXPECT_TRUE(in.model.Nodes.empty());  // nothing of the file is imported
    // The status is cleared also after a failure.
    EXPECT_EQ(in.reporter.statusTexts.back(), "");
  }
}

// A file cut anywhere after its members, or without its end line, is refused by its last line and
// imports nothing: its loads, combinations and design definitions would go missing.
TEST(GrxImport, ACutFileIsRefusedByItsLastLine) {
  const std::string whole = Fixture("portal.grx");
  const fs::path path = TestHome() / "cut.grx";
  int cuts = 0;
  for (std::size_t end = whole.find('\n', whole.find("PHAN TU")); end < whole.rfind("KET THUC");
       end = whole.find('\n', end + 1)) {
    const std::string cut = whole.substr(0, end + 1);
    qvtest::WriteBytes(path, cut);
    Model model;
    ResetModel(model);
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ImportLegacyDataFile(model, path.string(), reporter)) << cut.size();
    const auto lines = std::to_string(std::count(cut.begin(), cut.end(), '\n'));
    EXPECT_EQ(reporter.messages, (std::vector<std::string>{path.string() + ":" + lines + ": " +
                                                           FormatText(TextId::ImportWithoutEndLine, {lines})}));
    EXPECT_TRUE(model.Nodes.empty());
    ++cuts;
  }
  EXPECT_GT(cuts, 10);
}

// What the analysis refuses never comes in: the import is saved at once and must reopen and run.
// Each is refused with the file, its line and what is wrong, and nothing is imported.
TEST(GrxImport, WhatTheAnalysisRefusesIsRefusedAtItsLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  const std::string column = "COT\n1 BT=M200 CT=AII,12,20 CD=AI,2,6 ABV=3,3 MUY=0.1 KDT=DX";
  const Case cases[] = {
      {"a coordinate beyond 1E100", "HE THONG\nDONVI=T,M\nNUT\n1 0 0\n2 1e308 3\nPHAN TU\n1 1 2\n",
       NumberTooLargeMessage(5, "1E308")},
      {"a load beyond 1E100", kFrame + "TAI TRONG 1\nTH TAI 1\nTAINUT\n2 GT=-2e101,0,0\n",
       NumberTooLargeMessage(13, "-2E101")},
      {"a rectangle of no width", kFrame + "TIET DIEN\n1 TD=CN -0.3,0\n", ImportedSectionRefusal("TD=CN -0.3,0", 11)},
      {"a rectangle of negative sides", kFrame + "TIET DIEN\n1 TD=CN -0.2,-0.4\n",
       ImportedSectionRefusal("TD=CN -0.2,-0.4", 11)},
      {"a circle of no diameter", kFrame + "TIET DIEN\n1 TD=CN 0.2,0.4\n2 TD=TR 0\n", ImportedSectionRefusal("TD=TR 0", 12)},
      {"an I of a negative flange", kFrame + "TIET DIEN\n1 TD=I 20,1,50,1.5,-30,2\n",
       ImportedSectionRefusal("TD=I 20,1,50,1.5,-30,2", 11)},
      {"a general section of no area", kFrame + "TIET DIEN\n1 TD=TDBK 0,8\n", ImportedSectionRefusal("TD=TDBK 0,8", 11)},
      {"a box of walls thicker than itself", kFrame + "TIET DIEN\n1 TD=HOP 1,2,3,4\n",
       ImportedSectionRefusal("TD=HOP 1,2,3,4", 11)},
      {"an unknown end fixity", kFrame + column + " LK=HAN\n", FormatText(TextId::ImportEndFixityUnknown, {"HAN", "11"})},
      {"no end fixity", kFrame + column + "\n", FormatText(TextId::ImportEndFixityUnknown, {"", "11"})},
      {"a factor of 0", kFrame + column + " LK=0\n", FormatText(TextId::ImportEndFixityUnknown, {"0", "11"})},
      // Member 1 is 3 long: a load from 2 to 40 would be cut at its end, 37 of its 38 lost.
      {"a distributed load past its member", kFrame + "TAI TRONG 1\nTH TAI 1\nTAITHANH\n1 PHANBODP 2,40,1,1\n",
       FormatText(TextId::LoadPositionOffMember,
                  {"1 PHANBODP 2,40,1,1", "1", MemberLoadPositionFaultText({2, 40.0 / 3.0})}) + "13"},
      {"a point load before its member", kFrame + "TAI TRONG 1\nTH TAI 1\nTAITHANH\n2 TAPTRUNGDP -1,0,5,0\n",
       FormatText(TextId::LoadPositionOffMember,
                  {"2 TAPTRUNGDP -1,0,5,0", "1", MemberLoadPositionFaultText({0, -0.25})}) + "13"},
      // A material of no stiffness, or of a negative one.
      {"E of 0", kFrame + "VAT LIEU\nTC VL=BT E=0 TLR=2.5 ALPHA=1E-5\n",
       FormatText(TextId::ImportMaterialNotPositive, {"E=0", "11"})},
      {"a negative E", kFrame + "VAT LIEU\nTC VL=BT E=-2.65E6 TLR=2.5 ALPHA=1E-5\n",
       FormatText(TextId::ImportMaterialNotPositive, {"E=-2.65E6", "11"})},
      // A table whose lines were lost: its members would have no section (material).
      {"an empty section table", kFrame + "VAT LIEU\nTC VL=BT E=2.65E6 TLR=2.5 ALPHA=1E-5\nTIET DIEN\nLIEN KET\n",
       FormatText(TextId::ImportSectionTableEmpty, {"TIET DIEN", "12"})},
      {"an empty section table at the end", kFrame + "TIET DIEN\n",
       FormatText(TextId::ImportSectionTableEmpty, {"TIET DIEN", "10"})},
      {"an empty material table", kFrame + "VAT LIEU\n\nTIET DIEN\nTC TD=CN 0.3,0.4\n",
       FormatText(TextId::ImportMaterialTableEmpty, {"VAT LIEU", "10"})},
      // A line of more fields than any list of members holds is refused before they are held.
      {"a line of 140,005 fields", kFrame + "TIET DIEN\n1 TD=CN 0.3,0.4" + ManyOnes(140000) + "\n",
       FormatText(TextId::ImportLineTooManyFields, {"11", "131070"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Import in(c.text);
    EXPECT_FALSE(in.ok);
    ASSERT_EQ(in.reporter.messages.size(), 1u);
    EXPECT_EQ(in.reporter.messages[0], in.file + ":" + std::to_string(in.model.LineNo) + ": " + c.message);
    EXPECT_TRUE(in.model.Nodes.empty());
  }
  // What the analysis takes comes in: every named fixity and a positive factor, sections of positive sizes.
  for (const std::string fixity : {"N-N", "N-K", "K-K", "N-TD", "0.85"}) {
    Import in(kFrame + "TIET DIEN\nTC TD=HOP 30,30,1,1\n1 TD=CN 0.2,0.4\n2 TD=TDBK 50,3\n" + column + " LK=" + fixity + "\n" +
              "TAI TRONG 1\nTH TAI 1\nTAITHANH\n1 TAPTRUNGDP 3,0,5,0\n2 PHANBODP 0,4,1,1\n");  // to the very end
    EXPECT_TRUE(in.ok) << fixity << (in.reporter.messages.empty() ? "" : in.reporter.messages[0]);
  }
}

// A support or a load on a joint or member the file does not define is left out for it, and its
// line named with the file: the rest of the line, and the rest of the file, come in.
TEST(GrxImport, LinesOnElementsTheFileLacksAreNamedWithFileAndLine) {
  Import in(kFrame + "DK BIEN\n1 BIEN=111\n3,9 BIEN=110\nTAI TRONG 1\nTH TAI 1\nTAITHANH\n9 PHANBODP 0,1,1,1\n"
                     "2 PHANBODP 0,4,1,1\n");
  ASSERT_TRUE(in.ok) << (in.reporter.messages.empty() ? "" : in.reporter.messages[0]);
  ASSERT_EQ(in.reporter.messages.size(), 1u);
  EXPECT_EQ(in.reporter.messages[0],
            in.file + ": " + GetText(TextId::ElementLinesLeftOutAtImport) + "\n" +
                FormatText(TextId::MissingJointsLeftOut, {in.file + ":12", "9"}) + "\n" +
                FormatText(TextId::MissingMembersLeftOut, {in.file + ":16", "9"}));
  EXPECT_NE(in.Node(3).Restraint, 0);
  EXPECT_EQ(in.Member(2).UserLoads.Get(1).Count(), 1);
}

// Self weight goes along Z with the sign the file gives, as the file's other global loads do: a
// positive factor lifts the members, which is said with the line, the case and the members.
TEST(GrxImport, AnUpwardSelfWeightIsNamed) {
  Import in(kFrame + "TAI TRONG 2\nTH TAI 1\nTRONGLUONG\nTC GT=1.1\nTH TAI 2\nTRONGLUONG\n1 GT=-1.1\n");
  ASSERT_TRUE(in.ok) << (in.reporter.messages.empty() ? "" : in.reporter.messages[0]);
  ASSERT_EQ(in.reporter.messages.size(), 1u);  // the downward weight of case 2 is not named
  EXPECT_EQ(in.reporter.messages[0],
            in.file + ":13: " + FormatText(TextId::UpwardSelfWeight, {"13", "1.1", "1", "1, 2"}));
  const TMemberLoad& up = in.Member(2).UserLoads.Get(1).Loads.at(0);
  EXPECT_EQ(up.Type, MemberLoadType::SelfWeight);
  EXPECT_DOUBLE_EQ(up.Values[5], 1.1);  // imported as written
  EXPECT_DOUBLE_EQ(in.Member(1).UserLoads.Get(2).Loads.at(0).Values[5], -1.1);
}

TEST(GrxImport, FileThatCannotBeOpened) {
  Model model;
  ResetModel(model);
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(ImportLegacyDataFile(model, (TestHome() / "none.grx").string(), reporter));
  EXPECT_EQ(reporter.messages,
            (std::vector<std::string>{(TestHome() / "none.grx").string() + ": " + GetText(TextId::CannotOpenImportFile)}));
  EXPECT_TRUE(model.Nodes.empty());
}

// The portal's loads: 2 T/m over the 6 m beam and 3 T down at mid-span (case 1), 1.5 T along X at
// the top of the left column (case 2). The reactions of each case balance them.
TEST(GrxImport, ImportedFrameAnalysedHasBalancingReactions) {
  Import in(Fixture("portal.grx"));
  ASSERT_TRUE(in.ok);
  const fs::path home = TestHome();
  const std::string path = (home / "portal.QVM").string();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteModelFile(in.model, path, reporter));
  ASSERT_TRUE(WriteSysFile(home.string(), path));
  ASSERT_EQ(qvtest::RunAnalysisProgram(home), 0) << ReadSolverErrorText(home.string());

  const std::string base = (home / "portal").string();
  struct Expected {
    int loadCase;
    double x, z;
  };
  for (const Expected& e : {Expected{1, 0.0, 2.0 * 6.0 + 3.0}, Expected{2, -1.5, 0.0}}) {
    SCOPED_TRACE(e.loadCase);
    std::vector<TJointResultRecord> reactions;
    ASSERT_TRUE(ReadJointResultFile(ReactionFileName(base, e.loadCase), reactions).Opened);
    double x = 0.0, z = 0.0;
    for (const TJointResultRecord& r : reactions) {
      x += r.Values[0];
      z += r.Values[2];
    }
    EXPECT_NEAR(x, e.x, 1e-6);
    EXPECT_NEAR(z, e.z, 1e-6);
  }
}

}  // namespace
}  // namespace quorvat
