// The detailing side files: <base>.dnv texts, <base>.dam records, and the calls of the commands.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "modelfile/DetailingSideFiles.h"
#include "modelfile/ModelFileSet.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

// Every test file lives under the test home folder; the name given is joined to it and returned as
// a plain string for the calls under test.
std::string PathOf(const std::string& name) { return (qvtest::TestHome() / name).string(); }

// OldName is set equal to Name here, and the round-trip test expects the reader to do the same, so
// a type read from a file always has OldName equal to its Name.
TCKien Type(const std::string& name, int kind, double hs, double h1, double h, double ap, double at) {
  TCKien type;
  type.Name = name;
  type.OldName = name;
  type.Kind = static_cast<std::uint8_t>(kind);
  type.HS = hs;
  type.H1 = h1;
  type.H = h;
  type.AP = ap;
  type.AT = at;
  return type;
}

// The helper takes the offset before the label, but the aggregate is filled as member text, label,
// offset, so the order here must follow TTrucKT's field order.
TTrucKT AxisOf(const std::string& memberText, double offset, const std::string& label) {
  return TTrucKT{memberText, label, offset};
}

// Joining DrawingElementLines with CRLF gives the same bytes the writer puts on disk (the golden
// test checks both), so expected texts can be compared without writing a file.
std::string DnvText(const Model& model) {
  std::string text;
  for (const std::string& line : DrawingElementLines(model)) text += line + "\r\n";
  return text;
}

// Span j holds the single member j+1 with length 6+j, and there is one support more than spans;
// for spans 2 that gives 3 supports, lengths 6 and 7, and an end point at (12, 0, 3.5).
TDetailingMember Detailing(const std::string& name, int spans) {
  TDetailingMember member;
  member.Name = name;
  member.Kind = 1;
  member.SupportCount = static_cast<std::uint8_t>(spans + 1);
  member.SpanCount = static_cast<std::uint8_t>(spans);
  for (int j = 0; j < spans; ++j) {
    member.Spans[static_cast<std::size_t>(j)].MemberCount = 1;
    member.Spans[static_cast<std::size_t>(j)].SpanMembers[0] = static_cast<std::uint16_t>(j + 1);
    member.Spans[static_cast<std::size_t>(j)].Length = 6.0 + j;
  }
  member.EndPoint = {6.0 * spans, 0, 3.5};
  return member;
}

// A model whose detailing tables hold what a test can recognise after a reading that must not
// have touched them.
Model ModelWithDetailing() {
  Model model;
  // Each of the three tables gets one marked entry, "OLD", "Z" and "KEEP", which
  // ExpectDetailingKept looks for after a read that had to leave them alone.
  model.MemberTypes.Add(Type("OLD", 1, 1, 0, 0, 0.1, 0.1));
  model.ArchAxes.Add(AxisOf("9", 0.1, "Z"));
  model.DetailingMembers.Add(Detailing("KEEP", 1));
  return model;
}

// The tables are indexed from 1; each ASSERT on the count stops the test before an index past the
// end could be read.
void ExpectDetailingKept(const Model& model) {
  ASSERT_EQ(model.MemberTypes.Count(), 1);
  EXPECT_EQ(model.MemberTypes[1].Name, "OLD");
  ASSERT_EQ(model.ArchAxes.Count(), 1);
  EXPECT_EQ(model.ArchAxes[1].Label, "Z");
  ASSERT_EQ(model.DetailingMembers.Count(), 1);
  EXPECT_EQ(model.DetailingMembers[1].Name, "KEEP");
}

}  // namespace

// --- <base>.dnv written ------------------------------------------------------------------------

