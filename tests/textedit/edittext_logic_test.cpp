// The text editor's file handling: TCVN3 and line ends, the close question, failures that keep
// the text, and the name a new text asks for.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/ScriptedAnswers.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "textedit/EditTextLogic.h"
#include "textedit/TextEditTexts.h"
#include "textedit/TextFileCodec.h"

namespace {

namespace fs = std::filesystem;
using quorvat::EditTextLogic;
using quorvat::Reporter;
using qvtest::ReadBytes;
using qvtest::WriteBytes;

// The editor control and the file dialog of a window, answering from a script.
class ScriptedEditor : public quorvat::EditTextHost {
 public:
  std::u16string text;
  bool modified = false;
  std::deque<std::optional<std::string>> files;
  std::vector<quorvat::TextFileChoice> fileRequests;
  std::vector<std::string> captions;

  std::u16string EditorText() const override { return text; }
  void SetEditorText(std::u16string value) override { text = std::move(value); }
  bool EditorModified() const override { return modified; }
  void SetEditorModified(bool value) override { modified = value; }
  std::optional<std::string> ChooseTextFile(const quorvat::TextFileChoice& choice) override {
    fileRequests.push_back(choice);
    return qvtest::NextScripted(files, "file dialog");
  }
  void SetCaption(const std::string& caption) override { captions.push_back(caption); }

  void Type(const std::u16string& value) {
    text = value;
    modified = true;
  }
};

class EditTextTest : public ::testing::Test {
 protected:
  void SetUp() override { quorvat::SwitchLanguage(quorvat::LanguageEnglish); }
  std::string PathIn(const std::string& name) const { return (qvtest::TestHome() / name).string(); }

  ScriptedEditor editor;
  qvtest::RecordingReporter reporter;
  EditTextLogic logic{editor, reporter};
};

// "Kết quả nội lực" in TCVN3 bytes.
const std::string kVietnameseLine = "K\xd5t qu\xb6 n\xe9i l\xf9" "c";
const std::u16string kVietnameseText = u"Kết quả nội lực";

TEST(TextFileCodecTest, DecodesLineEndsAndTcvn3) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  const std::vector<Case> cases = {
      {"", u""},
      {"a\r\nb\r\n", u"a\nb"},
      {"a\nb\n", u"a\nb"},          // LF alone
      {"a\r\nb", u"a\nb"},           // no end on the last line
      {"\r\n\r\n", u"\n"},           // two empty lines
      {"a\rb\r\n", u"a\rb"},         // a CR that ends no line stays
      {kVietnameseLine + "\r\n", kVietnameseText},
  };
  for (const Case& c : cases) EXPECT_EQ(quorvat::DecodeTextFile(c.bytes), c.text) << c.bytes;
}

TEST(TextFileCodecTest, EncodesEveryLineWithCrLfAndNamesTheLineOfABadCharacter) {
  std::string bytes;
  ASSERT_TRUE(quorvat::EncodeTextFile(u"", bytes));
  EXPECT_EQ(bytes, "");
  ASSERT_TRUE(quorvat::EncodeTextFile(u"a\n\n" + kVietnameseText, bytes));
  EXPECT_EQ(bytes, "a\r\n\r\n" + kVietnameseLine + "\r\n");

  quorvat::UnencodableCharacter bad;
  EXPECT_FALSE(quorvat::EncodeTextFile(u"ok\nstill ok\nTính Ắ\n", bytes, &bad));  // a capital with a tone mark
  EXPECT_EQ(bad.Line, 3u);
  EXPECT_EQ(bad.Character, "Ắ");
  EXPECT_FALSE(quorvat::EncodeTextFile(u"x \U0001F600", bytes, &bad));  // beyond the 16-bit characters
  EXPECT_EQ(bad.Line, 1u);
  EXPECT_EQ(bad.Character, "\U0001F600");
}

