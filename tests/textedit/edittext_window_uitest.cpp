// The text editor window on the screen: its texts and shortcuts, its own caption per window,
// printing, ShowTextFile, and the model edited as text from the Modify command to the re-read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>
#include <memory>
#include <utility>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "core/ui/FileDialog.h"
#include "core/ui/MessageBox.h"
#include "modelfile/ModelFile.h"
#include "shell/ui/FileCommandsUi.h"
#include "textedit/ui/EditTextWindow.h"
#include "textedit/ui/LargeTextView.h"
#include "textedit/ui/LineNumberEditor.h"
#include "textedit/ui/ShowTextFile.h"

using namespace quorvat;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;

namespace {

class EditTextWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLanguage = CurrentLanguage();
    SwitchLanguage(LanguageEnglish);
    SetBoxRedirect(&reporter);
  }
  void TearDown() override {
    for (TFrmEditText* window : parent.findChildren<TFrmEditText*>()) delete window;
    SetFileDialogRedirect({});
    SetBoxRedirect(nullptr);
    SwitchLanguage(savedLanguage);
  }
  std::string PathIn(const std::string& name) const { return (TestHome() / name).string(); }
  std::vector<TFrmEditText*> Windows() const {
    std::vector<TFrmEditText*> open;
    for (TFrmEditText* window : parent.findChildren<TFrmEditText*>())
      if (window->isVisible()) open.push_back(window);
    return open;
  }
  // Types over the whole text, as the user would.
  static void Retype(TFrmEditText& window, const QString& text) {
    window.Editor->selectAll();
    window.Editor->textCursor().insertText(text);
  }

  QWidget parent;
  qvtest::RecordingReporter reporter;
  int savedLanguage = 1;
};