TEST(DrawingElementFile, GoldenTextsForTypesAxesBothAndNeither) {
  // The count of the .dam records first, with it.
  Model neither;
  // With every table empty, only the count line, the blank line and the end line remain, and no
  // block header is written.
  EXPECT_EQ(DnvText(neither), "TEPDAM 0\r\n\r\nKETTHUC\r\n");

  Model types;
  // An H1 of 0.00001 must come out as "1E-5" and an HS of 1 as "1", so numbers are written in
  // their shortest form with a capital exponent.
  types.MemberTypes.Add(Type("D1", 1, 1, 0.00001, 2, 0.5, 0.1));
  types.MemberTypes.Add(Type("COT", 0, 1.2, 0, 1, 0, 0));
  const std::string typeLines =
      "\r\n"
      "DNCAUKIEN\r\n"
      "  D1 KIEU=1 HS=1 H1=1E-5 H=2 AP=0.5 AT=0.1\r\n"
      "  COT KIEU=0 HS=1.2 H1=0 H=1 AP=0 AT=0\r\n";
  // The types block opens with a blank line before DNCAUKIEN; each type is indented two spaces
  // with its keys in the fixed order KIEU, HS, H1, H, AP, AT.
  EXPECT_EQ(DnvText(types), "TEPDAM 0\r\n" + typeLines + "\r\nKETTHUC\r\n");

  Model axes;
  axes.ArchAxes.Add(AxisOf("12", 0.11, "A"));
  axes.ArchAxes.Add(AxisOf("7", 0.5, ""));  // no label: the line ends in a blank
  // Axis lines are indented five spaces and give member text, offset and label, each separated by
  // one space; unlike the types block, TRUCKT has no blank line before it.
  const std::string axisLines =
      "TRUCKT\r\n"
      "     12 0.11 A\r\n"
      "     7 0.5 \r\n";
  EXPECT_EQ(DnvText(axes), "TEPDAM 0\r\n" + axisLines + "\r\nKETTHUC\r\n");

  // The count after TEPDAM follows the detailing members, not the types: adding one member to this
  // model makes the line "TEPDAM 1", and the axes block follows the types block directly.
  Model both = types;
  both.ArchAxes = axes.ArchAxes;
  both.DetailingMembers.Add(Detailing("D1", 1));
  const std::string path = PathOf("frame.dnv");
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteDrawingElementFile(both, path, reporter));
  EXPECT_EQ(qvtest::ReadBytes(path), "TEPDAM 1\r\n" + typeLines + axisLines + "\r\nKETTHUC\r\n");
}

TEST(DrawingElementFile, AFileThatCannotBeWrittenShowsText3100WithThePath) {
  Model model;
  // The folder does not exist, so the file cannot be opened; the writer is expected to fail rather
  // than create the folder.
  const std::string path = PathOf("missing-folder/frame.dnv");
  qvtest::RecordingReporter reporter;

  EXPECT_FALSE(WriteDrawingElementFile(model, path, reporter));

  ASSERT_EQ(reporter.messages.size(), 1u);
  // The message is the SaveError text with the path appended directly, with no separator between
  // them.
  EXPECT_EQ(reporter.messages[0], GetText(TextId::SaveError) + path);
}

// --- <base>.dnv read ---------------------------------------------------------------------------

TEST(DrawingElementFile, EveryTypeAndAxisTheDialogsAcceptReadsBackUnchanged) {
  Model written;
  const std::string tcvn3Name = "C\xB8T\xAE";  // TCVN3 bytes above 127 stay as they are
  for (const std::string& name : {std::string("D1"), std::string("DAM-200X400"), std::string("KIEU=5"),
                                  std::string("A,HS=9"), std::string("NUTS"), std::string("KETTHUC2"), tcvn3Name}) {
    // Each name is first checked with MemberTypeNameReadsBack, so only accepted names are written;
    // names that merely contain keys or begin with a keyword, such as "KIEU=5" or "KETTHUC2", are
    // still accepted.
    ASSERT_TRUE(MemberTypeNameReadsBack(name)) << name;
    written.MemberTypes.Add(Type(name, 1, 1.15, 0.12, 0.1, 0.08, 1e-7));
  }
  for (const TTrucKT& axis : {AxisOf("1", 0, "A"), AxisOf("007", -0.25, "b2"), AxisOf("7", 0.5, ""),
                              AxisOf("3", 1e20, "A B"), AxisOf("4", 123456.789012345, tcvn3Name)}) {
    ASSERT_TRUE(ArchAxisReadsBack(axis)) << axis.MemberText;
    written.ArchAxes.Add(axis);
  }
  const std::string path = PathOf("round.dnv");
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteDrawingElementFile(written, path, reporter));

  Model read;
  // The reporter is shared with the write, so the empty-messages check below covers both the
  // writing and the reading.
  EXPECT_EQ(ReadDrawingElementFile(read, path, reporter), SideFileStatus::Read);

  EXPECT_TRUE(reporter.messages.empty());
  ASSERT_EQ(read.MemberTypes.Count(), written.MemberTypes.Count());
  for (int i = 1; i <= read.MemberTypes.Count(); ++i) {
    const TCKien& a = written.MemberTypes[i];
    const TCKien& b = read.MemberTypes[i];
    EXPECT_EQ(b.Name, a.Name);
    // OldName is compared against the written Name, not the written OldName: the reader takes it
    // from the name it reads.
    EXPECT_EQ(b.OldName, a.Name);
    EXPECT_EQ(b.Kind, a.Kind);
    const std::array<double, 5> readValues{b.HS, b.H1, b.H, b.AP, b.AT};
    const std::array<double, 5> writtenValues{a.HS, a.H1, a.H, a.AP, a.AT};
    EXPECT_EQ(readValues, writtenValues);
  }
  ASSERT_EQ(read.ArchAxes.Count(), written.ArchAxes.Count());
  for (int i = 1; i <= read.ArchAxes.Count(); ++i) {
    // An axis written with an empty label ends its line in a blank; reading it must give back an
    // empty label rather than fail.
    EXPECT_EQ(read.ArchAxes[i].MemberText, written.ArchAxes[i].MemberText);
    EXPECT_EQ(read.ArchAxes[i].Label, written.ArchAxes[i].Label);
    EXPECT_EQ(read.ArchAxes[i].LeftOffset, written.ArchAxes[i].LeftOffset);
  }
}

