// Hand-edited and damaged model files: what a read accepts is written back by a save into a file
// that reads back the same, and what cannot be written back is refused with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SectionTestSupport.h"
#include "core/Language.h"
#include "core/TextFile.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;

namespace {

const std::string kHead =
    "HETHONG\nDONVI=T,M BAITOAN=KHONGGIAN\n\nNUT\n  1 0 0 0\n  2 0 0 4\n  3 6 0 4\n\nPTTHANH\n  1 1 2\n  2 2 3\n";

// Reads `text`, saves it, reads the saved file and saves again: the two saves give the same
// bytes, and the second read gives no message. Returns the lines of the first save.
std::vector<std::string> ReadSaveRead(const std::string& text, Model& reread) {
  qvtest::RecordingReporter reporter;
  Model first;
  EXPECT_TRUE(qvtest::ReadModelText(text, first, reporter)) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  const std::vector<std::string> saved = qvtest::WrittenModelLines(first, reporter, "first.QVM");
  qvtest::RecordingReporter again;
  ResetModel(reread);
  reread.ModelFileName = (qvtest::TestHome() / "first.QVM").string();
  EXPECT_TRUE(ReadModelFile(reread, again)) << (again.messages.empty() ? "" : again.messages[0]);
  EXPECT_TRUE(again.messages.empty()) << again.messages[0];
  EXPECT_EQ(qvtest::WrittenModelLines(reread, again, "second.QVM"), saved);
  return saved;
}

using qvtest::ReadModelFileAs;

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

}  // namespace

// Each case: a file that reads, its save, and what the read-back model must still hold.
TEST(DamagedModelFile, WhatIsReadIsSavedIntoAFileThatReadsBackTheSame) {
  Model model;

  // A keyword followed by a comment (or a stray control byte) is the keyword, never data.
  for (const char* keywordLine : {"DNTIETDIEN // sections", "DNTIETDIEN\x01"}) {
    const std::vector<std::string> saved = ReadSaveRead(
        kHead + "DNVATLIEU\n  BT E=265 P=0.2\n" + keywordLine + "\n  D1 CN,0.3,0.5\nTDTHANH\n  1,2 TD=D1\nKETTHUC\n",
        model);
    ASSERT_EQ(model.Sections.Count(), 1) << keywordLine;
    EXPECT_EQ(model.Sections[1].Values[1], 0.5) << keywordLine;
    EXPECT_EQ(model.Materials.Count(), 1) << keywordLine;
    EXPECT_EQ(model.Members[0].SectionName, "D1");
  }

  // Coordinates that fill their field stay apart from the joint number.
  ReadSaveRead("HETHONG\nDONVI=T,M\nNUT\n  1 123456789.5 -12345678.25 0\n  65535 -99999999 1E9 0\nKETTHUC\n", model);
  ASSERT_EQ(model.Nodes.size(), 2u);
  EXPECT_EQ(model.Nodes[0].X, 123456789.5);
  EXPECT_EQ(model.Nodes[0].Y, -12345678.25);
  EXPECT_EQ(model.Nodes[1].Number, 65535);
  EXPECT_EQ(model.Nodes[1].Y, 1e9);

  // Names that no definition has (a typo) are saved as they are, for the analysis to name them.
  std::vector<std::string> saved = ReadSaveRead(
      kHead + "DNVATLIEU\n  BT E=265\nVLTHANH\n  1 VL=BT\n  2 VL=BTX\nTDTHANH\n  1,2 TD=NOSUCH\nTKTHANH\n  2 TK=D9\n"
              "KETTHUC\n",
      model);
  EXPECT_TRUE(Holds(saved, "  2 VL=BTX"));
  EXPECT_TRUE(Holds(saved, "  1,2 TD=NOSUCH"));
  EXPECT_TRUE(Holds(saved, "  2 TK=D9"));
  EXPECT_EQ(model.Members[1].MaterialName, "BTX");
  EXPECT_EQ(model.Members[1].DesignName, "D9");

  // A byte-order mark an editor put before the title is no part of it.
  ReadSaveRead("\xEF\xBB\xBF// PORTAL P1\n" + kHead + "KETTHUC\n", model);
  EXPECT_EQ(model.ProjectTitle, "PORTAL P1");

  // A combination whose long-term case was deleted (0) and one left without terms read back.
  ReadSaveRead(kHead + "TAITRONG 1\nTHTAI 1 A\nTOHOPTAI\nKTH=3\n   0=TT\n   1  1,1.00\n   2\n\nKETTHUC\n", model);
  EXPECT_EQ(model.LongTermLoadCase, 0);
  EXPECT_EQ(model.Combinations.Count(), 2);

  // A tab after a key is a blank.
  ReadSaveRead(kHead + "DKBIEN\n  1 BIENC=\t111111\n  3 K=\t0,0,5\nKETTHUC\n", model);
  EXPECT_EQ(model.RestraintPatterns[model.Nodes[0].Restraint].str(), "111111");
  EXPECT_EQ(model.Nodes[2].Springs[2], 5.0);

  // Values next to the largest double are written so that they read back.
  ReadSaveRead(kHead + "DNVATLIEU\n  BT E=1.7976931348623157E308 P=-1.7976931348623157E308\nKETTHUC\n", model);
  EXPECT_EQ(model.Materials[1].E, 1.7976931348623157e308);
}

