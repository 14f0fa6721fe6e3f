// The settings files: Quorvat.ini by line position with its defaults, the language key, the ini
// editor that keeps lines in place, and the recent-file list of Qvt.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "shell/Settings.h"

using namespace quorvat;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;

namespace {

// Ends every line with CRLF, the last one included, as the settings files are written; an empty
// list gives an empty string.
std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Quorvat.ini in the test home, the folder that ResolveWorkFolder gives the read and write
// functions.
std::string IniPath() { return (TestHome() / "Quorvat.ini").string(); }

// The settings functions take the folder from the model, so each test's model gets the resolved
// work folder.
Model ModelInWorkFolder() {
  Model model;
  model.WorkFolder = ResolveWorkFolder();
  return model;
}

// The default file with one line replaced (1-based line number).
std::vector<std::string> DefaultWith(int line, const std::string& text) {
  auto lines = DefaultSettingsLines();
  // at() throws for a line number outside 1 to the file's length, so a bad row number fails at
  // once instead of writing past the list.
  lines.at(static_cast<std::size_t>(line - 1)) = text;
  return lines;
}

// Reading the settings file can switch the program language (NGONNGU=ANH), so each test saves it
// first and sets it back at the end.
class LanguageGuard : public ::testing::Test {
 protected:
  void SetUp() override { saved = CurrentLanguage(); }
  void TearDown() override { SetCurrentLanguage(saved); }
  int saved = 1;
};

using ViewWindowSettings = LanguageGuard;

}  // namespace

// With no file every value takes its default, the old ViewBackground of 77 included, and the
// default file is written with CRLF lines and a print scale with two decimals.
TEST_F(ViewWindowSettings, AMissingFileGivesTheDefaultsAndTheDefaultFile) {
  Model model = ModelInWorkFolder();
  model.ViewBackground = 77;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadViewWindowSettings(model, reporter));
  EXPECT_EQ(model.ViewBackground, 0u);
  EXPECT_EQ(model.DisplayScales.ForceDiagram, 1.0);
  EXPECT_EQ(model.DisplayScales.PointLoad, 1.0);
  EXPECT_EQ(model.DisplayScales.TextSize, 8);
  EXPECT_EQ(model.AnimationPeriod, 300);
  EXPECT_EQ(model.DisplayScales.Printing, 3.0);
  EXPECT_EQ(ReadBytes(IniPath()),
            "[MAUSAC]\r\nLUOI=12961221\r\nNUT=13816320\r\nTHANH=255\r\nDKB=16776960\r\nTENNUT=65280\r\n"
            "TENTHANH=32896\r\nBGR=0\r\nNGONNGU=VIET\r\n[TYLE]\r\nBDT=1\r\nCHVI=1\r\nTAIPB=1\r\nTAITT=1\r\n"
            "HCHU=8\r\nCHUKY=300\r\nINAN=3.00\r\n");
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ViewWindowSettings, EachLineFallsBackToItsOwnDefault) {
  // One case: the 1-based line to replace, its new text, and the six values expected after the
  // read.
  struct Row {
    int line;
    std::string text;
    double force, displacement;
    int textSize, period;
    double print;
    std::uint32_t background;
  };
  // A comma is no decimal mark ("1,5" gives 1), the text size must be a whole number above 0 (0
  // and 9.5 give 8), and a bad period or background gives 300 or 0.
  const Row rows[] = {
      {17, "INAN=0", 1, 1, 8, 300, 1.0, 0},          // [TYLE] present: 0 gives 1.0
      {17, "INAN=-2", 1, 1, 8, 300, -2.0, 0},        // a negative print scale is kept
      {17, "INAN=abc", 1, 1, 8, 300, 1.0, 0},
      {11, "BDT=2.5", 2.5, 1, 8, 300, 3.0, 0},
      {11, "BDT=-1", 1, 1, 8, 300, 3.0, 0},          // scales must be above 0
      {12, "CHVI=1,5", 1, 1, 8, 300, 3.0, 0},
      {15, "HCHU=0", 1, 1, 8, 300, 3.0, 0},
      {15, "HCHU=9.5", 1, 1, 8, 300, 3.0, 0},
      {16, "CHUKY=1000", 1, 1, 8, 1000, 3.0, 0},
      {16, "CHUKY=fast", 1, 1, 8, 300, 3.0, 0},
      {8, "BGR=16777215", 1, 1, 8, 300, 3.0, 16777215},
      {8, "BGR=clBlack", 1, 1, 8, 300, 3.0, 0},      // not an integer: the default, no failure
      {8, "BGR=", 1, 1, 8, 300, 3.0, 0},
      {11, "CHVI=7", 1, 1, 8, 300, 3.0, 0},          // by position: BDT's line holds another key
  };
  for (const Row& row : rows) {
    // Labels each failure with the row's text, since every row runs inside the one test.
    SCOPED_TRACE(row.text);
    // The whole file is rewritten and a fresh model read for each row, so no row sees another's
    // values.
    WriteBytes(IniPath(), Crlf(DefaultWith(row.line, row.text)));
    Model model = ModelInWorkFolder();
    qvtest::RecordingReporter reporter;
    ASSERT_TRUE(ReadViewWindowSettings(model, reporter));
    EXPECT_EQ(model.DisplayScales.ForceDiagram, row.force);
    EXPECT_EQ(model.DisplayScales.Displacement, row.displacement);
    EXPECT_EQ(model.DisplayScales.TextSize, row.textSize);
    EXPECT_EQ(model.AnimationPeriod, row.period);
    EXPECT_EQ(model.DisplayScales.Printing, row.print);
    EXPECT_EQ(model.ViewBackground, row.background);
    // Bad values fall back quietly: none of them raises a message.
    EXPECT_TRUE(reporter.messages.empty());
  }
}

