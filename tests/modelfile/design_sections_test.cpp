// The DNTHIETKE and TKTHANH sections: design codes, concrete and steel definitions, members' names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Text.h"
#include "modelfile/DesignSections.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;

namespace {

bool Read(SectionReader reader, Model& model, const std::string& text, qvtest::RecordingReporter& reporter) {
  LineCursor cursor = LineCursor::FromBytes(UpperCaseAscii(text));
  SectionReadContext ctx(model, cursor, reporter);
  reader(ctx);
  return ctx.ok;
}

std::string Written(SectionWriter writer, Model& model) {
  std::vector<std::string> lines;
  const std::string path;
  SectionWriteContext out{model, path, lines};
  writer(out);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

const std::string kExample =
    "\n"
    "DNTHIETKE\n"
    "TKBETONG TCVN356-2005\n"
    "  D1 KIEU=DAM BT=B20 CT=AII,12,25 CD=AI,2,6 ABV=0.04,0.04 MUY=0.05\n"
    "  C1 KIEU=COT BT=B25 CT=AII,16,28 CD=AI,2,8 ABV=0.04,0.04 MUY=0.1 KDT=DX LK=N-N LD=120,400\n"
    "TKTHEP TCVN338-2005\n"
    "  S1 KIEU=COT GM=1 MUY=1,1 R=21500 RC=12500 FY=30000 PX=0.3 E=21000000\n"
    "  T1 KIEU=DAN GM=0.95 MUY=1,0.9 AGY=0.85 LDG=400,150 R=21000 RC=13000 FY=24000 PX=0.3 E=21000000\n";

// A failed read shows exactly one message: the section's text, without a line number.
void ExpectFailure(const std::string& text, int textId) {
  SCOPED_TRACE(text);
  Model model;
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(Read(ReadDesignDefinitions, model, text, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], GetText(textId));
}

}  // namespace

TEST(DesignDefinitions, TheExampleReadsEveryValueAndIsWrittenBackLineForLine) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(Read(ReadDesignDefinitions, model, kExample, reporter));
  EXPECT_EQ(model.ConcreteCode, 3);
  EXPECT_EQ(model.SteelCode, 4);
  ASSERT_EQ(model.ConcreteDesigns.Count(), 2);
  const TTKeBT& beam = model.ConcreteDesigns[1];
  EXPECT_EQ(beam.Name, "D1");
  EXPECT_EQ(beam.OldName, "D1");
  EXPECT_EQ(beam.Kind, "DAM");
  EXPECT_EQ(beam.Grade, "B20");
  EXPECT_EQ(beam.MainBarGroup, "AII");
  EXPECT_EQ(beam.MinBarDiameter, 12);
  EXPECT_EQ(beam.MaxBarDiameter, 25);
  EXPECT_EQ(beam.StirrupGroup, "AI");
  EXPECT_EQ(beam.StirrupLegs, 2);
  EXPECT_EQ(beam.StirrupDiameter, 6);
  EXPECT_EQ(beam.Cover1, 0.04);
  EXPECT_EQ(beam.MinSteelRatio, 0.05);
  // a beam in its short form holds no layout, end connection or limits
  EXPECT_TRUE(beam.BarArrangement.empty());
  EXPECT_TRUE(beam.EndFixity.empty());
  EXPECT_EQ(beam.CompressionSlenderness, 0);
  EXPECT_EQ(beam.TensionSlenderness, 0);
  // a column in its long form: LD= gives the compression limit, then the tension limit
  const TTKeBT& column = model.ConcreteDesigns[2];
  EXPECT_EQ(column.BarArrangement, "DX");
  EXPECT_EQ(column.EndFixity, "N-N");
  EXPECT_EQ(column.CompressionSlenderness, 120);
  EXPECT_EQ(column.TensionSlenderness, 400);
  ASSERT_EQ(model.SteelDesigns.Count(), 2);
  EXPECT_EQ(model.SteelDesigns[1].Kind, "COT");
  EXPECT_EQ(model.SteelDesigns[1].DesignStrength, 21500);
  EXPECT_EQ(model.SteelDesigns[1].NetAreaLoss, 0);
  const TTKeThep& truss = model.SteelDesigns[2];
  EXPECT_EQ(truss.NetAreaLoss, 0.85);
  EXPECT_EQ(truss.TensionSlenderness, 400);
  EXPECT_EQ(truss.CompressionSlenderness, 150);
  EXPECT_EQ(truss.LengthFactorOutOfPlane, 0.9);
  EXPECT_EQ(truss.ElasticModulus, 2.1e7);