// Fixed-form fields that a save could not write back as they were read are refused with the line.
TEST(DamagedModelFile, FixedFormFieldsAreRefusedWithTheirLine) {
  struct Case {
    const char* what;
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"tab inside a pattern", kHead + "DKBIEN\n  1 BIENC=11\t1111\n", 13},
      {"control byte in a pattern", kHead + "DKBIEN\n  1 BIENC=11\x01" "111\n", 13},
      {"short pattern", kHead + "DKBIEN\n  1 BIENC=1111\n", 13},
      {"long pattern", kHead + "DKBIEN\n  1 BIENC=1110001\n", 13},
      {"pattern of other digits", kHead + "DKBIEN\n  1 BIENC=111211\n", 13},
      {"negative spring", kHead + "DKBIEN\n  1 K=0,0,-5\n", 13},
      {"unknown special kind", kHead + "DBTHANH\n  1 DB=DANN\n", 13},
      {"unknown release word", kHead + "GPLKTHANH\n  1 DAU=M2,Q9\n", 13},
      {"unknown section kind", kHead + "DNTIETDIEN\n  D1 XX,1,2\n", 13},
      {"unknown concrete code", kHead + "DNTHIETKE\nTKBETONG TCVN9999\n", 13},
  };
  for (const Case& c : cases) {
    qvtest::RecordingReporter reporter;
    Model model;
    EXPECT_FALSE(qvtest::ReadModelText(c.text + "KETTHUC\n", model, reporter)) << c.what;
    ASSERT_FALSE(reporter.messages.empty()) << c.what;
    EXPECT_NE(reporter.messages[0].find(std::to_string(c.line)), std::string::npos)
        << c.what << ": " << reporter.messages[0];
  }
}