TEST_F(ViewWindowSettings, MissingSectionsAndTheLanguageLine) {
  Model model = ModelInWorkFolder();
  qvtest::RecordingReporter reporter;
  // A file with only [MAUSAC]: its colours and language are read, and the scales take their
  // defaults.
  WriteBytes(IniPath(), "[MAUSAC]\r\nLUOI=1\r\nNUT=2\r\nTHANH=3\r\nDKB=4\r\nTENNUT=5\r\nTENTHANH=6\r\nBGR=99\r\n"
                        "NGONNGU=ANH\r\n");
  // Set to Vietnamese first, so the switch to English is seen to come from the file.
  SetCurrentLanguage(LanguageVietnamese);
  ASSERT_TRUE(ReadViewWindowSettings(model, reporter));
  EXPECT_EQ(model.ViewBackground, 99u);
  EXPECT_EQ(CurrentLanguage(), LanguageEnglish);
  EXPECT_EQ(model.DisplayScales.Printing, 3.0);  // no [TYLE]: 3.0, not 1.0
  EXPECT_EQ(model.DisplayScales.TextSize, 8);

  // A language value other than the two known ones leaves the current language as it is.
  WriteBytes(IniPath(), Crlf(DefaultWith(9, "NGONNGU=FR")));
  ASSERT_TRUE(ReadViewWindowSettings(model, reporter));
  EXPECT_EQ(CurrentLanguage(), LanguageEnglish);  // anything else leaves it

  // Only [TYLE], with BDT on its second line: the reused model's background of 5 is reset to 0,
  // lines past the end give their defaults, and the print scale is 1.0 because [TYLE] is present.
  WriteBytes(IniPath(), "[TYLE]\r\nBDT=2\r\n");
  model.ViewBackground = 5;
  ASSERT_TRUE(ReadViewWindowSettings(model, reporter));
  EXPECT_EQ(model.ViewBackground, 0u);  // no [MAUSAC]
  EXPECT_EQ(model.DisplayScales.ForceDiagram, 2.0);
  EXPECT_EQ(model.DisplayScales.Displacement, 1.0);  // past the end of the file
  EXPECT_EQ(model.DisplayScales.Printing, 1.0);
}

// ReadViewColours finds colours by key, not position: a non-number or negative value gets that
// colour's own default, while BGR=123 is kept.
TEST(ViewColours, ByKeyWithEachColoursOwnDefault) {
  const std::string folder = ResolveWorkFolder();
  EXPECT_EQ(ReadViewColours(folder), DefaultViewColours());  // no file
  EXPECT_EQ(DefaultViewColours()[4], 16744448u);

  // The default file reads back as the seven colours it holds.
  WriteBytes(IniPath(), Crlf(DefaultSettingsLines()));
  ViewColourSet expected{12961221, 13816320, 255, 16776960, 65280, 32896, 0};
  EXPECT_EQ(ReadViewColours(folder), expected);

  auto lines = DefaultSettingsLines();
  lines[1] = "LUOI=blue";
  lines[3] = "THANH=-5";
  lines[7] = "BGR=123";
  WriteBytes(IniPath(), Crlf(lines));
  expected = {12961221, 13816320, 255, 16776960, 65280, 32896, 123};
  EXPECT_EQ(ReadViewColours(folder), expected);

  // A file with no [MAUSAC] gives every default colour.
  WriteBytes(IniPath(), "[TYLE]\r\n");
  EXPECT_EQ(ReadViewColours(folder), DefaultViewColours());
}