  EXPECT_EQ(Written(WriteDesignDefinitions, model), kExample);
}

TEST(DesignDefinitions, CodesKindsAndTextsAsTheyAreReadAndWritten) {
  Model model;
  model.SteelCode = 2;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(Read(ReadDesignDefinitions, model,
                   "DNTHIETKE\n"
                   "TKBETONG TCVN5574-91+BS8110\n"
                   "  // a comment\n"
                   "  c1 kieu=column bt=300 ct=aiii,16,28 cd=ai,4,8 abv=0.03,0.04 muy=0.1 kdt= lk=0.7 ld=100,300\n",
                   reporter));
  EXPECT_EQ(model.ConcreteCode, 2);
  EXPECT_EQ(model.SteelCode, 2);  // no TKTHEP line: left as it was
  EXPECT_EQ(model.SteelDesigns.Count(), 0);
  const TTKeBT& column = model.ConcreteDesigns[1];
  EXPECT_EQ(column.Name, "C1");        // names come back in capitals
  EXPECT_EQ(column.Kind, "COLU");      // a kind keeps its first 4 characters
  EXPECT_EQ(column.MainBarGroup, "AIII");
  EXPECT_TRUE(column.BarArrangement.empty());  // an empty text does not take the next key
  EXPECT_EQ(column.EndFixity, "0.7");
  EXPECT_EQ(Written(WriteDesignDefinitions, model),
            "\nDNTHIETKE\nTKBETONG TCVN5574-91+BS8110\n"
            "  C1 KIEU=COLU BT=300 CT=AIII,16,28 CD=AI,4,8 ABV=0.03,0.04 MUY=0.1 KDT= LK=0.7 LD=100,300\n"
            "TKTHEP AISC-ASD\n");  // the chosen steel code is kept without steel definitions

  // A section without TKBETONG sets code 1; the steel code follows its line.
  Model steel;
  steel.ConcreteCode = 4;
  ASSERT_TRUE(Read(ReadDesignDefinitions, steel,
                   "DNTHIETKE\nTKTHEP AISC-LRFD\n  S1 KIEU=COT GM=1 MUY=1,1 R=1 RC=2 FY=3 PX=0.3 E=4\n", reporter));
  EXPECT_EQ(steel.ConcreteCode, 1);
  EXPECT_EQ(steel.SteelCode, 3);
  EXPECT_EQ(steel.ConcreteDesigns.Count(), 0);
  // Definitions are written under every steel code, and a code never chosen is written as code 1.
  steel.ConcreteCode = 0;
  steel.ConcreteDesigns.Add(TTKeBT{"D9", "D9", "B20", 12, 20, 6, 2, 0.03, 0.03, 0.05, 0, 0, "DAM", "AII", "AI", "", ""});
  EXPECT_EQ(Written(WriteDesignDefinitions, steel),
            "\nDNTHIETKE\nTKBETONG TCVN5574-91\n"
            "  D9 KIEU=DAM BT=B20 CT=AII,12,20 CD=AI,2,6 ABV=0.03,0.03 MUY=0.05\n"
            "TKTHEP AISC-LRFD\n"
            "  S1 KIEU=COT GM=1 MUY=1,1 R=1 RC=2 FY=3 PX=0.3 E=4\n");
  Model none;
  EXPECT_EQ(Written(WriteDesignDefinitions, none), "");
  EXPECT_TRUE(Read(ReadDesignDefinitions, none, "NUT\n", reporter));
  EXPECT_EQ(none.ConcreteCode, 0);
}