// The embedment depth of NGAM= and of the wind line's CSN= differ: both lines are named and NGAM=
// holds; a save writes the one value in both places.
TEST(DamagedModelFile, DifferingEmbedmentDepthsAreNamedAndNgamHolds) {
  const std::string text =
      "HETHONG\nDONVI=T,M NGAM=1.5\nNUT\n  1 0 0 0\nTAITRONG 1\n  DNTAIGIO\n    VAL=IIA DDH=B CSN=0 N=1\n"
      "THTAI 1 GIO\nKETTHUC\n";
  qvtest::RecordingReporter reporter;
  Model model;
  ASSERT_TRUE(qvtest::ReadModelText(text, model, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("2 (NGAM=1.5)"), std::string::npos) << reporter.messages[0];
  EXPECT_NE(reporter.messages[0].find("7 (CSN=0)"), std::string::npos) << reporter.messages[0];
  EXPECT_EQ(model.EmbedDepth, 1.5);
  const std::vector<std::string> saved = qvtest::WrittenModelLines(model, reporter);
  bool both = false;
  for (const std::string& line : saved) both = both || line.find("CSN=1.5") != std::string::npos;
  EXPECT_TRUE(both);
}

// A file cut at a line end is refused by both reads, naming the last line: what was read would
// pass for the model (here without its loads) and a save would make the loss permanent. A save
// always ends the file with KETTHUC.
TEST(DamagedModelFile, ACutFileIsRefusedNamingItsLastLine) {
  const std::string whole = kHead + "TAITRONG 1\nTHTAI 1 TINH TAI\nTAINUT\n  3 F=0,0,-1,0,0,0\nKETTHUC\n";
  const std::string path = (qvtest::TestHome() / "cut.QVM").string();
  struct Case {
    const char* what;
    std::string text;
    const char* lastLine;
  };
  const Case cases[] = {
      {"before the loads", whole.substr(0, whole.find("TAITRONG")), "11 \"2 2 3\""},
      {"inside the load section", whole.substr(0, whole.find("KETTHUC")), "15 \"3 F=0,0,-1,0,0,0\""},
      {"inside the end line", whole.substr(0, whole.size() - 4), "16 \"KETT\""},
      {"empty", std::string(), "0"},
  };
  for (const Case& c : cases) {
    for (const ModelReader reader : {ModelReader::Program, ModelReader::Analysis}) {
      Model model;
      qvtest::RecordingReporter reporter;
      EXPECT_FALSE(ReadModelFileAs(reader, path, c.text, model, reporter)) << c.what;
      ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
      EXPECT_NE(reporter.messages[0].find("KETTHUC"), std::string::npos) << reporter.messages[0];
      EXPECT_NE(reporter.messages[0].find(c.lastLine), std::string::npos) << reporter.messages[0];
      EXPECT_TRUE(model.Nodes.empty()) << c.what;  // nothing of the file was taken
      EXPECT_EQ(qvtest::ReadBytes(path), c.text) << c.what;
    }
  }
  qvtest::WriteBytes(path, whole);
  Model model;
  ResetModel(model);
  model.ModelFileName = path;
  qvtest::RecordingReporter complete;
  EXPECT_TRUE(ReadModelFile(model, complete, {}, ModelReader::Analysis));
  EXPECT_TRUE(complete.messages.empty());
  const std::vector<std::string> saved = qvtest::WrittenModelLines(model, complete);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.back(), "KETTHUC");
}

