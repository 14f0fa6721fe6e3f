// Qt's own texts inside the program follow its language: the view windows' system menu and
// title-bar tooltips, the file list's column titles, the edit fields' menus, and the colour
// chooser that stands in for Qt's colour dialog.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "core/Language.h"
#include "core/ui/FileDialog.h"
#include "shell/ColourChoice.h"
#include "shell/QtTexts.h"
#include "shell/ui/ColourChooser.h"
#include "shell/ui/QtTextTranslator.h"
#include "shell/ui/ViewWindow.h"

namespace {

using namespace quorvat;

// Installs the translator and starts each test in Vietnamese, which the expected texts assume.
// TearDown returns to Vietnamese so that a test ending in English does not affect the next one.
class QtTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQtTextTranslator();
    SwitchLanguage(LanguageVietnamese);
  }
  void TearDown() override { SwitchLanguage(LanguageVietnamese); }

  // Leaves separators out, so the lists compare item texts only. Positions in the result therefore
  // differ from action indexes wherever a separator sits, as handled below.
  static QStringList ShownItems(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts << action->text();
    }
    return texts;
  }
};

TEST_F(QtTextsTest, ViewWindowSystemMenuSpeaksTheProgramsLanguage) {
  QMdiArea area;
  // Plain new, because addSubWindow gives each window to the area, which deletes them with itself.
  auto* first = new ViewWindow(1);
  auto* second = new ViewWindow(2);
  area.addSubWindow(first);
  area.addSubWindow(second);
  area.show();
  first->show();
  second->show();
  const QStringList vietnamese{QStringLiteral("&Khôi phục"), QStringLiteral("&Di chuyển"),
                               QStringLiteral("T&hay đổi kích thước"), QStringLiteral("&Thu nhỏ"),
                               QStringLiteral("&Phóng to"), QStringLiteral("Đó&ng"), QStringLiteral("Cử&a sổ tiếp")};
  EXPECT_EQ(ShownItems(second->systemMenu()), vietnamese);
  EXPECT_EQ(QCoreApplication::translate("QMdiSubWindow", "Close"), QStringLiteral("Đóng"));  // the title bar's tip

  // The same, already built windows must change their menu texts when the language switches.
  SwitchLanguage(LanguageEnglish);
  EXPECT_EQ(ShownItems(second->systemMenu()),
            (QStringList{QStringLiteral("&Restore"), QStringLiteral("&Move"), QStringLiteral("&Size"),
                         QStringLiteral("Mi&nimize"), QStringLiteral("Ma&ximize"), QStringLiteral("&Close"),
                         QStringLiteral("Nex&t window")}));
  SwitchLanguage(LanguageVietnamese);
  EXPECT_EQ(ShownItems(first->systemMenu()), vietnamese);

  // The items keep their commands: the next window, then closing.
  area.setActiveSubWindow(first);
  // Found by object name rather than by text, so the lookup works in either language.
  first->systemMenu()->findChild<QAction*>(QStringLiteral("NextWindowItem"))->trigger();
  EXPECT_EQ(area.activeSubWindow(), second);
  // "Đó&ng" is at index 5 in the separator-free list. With one separator before it, its action
  // index is 6; the ASSERT below confirms the right action was picked.
  QAction* close = second->systemMenu()->actions().at(vietnamese.indexOf(QStringLiteral("Đó&ng")) + 1);  // a separator before
  ASSERT_EQ(close->text(), QStringLiteral("Đó&ng"));
  close->trigger();
  // Gives the event loop a turn, so the closed window has left the area before the windows are
  // counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(QtTextsTest, FileListColumnsAreTitledInTheProgramsLanguage) {
  struct Case {
    int language;
    QStringList titles;
  } cases[] = {
      {LanguageVietnamese,
       {QStringLiteral("Tên"), QStringLiteral("Kích thước"), QStringLiteral("Kiểu"), QStringLiteral("Ngày sửa đổi")}},
      {LanguageEnglish, {QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"), QStringLiteral("Date Modified")}},
  };
  for (const Case& c : cases) {
    SwitchLanguage(c.language);
    TfmOpen dialog;
    QStringList titles;
    // Reads the header text of the file model's first four columns, which the dialog shows as the
    // file list's titles.
    for (int column = 0; column < 4; ++column) {
      titles << dialog.FileModel()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    EXPECT_EQ(titles, c.titles) << c.language;
  }
}

TEST_F(QtTextsTest, EditFieldMenusSpeakTheProgramsLanguage) {
  QLineEdit line(QStringLiteral("text"));
  QPlainTextEdit page(QStringLiteral("text"));
  line.selectAll();
  page.selectAll();
  // createStandardContextMenu hands the menu to the caller, so unique_ptr deletes both menus at
  // the end of the test.
  const std::unique_ptr<QMenu> menus[] = {std::unique_ptr<QMenu>(line.createStandardContextMenu()),
                                          std::unique_ptr<QMenu>(page.createStandardContextMenu())};
  for (const auto& menu : menus) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
      // Qt appends a shortcut after a tab, so only the text before the first tab is kept.
      if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);  // less the shortcut
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&Hoàn tác"), QStringLiteral("&Làm lại"), QStringLiteral("&Cắt"),
                                  QStringLiteral("&Sao chép"), QStringLiteral("&Dán"), QStringLiteral("Xoá"),
                                  QStringLiteral("Chọn tất cả")}));
  }
}