TEST_F(EditTextWindowTest, FormTextsShortcutsAndFont) {
  const std::string path = PathIn("report.txt");
  WriteBytes(path, "one\r\ntwo\r\n");
  TFrmEditText* window = ShowTextFile(&parent, path);
  ASSERT_NE(window, nullptr);
  const auto action = [window](const char* name) { return window->findChild<QAction*>(QLatin1String(name)); };
  QMenu* fileMenu = window->findChild<QMenu*>(QStringLiteral("MnFile"));
  ASSERT_TRUE(fileMenu && action("FileExitItem") && action("PrintPreviewButton") && action("FilePrintSetupItem"));
  EXPECT_EQ(fileMenu->title(), QStringLiteral("File"));
  EXPECT_EQ(action("FileExitItem")->text(), QStringLiteral("Return"));
  EXPECT_EQ(action("FileExitItem")->toolTip(), QStringLiteral("Exit and return to main program"));
  EXPECT_EQ(action("PrintPreviewButton")->toolTip(), QStringLiteral("Print preview"));
  EXPECT_EQ(window->findChild<QToolBar*>(QStringLiteral("ToolBar"))->windowTitle(), QStringLiteral("Toolbar"));
  EXPECT_EQ(action("FileSaveAsItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
  EXPECT_FALSE(action("FilePrintSetupItem")->isVisible());
  EXPECT_FALSE(action("FilePrintSetupItem")->isEnabled());
  EXPECT_TRUE(window->isMaximized());
  EXPECT_EQ(window->windowTitle(), QString::fromStdString("File: " + path)) << "in the language, the name as on disk";
  EXPECT_EQ(window->Editor->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(window->Editor->font().family(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(window->Editor->font().pixelSize(), 12);
  EXPECT_GT(window->Editor->GutterWidth(), 0);

  SwitchLanguage(LanguageVietnamese);
  EXPECT_EQ(fileMenu->title(), QStringLiteral("Tệp tin"));
  EXPECT_EQ(window->windowTitle(), QString::fromStdString("File: " + path)) << "kept, the name as on disk";

  // The shortcuts shown act while the editor has the keyboard.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  window->Editor->setFocus();
  window->Editor->moveCursor(QTextCursor::End);
  QTest::keyClicks(window->Editor, "!");
  QTest::keyClick(window->Editor, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadBytes(path), "one\r\ntwo!\r\n");
  EXPECT_FALSE(window->Editor->document()->isModified());
  QTest::keyClick(window->Editor, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(window->Editor->toPlainText(), QString());
  EXPECT_EQ(window->Logic().FileName(), "");
  QTest::keyClick(window->Editor, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(Windows().empty());
  EXPECT_TRUE(reporter.questions.empty());
}

TEST_F(EditTextWindowTest, WhatIsTypedIsSavedLineByLine) {
  const std::string path = PathIn("typed.txt");
  WriteBytes(path, "x\r\n");
  TFrmEditText* window = ShowTextFile(&parent, path);
  ASSERT_NE(window, nullptr);
  // A line break typed within a line (Shift+Enter) ends a line in the file; an unused byte of the
  // code page read from a file goes back as it was.
  Retype(*window, QStringLiteral("Lực\u2028b\n\uF7A0"));
  window->FileSaveItemClick();
  EXPECT_EQ(ReadBytes(path), "L\xf9" "c\r\nb\r\n\xa0\r\n");
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(EditTextWindowTest, EachWindowKeepsItsOwnCaptionAndFile) {
  const std::string a = PathIn("a.txt"), b = PathIn("b.txt"), c = PathIn("c.txt");
  WriteBytes(a, "A\r\n");
  WriteBytes(b, "B\r\n");
  WriteBytes(c, "C\r\n");
  TFrmEditText* first = ShowTextFile(&parent, a);
  TFrmEditText* second = ShowTextFile(&parent, b);
  ASSERT_TRUE(first && second);
  const QString secondTitle = second->windowTitle();
  SetFileDialogRedirect([&](const FileDialogOptions& options) -> std::optional<QString> {
    EXPECT_EQ(options.Title, QStringLiteral("Open"));
    return QString::fromStdString(c);
  });
  first->FileOpenItemClick();
  EXPECT_EQ(first->windowTitle(), QString::fromStdString("File: " + c));
  EXPECT_EQ(first->Editor->toPlainText(), QStringLiteral("C"));
  EXPECT_EQ(second->windowTitle(), secondTitle);
  EXPECT_EQ(second->Logic().FileName(), b);
  EXPECT_EQ(Windows().size(), 2u);
}

TEST_F(EditTextWindowTest, ShowTextFileOnAMissingFileAsksAndOpensNothingWhenCancelled) {
  std::vector<FileDialogOptions> asked;
  SetFileDialogRedirect([&](const FileDialogOptions& options) -> std::optional<QString> {
    asked.push_back(options);
    return std::nullopt;
  });
  EXPECT_EQ(ShowTextFile(&parent, PathIn("gone.txt")), nullptr);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Title, QStringLiteral("Open"));  // the chooser speaks the interface's language
  EXPECT_EQ(asked[0].OkText, QStringLiteral("&Accept"));
  EXPECT_EQ(asked[0].CancelText, QStringLiteral("&Cancel"));
  EXPECT_TRUE(Windows().empty());

  const std::string there = PathIn("there.txt");
  WriteBytes(there, "x\r\n");
  SetFileDialogRedirect([&](const FileDialogOptions&) { return std::optional<QString>(QString::fromStdString(there)); });
  TFrmEditText* window = ShowTextFile(&parent, PathIn("gone.txt"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Logic().FileName(), there);
}

TEST_F(EditTextWindowTest, PrintingLaysOutTheSamePagesEveryTimeAndLeavesTheClipboard) {
  std::string text;
  for (int line = 1; line <= 300; ++line) text += "Dong " + std::to_string(line) + "\r\n";
  const std::string path = PathIn("long.txt");
  WriteBytes(path, text);
  TFrmEditText* window = ShowTextFile(&parent, path);
  ASSERT_NE(window, nullptr);
  QApplication::clipboard()->setText(QStringLiteral("the user's own"));
  int printed = 0;
  window->SetPrinterChooser([&] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(PathIn("page" + std::to_string(++printed) + ".pdf")));
    return printer;
  });
  window->FilePrintItemClick();
  const int pages = window->PrintedPages();
  window->FilePrintItemClick();
  // 300 lines of a small face on A4 or Letter: more than one page, fewer than one line a page.
  EXPECT_GT(pages, 2);
  EXPECT_LT(pages, 20);
  EXPECT_EQ(window->PrintedPages(), pages);
  EXPECT_GT(std::filesystem::file_size(PathIn("page2.pdf")), 1000u);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's own"));
  EXPECT_TRUE(window->PageLayout().FooterLeft);
  EXPECT_DOUBLE_EQ(window->PageLayout().TopCm, 1.5);

  // Without a printer the pages go to a PDF file chosen in the program's file dialog.
  if (QPrinterInfo::defaultPrinter().isNull()) {
    TFrmEditText* plain = ShowTextFile(&parent, path);
    ASSERT_NE(plain, nullptr);
    const std::string pdf = PathIn("chosen.pdf");
    SetFileDialogRedirect([&](const FileDialogOptions& options) -> std::optional<QString> {
      EXPECT_EQ(options.Title, QStringLiteral("Print"));
      return QString::fromStdString(pdf);
    });
    plain->FilePrintItemClick();
    EXPECT_EQ(plain->PrintedPages(), pages);
    EXPECT_TRUE(std::filesystem::exists(pdf));
  }

  // The preview shows the same text modally; closed at once here.
  QTimer::singleShot(0, [] {
    if (QWidget* preview = QApplication::activeModalWidget()) preview->close();
  });
  window->PrintPreviewButtonClick();
  EXPECT_DOUBLE_EQ(window->PageLayout().FooterPointSize, 5.0);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's own"));
}

// The print preview is titled in the interface's language.
TEST_F(EditTextWindowTest, PrintPreviewTitleFollowsTheLanguage) {
  const std::string path = PathIn("short.txt");
  WriteBytes(path, "Dong 1\r\n");
  for (const auto& [language, title] : {std::pair{LanguageEnglish, "Print preview"},
                                        std::pair{LanguageVietnamese, "Xem trước khi in"}}) {
    SwitchLanguage(language);
    TFrmEditText* window = ShowTextFile(&parent, path);
    ASSERT_NE(window, nullptr);
    QString shown;
    QTimer::singleShot(0, [&shown] {
      if (QWidget* preview = QApplication::activeModalWidget()) {
        shown = preview->windowTitle();
        preview->close();
      }
    });
    window->PrintPreviewButtonClick();
    EXPECT_EQ(shown, QString::fromUtf8(title));
  }
}

// A report of as many lines as the line view takes: the editor's font and line numbers, typing and
// saving, the close question and the printed pages are those of the editor control.
TEST_F(EditTextWindowTest, ALargeReportIsShownInTheLineViewAndKeepsTheEditorsBehaviour) {
  std::string text;
  for (std::size_t line = 1; line <= LargeTextLines; ++line) text += "Dong " + std::to_string(line) + "\r\n";
  const std::string path = PathIn("large.txt");
  WriteBytes(path, text);
  TFrmEditText* window = ShowTextFile(&parent, path);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->ShowsLargeText());
  LargeTextView* view = window->LargeView;
  EXPECT_EQ(view->Lines().LineCount(), LargeTextLines);
  EXPECT_EQ(view->font().family(), window->Editor->font().family());
  EXPECT_EQ(view->font().pixelSize(), 12);
  EXPECT_GT(view->GutterWidth(), window->Editor->GutterWidth()) << "five digits of line numbers";

  // Typed at the end and saved with Ctrl+S: the file is the text, CR LF after every line.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  view->setFocus();
  QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
  EXPECT_GT(view->FirstShownLine(), 0u) << "the end brought into sight";
  QTest::keyClicks(view, "!");
  QTest::keyClick(view, Qt::Key_Return);
  QTest::keyClicks(view, "x");
  EXPECT_TRUE(view->Lines().Modified());
  QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadBytes(path), text.substr(0, text.size() - 2) + "!\r\nx\r\n");
  EXPECT_FALSE(view->Lines().Modified());

  // Cut and undo through the window's Edit menu.
  window->EditSelectAllItemClick();
  window->EditCutItemClick();
  EXPECT_EQ(view->Lines().Text(), u"");
  EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\n')), static_cast<qsizetype>(LargeTextLines));
  window->EditUndoItemClick();
  EXPECT_EQ(view->Lines().LineCount(), LargeTextLines + 1);
  EXPECT_FALSE(view->Lines().Modified()) << "undone back to what was saved";

  // Printed with the footer of Print, every line on the pages.
  window->SetPrinterChooser([&] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(PathIn("large.pdf")));
    return printer;
  });
  window->FilePrintItemClick();
  EXPECT_GT(window->PrintedPages(), 100);
  EXPECT_TRUE(window->PageLayout().FooterLeft);

  // A change asks before the window closes; No keeps the file as it was saved.
  QTest::keyClicks(view, "y");
  reporter.answers.push_back(false);
  window->close();
  EXPECT_EQ(reporter.questions.size(), 1u);
  EXPECT_TRUE(Windows().empty());
  EXPECT_EQ(ReadBytes(path), text.substr(0, text.size() - 2) + "!\r\nx\r\n");

  // A small file opened in the same window goes back to the editor control.
  const std::string small = PathIn("small.txt");
  WriteBytes(small, "a\r\n");
  TFrmEditText* other = ShowTextFile(&parent, path);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->ShowsLargeText());
  ASSERT_TRUE(other->LoadTextFile(small));
  EXPECT_FALSE(other->ShowsLargeText());
  EXPECT_EQ(other->Editor->toPlainText(), QStringLiteral("a"));
  EXPECT_EQ(other->LargeView->Lines().LineCount(), 1u) << "the large text let go";
}

// The Modify command with the real editor window behind it.
class ModifyTest : public EditTextWindowTest {
 protected:
  void SetUp() override {
    EditTextWindowTest::SetUp();
    ResetModel(model);
    model.WorkFolder = ResolveWorkFolder();
    files = std::make_unique<FileCommandsUi>(&parent, program, FileCommandsWindow{});
    files->SetTextEditorOpener([this](const std::string& path, std::function<void(bool)> onClose) {
      ShowModelText(&parent, path, std::move(onClose));
    });
    Model sample;
    ResetModel(sample);
    AddNode(sample, 0, 0, 0);
    AddNode(sample, 0, 0, 3);
    AddMember(sample, 1, 2);
    modelPath = PathIn("frame.QVM");
    ASSERT_TRUE(WriteModelFile(sample, modelPath, reporter));
    ASSERT_TRUE(files->Commands().OpenPath(modelPath));
  }
  // Opens the model as text: the editor window of the copy.
  TFrmEditText& OpenAsText() {
    files->MnSuatepClick();
    const auto open = Windows();
    EXPECT_EQ(open.size(), 1u);
    return *open.at(0);
  }
  // The text with the line of joint 2 replaced.
  static QString WithJoint2(const TFrmEditText& window, const QString& line) {
    QStringList lines = window.Editor->toPlainText().split(QLatin1Char('\n'));
    const auto nodes = lines.indexOf(QStringLiteral("NUT"));
    EXPECT_GE(nodes, 0);
    lines[nodes + 2] = line;
    return lines.join(QLatin1Char('\n'));
  }

  Model model;
  ProgramContext program{model, reporter};
  std::unique_ptr<FileCommandsUi> files;
  std::string modelPath;
};

TEST_F(ModifyTest, ASavedEditInLowerCaseChangesTheModel) {
  TFrmEditText& window = OpenAsText();
  const std::string copy = window.Logic().FileName();
  EXPECT_EQ(copy, PathIn("frame_sua.qvm"));
  Retype(window, WithJoint2(window, QStringLiteral("  2  0  0  4.5e0")));
  window.FileSaveItemClick();
  window.close();
  ASSERT_EQ(model.Nodes.size(), 2u);
  EXPECT_DOUBLE_EQ(model.Nodes[1].Z, 4.5);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(model.ModelFileName, modelPath);
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front();
}

TEST_F(ModifyTest, NoKeepsAnEditMadeMeanwhileInTheMainWindow) {
  TFrmEditText& window = OpenAsText();
  const std::string copy = window.Logic().FileName();
  Retype(window, WithJoint2(window, QStringLiteral("  2  0  0  9")));
  program.edit().ApplyAlways(WholeModelChanged, [](Model& m) { AddNode(m, 5, 5, 5); });
  reporter.threeWayAnswers = {Reporter::Answer::No};
  window.close();
  ASSERT_EQ(reporter.questions.size(), 1u);
  EXPECT_EQ(model.Nodes.size(), 3u);
  EXPECT_DOUBLE_EQ(model.Nodes[1].Z, 3.0);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_FALSE(std::filesystem::exists(copy));  // it held nothing new
}

TEST_F(ModifyTest, ABrokenLineOrALockKeepsTheModelAndTheEditedCopy) {
  struct Case {
    const char* line;
    bool lock;
  };
  for (const Case c : {Case{"  2  0  zero  3", false}, Case{"  2  0  0  7", true}}) {
    TFrmEditText& window = OpenAsText();
    const std::string copy = window.Logic().FileName();
    Retype(window, WithJoint2(window, QString::fromLatin1(c.line)));
    window.FileSaveItemClick();
    model.ResultsLocked = c.lock;  // a run happened meanwhile
    reporter.messages.clear();
    window.close();
    ASSERT_EQ(model.Nodes.size(), 2u) << c.line;
    EXPECT_DOUBLE_EQ(model.Nodes[1].Z, 3.0);
    EXPECT_EQ(model.ModelFileName, modelPath);
    EXPECT_FALSE(model.ModelModified);
    EXPECT_TRUE(std::filesystem::exists(copy));
    ASSERT_FALSE(reporter.messages.empty());
    EXPECT_NE(reporter.messages.back().find(copy), std::string::npos) << reporter.messages.back();
    model.ResultsLocked = false;
  }
}

}  // namespace
