// The property definition sections (DNVATLIEU, DNTIETDIEN, DNTDTAM), the assignments (VLTHANH,
// VLTAM, TDTHANH, TDTAM, MCTHANH), and a whole model file with every section of these readers.
#include <gtest/gtest.h>

#include "SectionTestSupport.h"
#include "core/SteelSections.h"
#include "modelfile/ModelFileTexts.h"
#include "modelfile/PropertySections.h"

using namespace quorvat;
using qvtest::SectionRun;

namespace {

using Values = std::array<double, 8>;

std::string FixturePath(const std::string& name) {
  // Builds the path to a fixture under the test data folder's fixtures/props.
  return std::string(QUORVAT_TEST_DATA_DIR) + "/fixtures/props/" + name;
}

}  // namespace

TEST(SectionDefinitions, EveryKindWordIsReadAndWrittenBack) {
  // Each case stores the row number of a rolled profile, so these lookups make the expected values
  // follow the steel tables.
  const int row18a = FindSectionRow(RolledSectionTable::IBeam, "18a");
  const int row14a = FindSectionRow(RolledSectionTable::Channel, "14a");
  const int row75x8 = FindSectionRow(RolledSectionTable::EqualAngle, "75x8");
  const int row56x36 = FindSectionRow(RolledSectionTable::UnequalAngle, "56x36x3.5");
  // This ties the tables used here to a known layout: "18a" is row 6 of the I-beam table.
  ASSERT_EQ(row18a, 6);
  struct Case {
    const char* file;  // as typed; the working copy puts it in capitals
    int shape;
    Values values;
    const char* written;  // what the writer gives back
  };
  // For a rolled kind, Values[0] is the table row and Values[1] is the count of profiles: 1 for
  // the single word and 2 for the 2-prefixed word, which is followed by its own numbers. Shapes 0
  // to 9 are checked in order.
  const Case cases[] = {
      {"cn,0.3,0.6", 0, {0.3, 0.6}, "CN,0.3,0.6"},
      {"TR,0.5,0.4", 1, {0.5, 0.4}, "TR,0.5,0.4"},
      {"CT,0.4,0.2,0.1,0.6", 2, {0.4, 0.2, 0.1, 0.6}, "CT,0.4,0.2,0.1,0.6"},
      {"CI,0.01,0.5,0.2,0.25,0.02,0.03", 3, {0.01, 0.5, 0.2, 0.25, 0.02, 0.03}, "CI,0.01,0.5,0.2,0.25,0.02,0.03"},
      {"HP,0.4,0.3,0.02,0.6", 4, {0.4, 0.3, 0.02, 0.6}, "HP,0.4,0.3,0.02,0.6"},
      {"BK,1,2,3,4,5,6,7,8E-5", 5, {1, 2, 3, 4, 5, 6, 7, 8e-5}, "BK,1,2,3,4,5,6,7,8E-5"},
      {"IDH,18a", 6, {double(row18a)}, "IDH,18a"},
      {"U,14A", 7, {double(row14a), 1}, "U,14a"},
      {"2U,14a,10,2", 7, {double(row14a), 2, 10, 2}, "2U,14a,10,2"},
      {"LDC,75x8", 8, {double(row75x8), 1}, "LDC,75x8"},
      {"2LDC,75x8,8", 8, {double(row75x8), 2, 8}, "2LDC,75x8,8"},
      {"LKD,56x36x3.5", 9, {double(row56x36), 1}, "LKD,56x36x3.5"},
      {"2LKD,56x36x3.5,10,1", 9, {double(row56x36), 2, 10, 1}, "2LKD,56x36x3.5,10,1"},
      {"CN,0.3,0.6,0.9", 0, {0.3, 0.6}, "CN,0.3,0.6"},  // values beyond the kind's are passed over
  };
  for (const Case& c : cases) {
    SectionRun run;
    // The section name "s1" is typed in lower case, but the name is stored in capitals.
    ASSERT_TRUE(run.Read(ReadSectionDefinitions, std::string("DNTIETDIEN\n  s1 ") + c.file + "\n")) << c.file;
    ASSERT_EQ(run.model.Sections.Count(), 1);
    const TTDThanh& section = run.model.Sections[1];
    EXPECT_EQ(section.Name, "S1");
    EXPECT_EQ(section.OldName, "S1");
    EXPECT_EQ(section.Shape, c.shape) << c.file;
    EXPECT_EQ(section.Values, c.values) << c.file;
    const std::vector<std::string> lines = run.Write(WriteSectionDefinitions);
    // A written section line is the name in capitals followed by the kind with its values. A
    // rolled profile is written with the table's own spelling, so "14A" is written back as "14a".
    EXPECT_EQ(lines, (std::vector<std::string>{"", "DNTIETDIEN", std::string("  S1 ") + c.written})) << c.file;
  }
}

