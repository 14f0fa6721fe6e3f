// The model-file frame: number forms, list lines, section lookup, backup, safe write, round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "SectionTestSupport.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Numbers.h"
#include "core/TextFile.h"
#include "core/TextIds.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileSection.h"
#include "modelfile/ModelFileTexts.h"

using namespace quorvat;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;

namespace {

std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Writes `text` (LF lines) as a model file and reads it into a fresh model.
bool ReadText(const std::string& text, Model& model, qvtest::RecordingReporter& reporter,
              const std::string& name = "m.QVM") {
  const std::string path = (TestHome() / name).string();
  WriteBytes(path, Crlf(qvtest::WholeModelText(text)));
  ResetModel(model);
  model.ModelFileName = path;
  return ReadModelFile(model, reporter);
}

const char* const kPortal =
    "// PORTAL P1\n"
    "// T\xaa" "n t\xd6" "p:D:\\MODELS\\P1.QVM\n"
    "HETHONG\n"
    "DONVI=T,CM BAITOAN=PHANG PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\n"
    "\n"
    "NUT\n"
    "       1       0.000       0.000       0.000\n"
    "       2       0.000       0.000     400.000\n"
    "       3     600.000       0.000     400.000\n"
    "       4     600.000       0.000       0.000\n"
    "\n"
    "PTTHANH\n"
    "       1         1         2\n"
    "       2         2         3\n"
    "       3         3         4\n"
    "\n"
    "KETTHUC\n";

}  // namespace

TEST(ModelFileFrame, RealTextIsTheGeneralNumberForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0, "0"},          {0.0001, "0.0001"},     {0.00009999, "9.999E-5"}, {1e15, "1E15"},
                        {-2.5e-6, "-2.5E-6"}, {1.0 / 3, "0.333333333333333"}, {100, "100"}, {1.5e20, "1.5E20"},
                        {1e-5, "1E-5"},    {999999999999999, "999999999999999"}};
  for (const Case& c : cases) EXPECT_EQ(RealText(c.value), c.text) << c.value;
  EXPECT_EQ(PadLeft("6", 8), "       6");
  EXPECT_EQ(PadLeft("123456789", 8), "123456789");  // a longer text is written whole
}

TEST(ModelFileFrame, ListsAreCutAtTheLastCommaWithinSixtyCharacters) {
  std::string list60;  // "10000,10001,..." : ten numbers of five digits and nine commas = 59; pad to 60
  for (int i = 0; i < 10; ++i) list60 += (i ? "," : "") + std::to_string(10000 + i);
  list60 += "0";
  ASSERT_EQ(list60.size(), 60u);
  EXPECT_EQ(SplitListForLines(list60), std::vector<std::string>{list60});

  const std::string list61 = list60 + "1";  // the last number grows to seven digits
  const std::vector<std::string> pieces = SplitListForLines(list61);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], list60.substr(0, 53));
  EXPECT_EQ(pieces[1], "1000901");

  std::vector<std::string> lines;
  Model model;
  std::string path;
  SectionWriteContext out{model, path, lines};
  WriteListLines(out, list61, "VL=BT");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "  " + pieces[0] + " VL=BT");
  EXPECT_EQ(lines[1], "  1000901 VL=BT");
}

TEST(ModelFileFrame, GroupedListLinesGatherEqualValuesInAtMostTwentyGroups) {
  std::vector<std::string> lines;
  Model model;
  std::string path;
  SectionWriteContext out{model, path, lines};
  GroupedListLines<int> groups(out, [](int a, int b) { return a == b; },
                               [](int v) { return "K=" + std::to_string(v); });
  groups.Add(1, 5);
  groups.Add(2, 7);
  groups.Add(3, 5);
  for (int i = 0; i < 19; ++i) groups.Add(10 + i, 100 + i);  // the 21st group forces a write
  groups.Add(40, 5);
  groups.Flush();
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], "  1,3 K=5");
  EXPECT_EQ(lines[1], "  2 K=7");
  EXPECT_EQ(lines[19], "  27 K=117");
  EXPECT_EQ(lines[20], "  28 K=118");
  EXPECT_EQ(lines[21], "  40 K=5");  // value 5 again, in a group of its own after the flush
}

TEST(ModelFileFrame, ReadsTheWritersLayoutAndReportsProgress) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadText(kPortal, model, reporter));
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(model.ProjectTitle, "PORTAL P1");
  EXPECT_EQ(model.LengthFactor, 100);
  EXPECT_EQ(model.ForceFactor, 1);
  EXPECT_EQ(model.StructureType, 1);
  ASSERT_EQ(model.Nodes.size(), 4u);
  EXPECT_EQ(model.Nodes[2].X, 600.0);
  EXPECT_EQ(model.Nodes[2].Z, 400.0);
  ASSERT_EQ(model.Members.size(), 3u);
  EXPECT_EQ(model.Members[1].NodeJ, 3);
  EXPECT_EQ(model.ModelPlane, "XZ");
  EXPECT_EQ(reporter.statusTexts.front(), GetText(TextId::ReadingModel));
  EXPECT_EQ(reporter.statusTexts.back(), "");
  const std::vector<int> progress = {0, 10, 12, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 95, 100, 0};
  EXPECT_EQ(reporter.progress, progress);
}