// The chosen codes come back from a save without definitions of their material: a steel-only
// model keeps its concrete code, and a model without any definition keeps both codes.
TEST(DesignDefinitions, ChosenCodesSurviveASaveWithoutTheirDefinitions) {
  struct Case {
    const char* what;
    int concrete, steel;
    bool steelDefinition;
  };
  const Case cases[] = {
      {"steel definitions only", 3, 2, true},
      {"no definitions", 4, 3, false},
      {"concrete code only", 3, 0, false},
  };
  for (const Case& c : cases) {
    Model model;
    model.ConcreteCode = c.concrete;
    model.SteelCode = c.steel;
    qvtest::RecordingReporter reporter;
    if (c.steelDefinition) {
      ASSERT_TRUE(Read(ReadDesignDefinitions, model,
                       "DNTHIETKE\nTKTHEP AISC-ASD\n  S1 KIEU=COT GM=1 MUY=1,1 R=1 RC=2 FY=3 PX=0.3 E=4\n", reporter));
    }
    model.ConcreteCode = c.concrete;
    const std::string text = Written(WriteDesignDefinitions, model);
    Model back;
    ASSERT_TRUE(Read(ReadDesignDefinitions, back, text, reporter)) << c.what;
    EXPECT_EQ(back.ConcreteCode, c.concrete) << c.what << "\n" << text;
    EXPECT_EQ(back.SteelCode, c.steel) << c.what << "\n" << text;
    EXPECT_EQ(back.SteelDesigns.Count(), c.steelDefinition ? 1 : 0) << c.what;
    EXPECT_EQ(Written(WriteDesignDefinitions, back), text) << c.what;
  }
}

TEST(DesignDefinitions, TheOlderFormHasItsCodeOnATcthietkeLine) {
  Model model;
  model.SteelDesigns.Add(TTKeThep{});
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(Read(ReadDesignDefinitions, model,
                   "TCTHIETKE TCVN356-2005+BS8110\n"
                   "DNTHIETKE\n"
                   "  D1 KIEU=DAM BT=B20 CT=AII,12,25 CD=AI,2,6 ABV=0.04,0.04 MUY=0.05\n",
                   reporter));
  EXPECT_EQ(model.ConcreteCode, 4);
  EXPECT_EQ(model.ConcreteDesigns.Count(), 1);
  EXPECT_EQ(model.SteelDesigns.Count(), 1);  // the older form knows no steel definitions
  ExpectFailure("TCTHIETKE TCVN5574-91\nDNTHIETKE\n  D1 KIEU=DAM BT=B20 CT=AII,12 CD=AI,2,6 ABV=0.04,0.04 MUY=0.05\n",
                TextId::BadOlderDesignDefinition);
}

TEST(DesignDefinitions, EveryNumberIsRequiredAndABadDefinitionFailsWithItsSectionsText) {
  const std::string beam = "  D1 KIEU=DAM BT=B20 CT=AII,12,25 CD=AI,2,6 ABV=0.04,0.04 MUY=0.05";
  const std::string head = "DNTHIETKE\nTKBETONG TCVN356-2005\n";
  ExpectFailure(head + "  C1 KIEU=COT BT=B25 CT=AII,16,28 CD=AI,2,8 ABV=0.04,0.04 MUY=0.1 KDT=DX LK=N-N\n", TextId::BadConcreteDesignDefinition);
  ExpectFailure(head + "  D1 BT=B20 CT=AII,12,25 CD=AI,2,6 ABV=0.04,0.04 MUY=0.05\n", TextId::BadConcreteDesignDefinition);  // no kind
  ExpectFailure(head + "  D1 KIEU=DAM BT=B20 CT=AII,12,300 CD=AI,2,6 ABV=0.04,0.04 MUY=0.05\n", TextId::BadConcreteDesignDefinition);
  ExpectFailure(head + "  D1 KIEU=DAM BT=B20 CT=AII,12,25 CD=AI,2,6 ABV=0.04 MUY=0.05\n", TextId::BadConcreteDesignDefinition);
  ExpectFailure(head + "  D1 KIEU=DAM BT=B20 CT=AII,12,25 CD=AI,2,6 ABV=0.04,0.04 MUY=X\n", TextId::BadConcreteDesignDefinition);
  ExpectFailure(head + beam + "\nTKTHEP TCVN5575-91\n  S1 KIEU=COT GM=1 MUY=1,1 R=1 RC=2 FY=3 PX=0.3\n", TextId::BadSteelDesignDefinition);
  ExpectFailure(head + beam + "\nTKTHEP TCVN5575-91\n  T1 KIEU=DAN GM=1 MUY=1,1 R=1 RC=2 FY=3 PX=0.3 E=4\n", TextId::BadSteelDesignDefinition);

  SetCurrentLanguage(LanguageEnglish);
  ReloadCurrentLanguageTable();  // the messages come from the loaded table
  std::string full = head;
  for (int i = 0; i < 21; ++i) full += beam + "\n";
  Model model;
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(Read(ReadDesignDefinitions, model, full, reporter));
  EXPECT_EQ(model.ConcreteDesigns.Count(), 20);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], "More than 20 concrete design definitions at line 23");
  SetCurrentLanguage(LanguageVietnamese);
  ReloadCurrentLanguageTable();
}