TEST(SectionDefinitions, BadLinesFailWithText1909AndTheLineNumber) {
  for (const char* bad : {"A IDH,19", "A LDC,75X9X", "A LDC", "A 2U,10,10", "A 2LDC,75x8", "A CN,0.3", "A CN,0.3,X",
                          "A BK,1,2,3,4,5,6,7", "A 2LKD,25x16x3,1,2.5.1"}) {
    SectionRun run;
    EXPECT_FALSE(run.Read(ReadSectionDefinitions, std::string("DNTIETDIEN\n  B CN,1,2\n\n  ") + bad + "\n")) << bad;
    EXPECT_TRUE(run.FailedAt(TextId::BadSectionLine, 4)) << bad;
    EXPECT_EQ(run.model.Sections.Count(), 1);  // the lines before the bad one are kept
  }
}

// A name alone is an entry with zero values; a kind word that is none of the thirteen would be
// saved as "CN,0,0" and is refused with its line.
TEST(SectionDefinitions, ANameAloneAddsAnEntryWithZeroValuesAndAnUnknownKindIsRefused) {
  SectionRun run;
  // "B" alone makes an entry whose eight values are all zero.
  ASSERT_TRUE(run.Read(ReadSectionDefinitions, "DNTIETDIEN\n  B\n"));
  ASSERT_EQ(run.model.Sections.Count(), 1);
  EXPECT_EQ(run.model.Sections[1].Name, "B");  // the name is kept even without a blank after it
  EXPECT_EQ(run.model.Sections[1].Values, Values{});
  EXPECT_TRUE(run.reporter.messages.empty());

  SectionRun unknown;
  EXPECT_FALSE(unknown.Read(ReadSectionDefinitions, "DNTIETDIEN\n  B\n  A XX,1,2\n"));
  EXPECT_TRUE(unknown.FailedAt(1909, 3));
  EXPECT_EQ(unknown.model.Sections.Count(), 1);
}

TEST(SectionDefinitions, SectionsThatCannotBeWrittenLeaveNoLine) {
  SectionRun run;
  // Each section is built as name, old name, shape number and values, and it is added straight to
  // the table without being read.
  TTDThanh ok{"OK", "OK", 0, {0.3, 0.6}};
  TTDThanh bars{"BARS", "BARS", 7, {1, 3}};  // neither one nor two channels
  TTDThanh row{"ROW", "ROW", 6, {24}};       // past the 23 I-beams
  TTDThanh shape{"SHAPE", "SHAPE", 10, {}};
  for (const TTDThanh& s : {ok, bars, row, shape}) run.model.Sections.Add(s);
  // Only the CN section can be written. The two-channel one with a count of 3, the one at row 24
  // and the one with shape 10 give no line.
  EXPECT_EQ(run.Write(WriteSectionDefinitions), (std::vector<std::string>{"", "DNTIETDIEN", "  OK CN,0.3,0.6"}));
}