TEST_F(EditTextTest, AReportSavedUnchangedIsByteIdenticalAndAnLfFileGetsCrLf) {
  // Every byte of the code page, the unused ones too, survives a load and a save.
  std::string report;
  for (int line = 0; line < 8; ++line) {
    for (int b = 0x20; b < 0x100; ++b) report.push_back(static_cast<char>(b));
    report += kVietnameseLine + "\r\n";
  }
  const std::string path = PathIn("report.txt");
  WriteBytes(path, report);
  ASSERT_TRUE(logic.LoadTextFile(path));
  EXPECT_EQ(logic.FileName(), path);
  EXPECT_FALSE(editor.modified);
  EXPECT_NE(editor.text.find(kVietnameseText), std::u16string::npos);
  ASSERT_TRUE(logic.Save());
  EXPECT_EQ(ReadBytes(path), report);

  const std::string unix = PathIn("unix.txt");
  WriteBytes(unix, "line 1\nline 2\n");
  ASSERT_TRUE(logic.LoadTextFile(unix));
  ASSERT_TRUE(logic.Save());
  EXPECT_EQ(ReadBytes(unix), "line 1\r\nline 2\r\n");
  EXPECT_TRUE(logic.WasSavedTo(unix));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(EditTextTest, CloseQuestionOnlyForAChangedTextAndItsAnswers) {
  const std::string path = PathIn("frame_sua.qvm");
  WriteBytes(path, "old\r\n");
  ASSERT_TRUE(logic.LoadTextFile(path));
  EXPECT_TRUE(logic.MayClose());  // unchanged: nothing asked
  EXPECT_TRUE(reporter.questions.empty());

  struct Case {
    Reporter::Answer answer;
    bool closes;
    std::string file;
  };
  const std::vector<Case> cases = {
      {Reporter::Answer::Cancel, false, "old\r\n"},  // Esc or the close box: back to the text
      {Reporter::Answer::No, true, "old\r\n"},
      {Reporter::Answer::Yes, true, "new\r\n"},
  };
  for (const Case& c : cases) {
    editor.Type(u"new");
    reporter.threeWayAnswers = {c.answer};
    EXPECT_EQ(logic.MayClose(), c.closes);
    EXPECT_EQ(ReadBytes(path), c.file);
  }
  ASSERT_EQ(reporter.questions.size(), 3u);
  EXPECT_EQ(reporter.questions[0], "File frame_sua.qvm has changed\nSave?");  // as named on disk
  EXPECT_FALSE(editor.modified);
  EXPECT_TRUE(logic.WasSavedTo(path));
}

TEST_F(EditTextTest, NewForgetsTheFileSoSaveAsksForAName) {
  const std::string path = PathIn("report.txt");
  WriteBytes(path, "results\r\n");
  ASSERT_TRUE(logic.LoadTextFile(path));
  logic.New();
  EXPECT_EQ(logic.FileName(), "");
  EXPECT_EQ(editor.text, u"");
  editor.Type(u"notes");
  editor.files = {std::nullopt};  // the name is asked for; cancelled
  EXPECT_FALSE(logic.Save());
  ASSERT_EQ(editor.fileRequests.size(), 1u);
  EXPECT_EQ(editor.fileRequests[0].TitleId, quorvat::TextId::EditorSaveTitle);
  EXPECT_EQ(ReadBytes(path), "results\r\n");
  EXPECT_TRUE(editor.modified);

  editor.files = {PathIn("notes.txt")};
  ASSERT_TRUE(logic.Save());
  EXPECT_EQ(ReadBytes(PathIn("notes.txt")), "notes\r\n");
  EXPECT_EQ(editor.captions.back(), "File: " + PathIn("notes.txt"));
  EXPECT_EQ(ReadBytes(path), "results\r\n");
}

TEST_F(EditTextTest, FailuresNameTheFileAndKeepTextFlagAndOldFile) {
  const std::string path = PathIn("report.txt");
  WriteBytes(path, "first\r\n");
  ASSERT_TRUE(logic.LoadTextFile(path));

  // A character the file cannot hold: its line is named and nothing is written.
  editor.Type(u"first\nsecond Ầ");
  EXPECT_FALSE(logic.Save());
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0],
            "Line 2 holds the character \"Ầ\", which the file cannot hold; the file was not saved.");
  EXPECT_TRUE(editor.modified);
  EXPECT_EQ(ReadBytes(path), "first\r\n");

  // A folder that cannot be written (here: one that is a file).
  editor.Type(u"changed");
  const std::string blocked = path + "/inside.txt";
  editor.files = {blocked};
  EXPECT_FALSE(logic.SaveAs());
  ASSERT_EQ(reporter.messages.size(), 2u);
  EXPECT_NE(reporter.messages[1].find(blocked), std::string::npos) << reporter.messages[1];
  EXPECT_EQ(logic.FileName(), path);
  EXPECT_EQ(editor.text, u"changed");
  EXPECT_TRUE(editor.modified);
  EXPECT_TRUE(editor.captions.empty());
  EXPECT_EQ(ReadBytes(path), "first\r\n");

  // A save that fails on Yes to the close question keeps the window.
  editor.Type(u"changed Ầ");
  reporter.threeWayAnswers = {Reporter::Answer::Yes};
  EXPECT_FALSE(logic.MayClose());
  EXPECT_EQ(ReadBytes(path), "first\r\n");

  // A file that cannot be read.
  const std::string missing = PathIn("gone.txt");
  EXPECT_FALSE(logic.LoadTextFile(missing));
  EXPECT_NE(reporter.messages.back().find(missing), std::string::npos) << reporter.messages.back();
  EXPECT_EQ(logic.FileName(), path);
  EXPECT_EQ(editor.text, u"changed Ầ");
  EXPECT_TRUE(editor.modified);
}

TEST_F(EditTextTest, OpenAndSaveAsNameTheFileInTheCaption) {
  const std::string a = PathIn("a.txt");
  const std::string b = PathIn("b.txt");
  WriteBytes(a, "A\r\n");
  WriteBytes(b, "B\r\n");
  editor.files = {a};
  ASSERT_TRUE(logic.Open());
  EXPECT_EQ(editor.fileRequests[0].TitleId, quorvat::TextId::EditorOpenTitle);
  EXPECT_EQ(editor.text, u"A");
  EXPECT_EQ(editor.captions, std::vector<std::string>{"File: " + a});

  editor.files = {std::nullopt};
  EXPECT_FALSE(logic.Open());  // cancelled: nothing changes
  EXPECT_EQ(logic.FileName(), a);

  // Save As onto another existing file asks first.
  editor.files = {b, b};
  reporter.answers = {false, true};
  EXPECT_FALSE(logic.SaveAs());
  EXPECT_EQ(ReadBytes(b), "B\r\n");
  EXPECT_EQ(editor.fileRequests.back().InitialName, a);
  ASSERT_TRUE(logic.SaveAs());
  EXPECT_EQ(ReadBytes(b), "A\r\n");
  EXPECT_EQ(logic.FileName(), b);
  EXPECT_EQ(editor.captions.back(), "File: " + b);
  EXPECT_EQ(reporter.questions.size(), 2u);
}

}  // namespace