// Lowercase "d1" is refused because the reader capitalises type names (see the next test) and
// would return "D1"; the empty name, a tab or a space inside a name would also not come back as
// written.
TEST(DrawingElementFile, NamesAndAxesThatWouldNotReadBackAreRefused) {
  // A keyword as the name would be taken for the keyword, as its line's first word.
  for (const char* name : {"", "DAM 1", "d1", "//D", "TRUCKT2", "THTAI1", "TAITRONG", "LUOIX", "A\tB", "NUT", "KETTHUC"})
    EXPECT_FALSE(MemberTypeNameReadsBack(name)) << '"' << name << '"';
  // Axes are refused for an empty or non-numeric member text, a blank inside it, a label that
  // starts with a blank, a label carrying a line break and an end keyword, and a NaN offset.
  for (const TTrucKT& axis : {AxisOf("", 0, "A"), AxisOf("7A", 0, "A"), AxisOf("7 8", 0, "A"), AxisOf("7", 0, " A"),
                              AxisOf("7", 0, "A\r\nKETTHUC"), AxisOf("7", std::nan(""), "A")})
    EXPECT_FALSE(ArchAxisReadsBack(axis)) << axis.MemberText << '|' << axis.Label;
}

TEST(DrawingElementFile, ReadsTypesInCapitalsAxesInTheirCaseAndAbsentKeysAsZero) {
  const std::string path = PathOf("hand.dnv");
  // The hand-written text uses bare LF endings, a "//" line, a blank line, lowercase keys, keys
  // left out and extra words after the keys, and all of these must be accepted.
  qvtest::WriteBytes(path,
                     "// written by hand\n"
                     "DNCAUKIEN\n"
                     "  d1 kieu=1 hs=1.1 h1=0.2\n"
                     "\n"
                     "  D2 KIEU=0 HS=1 H=2 extra words\n"
                     "TRUCKT\n"
                     "  3 0.15 a1\n"
                     "KETTHUC\n");
  // The model starts with marked tables so the test can see which ones the read replaces: types
  // and axes are replaced, and detailing members stay.
  Model model = ModelWithDetailing();
  qvtest::RecordingReporter reporter;

  EXPECT_EQ(ReadDrawingElementFile(model, path, reporter), SideFileStatus::Read);

  ASSERT_EQ(model.MemberTypes.Count(), 2);
  // "d1" is read as "D1" because type names are capitalised, while the axis label "a1" below keeps
  // its case.
  EXPECT_EQ(model.MemberTypes[1].Name, "D1");
  EXPECT_EQ(model.MemberTypes[1].Kind, 1);
  EXPECT_EQ(model.MemberTypes[1].HS, 1.1);
  EXPECT_EQ(model.MemberTypes[1].H1, 0.2);
  EXPECT_EQ(model.MemberTypes[1].AP, 0.0);  // absent
  EXPECT_EQ(model.MemberTypes[2].H, 2.0);
  ASSERT_EQ(model.ArchAxes.Count(), 1);
  EXPECT_EQ(model.ArchAxes[1].Label, "a1");
  EXPECT_EQ(model.DetailingMembers.Count(), 1);  // the .dnv reader touches no detailing member
}