// Values written by WriteSettingsFile read back exactly, 1e-5 included, though the print scale is
// written with only two decimals.
TEST_F(ViewWindowSettings, WrittenFileReadsBackAndLeavesOutAnUnknownLanguage) {
  Model model = ModelInWorkFolder();
  model.ViewColours = {1, 2, 3, 4, 5, 6, 7};
  model.DisplayScales.ForceDiagram = 0.25;
  model.DisplayScales.Displacement = 500;
  model.DisplayScales.DistributedLoad = 1e-5;
  model.DisplayScales.PointLoad = 2;
  model.DisplayScales.TextSize = 10;
  model.AnimationPeriod = 100;
  model.DisplayScales.Printing = 2.5;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteSettingsFile(model, LanguageEnglish, reporter));
  const auto lines = SettingsLines(model, LanguageEnglish);
  // A known language gives 17 lines, the language being the ninth.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[8], "NGONNGU=ANH");
  EXPECT_EQ(lines[16], "INAN=2.50");

  Model back = ModelInWorkFolder();
  ASSERT_TRUE(ReadViewWindowSettings(back, reporter));
  EXPECT_EQ(back.ViewBackground, 7u);
  EXPECT_EQ(back.DisplayScales.ForceDiagram, 0.25);
  EXPECT_EQ(back.DisplayScales.Displacement, 500);
  EXPECT_EQ(back.DisplayScales.DistributedLoad, 1e-5);
  EXPECT_EQ(back.DisplayScales.TextSize, 10);
  EXPECT_EQ(back.AnimationPeriod, 100);
  EXPECT_EQ(back.DisplayScales.Printing, 2.5);
  ViewColourSet expected{1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(ReadViewColours(model.WorkFolder), expected);

  // Language 0 is unknown: its line is left out, which leaves 16 lines and moves [TYLE] up to
  // index 8.
  EXPECT_EQ(SettingsLines(model, 0).size(), 16u);
  EXPECT_EQ(SettingsLines(model, 0)[8], "[TYLE]");
}

// WriteSettingsLanguage rewrites only the language line: the changed grid colour and the extra
// comment line stay where they were.
TEST_F(ViewWindowSettings, TheLanguageCommandChangesOnlyItsLine) {
  const std::string folder = ResolveWorkFolder();
  qvtest::RecordingReporter reporter;
  auto lines = DefaultWith(2, "LUOI=42");
  // Inserted after the language line, so index 8 still holds it while the later lines shift down
  // by one.
  lines.insert(lines.begin() + 12, "; note");
  WriteBytes(IniPath(), Crlf(lines));
  ASSERT_TRUE(WriteSettingsLanguage(folder, LanguageEnglish, reporter));
  lines[8] = "NGONNGU=ANH";
  EXPECT_EQ(ReadBytes(IniPath()), Crlf(lines));

  // A file without the key gets it at the end of its section, so [TYLE] keeps its lines.
  WriteBytes(IniPath(), "[MAUSAC]\r\nLUOI=1\r\n\r\n[TYLE]\r\nBDT=2\r\n");
  // The new line goes after LUOI=1 and before the blank line that ends [MAUSAC].
  ASSERT_TRUE(WriteSettingsLanguage(folder, LanguageVietnamese, reporter));
  EXPECT_EQ(ReadBytes(IniPath()), "[MAUSAC]\r\nLUOI=1\r\nNGONNGU=VIET\r\n\r\n[TYLE]\r\nBDT=2\r\n");

  // No file: the default file in the chosen language.
  std::filesystem::remove(IniPath());
  ASSERT_TRUE(WriteSettingsLanguage(folder, LanguageEnglish, reporter));
  EXPECT_EQ(ReadBytes(IniPath()), Crlf(DefaultWith(9, "NGONNGU=ANH")));
  EXPECT_TRUE(reporter.messages.empty());
}

// Section and key names match regardless of case and values are trimmed of spaces; Value gives
// nothing for a missing key or section.
TEST(IniFileEdit, ValuesAreFoundWithoutRegardToCaseAndMissingSectionsAreAppended) {
  IniFile ini;
  ini.SetLines({"[files]", "mru1 = /a/b.QVM ", "[Other]", "X=1"});
  EXPECT_EQ(ini.Value("Files", "MRU1"), "/a/b.QVM");
  EXPECT_FALSE(ini.Value("Files", "MRU2"));
  EXPECT_FALSE(ini.Value("Missing", "X"));
  // Added to the existing section under the spelling "[files]" it already has, after its last key;
  // the unknown section "New" is appended at the end with its key.
  ini.SetValue("FILES", "MRU2", "/c.QVM");
  ini.SetValue("New", "K", "v");
  ini.RemoveKey("Files", "MRU1");
  EXPECT_EQ(ini.Lines(), (std::vector<std::string>{"[files]", "MRU2=/c.QVM", "[Other]", "X=1", "[New]", "K=v"}));
}