// Lines no save writes are refused by both reads with the file and the line, instead of a load
// dropped or a value the results cannot hold; a model without members only by the analysis (the
// main program opens a model still being built). A title longer than its 20 bytes is cut with a
// message naming its line.
TEST(DamagedModelFile, LinesNoSaveWritesAreRefusedWithTheirLine) {
  const std::string loads = kHead + "TAITRONG 1\nTHTAI 1 A\n";
  struct Case {
    const char* what;
    std::string text;
    int line;  // 0: the file alone is named
    bool byProgram;
  };
  const Case cases[] = {
      {"unknown member-load key", loads + "TAITHANH\n  1 WZ=0,1,0,0,-0.012\nKETTHUC\n", 15, true},
      {"joint key among member loads", loads + "TAITHANH\n  1 F=0,0,-1\nKETTHUC\n", 15, true},
      {"member key among joint loads", loads + "TAINUT\n  1 QT=0,1,0,0,-1\nKETTHUC\n", 15, true},
      {"a key glued to another", loads + "TAITHANH\n  1 TLX=0,0,-1\nKETTHUC\n", 15, true},
      {"no key at all", loads + "TAITHANH\n  1\nKETTHUC\n", 15, true},
      {"unknown plate-load key", kHead + "PTTAM\n  1 1 2 3 1\nTAITRONG 1\nTHTAI 1 A\nTAITAM\n  1 QZ=1,2\nKETTHUC\n",
       17, true},
      {"more output stations than a result holds", kHead + "MCTHANH\n  1,2 MATCAT=24\nKETTHUC\n", 13, true},
      {"no members", "HETHONG\nDONVI=T,M\nNUT\n  1 0 0 0\nKETTHUC\n", 0, false},
      // Load cases and combinations: each line the save writes names a case the model has.
      {"a load-case line of no case", kHead + "TAITRONG 2\nTHTAI 1 A\nTHTAI 5 B\nTAITHANH\n  2 TL=0,0,-1\nKETTHUC\n",
       14, true},
      {"a load-case line given twice", kHead + "TAITRONG 2\nTHTAI 1 A\nTHTAI 1 B\nTHTAI 2 C\nKETTHUC\n", 14, true},
      {"a load case without its line", kHead + "TAITRONG 2\nTHTAI 1 A\nKETTHUC\n", 12, true},
      {"a kind row naming a missing case", loads + "TOHOPTAI\nKTH=1\n  1=TT HSTH=1,1,1,1\n  3=HT1 HSTH=1,1,1,1\nKETTHUC\n",
       17, true},
      {"a kind row of no kind", loads + "TOHOPTAI\nKTH=1\n  1=HT9 HSTH=1,1,1,1\nKETTHUC\n", 16, true},
      {"a factor that is no number", loads + "TOHOPTAI\nKTH=1\n  1=TT HSTH=1.10,abc,1.00,1.00\nKETTHUC\n", 16, true},
      {"a group entry naming a missing case", loads + "TOHOPTAI\nKTH=2\n  TT\n   4 HSTH=1,1,1,1\nKETTHUC\n", 17, true},
      {"a term naming a missing case", loads + "TOHOPTAI\nKTH=3\n   1=TT\n   1  1,1.00  2,1.00\nKETTHUC\n", 17, true},
      {"a term without its factor", loads + "TOHOPTAI\nKTH=3\n   1=TT\n   1  1\nKETTHUC\n", 17, true},
      {"a long-term case the model lacks", loads + "TOHOPTAI\nKTH=3\n   2=TT\n   1  1,1.00\nKETTHUC\n", 16, true},
      // Member and plate numbers given twice: two elements of one number (a joint given twice is
      // read as it always was).
      {"a member given twice", kHead + "  2 1 3\nKETTHUC\n", 12, true},
      {"a plate given twice", kHead + "PTTAM\n  1 1 2 3 1\n  1 3 2 1 3\nKETTHUC\n", 14, true},
  };
  const std::string path = (qvtest::TestHome() / "damaged.QVM").string();
  for (const Case& c : cases) {
    for (const ModelReader reader : {ModelReader::Program, ModelReader::Analysis}) {
      Model model;
      qvtest::RecordingReporter reporter;
      const bool refused = reader == ModelReader::Analysis || c.byProgram;
      EXPECT_EQ(ReadModelFileAs(reader, path, c.text, model, reporter), !refused) << c.what;
      if (!refused) continue;
      ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
      const std::string where = c.line > 0 ? path + ":" + std::to_string(c.line) + ": " : path + ": ";
      EXPECT_EQ(reporter.messages[0].rfind(where, 0), 0u) << c.what << ": " << reporter.messages[0];
    }
  }
  // MATCAT=23 is the most a result holds and reads.
  Model model;
  qvtest::RecordingReporter reporter;
  EXPECT_TRUE(qvtest::ReadModelText(kHead + "MCTHANH\n  1,2 MATCAT=23\n", model, reporter));
  EXPECT_EQ(model.Members[1].OutputStations, 23);

  const std::string title = "TINH TAI SAN MAI TANG 5";  // 23 bytes
  ASSERT_TRUE(qvtest::ReadModelText(kHead + "TAITRONG 1\nTHTAI 1 " + title + "\nKETTHUC\n", model, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("in.QVM:13: "), std::string::npos) << reporter.messages[0];
  EXPECT_NE(reporter.messages[0].find("\"TINH TAI SAN MAI TAN\""), std::string::npos) << reporter.messages[0];
  EXPECT_EQ(model.LoadCaseNames[1].str(), "TINH TAI SAN MAI TAN");
  qvtest::RecordingReporter exact;
  ASSERT_TRUE(qvtest::ReadModelText(kHead + "TAITRONG 1\nTHTAI 1 TINH TAI SAN MAI TAN\n", model, exact));
  EXPECT_TRUE(exact.messages.empty());
}

// Combination data and load values no save writes are refused by both reads with the file, the
// line and what is wrong, where a lenient read would take them as 0, a default or nothing at all
// (the envelope and the design would change without a word, and the next save would keep the loss).
TEST(DamagedModelFile, DamagedCombinationsAndEmptyValuesAreRefusedWithTheirMessage) {
  const std::string loads = kHead + "TAITRONG 2\nTHTAI 1 A\nTHTAI 2 B\n";  // lines 12 to 14
  const std::string afterSystem = kHead.substr(kHead.find("\n\nNUT") + 1);  // from line 3
  const std::string kind1 = loads + "TOHOPTAI\nKTH=1\n  1=TT HSTH=1.10,1.00,1.00,1.00\n";
  struct Case {
    const char* what;
    std::string text;
    int line;
    int textId;
    std::string first;
    std::string second = {};  // where the text has a second value
  };
  const Case cases[] = {
      {"an unknown kind", loads + "TOHOPTAI\nKTH=4\n  1=TT HSTH=1,1,1,1\n", 16, TextId::CombinationKindUnknown, "4"},
      {"an empty kind", loads + "TOHOPTAI\nKTH=\n  1=TT HSTH=1,1,1,1\n", 16, TextId::CombinationKindUnknown, ""},
      {"no kind line", loads + "TOHOPTAI\n  1=TT HSTH=1,1,1,1\n", 16, TextId::CombinationKindUnknown, ""},
      {"a row without HSTH=", kind1 + "  2=HT1\n", 18, TextId::CombinationFactorsMissing, "2=HT1"},
      {"a row with HSTH= empty", kind1 + "  2=HT1 HSTH=\n", 18, TextId::CombinationFactorsMissing, "2=HT1 HSTH="},
      {"three factors", kind1 + "  2=HT1 HSTH=1.20,0.90,1.20\n", 18, TextId::CombinationFactorsMissing,
       "2=HT1 HSTH=1.20,0.90,1.20"},
      {"an empty factor", kind1 + "  2=HT1 HSTH=1.20,,1.20,0.90\n", 18, TextId::CombinationFactorsMissing,
       "2=HT1 HSTH=1.20,,1.20,0.90"},
      {"five factors", kind1 + "  2=HT1 HSTH=1,1,1,1,1\n", 18, TextId::CombinationFactorsMissing,
       "2=HT1 HSTH=1,1,1,1,1"},
      {"a case given two kinds", kind1 + "  1=HT1 HSTH=1,1,1,1\n", 18, TextId::CombinationCaseTwice,
       "1=HT1 HSTH=1,1,1,1", "1"},
      {"a second group of one kind",
       loads + "TOHOPTAI\nKTH=2\n  TT\n   1 HSTH=1,1,1,1\n\n  TT\n   2 HSTH=1.2,0.9,1.2,0.9\n", 20,
       TextId::CombinationGroupTwice, "TT"},
      {"a second list of exclusive sets",
       loads + "TOHOPTAI\nKTH=2\n  HTDL\n   1 HSTH=1,1,1,1\n   2 HSTH=1,1,1,1\n\n  QHNT\n HTDL HTXK\n\n  QHNT\n", 24,
       TextId::CombinationGroupTwice, "QHNT"},
      {"a second combination section", kind1 + "TOHOPTAI\nKTH=1\n  2=HT1 HSTH=1,1,1,1\n", 18,
       TextId::CombinationSectionTwice, ""},
      {"a case twice in a group", loads + "TOHOPTAI\nKTH=2\n  HTDL\n   2 HSTH=1,1,1,1\n   2 HSTH=1,1,1,1\n", 19,
       TextId::CombinationCaseTwice, "2 HSTH=1,1,1,1", "2"},
      {"a group entry without HSTH=", loads + "TOHOPTAI\nKTH=2\n  TT\n   1\n", 18, TextId::CombinationFactorsMissing,
       "1"},
      {"a member load without values", loads + "TAITHANH\n  2 QT=\n", 16, TextId::LoadValueLeftEmpty, "2 QT="},
      {"a member load with an empty value", loads + "TAITHANH\n  2 QT=0,1,,0,-2\n", 16, TextId::LoadValueLeftEmpty,
       "2 QT=0,1,,0,-2"},
      {"a joint load without values", loads + "TAINUT\n  3 F= \n", 16, TextId::LoadValueLeftEmpty, "3 F="},
      {"an empty analysis choice", "HETHONG\nDONVI=T,M BAITOAN=KHONGGIAN PHANTICH= BAOCAO=CV\n" + afterSystem, 2,
       TextId::KeyWithoutValue, "DONVI=T,M BAITOAN=KHONGGIAN PHANTICH= BAOCAO=CV", "PHANTICH="},
      {"an empty design name", kHead + "TKTHANH\n  1,2 TK=\n", 13, TextId::KeyWithoutValue, "1,2 TK=", "TK="},
      {"a design line without TK=", kHead + "TKTHANH\n  1,2\n", 13, TextId::KeyWithoutValue, "1,2", "TK="},
  };
  const std::string path = (qvtest::TestHome() / "damaged.QVM").string();
  for (const Case& c : cases) {
    for (const ModelReader reader : {ModelReader::Program, ModelReader::Analysis}) {
      Model model;
      qvtest::RecordingReporter reporter;
      EXPECT_FALSE(ReadModelFileAs(reader, path, c.text + "KETTHUC\n", model, reporter)) << c.what;
      ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
      const std::string line = std::to_string(c.line);
      EXPECT_EQ(reporter.messages[0], path + ":" + line + ": " + FormatText(c.textId, {c.first, c.second}) + line) << c.what;
    }
  }

  // What the save writes for the same data still reads: a load of no value as its bare key, the
  // analysis choice left out (both), a kind-2 definition with its exclusive sets.
  Model model;
  for (const std::string& text :
       {loads + "TAITHANH\n  2 F1\n", "HETHONG\nDONVI=T,M BAITOAN=KHONGGIAN BAOCAO=CV\n" + afterSystem,
        loads + "TOHOPTAI\nKTH=2\n  TT\n   1 HSTH=1,1,1,1\n\n  HTDL\n   2 HSTH=1,1,1,1\n\n  QHNT\n HTDL HTXK\n"}) {
    qvtest::RecordingReporter reporter;
    EXPECT_TRUE(qvtest::ReadModelText(text, model, reporter)) << text;
    EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  }
  EXPECT_EQ(model.LoadGroups.ExclusiveSets.Count(), 1);
  EXPECT_EQ(model.OutputSwitches[1], true);  // the design runs when PHANTICH= is left out
}

// A model saved by an editor as UTF-16 is said to be no text file of the program (not a model cut
// after some line), by both reads.
TEST(DamagedModelFile, AUtf16FileIsNoTextFileOfTheProgram) {
  std::string utf16 = "\xFF\xFE";
  for (const char c : kHead + "KETTHUC\r\n") {
    utf16 += c;
    utf16 += '\0';
  }
  const std::string path = (qvtest::TestHome() / "unicode.QVM").string();
  for (const ModelReader reader : {ModelReader::Program, ModelReader::Analysis}) {
    Model model;
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ReadModelFileAs(reader, path, utf16, model, reporter));
    EXPECT_EQ(reporter.messages, std::vector<std::string>{path + ": " + GetText(TextId::NotAModelTextFile)});
  }
}