TEST(DrawingElementFile, WithoutBlocksTypesAreEmptiedAndAxesKept) {
  const std::string path = PathOf("bare.dnv");
  qvtest::WriteBytes(path, "\r\nKETTHUC\r\n");
  Model model = ModelWithDetailing();
  qvtest::RecordingReporter reporter;

  EXPECT_EQ(ReadDrawingElementFile(model, path, reporter), SideFileStatus::Read);

  // A file without a DNCAUKIEN block empties the types table, but without a TRUCKT block the axes
  // already held stay as they were.
  EXPECT_TRUE(model.MemberTypes.Empty());
  EXPECT_EQ(model.ArchAxes.Count(), 1);
}

// A bad line is reported with its number, and the detailing is taken whole or not at all: the
// tables keep what they held.
TEST(DrawingElementFile, ABadLineIsReportedWithItsNumberAndNothingOfTheFileIsTaken) {
  // textId selects the expected message text, and line is the 1-based number of the first bad line
  // in the file text.
  struct Case {
    const char* text;
    int textId;
    int line;
  };
  const Case cases[] = {
      {"DNCAUKIEN\r\n  D1 HS=1\r\n  D2 HS=x\r\n  D3\r\nTRUCKT\r\n  1 0 A\r\n", TextId::BadMemberTypeLine, 3},
      {"DNCAUKIEN\r\n  D1 KIEU=300\r\n", TextId::BadMemberTypeLine, 2},
      {"TRUCKT\r\n  1 0 A\r\n  A 0 B\r\n  2 0 C\r\n", TextId::BadArchAxisLine, 3},
      {"TRUCKT\r\n  1 x A\r\n", TextId::BadArchAxisLine, 2},
      // What the writer could not write back: a type name that begins like the axes' keyword, an
      // axis label with a control byte.
      {"DNCAUKIEN\r\n  D1 HS=1\r\n  TRUCKTX KIEU=1\r\n", TextId::BadMemberTypeLine, 3},
      {"TRUCKT\r\n  1 0 A\r\n  2 0 B\x01" "C\r\n", TextId::BadArchAxisLine, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string path = PathOf("bad.dnv");
    // The end line is appended to every case, so the fault comes from the bad line and not from a
    // missing end.
    qvtest::WriteBytes(path, std::string(c.text) + "\r\nKETTHUC\r\n");
    Model model = ModelWithDetailing();
    qvtest::RecordingReporter reporter;

    EXPECT_EQ(ReadDrawingElementFile(model, path, reporter), SideFileStatus::Faulty);

    ASSERT_EQ(reporter.messages.size(), 1u);
    // The expected message is the text followed directly by the line number.
    EXPECT_EQ(reporter.messages[0], GetText(c.textId) + std::to_string(c.line));
    // Types and axes that parsed before the bad line are not kept either: every table still holds
    // its marked entry.
    ExpectDetailingKept(model);
  }
}

TEST(DrawingElementFile, MoreThanFiftyTypesAreReportedAndNoneTaken) {
  std::string text = "DNCAUKIEN\r\n";
  for (int i = 1; i <= 51; ++i) text += "  T" + std::to_string(i) + " KIEU=1 HS=1\r\n";
  text += "KETTHUC\r\n";
  const std::string path = PathOf("many.dnv");
  qvtest::WriteBytes(path, text);
  Model model;
  qvtest::RecordingReporter reporter;

  EXPECT_EQ(ReadDrawingElementFile(model, path, reporter), SideFileStatus::Faulty);

  EXPECT_TRUE(model.MemberTypes.Empty());
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("52"), std::string::npos) << reporter.messages[0];
}

// --- <base>.dam --------------------------------------------------------------------------------