// A file whose texts an editor saved as UTF-8 is read as it stands, byte by byte as TCVN3, and the
// first such line is named once: its Vietnamese letters would show and export wrong. The model's own
// TCVN3 lines ("T\xaan t\xd6p") are not taken for UTF-8; the analysis says nothing of it.
TEST(ModelFileFrame, TextInUtf8IsNamedOnce) {
  std::string text = kPortal;
  text.replace(text.find("PORTAL P1"), 9, "Tr\xe1\xbb\xa5" "c A");
  text.insert(text.find("NUT\n"), "// T\xe1\xba\xa7ng 1\n");
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadText(text, model, reporter));
  const std::string path = (TestHome() / "m.QVM").string();
  EXPECT_EQ(reporter.messages, (std::vector<std::string>{path + ":1: " + FormatText(TextId::TextNotTcvn3, {"1"})}));
  EXPECT_EQ(model.ProjectTitle, "Tr\xe1\xbb\xa5" "c A");
  EXPECT_EQ(model.Nodes.size(), 4u);

  qvtest::RecordingReporter analysis;
  Model again;
  ResetModel(again);
  again.ModelFileName = path;
  EXPECT_TRUE(ReadModelFile(again, analysis, {}, ModelReader::Analysis));
  EXPECT_TRUE(analysis.messages.empty());
}

TEST(ModelFileFrame, SectionsAreFoundFromTheTopWhateverTheirOrder) {
  Model model;
  qvtest::RecordingReporter reporter;
  // Members first, a duplicated NUT section (the first wins), comments inside a section, and a
  // line above HETHONG's real section whose first word only begins with the keyword.
  ASSERT_TRUE(ReadText(
      "HETHONG_OLD\nDONVI=KN,M\n"
      "PTTHANH\n 5 1 2\n"
      "NUT\n 1 0 0 0\n// a comment\n\n 2 3 0 0\n"
      "NUT\n 9 9 9 9\n"
      "HETHONG\nDONVI=T,MM\n",
      model, reporter))
      << (reporter.messages.empty() ? "" : reporter.messages[0]);
  ASSERT_EQ(model.Nodes.size(), 2u);
  EXPECT_EQ(model.Nodes[1].X, 3.0);
  ASSERT_EQ(model.Members.size(), 1u);
  EXPECT_EQ(model.Members[0].Number, 5);
  // "HETHONG_OLD" is another word: the finder passes over it as the end of a section would.
  EXPECT_EQ(model.ForceFactor, 1);
  EXPECT_EQ(model.LengthFactor, 1000);
}

TEST(ModelFileFrame, BackupHoldsThePreviousFileAndIsMadeOnlyWhenOneExisted) {
  const std::string path = (TestHome() / "plan.v2" / "m.QVM").string();
  const std::string backup = (TestHome() / "plan.v2" / "m.luu").string();
  std::filesystem::create_directories(TestHome() / "plan.v2");
  Model model;
  ResetModel(model);
  AddNode(model, 1, 2, 3);
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  EXPECT_FALSE(std::filesystem::exists(backup));
  const std::string first = ReadBytes(path);

  AddNode(model, 4, 5, 6);
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  EXPECT_EQ(ReadBytes(backup), first);
  EXPECT_NE(ReadBytes(path), first);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(ModelFileFrame, AFailedWriteIsReportedWithThePath) {
  WriteBytes(TestHome() / "plain", "a file, not a folder");
  const std::string path = (TestHome() / "plain" / "m.QVM").string();
  Model model;
  ResetModel(model);
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(WriteModelFile(model, path, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], GetText(TextId::CannotSave) + "\n" + path);
}

TEST(ModelFileFrame, AFailedWriteLeavesTheOldFileAndSaysSo) {
  const std::filesystem::path folder = TestHome() / "locked";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "m.QVM").string();
  WriteBytes(path, "old contents");
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  Model model;
  ResetModel(model);
  qvtest::RecordingReporter reporter;
  const bool written = WriteModelFile(model, path, reporter);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path), "old contents");
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], GetText(TextId::CannotSave) + "\n" + path);
}

TEST(ModelFileFrame, UnreadableFileIsReportedWithText1900) {
  Model model;
  ResetModel(model);
  model.ModelFileName = (TestHome() / "missing.QVM").string();
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(ReadModelFile(model, reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], model.ModelFileName + ": " + GetText(TextId::CannotOpenDataFile));
}