// What the analysis cannot compute with is refused by its line before it runs; the main program
// reads it, so that the model can be opened and mended.
TEST(DamagedModelFile, TheAnalysisRefusesOverflowingNumbersAndABadPoissonRatioByLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string fragment;
  };
  const Case cases[] = {
      {"coordinate", "HETHONG\nDONVI=T,M\nNUT\n  1 0 0 0\n  2 1E308 0 0\nPTTHANH\n  1 1 2\nKETTHUC\n", "5"},
      {"modulus", kHead + "DNVATLIEU\n  BT E=1E308 P=0.2\nKETTHUC\n", "13"},
      {"load", kHead + "TAITRONG 1\nTHTAI 1 A\nTAINUT\n  3 F=0,0,-1E200,0,0,0\nKETTHUC\n", "15"},
      {"Poisson", kHead + "DNVATLIEU\n  BT E=265 P=-1\nKETTHUC\n", "13"},
  };
  const std::string path = (qvtest::TestHome() / "big.QVM").string();
  for (const Case& c : cases) {
    qvtest::WriteBytes(path, c.text);
    Model model;
    ResetModel(model);
    model.ModelFileName = path;
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(ReadModelFile(model, reporter, {}, ModelReader::Analysis)) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    EXPECT_NE(reporter.messages[0].find(c.fragment), std::string::npos) << reporter.messages[0];
    ResetModel(model);
    model.ModelFileName = path;
    qvtest::RecordingReporter main;
    EXPECT_TRUE(ReadModelFile(model, main)) << c.what;
  }
}