// A name without a definition (a typo) is written after the defined ones, so that a save keeps it
// for the analysis to name.
TEST(MemberDesignAssignments, MembersAreListedUnderTheirDefinitionAndAnUnknownNameIsKept) {
  Model model;
  for (int i = 0; i < 6; ++i) AddNode(model, i, 0, 0);
  for (int i = 1; i <= 5; ++i) AddMember(model, i, i + 1);
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(Read(ReadDesignDefinitions, model, kExample, reporter));
  ASSERT_TRUE(Read(ReadMemberDesignAssignments, model, "TKTHANH\n  1,3,9 TK=C1\n  2 TK=S1\n  4,5 TK=D1\n  5 TK=X9\n",
                   reporter));
  EXPECT_EQ(model.Members[0].DesignName, "C1");
  EXPECT_EQ(model.Members[2].DesignName, "C1");
  EXPECT_EQ(model.Members[4].DesignName, "X9");  // no definition need have the name
  EXPECT_EQ(Written(WriteMemberDesignAssignments, model), "\nTKTHANH\n  4 TK=D1\n  1,3 TK=C1\n  2 TK=S1\n  5 TK=X9\n");

  Model bad = model;
  EXPECT_FALSE(Read(ReadMemberDesignAssignments, bad, "\nTKTHANH\n  1,A TK=C1\n", reporter));
  EXPECT_EQ(reporter.messages.back(), GetText(TextId::BadOlderDesignDefinition) + "3");

  for (TGraphLine& member : model.Members) member.DesignName.clear();
  EXPECT_EQ(Written(WriteMemberDesignAssignments, model), "");
}

TEST(DesignDefinitions, CodeTexts) {
  EXPECT_EQ(ConcreteCodeText(4), "TCVN356-2005+BS8110");
  EXPECT_EQ(ConcreteCodeText(0), "TCVN5574-91");
  EXPECT_EQ(SteelCodeText(2), "AISC-ASD");
  EXPECT_EQ(SteelCodeText(9), "TCVN5575-91");
}