TEST(ModelFileFrame, ElementListsNameElementsByNumberOrAll) {
  Model model;
  for (int number : {4, 2, 7, 2}) {
    model.Members.emplace_back().Number = static_cast<std::uint16_t>(number);
  }
  LineCursor text;
  qvtest::RecordingReporter reporter;
  SectionReadContext ctx(model, text, reporter);
  std::vector<int> indices;
  ASSERT_TRUE(ctx.ListedElements("TC", ElementKind::Member, indices));
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3}));
  ASSERT_TRUE(ctx.ListedElements("7,2,99,4", ElementKind::Member, indices));
  EXPECT_EQ(indices, (std::vector<int>{2, 1, 0}));  // 99 names nothing; 2 is the first of its number
  EXPECT_FALSE(ctx.ListedElements("1,X", ElementKind::Member, indices));
  // Blanks around an item are no part of it, a comma at the end closes the list; an empty item is
  // no number.
  ASSERT_TRUE(ctx.ListedElements("\t7 ,\t4,", ElementKind::Member, indices));
  EXPECT_EQ(indices, (std::vector<int>{2, 0}));
  EXPECT_FALSE(ctx.ListedElements("7,,4", ElementKind::Member, indices));
  EXPECT_FALSE(ctx.ListedElements(",4", ElementKind::Member, indices));
  ASSERT_TRUE(ctx.ListedElements("1", ElementKind::Joint, indices));
  EXPECT_TRUE(indices.empty());
}

TEST(ModelFileFrame, RoundTripIsByteIdenticalFromTheSecondWrite) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadText(std::string(kPortal) +
                           "PTTAM\n 1 1 2 3 4\n"
                           "HELUOI\nLUOIX A\n 6 B\n 6.5\nLUOIZ\n 3.6 1\n",
                       model, reporter));
  model.EmbedDepth = 1.25;
  const std::string first = (TestHome() / "a.QVM").string();
  ASSERT_TRUE(WriteModelFile(model, first, reporter));

  Model again;
  ResetModel(again);
  again.ModelFileName = first;
  ASSERT_TRUE(ReadModelFile(again, reporter));
  const std::string second = (TestHome() / "b.QVM").string();
  const std::string third = (TestHome() / "c.QVM").string();
  ASSERT_TRUE(WriteModelFile(again, second, reporter));
  Model thrice;
  ResetModel(thrice);
  thrice.ModelFileName = second;
  ASSERT_TRUE(ReadModelFile(thrice, reporter));
  ASSERT_TRUE(WriteModelFile(thrice, third, reporter));
  // The head names the path written, so compare after it.
  const std::string b = ReadBytes(second), c = ReadBytes(third);
  EXPECT_EQ(b.substr(b.find("HETHONG")), c.substr(c.find("HETHONG")));
  EXPECT_TRUE(reporter.messages.empty());

  // The frame's own sections, at the head and at the end (sections in between belong to others).
  const std::string head =
      "// PORTAL P1\r\n"
      "// T\xaa" "n t\xd6" "p:" + second + "\r\n"
      "HETHONG\r\n"
      "DONVI=T,CM BAITOAN=PHANG PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=1.25\r\n"
      "\r\n"
      "NUT\r\n"
      "       1       0.000       0.000       0.000\r\n"
      "       2       0.000       0.000     400.000\r\n"
      "       3     600.000       0.000     400.000\r\n"
      "       4     600.000       0.000       0.000\r\n"
      "\r\n"
      "PTTHANH\r\n"
      "       1         1         2\r\n"
      "       2         2         3\r\n"
      "       3         3         4\r\n"
      "\r\n"
      "PTTAM\r\n"
      "       1         1         2         3         4\r\n";
  const std::string tail =
      "\r\n"
      "HELUOI\r\n"
      "LUOIX A\r\n"
      "       6      B\r\n"
      "     6.5     X1\r\n"
      "LUOIZ \r\n"
      "     3.6      1\r\n"
      "\r\n"
      "KETTHUC\r\n";
  EXPECT_EQ(b.substr(0, head.size()), head);
  ASSERT_GE(b.size(), tail.size());
  EXPECT_EQ(b.substr(b.size() - tail.size()), tail);
}

TEST(ModelFileFrame, AModelWithoutJointsIsWrittenSoThatItReadsBack) {
  Model model;
  ResetModel(model);
  const std::string path = (TestHome() / "empty.QVM").string();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteModelFile(model, path, reporter));
  Model back;
  ResetModel(back);
  back.ModelFileName = path;
  EXPECT_TRUE(ReadModelFile(back, reporter));
  EXPECT_TRUE(back.Nodes.empty());
  EXPECT_EQ(back.ModelPlane, "");
  EXPECT_TRUE(reporter.messages.empty());
}