TEST(MaterialDefinitions, ReadWithAbsentKeysAsZeroAndWrittenWithAllFour) {
  SectionRun run;
  // The keys may come in any order. A line that starts with // is not counted as an entry, so
  // three materials are read from four lines.
  ASSERT_TRUE(run.Read(ReadMaterialDefinitions,
                       "DNVATLIEU\n  bt250 E=265 P=0.2 ALP=1.2E-5\n  // note\n  THEP ALP=1.2e-5 TLR=7.85E-6 E=2.1E7\n"
                       "  ALONE\n"));
  ASSERT_EQ(run.model.Materials.Count(), 3);
  const TVlThanh& concrete = run.model.Materials[1];
  EXPECT_EQ(concrete.Name, "BT250");
  EXPECT_EQ(concrete.E, 265);
  EXPECT_EQ(concrete.Poisson, 0.2);
  EXPECT_EQ(concrete.UnitWeight, 0);
  EXPECT_EQ(concrete.Expansion, 1.2e-5);
  EXPECT_EQ(run.model.Materials[3].Name, "ALONE");
  // Each material is written in the order E, P, TLR, ALP, with absent keys as 0. The E of THEP,
  // read as 2.1E7, is written out in full as 21000000.
  EXPECT_EQ(run.Write(WriteMaterialDefinitions),
            (std::vector<std::string>{"", "DNVATLIEU", "  BT250 E=265 P=0.2 TLR=0 ALP=1.2E-5",
                                      "  THEP E=21000000 P=0 TLR=7.85E-6 ALP=1.2E-5", "  ALONE E=0 P=0 TLR=0 ALP=0"}));

  SectionRun empty;
  // A model with no materials writes no lines at all, not even the header.
  EXPECT_TRUE(empty.Write(WriteMaterialDefinitions).empty());
}

TEST(MaterialDefinitions, ANonNumberFailsWithText1911AndAbsentSectionLeavesNone) {
  for (const char* bad : {"B E=2X", "B P=0.2X", "B TLR=NAN", "B ALP=1,5"}) {
    SectionRun run;
    EXPECT_FALSE(run.Read(ReadMaterialDefinitions, std::string("DNVATLIEU\n  A E=1\n  ") + bad + "\n")) << bad;
    EXPECT_TRUE(run.FailedAt(TextId::BadMaterialLine, 3)) << bad;
    EXPECT_EQ(run.model.Materials.Count(), 1);
  }
  SectionRun run;
  run.model.Materials.Add(TVlThanh{"OLD", "OLD"});
  // Reading a text without DNVATLIEU empties the table, so the material added before the read is
  // gone.
  EXPECT_TRUE(run.Read(ReadMaterialDefinitions, "NUT\n"));
  EXPECT_EQ(run.model.Materials.Count(), 0);
}

TEST(PropertyDefinitions, TheTwentyFirstEntryIsRefusedWithItsLine) {
  std::string materials = "DNVATLIEU\n", sections = "DNTIETDIEN\n", plates = "DNTDTAM\n";
  for (int i = 1; i <= 21; ++i) {
    materials += "  M" + std::to_string(i) + " E=1\n";
    sections += "  S" + std::to_string(i) + " CN,1,1\n";
    plates += "  P" + std::to_string(i) + " VO,1,1\n";
  }
  struct Case {
    SectionReader reader;
    const std::string& text;
  };
  for (const Case& c : {Case{ReadMaterialDefinitions, materials}, Case{ReadSectionDefinitions, sections},
                        Case{ReadPlateSectionDefinitions, plates}}) {
    SectionRun run;
    // The English table is loaded because the test checks the message's text, and the language is
    // set back to Vietnamese after the loop.
    SetCurrentLanguage(LanguageEnglish);
    ReloadCurrentLanguageTable();  // the messages come from the loaded table
    EXPECT_FALSE(run.Read(c.reader, c.text));
    ASSERT_EQ(run.reporter.messages.size(), 1u);
    EXPECT_TRUE(run.reporter.messages[0].starts_with("More than 20 ")) << run.reporter.messages[0];
    EXPECT_TRUE(run.reporter.messages[0].ends_with(" at line 22")) << run.reporter.messages[0];
    // Each run fills only one of the three tables, so the sum shows that the first 20 entries were
    // kept.
    EXPECT_EQ(run.model.Materials.Count() + run.model.Sections.Count() + run.model.ShellSections.Count(), 20);
  }
  SetCurrentLanguage(LanguageVietnamese);
  ReloadCurrentLanguageTable();
}