// A plate is analysed in its mean plane: one whose corners lie further off it than 1% of its longer
// diagonal is refused by the analysis, naming the plate and its line; the main program opens it.
TEST(DamagedModelFile, TheAnalysisRefusesAStronglyWarpedPlate) {
  const auto text = [](const char* z4) {
    return "HETHONG\nDONVI=T,M\nNUT\n  1 0 0 0\n  2 4 0 0\n  3 4 4 0\n  4 0 4 " + std::string(z4) +
           "\nPTTHANH\n  1 1 2\nPTTAM\n  7 1 2 3 4\nKETTHUC\n";
  };
  const std::string path = (qvtest::TestHome() / "warped.QVM").string();
  // Corner 4 raised by 1 on a 4 x 4 plate: the diagonals (4,4,0) and (-4,4,1) give the normal
  // (4,-4,32); every corner lies 8 / |n| = 0.2462 off the mean plane, 4.29% of the longer diagonal
  // sqrt(33). Raised by 0.05 instead: 0.4 / 32.001 = 0.0125, 0.22% of sqrt(32.0025): taken.
  struct Case {
    const char* z4;
    bool refused;
  };
  for (const Case& c : {Case{"1", true}, Case{"0.05", false}, Case{"0", false}}) {
    qvtest::WriteBytes(path, text(c.z4));
    Model model;
    ResetModel(model);
    model.ModelFileName = path;
    qvtest::RecordingReporter reporter;
    EXPECT_EQ(ReadModelFile(model, reporter, {}, ModelReader::Analysis), !c.refused) << c.z4;
    if (c.refused) {
      ASSERT_EQ(reporter.messages.size(), 1u);
      EXPECT_EQ(reporter.messages[0], path + ":11: " + FormatText(TextId::WarpedPlate, {"7", "4.3", "1"}));
    }
    ResetModel(model);
    model.ModelFileName = path;
    qvtest::RecordingReporter main;
    EXPECT_TRUE(ReadModelFile(model, main)) << c.z4;
  }
}

// The output stations a save gives members without any are in the model as in the file, by a step
// of its own; the lines alone never change the model.
TEST(DamagedModelFile, DefaultOutputStationsAreGivenByTheSaveNotByTheLines) {
  qvtest::RecordingReporter reporter;
  Model model;
  ASSERT_TRUE(qvtest::ReadModelText(kHead + "KETTHUC\n", model, reporter));
  ASSERT_EQ(model.Members[0].OutputStations, 0);
  const std::vector<std::string> lines = ModelFileLines(model, "/m/a.QVM");
  EXPECT_EQ(model.Members[0].OutputStations, 0);
  EXPECT_TRUE(Holds(lines, "  1,2 MATCAT=3"));
  ASSERT_FALSE(qvtest::WrittenModelLines(model, reporter).empty());
  EXPECT_EQ(model.Members[0].OutputStations, 3);
}