TEST(QtTexts, TooltipsDropTheMnemonic) {
  struct Case {
    const char* menuText;
    const char* shown;
  } cases[] = {{"Đó&ng", "Đóng"}, {"Mi&nimize", "Minimize"}, {"Fish && &Chips", "Fish & Chips"}, {"Plain", "Plain"}};
  // A lone "&" is dropped, "&&" becomes one "&", and text with no "&" is unchanged; for example,
  // "Fish && &Chips" shows as "Fish & Chips".
  for (const Case& c : cases) EXPECT_EQ(WithoutMnemonic(c.menuText), c.shown) << c.menuText;
}

TEST_F(QtTextsTest, ColourChooserPicksBasicOrMixedColoursInTheProgramsTexts) {
  // Starting at white, the chooser should check the basic button whose colour equals it.
  ColourChooser chooser(0x00FFFFFF);
  EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Chọn màu"));
  QStringList labels;
  for (QLabel* label : chooser.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) labels << label->text();
  }
  // Labels with no text are left out. The rest must be the three channel names in this order.
  EXPECT_EQ(labels, (QStringList{QStringLiteral("Đỏ"), QStringLiteral("Xanh lá cây"), QStringLiteral("Xanh lam")}));
  EXPECT_EQ(chooser.findChild<QPushButton*>(QStringLiteral("BtnOK"))->text(), QStringLiteral("Đồng ý"));
  EXPECT_EQ(chooser.findChild<QPushButton*>(QStringLiteral("BtnCancel"))->text(), QStringLiteral("Huỷ bỏ"));

  const auto basics = ColourChoice::BasicColours();
  // The position of white is looked up in the table rather than fixed, so the check does not
  // depend on the table's order.
  const int white = static_cast<int>(std::find(basics.begin(), basics.end(), 0x00FFFFFFu) - basics.begin());
  EXPECT_TRUE(chooser.BasicButtons()[static_cast<std::size_t>(white)]->isChecked());

  chooser.BasicButtons()[8]->click();  // full red
  EXPECT_EQ(chooser.Colour(), basics[8]);
  EXPECT_EQ(chooser.ComponentBox(ColourChoice::Channel::Red)->value(), 255);
  // Choosing another basic colour unchecks the button that was checked before.
  EXPECT_FALSE(chooser.BasicButtons()[static_cast<std::size_t>(white)]->isChecked());

  chooser.ComponentBox(ColourChoice::Channel::Blue)->setValue(0x40);
  // Red 255 sits in the low byte, so setting blue to 0x40 puts it in bits 16–23, giving 0x004000FF
  // with green still 0.
  EXPECT_EQ(chooser.Colour(), 0x004000FFu);
  // The mixed colour equals no basic colour, so no basic button stays checked.
  for (QToolButton* button : chooser.BasicButtons()) EXPECT_FALSE(button->isChecked());
}

}  // namespace