TEST(PlateSectionDefinitions, BehavioursReadAndWrittenBackAndBadThicknessFails) {
  SectionRun run;
  ASSERT_TRUE(run.Read(ReadPlateSectionDefinitions,
                       "DNTDTAM\n  s12 vo,0.12,0.12\n  T TAMUON,0.2,0\n  M MANG,0,1E-5\n  X SHELL,1,2\n"));
  ASSERT_EQ(run.model.ShellSections.Count(), 4);
  EXPECT_EQ(run.model.ShellSections[2].Behaviour, 1);
  EXPECT_EQ(run.model.ShellSections[3].Behaviour, 2);
  EXPECT_EQ(run.model.ShellSections[4].BendingThickness, 0);  // another word: zero thicknesses
  // A plate section with an unknown behaviour word, such as SHELL, is written back as VO,0,0.
  EXPECT_EQ(run.Write(WritePlateSectionDefinitions),
            (std::vector<std::string>{"", "DNTDTAM", "  S12 VO,0.12,0.12", "  T TAMUON,0.2,0", "  M MANG,0,1E-5",
                                      "  X VO,0,0"}));

  for (const char* bad : {"A VO,0.1", "A MANG,X,0.1", "A TAMUON"}) {
    SectionRun failing;
    EXPECT_FALSE(failing.Read(ReadPlateSectionDefinitions, std::string("DNTDTAM\n  ") + bad + "\n")) << bad;
    EXPECT_TRUE(failing.FailedAt(TextId::BadPlateSectionLine, 2)) << bad;
  }
}

TEST(NameAssignments, ListsTcAndAbsentKeysSetTheNamesAsRead) {
  SectionRun run;
  qvtest::AddBeamLine(run.model, 5, 1.0);  // members 1..4
  AddNode(run.model, 9, 9, 9);
  AddShell(run.model, {1, 2, 3, 4});
  // TC gives every member the name. Member 99 does not exist, and the line is still read. The line
  // "4" has no VL=.
  ASSERT_TRUE(run.Read(ReadMemberMaterials, "VLTHANH\n  TC VL=BT\n  2,3,99 VL=THEP\n  4\n"));
  EXPECT_EQ(run.model.Members[0].MaterialName, "BT");
  EXPECT_EQ(run.model.Members[1].MaterialName, "THEP");
  EXPECT_EQ(run.model.Members[2].MaterialName, "THEP");
  EXPECT_EQ(run.model.Members[3].MaterialName, "");  // a line without VL= clears the name
  ASSERT_TRUE(run.Read(ReadPlateMaterials, "VLTAM\n  1 VL=BT\n"));
  ASSERT_TRUE(run.Read(ReadMemberSectionNames, "TDTHANH\n  1,4 TD=C30\n"));
  ASSERT_TRUE(run.Read(ReadPlateSectionNames, "TDTAM\n  TC TD=S12\n"));
  EXPECT_EQ(run.model.Shells[0].MaterialName, "BT");
  EXPECT_EQ(run.model.Members[3].SectionName, "C30");
  EXPECT_EQ(run.model.Shells[0].SectionName, "S12");
  EXPECT_TRUE(run.reporter.messages.empty());

  struct Case {
    SectionReader reader;
    const char* text;
    int textId;
  };
  for (const Case& c : {Case{ReadMemberMaterials, "VLTHANH\n  1,X VL=BT\n", TextId::BadMaterialLine},
                        Case{ReadPlateMaterials, "VLTAM\n  1,,2 VL=BT\n", TextId::BadMaterialLine},
                        Case{ReadMemberSectionNames, "TDTHANH\n  A TD=C\n", TextId::BadSectionLine},
                        Case{ReadPlateSectionNames, "TDTAM\n  1.5 TD=S\n", TextId::BadPlateSectionLine}}) {
    SectionRun failing;
    qvtest::AddBeamLine(failing.model, 3, 1.0);
    EXPECT_FALSE(failing.Read(c.reader, c.text)) << c.text;
    EXPECT_TRUE(failing.FailedAt(c.textId, 2)) << c.text;
  }
}

