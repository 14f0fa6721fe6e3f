// The DNTHIETKE and TKTHANH sections: design codes, concrete and steel definitions, members' names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/Text.h"
#include "modelfile/DesignSections.h"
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
