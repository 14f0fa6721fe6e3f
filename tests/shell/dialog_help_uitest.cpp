// Help in the dialogs: each Help button and F1 anywhere in a dialog open the dialog's page, and
// the dialogs without a page of their own open the page of the menu that holds their command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ProgramWindow.h"
#include "core/ui/FileDialog.h"
#include "loads/ui/LoadGroupDialog.h"
#include "loads/ui/UniformLoadDialog.h"
#include "shell/HelpPages.h"
#include "templates/ui/TemplateChooser.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

class DialogHelpTest : public qvtest::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    window.SetHelpBrowser([this](const std::string& page) {
      pages.push_back(fs::path(page).filename().string());
      return true;
    });
    model.LoadCaseCount = 1;
    model.CurrentLoadCase = 1;
  }

  std::vector<std::string> pages;
};

}  // namespace

TEST_F(DialogHelpTest, HelpAndF1OpenTheDialogsPage) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<QDialog>()> make;
    const char* button;
    const char* page;
  };
  const Case cases[] = {
      {"load groups", [this] { return std::make_unique<TfrmSlNhomtai>(model); }, "BtnHelp", "61.html"},
      {"file dialog", [] { return std::make_unique<TfmOpen>(); }, "bbHelp", "8.html"},
      // No page of their own: the page of their menu.
      {"model templates", [] { return std::make_unique<TfrmTVKC>(); }, "BtnHelp", "menu-geometry.html"},
      {"uniform loads", [this] { return std::make_unique<TfrmTTPB>(model, window.program().edit()); }, "BtnHelp",
       "menu-load.html"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QDialog> dialog = c.make();
    dialog->show();
    pages.clear();
    qvtest::Click(dialog.get(), c.button);
    // F1 on a field of the dialog, and on the dialog itself.
    QLineEdit* field = dialog->findChild<QLineEdit*>();
    QTest::keyClick(field != nullptr ? static_cast<QWidget*>(field) : dialog.get(), Qt::Key_F1);
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    EXPECT_EQ(pages, (std::vector<std::string>(3, c.page))) << c.what;
  }
}

TEST(DialogHelpPages, EveryMenuPageContextHasItsPageInBothLanguages) {
  const fs::path data = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / ".." / "data";
  for (int language : {LanguageEnglish, LanguageVietnamese}) {
    for (int context : {GeometryMenuPage, SectionsMenuPage, SupportMenuPage, SpecialMenuPage, LoadMenuPage,
                        DesignMenuPage}) {
      const fs::path page = HelpPagePath(data.string(), context, language);
      EXPECT_EQ(page.filename().string(), MenuPageName(context) + ".html") << context << " " << language;
      EXPECT_TRUE(fs::is_regular_file(page)) << page;
    }
  }
  EXPECT_EQ(MenuPageName(56), "");
}