// Elements are listed under the table's entries in table order, then under the names no entry has
// (a typo), which a save keeps so that the analysis can name them.
TEST(NameAssignments, WrittenByTableEntryThenNamesWithoutEntry) {
  SectionRun run;
  qvtest::AddBeamLine(run.model, 5, 1.0);
  run.model.Materials.Add(TVlThanh{"BT", "BT"});
  run.model.Materials.Add(TVlThanh{"THEP", "THEP"});
  run.model.Materials.Add(TVlThanh{"BT", "BT"});  // named twice: its members are listed once
  run.model.Members[0].MaterialName = "THEP";
  run.model.Members[1].MaterialName = "BT";
  run.model.Members[2].MaterialName = "GONE";  // in no entry: written after the entries
  run.model.Members[3].MaterialName = "BT";
  // BT is the first entry, so its members 2 and 4 come first, then THEP. GONE has no entry and
  // comes last, and the second BT entry adds no line.
  EXPECT_EQ(run.Write(WriteMemberMaterials),
            (std::vector<std::string>{"", "VLTHANH", "  2,4 VL=BT", "  1 VL=THEP", "  3 VL=GONE"}));

  run.model.Members[2].SectionName = "NONE";
  // A section name with no table entry is still written.
  EXPECT_EQ(run.Write(WriteMemberSectionNames), (std::vector<std::string>{"", "TDTHANH", "  3 TD=NONE"}));
  run.model.Members[2].SectionName = "";
  // When no member has a section name, the writer gives nothing, not even the header.
  EXPECT_TRUE(run.Write(WriteMemberSectionNames).empty());

  AddShell(run.model, {1, 2, 3, 4});
  AddShell(run.model, {2, 3, 4, 5});
  run.model.ShellSections.Add(TTDTam{"S12", "S12"});
  run.model.Shells[0].SectionName = "S12";
  run.model.Shells[1].SectionName = "S12";
  run.model.Shells[1].MaterialName = "BT";
  // Shells are grouped the same way as members. Shell 1 has no material name, so only shell 2 is
  // listed under VLTAM.
  EXPECT_EQ(run.Write(WritePlateSectionNames), (std::vector<std::string>{"", "TDTAM", "  1,2 TD=S12"}));
  EXPECT_EQ(run.Write(WritePlateMaterials), (std::vector<std::string>{"", "VLTAM", "  2 VL=BT"}));
}

// A result holds at most 23 stations, and neither the member dialog nor a save gives more.
TEST(OutputStations, ReadFromZeroTo23AndRefusedOtherwise) {
  SectionRun run;
  qvtest::AddBeamLine(run.model, 4, 1.0);
  // TC gives every member 5, and the later lines set members 2 and 3 to 23 and 0.
  ASSERT_TRUE(run.Read(ReadOutputStations, "MCTHANH\n  TC MATCAT=5\n  2 MATCAT=23\n  3 MATCAT=0\n"));
  EXPECT_EQ(run.model.Members[0].OutputStations, 5);
  EXPECT_EQ(run.model.Members[1].OutputStations, 23);
  EXPECT_EQ(run.model.Members[2].OutputStations, 0);
  for (const char* bad : {"1 MATCAT=24", "1 MATCAT=99", "1 MATCAT=255", "1 MATCAT=256", "1 MATCAT=-1", "1 MATCAT=3.5", "1 MATCAT=", "1 VL=3", "X MATCAT=3"}) {
    SectionRun failing;
    qvtest::AddBeamLine(failing.model, 3, 1.0);
    EXPECT_FALSE(failing.Read(ReadOutputStations, std::string("MCTHANH\n  1 MATCAT=2\n  ") + bad + "\n")) << bad;
    EXPECT_TRUE(failing.FailedAt(TextId::BadStationsLine, 3)) << bad;
    EXPECT_EQ(failing.model.Members[0].OutputStations, 2);
  }
}

