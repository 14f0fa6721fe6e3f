// The material library editor on the screen: browse and edit modes of the grid, the kind buttons
// (kept between showings, set back after a refused switch), Erase by the last selected cell,
// and Accept and Cancel.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>

#include <memory>

#include "common/FormControls.h"
#include "common/RecordingReporter.h"
#include "core/Bien.h"
#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "definition/ui/MaterialLibraryDialog.h"

namespace quorvat {
namespace {

using qvtest::Click;
using qvtest::Control;

class MaterialLibraryDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageEnglish);
    model.ConcreteCode = 2;
    model.ConcreteLibrary = BuiltInConcreteLibrary();
    model.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
    model.SteelLibrary = BuiltInSteelLibrary();
    // Made after the language is chosen: a form translates itself when it is made.
    formHolder = std::make_unique<TFrmThemVL>(edit, reporter);
    formHolder->Reload();
  }

  QTableWidget* Grid() { return Control<QTableWidget>(&form(), "GridVatLieu"); }
  QRadioButton* Radio(const char* name) { return Control<QRadioButton>(&form(), name); }
  QString Header(int column) { return Grid()->horizontalHeaderItem(column)->text(); }
  QString Cell(int row, int column) { return Grid()->item(row, column)->text(); }

  qvtest::RecordingReporter reporter;
  Model model;
  ChangeChannel changes;
  ModelEdit edit{model, reporter, changes};
  std::unique_ptr<TFrmThemVL> formHolder;
  TFrmThemVL& form() { return *formHolder; }
};

TEST_F(MaterialLibraryDialogTest, BrowseModeShowsWholeRowsAndAddOpensEveryCell) {
  EXPECT_EQ(form().windowTitle(), QStringLiteral("material library(Kg-Cm)"));
  QTableWidget* grid = Grid();
  EXPECT_EQ(grid->columnCount(), 5);
  EXPECT_EQ(grid->rowCount(), static_cast<int>(BuiltInConcreteLibrary().size()));
  EXPECT_TRUE(grid->verticalHeader()->isHidden());
  EXPECT_EQ(Header(0), QStringLiteral("Grade"));  // the headers follow the language
  EXPECT_EQ(Header(4), QStringLiteral("Compression(BS)"));
  EXPECT_EQ(Cell(2, 0), QStringLiteral("250#"));
  EXPECT_EQ(Cell(2, 2), QStringLiteral("8.8"));
  EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);

  Click(&form(), "BtnThem");
  const int last = grid->rowCount() - 1;
  EXPECT_EQ(last, static_cast<int>(BuiltInConcreteLibrary().size()));
  EXPECT_EQ(grid->currentRow(), last);
  EXPECT_NE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectItems);
  // What is typed into the grid is what the editor stores.
  grid->item(last, 0)->setText(QStringLiteral("700#"));
  EXPECT_EQ(form().Editor().Rows().back()[0], "700#");

  // A new showing is in browse mode again.
  form().Reload();
  EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(grid->rowCount(), static_cast<int>(BuiltInConcreteLibrary().size()));
}

TEST_F(MaterialLibraryDialogTest, KindButtonsSwitchAndAreKeptBetweenShowings) {
  EXPECT_TRUE(Radio("Ck_BeTong")->isChecked());
  EXPECT_EQ(Radio("Ck_Thep")->text(), QStringLiteral("Steel"));
  Radio("Ck_Thep")->click();
  EXPECT_EQ(Header(0), QStringLiteral("Steel group"));
  EXPECT_EQ(Header(2), QStringLiteral("Shear"));
  EXPECT_EQ(Cell(0, 0), QStringLiteral("AI"));
  form().Reload();
  EXPECT_TRUE(Radio("Ck_Thep")->isChecked());
  EXPECT_EQ(Cell(0, 0), QStringLiteral("AI"));

  // A refused switch: the buttons, the headers and the typed text stay, and the bad cell is current.
  Click(&form(), "BtnXem");
  Grid()->item(3, 2)->setText(QStringLiteral("x"));
  Radio("Ck_BeTong")->click();
  EXPECT_TRUE(Radio("Ck_Thep")->isChecked());
  EXPECT_FALSE(Radio("Ck_BeTong")->isChecked());
  EXPECT_EQ(Header(0), QStringLiteral("Steel group"));
  EXPECT_EQ(Cell(3, 2), QStringLiteral("x"));
  EXPECT_EQ(Grid()->currentRow(), 3);
  EXPECT_EQ(Grid()->currentColumn(), 2);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], "Sai kiểu dữ liệu");
}

TEST_F(MaterialLibraryDialogTest, EraseTakesTheRowOfTheLastSelectedCell) {
  const int rows = Grid()->rowCount();
  Click(&form(), "BtnXoa");  // nothing selected yet
  EXPECT_EQ(Grid()->rowCount(), rows);
  Grid()->setCurrentCell(2, 3);
  Click(&form(), "BtnXoa");
  ASSERT_EQ(Grid()->rowCount(), rows - 1);
  EXPECT_EQ(Cell(2, 0), QStringLiteral("300#"));
  EXPECT_EQ(model.ConcreteLibrary.size(), BuiltInConcreteLibrary().size());
}

TEST_F(MaterialLibraryDialogTest, AcceptStoresAndCancelLeavesTheLibraries) {
  Click(&form(), "BtnXem");
  Grid()->item(0, 1)->setText(QStringLiteral("70"));
  Click(&form(), "SpeedButton2");
  EXPECT_EQ(form().result(), 2);
  EXPECT_EQ(model.ConcreteLibrary[0].CompressiveStrength, 65);

  form().Reload();
  EXPECT_EQ(Cell(0, 1), QStringLiteral("65"));
  Click(&form(), "BtnXem");
  Grid()->item(0, 1)->setText(QStringLiteral("70"));
  Click(&form(), "SpeedButton1");
  EXPECT_EQ(form().result(), 1);
  EXPECT_EQ(model.ConcreteLibrary[0].CompressiveStrength, 70);
  EXPECT_TRUE(reporter.messages.empty());
}

}  // namespace
}  // namespace quorvat