TEST(RecentFiles, NewestFirstAtMostFourAndNoRepeats) {
  const std::string folder = ResolveWorkFolder();
  RecentFileList list = RecentFileList::InWorkFolder(folder);
  list.Load();
  EXPECT_TRUE(list.Files().empty());
  // Tracing the adds: 1; 2,1; 3,2,1; the repeated 2 moves to the front, giving 2,3,1; then
  // 4,2,3,1; then 5 pushes out the oldest, giving 5,4,2,3.
  for (const char* path : {"/m/1.QVM", "/m/2.QVM", "/m/3.QVM", "/m/2.QVM", "/m/4.QVM", "/m/5.QVM"}) list.Add(path);
  const std::vector<std::string> expected{"/m/5.QVM", "/m/4.QVM", "/m/2.QVM", "/m/3.QVM"};
  EXPECT_EQ(list.Files(), expected);
  // Save writes the list to Qvt.ini in the work folder, and a new list loads it back in the same
  // order.
  ASSERT_TRUE(list.Save());

  RecentFileList again = RecentFileList::InWorkFolder(folder);
  again.Load();
  EXPECT_EQ(again.Files(), expected);
  EXPECT_EQ(again.IniPath(), (TestHome() / "Qvt.ini").string());
}

TEST(RecentFiles, EmptyKeysAreSkippedAndOtherLinesStay) {
  const std::string path = (TestHome() / "Qvt.ini").string();
  // MRU2 is empty and skipped, so the list is /a, /b, /c; the [Window] section must survive the
  // save.
  WriteBytes(path, "[Window]\r\nMax=1\r\n[Files]\r\nMRU1=/a.QVM\r\nMRU2=\r\nMRU3=/b.QVM\r\nMRU4=/c.QVM\r\n");
  RecentFileList list(path);
  list.Load();
  EXPECT_EQ(list.Files(), (std::vector<std::string>{"/a.QVM", "/b.QVM", "/c.QVM"}));
  // /b moves to the front, and the save renumbers the keys MRU1 to MRU3 with no gap and no
  // leftover MRU4.
  list.Add("/b.QVM");
  ASSERT_TRUE(list.Save());
  EXPECT_EQ(ReadBytes(path), "[Window]\r\nMax=1\r\n[Files]\r\nMRU1=/b.QVM\r\nMRU2=/a.QVM\r\nMRU3=/c.QVM\r\n");
}

// A key written twice by hand: the first is the value, and a save leaves no second line that
// would bring a stale file back once the first is removed.
TEST(RecentFiles, DuplicatedKeysLeaveNoStaleEntryAfterASave) {
  const std::string path = (TestHome() / "Qvt.ini").string();
  // The first line of each repeated key wins on load; after /new is added the keys are written
  // once each, MRU1 to MRU4, and the stale lines are gone.
  WriteBytes(path, "[Files]\r\nMRU1=/a.QVM\r\nMRU2=/old.QVM\r\nMRU2=/stale.QVM\r\nMRU3=/x.QVM\r\nMRU3=/y.QVM\r\n");
  RecentFileList list(path);
  list.Load();
  EXPECT_EQ(list.Files(), (std::vector<std::string>{"/a.QVM", "/old.QVM", "/x.QVM"}));
  list.Add("/new.QVM");
  ASSERT_TRUE(list.Save());
  EXPECT_EQ(ReadBytes(path), "[Files]\r\nMRU1=/new.QVM\r\nMRU2=/a.QVM\r\nMRU3=/old.QVM\r\nMRU4=/x.QVM\r\n");

  WriteBytes(path, "[Files]\r\nMRU1=/a.QVM\r\nMRU2=/b.QVM\r\nMRU2=/stale.QVM\r\n");
  RecentFileList shorter(path);
  shorter.Load();
  // /a is already first, so the list stays /a, /b; the reload shows that the second MRU2 line did
  // not survive the save.
  shorter.Add("/a.QVM");
  ASSERT_TRUE(shorter.Save());
  RecentFileList again(path);
  again.Load();
  EXPECT_EQ(again.Files(), (std::vector<std::string>{"/a.QVM", "/b.QVM"}));
  IniFile ini;
  // RemoveKey drops every line carrying the key, not just the first.
  ini.SetLines({"[Files]", "MRU4=/s1", "MRU4=/s2"});
  ini.RemoveKey("Files", "MRU4");
  EXPECT_EQ(ini.Lines(), (std::vector<std::string>{"[Files]"}));
}