// Members without stations are written with 3; the lines leave the model as it is, and the save's
// own step gives the model the same.
TEST(OutputStations, WriterGivesThreeToMembersWithoutAndLeavesNoMemberOut) {
  SectionRun run;
  qvtest::AddBeamLine(run.model, 6, 1.0);  // members 1..5
  run.model.Members[1].OutputStations = 30;
  run.model.Members[2].OutputStations = 7;
  run.model.Members[4].OutputStations = 255;
  // Lines are grouped by count in rising order: 3, 7, 30, 255. Members 1 and 4, whose count is 0,
  // are written as 3. Counts above 23 that are already in the model are written as they are.
  EXPECT_EQ(run.Write(WriteOutputStations), (std::vector<std::string>{"", "MCTHANH", "  1,4 MATCAT=3", "  3 MATCAT=7",
                                                                      "  2 MATCAT=30", "  5 MATCAT=255"}));
  // Writing leaves the zero in place; only GiveDefaultOutputStations changes it to 3, and it keeps
  // the counts that are not zero.
  EXPECT_EQ(run.model.Members[0].OutputStations, 0);
  GiveDefaultOutputStations(run.model);
  EXPECT_EQ(run.model.Members[0].OutputStations, 3);
  EXPECT_EQ(run.model.Members[1].OutputStations, 30);
  EXPECT_EQ(run.model.Members[3].OutputStations, 3);

  SectionRun empty;
  // A model with no members still gives the header, unlike the other writers here.
  EXPECT_EQ(empty.Write(WriteOutputStations), (std::vector<std::string>{"", "MCTHANH"}));
}

TEST(PropertyFile, AModelFileWithEverySectionReadsAndWritesBackUnchanged) {
  std::vector<std::string> fixture = SplitLines(qvtest::ReadBytes(FixturePath("frame.QVM")));
  ASSERT_FALSE(fixture.empty());
  Model model;
  qvtest::RecordingReporter reporter;
  // The fixture lines are joined again with CR LF, so a text with CR LF line ends is read here.
  ASSERT_TRUE(qvtest::ReadModelText(JoinLinesCrLf(fixture), model, reporter))
      << (reporter.messages.empty() ? "" : reporter.messages[0]);
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(model.Materials.Count(), 2);
  EXPECT_EQ(model.Sections.Count(), 7);
  // Members[7] is the eighth member, and its DBTHANH value "2" has replaced the end code that
  // GPLKTHANH gave.
  EXPECT_EQ(model.Members[7].EndCodeI, "2");  // DBTHANH is read after GPLKTHANH
  EXPECT_EQ(model.Members[7].EndCodeJ, "111110");
  EXPECT_EQ(model.Members[0].EndOffsets, (std::array<double, 6>{0, 0.1, 0, 0, -0.1, 0}));

  // Compare from the first section of these readers to the end of the last one; the sections of
  // other writers around them (and the empty lines before KETTHUC) are not this test's concern.
  auto span = [](const std::vector<std::string>& lines) {
    // The span starts at the DNVATLIEU header. If that header is missing, first is end and the
    // span is empty.
    auto first = std::find(lines.begin(), lines.end(), "DNVATLIEU");
    // From the LTTHANH header, the span runs to the first empty line after it, or to the end of
    // the file.
    auto last = std::find(lines.begin(), lines.end(), "LTTHANH");
    while (last != lines.end() && !last->empty()) ++last;
    return std::vector<std::string>(first, last);
  };
  const std::vector<std::string> written = qvtest::WrittenModelLines(model, reporter);
  EXPECT_EQ(span(written), span(fixture));
  // The written file ends with the KETTHUC line.
  EXPECT_EQ(written.back(), "KETTHUC");
}