TEST(DetailingMemberFile, RecordsGoOutWholeAndComeBackInOrder) {
  Model model;
  for (const char* name : {"DAM-A", "DAM-B", "COT-1"}) model.DetailingMembers.Add(Detailing(name, 2));
  // The third record gets Kind 0, so the records differ in more than their names.
  model.DetailingMembers[3].Kind = 0;
  const std::string path = PathOf("frame.dam");
  qvtest::RecordingReporter reporter;

  ASSERT_TRUE(WriteDetailingMemberFile(model, path, reporter));
  // The file holds only whole records with no header, so its size is exactly three record sizes.
  EXPECT_EQ(fs::file_size(path), 3 * DetailingMemberRecordSize);

  // The reading model starts with "KEEP", which the three read records must replace rather than
  // join.
  Model read = ModelWithDetailing();
  EXPECT_EQ(ReadBeamDrawingRecords(read, path, reporter), SideFileStatus::Read);
  ASSERT_EQ(read.DetailingMembers.Count(), 3);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(EncodeDetailingMember(read.DetailingMembers[i]), EncodeDetailingMember(model.DetailingMembers[i]));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(DetailingMemberFile, AnEmptyFileEmptiesTheTableAndAMissingOneKeepsIt) {
  Model model = ModelWithDetailing();
  qvtest::RecordingReporter reporter;
  // A missing .dam returns Missing and leaves the table as it was.
  EXPECT_EQ(ReadBeamDrawingRecords(model, PathOf("none.dam"), reporter), SideFileStatus::Missing);
  EXPECT_EQ(model.DetailingMembers.Count(), 1);

  Model empty;
  const std::string path = PathOf("empty.dam");
  ASSERT_TRUE(WriteDetailingMemberFile(empty, path, reporter));
  // Writing an empty table gives a zero-byte file, and reading that file, unlike reading a missing
  // one, empties the table.
  EXPECT_EQ(fs::file_size(path), 0u);
  EXPECT_EQ(ReadBeamDrawingRecords(model, path, reporter), SideFileStatus::Read);
  EXPECT_TRUE(model.DetailingMembers.Empty());
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(DetailingMemberFile, TwoHundredMembersMakeExactly28187200BytesAndReadBack) {
  Model model;
  for (int i = 0; i < MaxDetailingMembers; ++i) model.DetailingMembers.Add(Detailing("D" + std::to_string(i + 1), 1));
  const std::string path = PathOf("full.dam");
  qvtest::RecordingReporter reporter;

  ASSERT_TRUE(WriteDetailingMemberFile(model, path, reporter));
  // 28187200 bytes for 200 records means 140936 bytes per record, which is also the size the
  // three-record test checks.
  EXPECT_EQ(fs::file_size(path), 28187200u);

  Model read;
  EXPECT_EQ(ReadBeamDrawingRecords(read, path, reporter), SideFileStatus::Read);
  ASSERT_EQ(read.DetailingMembers.Count(), 200);
  EXPECT_EQ(read.DetailingMembers[200].Name, "D200");
}

TEST(DetailingMemberFile, ABadFileIsReportedAndNothingOfItIsKept) {
  // withByte copies the good record and overwrites one byte at the given offset; each case places
  // one count the reader must refuse.
  const std::string good = EncodeDetailingMember(Detailing("GOOD", 2));
  auto withByte = [&](std::size_t at, int value) {
    std::string record = good;
    record[at] = static_cast<char>(value);
    return record;
  };
  std::string twoHundredOne;
  for (int i = 0; i < 201; ++i) twoHundredOne += good;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // "Cut short" is one whole record followed by 1000 bytes of a second; "52 supports" damages only
  // the second record, yet the first, good record must not be kept either.
  const Case cases[] = {
      {"cut short", good + good.substr(0, 1000)},
      {"201 records", twoHundredOne},
      {"52 supports", good + withByte(2064, 52)},
      {"51 spans", withByte(2065, 51)},
      {"51 marks", withByte(138872, 51)},
      {"51 members in span 2", withByte(2072 + 2736, 51)},
      {"11 runs in a third of span 1", withByte(2072 + 1424 + 2 * 416 + 1, 11)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = PathOf("bad.dam");
    qvtest::WriteBytes(path, c.bytes);
    Model model = ModelWithDetailing();
    qvtest::RecordingReporter reporter;

    EXPECT_EQ(ReadBeamDrawingRecords(model, path, reporter), SideFileStatus::Faulty);

    // Each faulty file gives exactly one message.
    EXPECT_EQ(reporter.messages.size(), 1u);
    ExpectDetailingKept(model);
  }
  // Counts beyond the spans in use are not looked at: they carry no meaning.
  Model model;
  qvtest::RecordingReporter reporter;
  // This offset is the span-2 member count moved four more span strides along, so it lies in a
  // span beyond GOOD's two; the value 200 there is not checked, and the read succeeds.
  qvtest::WriteBytes(PathOf("ok.dam"), withByte(2072 + 5 * 2736, 200));
  EXPECT_EQ(ReadBeamDrawingRecords(model, PathOf("ok.dam"), reporter), SideFileStatus::Read);
}

// --- the calls of the commands ------------------------------------------------------------------

TEST(DetailingSideFiles, OpeningReadsWhatSavingWroteAndMissingFilesAreNoError) {
  Model saved = ModelWithDetailing();
  saved.MemberTypes.Add(Type("D2", 1, 1, 0, 0, 0.1, 0.1));
  // The base has no extension; the side-file calls add ".dnv" and ".dam" to it.
  const std::string base = PathOf("frame");
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteDetailingSideFiles(saved, base, reporter));

  Model opened;
  EXPECT_TRUE(ReadDetailingSideFiles(opened, base, reporter));
  EXPECT_EQ(opened.MemberTypes.Count(), 2);
  EXPECT_EQ(opened.ArchAxes.Count(), 1);
  EXPECT_EQ(opened.DetailingMembers.Count(), 1);

  Model fresh;
  // A base with neither side file reads as true, leaves the tables empty and reports nothing.
  EXPECT_TRUE(ReadDetailingSideFiles(fresh, PathOf("other"), reporter));
  EXPECT_TRUE(fresh.MemberTypes.Empty());
  EXPECT_TRUE(fresh.DetailingMembers.Empty());
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(DetailingSideFiles, AFaultySideFileMakesTheOpeningReadFalse) {
  const std::string base = PathOf("frame");
  // Twelve bytes are less than one record, so the .dam cannot be read.
  qvtest::WriteBytes(base + ".dam", "not a record");
  Model model;
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(ReadDetailingSideFiles(model, base, reporter));
  EXPECT_EQ(reporter.messages.size(), 1u);
}

// Side files cut short or damaged: the .dnv has no end line, the .dam fewer records than the .dnv
// saved with it names. Each is refused with its name, the detailing kept as it was.
TEST(DetailingSideFiles, ACutOrDamagedSideFileIsRefusedAndTheDetailingKept) {
  // With a second member the saved .dnv counts two records, which the damaged-.dam cases below
  // compare against.
  Model saved = ModelWithDetailing();
  saved.DetailingMembers.Add(Detailing("SECOND", 2));
  const std::string base = PathOf("frame");
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteDetailingSideFiles(saved, base, reporter));
  const std::string dnv = qvtest::ReadBytes(base + ".dnv");
  const std::string dam = qvtest::ReadBytes(base + ".dam");
  struct Case {
    std::string what, dnv, dam;
    std::string fragment;  // of the message
  };
  // Every cut of the .dnv, from an empty file up to the byte before its end line, must be refused;
  // an empty .dnv counts as damaged, unlike a missing one.
  std::vector<Case> cases;
  // Every cut of the .dnv before its end line.
  for (std::size_t size = 0; size < dnv.rfind("KETTHUC"); ++size)
    cases.push_back({"the .dnv cut to " + std::to_string(size), dnv.substr(0, size), dam, base + ".dnv"});
  std::string noise;
  // The noise is fixed, not random: byte i is (i*73+11) mod 256, so i=0 gives 11 and i=1 gives 84.
  for (int i = 0; i < 400; ++i) noise += static_cast<char>((i * 73 + 11) % 256);
  cases.push_back({"400 bytes of noise", noise, dam, base + ".dnv"});
  // The mismatch message gives the records found, the .dnv path and the count of 2 that the .dnv
  // states.
  const auto fewer = [&](const char* records) {
    return FormatText(TextId::DetailingFileCountMismatch, {records, base + ".dnv", "2"});
  };
  cases.push_back({"the .dam cut at a record boundary", dnv, dam.substr(0, DetailingMemberRecordSize), fewer("1")});
  cases.push_back({"the .dam emptied", dnv, "", fewer("0")});
  // "-" marks a case in which the .dam is deleted; a missing .dam then counts as zero records
  // against the .dnv's 2.
  cases.push_back({"the .dam gone", dnv, "-", fewer("0")});
  // A count line that gives no count is named with what it gives and its line.
  for (const char* count : {"two", "-1", "201", ""}) {
    std::string bad = dnv;
    // Only the first line is replaced; the empty count gives "TEPDAM " with nothing after it, and
    // 201 is over the maximum of 200 that the message names.
    bad.replace(0, bad.find("\r\n"), std::string("TEPDAM ") + count);
    cases.push_back({std::string("the count ") + count, bad, dam,
                     FormatText(TextId::DetailingCountLineBad, {base + ".dnv", count, "1", "200"})});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qvtest::WriteBytes(base + ".dnv", c.dnv);
    if (c.dam == "-") fs::remove(base + ".dam");
    else qvtest::WriteBytes(base + ".dam", c.dam);
    Model model = ModelWithDetailing();
    qvtest::RecordingReporter read;
    // Each case uses its own reporter, so the single message checked belongs to that case alone.
    EXPECT_FALSE(ReadDetailingSideFiles(model, base, read));
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_NE(read.messages[0].find(c.fragment), std::string::npos) << read.messages[0];
    ExpectDetailingKept(model);
    // After a refusal the files on disk are reported as faulty, and this is what makes the next
    // save ask before writing over them.
    EXPECT_TRUE(DetailingSideFilesOnDiskAreFaulty(base));
  }
  // A side file of an earlier version (no count line) still reads.
  qvtest::WriteBytes(base + ".dnv", dnv.substr(dnv.find("\r\n") + 2));
  qvtest::WriteBytes(base + ".dam", dam.substr(0, DetailingMemberRecordSize));
  Model model;
  EXPECT_TRUE(ReadDetailingSideFiles(model, base, reporter));
  EXPECT_EQ(model.DetailingMembers.Count(), 1);
}

// A .dam without its .dnv has nothing that checks its count: it is read when its records are
// whole, and the engineer is told that the .dnv is missing.
TEST(DetailingSideFiles, ADamWithoutItsDnvIsReadWhenWholeAndTheMissingFileNamed) {
  Model saved = ModelWithDetailing();
  saved.DetailingMembers.Add(Detailing("SECOND", 2));
  const std::string base = PathOf("frame");
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteDetailingSideFiles(saved, base, reporter));
  // Without the .dnv, nothing checks the record count of the .dam.
  fs::remove(base + ".dnv");
  Model model;
  qvtest::RecordingReporter read;
  EXPECT_TRUE(ReadDetailingSideFiles(model, base, read));
  EXPECT_EQ(model.DetailingMembers.Count(), 2);
  ASSERT_EQ(read.messages.size(), 1u);
  // The message names the .dam, the missing .dnv, and the 2 records read from the .dam.
  EXPECT_EQ(read.messages[0], FormatText(TextId::DetailingCountFileMissing, {base + ".dam", base + ".dnv", "2"}));

  // Cut inside a record it is refused, and the detailing kept.
  qvtest::WriteBytes(base + ".dam", qvtest::ReadBytes(base + ".dam").substr(0, DetailingMemberRecordSize + 100));
  Model kept = ModelWithDetailing();
  qvtest::RecordingReporter refused;
  EXPECT_FALSE(ReadDetailingSideFiles(kept, base, refused));
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_NE(refused.messages[0].find(base + ".dam"), std::string::npos) << refused.messages[0];
  // A .dam cut inside a record is refused even without a .dnv, and the marked tables stay.
  ExpectDetailingKept(kept);
}

// Over side files that were refused the next save writes nothing until the engineer says so.
TEST(DetailingSideFiles, ASaveOverDamagedSideFilesAsksFirst) {
  const std::string base = PathOf("frame");
  // The .dnv is cut before its end line and the .dam is empty, so the pair on disk counts as
  // damaged.
  qvtest::WriteBytes(base + ".dnv", "DNCAUKIEN\r\n  D1 KIEU=1");  // cut
  qvtest::WriteBytes(base + ".dam", "");
  Model model = ModelWithDetailing();
  qvtest::RecordingReporter reporter;
  // The recorded answer "no" declines to replace the files, so the save fails and both files keep
  // their bytes.
  reporter.answers = {false};
  EXPECT_FALSE(WriteDetailingSideFiles(model, base, reporter));
  ASSERT_EQ(reporter.questions.size(), 1u);
  EXPECT_EQ(reporter.questions[0], FormatText(TextId::ReplaceDamagedSideFilesQuestion, {base + ".dnv", base + ".dam"}));
  EXPECT_EQ(qvtest::ReadBytes(base + ".dnv"), "DNCAUKIEN\r\n  D1 KIEU=1");
  EXPECT_EQ(fs::file_size(base + ".dam"), 0u);

  reporter.answers = {true};
  EXPECT_TRUE(WriteDetailingSideFiles(model, base, reporter));
  // Once the answer is yes, both files are written; the .dam holds the model's one member as one
  // record, and the pair is no longer faulty.
  EXPECT_EQ(fs::file_size(base + ".dam"), DetailingMemberRecordSize);
  EXPECT_FALSE(DetailingSideFilesOnDiskAreFaulty(base));
  // Whole files are written over without a question.
  EXPECT_TRUE(WriteDetailingSideFiles(model, base, reporter));
  // The third save asked nothing, so the count is still the two questions from the first two
  // saves.
  EXPECT_EQ(reporter.questions.size(), 2u);

  // The model's Save names the drawing job its caller writes after the set.
  qvtest::WriteBytes(base + ".dam", "");
  qvtest::RecordingReporter asked;
  asked.answers = {false};
  // The model-file save passes the drawing job list; its question adds a line naming the .dlt, and
  // answering no leaves the damaged .dam as it was.
  EXPECT_FALSE(WriteModelFileSet(model, base + ".qvm", asked, {base + ".dlt"}));
  ASSERT_EQ(asked.questions.size(), 1u);
  EXPECT_EQ(asked.questions[0], FormatText(TextId::ReplaceDamagedSideFilesQuestion, {base + ".dnv", base + ".dam"}) +
                                    "\n" + FormatText(TextId::ReplacedWithSideFiles, {base + ".dlt"}));
  EXPECT_EQ(fs::file_size(base + ".dam"), 0u);
}

// The two files belong together (the .dnv counts the records of the .dam): when one cannot be
// written, neither is, and the message names the one in the way.
TEST(DetailingSideFiles, SavingWritesNeitherFileWhenOneCannotBeWritten) {
  const std::string base = PathOf("frame");
  // A folder with the .dnv's name makes that file impossible to write.
  fs::create_directory(base + ".dnv");  // a folder in the way of the .dnv file
  qvtest::WriteBytes(base + ".dam", "old");
  Model model = ModelWithDetailing();
  qvtest::RecordingReporter reporter;

  EXPECT_FALSE(WriteDetailingSideFiles(model, base, reporter));

  ASSERT_EQ(reporter.messages.size(), 1u);
  // rfind at position 0 checks that the message starts with the cannot-save text for the .dnv
  // path.
  EXPECT_EQ(reporter.messages[0].rfind(CannotSaveMessage(base + ".dnv"), 0), 0u) << reporter.messages[0];
  // The .dam still holds "old", so the failure of one file kept the other from being written.
  EXPECT_EQ(qvtest::ReadBytes(base + ".dam"), "old");
  for (const auto& entry : fs::directory_iterator(fs::path(base).parent_path()))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();  // no temporary file left
}

TEST(DetailingSideFiles, EnteringDrawingModeKeepsUnsavedChangesOverTheFiles) {
  const std::string base = PathOf("frame");
  Model onDisk;
  onDisk.MemberTypes.Add(Type("DISK", 1, 1, 0, 0, 0, 0));
  qvtest::RecordingReporter reporter;
  // The files on disk hold only the type "DISK", so any read of them would show in the model's
  // tables.
  ASSERT_TRUE(WriteDetailingSideFiles(onDisk, base, reporter));

  Model model = ModelWithDetailing();  // opened, then changed and not saved
  model.ModelBaseName = base;
  model.ModelModified = true;

  // The modified model already has detailing, so entering drawing mode keeps it and does not load
  // the "DISK" type from the files.
  EXPECT_TRUE(HasDetailingOnEnteringDrawingMode(model));
  ExpectDetailingKept(model);

  Model none;
  // A fresh model with no base name and empty tables has no detailing to report.
  EXPECT_FALSE(HasDetailingOnEnteringDrawingMode(none));
}