// A steel definition whose values no steel or steel code has (a strength in kN/m2, a modulus in
// kG/cm2, a working factor of 10) is named when the model is opened, with the definition, the
// value, its unit and its range, at the line of the first such definition; the main program
// opens the model so that it can be mended, the analysis refuses it. The ranges' ends pass, and
// so do RC=0 (0.58 R), E=0 (2.1e7) and FY=0 (a value no check reads, not given).
TEST(DesignDefinitions, SteelValuesOutOfRangeAreNamedOnOpeningAndRefusedByTheAnalysis) {
  const int language = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  const std::string head =
      "HETHONG\nDONVI=T,CM BAITOAN=KHONGGIAN\n\nNUT\n  1 0 0 0\n  2 0 0 400\n\nPTTHANH\n  1 1 2\n\n"
      "DNTHIETKE\nTKTHEP TCVN338-2005\n  OK KIEU=COT GM=1 MUY=1,1 R=21000 RC=12180 FY=24000 PX=0.3 E=21000000\n";
  const std::string tail = "\nKETTHUC\n";
  const auto line = [](const std::string& values) { return "  TD KIEU=DAN " + values + "\n"; };
  const std::string truss = "MUY=1,1 AGY=0 LDG=400,150 ";
  const std::string usual = truss + "R=21000 RC=12180 FY=24000 PX=0.3 E=21000000";
  const struct {
    std::string values;
    std::vector<std::string> named;  // what the message says; none: in range
  } cases[] = {
      {"GM=1 " + truss + "R=215000 RC=125000 FY=300000 PX=0.3 E=21000000",
       {"Steel design definition TD: Tension Strength(compress) R = 215000 T/m2 is not a value that steel has",
        "Shear Strength RC = 125000 T/m2", "Yield limit FY = 300000 T/m2", "between 5000 and 100000 T/m2"}},
      {"GM=1 " + truss + "R=100000 RC=5000 FY=5000 PX=0.3 E=25000000", {}},
      {"GM=1 " + truss + "R=4999 RC=12180 FY=24000 PX=0.3 E=21000000", {"R = 4999 T/m2"}},
      {"GM=1 " + truss + "R=2100 RC=1218 FY=2400 PX=0.3 E=2100000",
       {"R = 2100 T/m2", "E = 2100000 T/m2", "between 15000000 and 25000000"}},
      {"GM=1 " + truss + "R=21000 RC=0 FY=24000 PX=0.3 E=0", {}},
      {"GM=1 " + truss + "R=21000 RC=12180 FY=0 PX=0.3 E=21000000", {}},  // FY= not given
      {"GM=10 " + usual, {"Working factor (Gm) GM = 10 is not a working-condition factor", "between 0.5 and 1.2"}},
      {"GM=1.21 " + usual, {"GM = 1.21"}},
      {"GM=0.49 " + usual, {"GM = 0.49"}},
      {"GM=0.5 " + usual, {}},
      {"GM=1.2 " + usual, {}},
  };
  const std::string path = (qvtest::TestHome() / "steel.QVM").string();
  for (const auto& c : cases) {
    qvtest::WriteBytes(path, head + line(c.values) + tail);
    for (const ModelReader reader : {ModelReader::Program, ModelReader::Analysis}) {
      Model model;
      ResetModel(model);
      model.ModelFileName = path;
      qvtest::RecordingReporter reporter;
      const bool read = ReadModelFile(model, reporter, {}, reader);
      EXPECT_EQ(read, c.named.empty() || reader == ModelReader::Program) << c.values;
      EXPECT_EQ(model.SteelDesigns.Count(), 2) << c.values;
      if (c.named.empty()) {
        EXPECT_TRUE(reporter.messages.empty()) << c.values << ": " << reporter.messages.front();
        continue;
      }
      ASSERT_EQ(reporter.messages.size(), 1u) << c.values;
      const std::string& message = reporter.messages[0];
      EXPECT_EQ(message.rfind(path + ":14: ", 0), 0u) << message;
      for (const std::string& part : c.named) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
  }
  // Two such definitions in one message, at the first one's line.
  qvtest::WriteBytes(path, head + line("GM=1 " + truss + "R=215000 RC=12180 FY=24000 PX=0.3 E=21000000") +
                               "  TE KIEU=COT GM=10 MUY=1,1 R=21000 RC=12180 FY=24000 PX=0.3 E=21000000\n" + tail);
  Model model;
  ResetModel(model);
  model.ModelFileName = path;
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(ReadModelFile(model, reporter, {}, ModelReader::Analysis));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0].rfind(path + ":14: ", 0), 0u) << reporter.messages[0];
  EXPECT_NE(reporter.messages[0].find("definition TD"), std::string::npos) << reporter.messages[0];
  EXPECT_NE(reporter.messages[0].find("definition TE"), std::string::npos) << reporter.messages[0];
  SetCurrentLanguage(language);
}
