// The help window: it opens at the page asked for, follows links, goes back and forward, leads to
// the contents of the page's language, and the Help buttons open it at their context's page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "shell/HelpPages.h"
#include "shell/HelpTexts.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/HelpWindow.h"

namespace {

using namespace quorvat;
namespace fs = std::filesystem;
using qvtest::TestHome;
using qvtest::WriteBytes;

std::string Page(const std::string& title, const std::string& body) {
  return "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>" + title + "</h1>" +
         body + "</body></html>";
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    help = TestHome() / "help" / "en";
    WriteBytes(help / "index.html", Page("Contents", "<p><a href=\"56.html\">Load cases</a></p>"));
    WriteBytes(help / "56.html", Page("Load cases", "<p>See the <a href=\"menu-load.html\">Load menu</a>.</p>"));
    WriteBytes(help / "menu-load.html", Page("Load menu", "<p>Commands.</p>"));
  }
  void TearDown() override {
    if (HelpWindow* w = OpenedHelpWindow()) delete w;
  }

  // Clicks the link whose text is `text` as the engineer would.
  static void ClickLink(QTextBrowser* browser, const QString& text) {
    const QTextCursor found = browser->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(browser->document());
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
  }

  static std::string Shown() { return fs::path(OpenedHelpWindow()->CurrentPage().toStdString()).filename().string(); }

  fs::path help;
};

TEST_F(HelpWindowTest, OpensAtThePageFollowsLinksAndGoesBackAndForward) {
  ASSERT_TRUE(OpenHelpWindow((help / "56.html").string()));
  HelpWindow* w = OpenedHelpWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Shown(), "56.html");
  EXPECT_FALSE(w->BackButton()->isEnabled());
  EXPECT_FALSE(w->ForwardButton()->isEnabled());

  ClickLink(w->Browser(), QStringLiteral("Load menu"));
  EXPECT_EQ(Shown(), "menu-load.html");
  ASSERT_TRUE(w->BackButton()->isEnabled());

  QTest::mouseClick(w->BackButton(), Qt::LeftButton);
  EXPECT_EQ(Shown(), "56.html");
  ASSERT_TRUE(w->ForwardButton()->isEnabled());
  QTest::mouseClick(w->ForwardButton(), Qt::LeftButton);
  EXPECT_EQ(Shown(), "menu-load.html");
  EXPECT_FALSE(w->ForwardButton()->isEnabled());

  QTest::mouseClick(w->ContentsButton(), Qt::LeftButton);
  EXPECT_EQ(Shown(), "index.html");
  EXPECT_TRUE(fs::equivalent(fs::path(w->CurrentPage().toStdString()).parent_path(), help));
}

TEST_F(HelpWindowTest, OneWindowServesEveryRequestAndAMissingPageOpensNothing) {
  ASSERT_TRUE(OpenHelpWindow((help / "56.html").string()));
  HelpWindow* first = OpenedHelpWindow();
  ASSERT_TRUE(OpenHelpWindow((help / "index.html").string()));
  EXPECT_EQ(OpenedHelpWindow(), first);
  EXPECT_EQ(Shown(), "index.html");
  EXPECT_TRUE(first->BackButton()->isEnabled());  // the earlier page stays in the history

  EXPECT_FALSE(OpenHelpWindow((help / "99.html").string()));
  EXPECT_EQ(Shown(), "index.html");
  first->close();  // closing deletes it; the next request makes a new one
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenedHelpWindow(), nullptr);
  EXPECT_FALSE(OpenHelpWindow((TestHome() / "nowhere" / "index.html").string()));
  EXPECT_EQ(OpenedHelpWindow(), nullptr);
}

// Asked from a modal dialog (a dialog's Help button), the window belongs to the dialog, so that the
// dialog does not block it; once the dialog is gone the next request makes a window of its own.
TEST_F(HelpWindowTest, AWindowAskedFromAModalDialogIsTheDialogsAndNotBlockedByIt) {
  QWidget main;
  ASSERT_TRUE(OpenHelpWindow((help / "index.html").string(), &main));
  EXPECT_EQ(OpenedHelpWindow()->parentWidget(), &main);
  {
    QDialog dialog(&main);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    ASSERT_TRUE(OpenHelpWindow((help / "56.html").string(), &main));
    EXPECT_EQ(OpenedHelpWindow()->parentWidget(), &dialog) << "a child of the modal dialog is not blocked";
    EXPECT_TRUE(OpenedHelpWindow()->isWindow());
    EXPECT_TRUE(OpenedHelpWindow()->isVisible());
    EXPECT_EQ(Shown(), "56.html");
  }
  EXPECT_EQ(OpenedHelpWindow(), nullptr) << "it went with its dialog";
  ASSERT_TRUE(OpenHelpWindow((help / "index.html").string(), &main));
  EXPECT_EQ(OpenedHelpWindow()->parentWidget(), &main);
}

TEST_F(HelpWindowTest, TheWindowsTextsFollowTheLanguage) {
  struct Case {
    int language;
    const char* back;
    const char* contents;
  } cases[] = {{LanguageEnglish, "Back", "Contents"}, {LanguageVietnamese, "Quay lại", "Mục lục"}};
  for (const Case& c : cases) {
    SwitchLanguage(c.language);
    ASSERT_TRUE(OpenHelpWindow((help / "56.html").string()));
    EXPECT_EQ(OpenedHelpWindow()->BackButton()->text().toStdString(), c.back);
    EXPECT_EQ(OpenedHelpWindow()->ContentsButton()->text().toStdString(), c.contents);
    EXPECT_EQ(OpenedHelpWindow()->windowTitle().toStdString(), GetText(TextId::HelpWindowTitle));
    delete OpenedHelpWindow();
  }
  SwitchLanguage(LanguageVietnamese);
}

// A Help button with no main window opens its context's page of the shipped pages, in the
// language the program speaks.
TEST(DialogHelp, OpensTheContextsPageInTheProgramsLanguage) {
  ::unsetenv("QUORVAT_BATCH");
  SetDialogHelpHandler({});
  struct Case {
    int language;
    int context;
    const char* page;  // language folder / page
  } cases[] = {
      {LanguageEnglish, 56, "en/56.html"},
      {LanguageVietnamese, 56, "vi/56.html"},
      {LanguageEnglish, 8, "en/8.html"},
      {LanguageVietnamese, 424242, "vi/index.html"},  // a context without a page: the contents
  };
  for (const Case& c : cases) {
    SwitchLanguage(c.language);
    OpenDialogHelp(c.context);
    ASSERT_NE(OpenedHelpWindow(), nullptr) << c.page;
    const fs::path shown = OpenedHelpWindow()->CurrentPage().toStdString();
    EXPECT_EQ((shown.parent_path().filename() / shown.filename()).generic_string(), c.page);
    EXPECT_TRUE(fs::equivalent(shown.parent_path().parent_path(), fs::path(ResolveProgramFolder()) / "help"));
    EXPECT_FALSE(OpenedHelpWindow()->Browser()->toPlainText().isEmpty());
    delete OpenedHelpWindow();
  }
  SwitchLanguage(LanguageVietnamese);
  ::setenv("QUORVAT_BATCH", "1", 1);
}

}  // namespace
