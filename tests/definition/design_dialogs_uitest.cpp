// The design-setting lists and setting dialogs on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include "common/FormControls.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "definition/DesignSettingLists.h"
#include "definition/ui/ConcreteDesignDialog.h"
#include "definition/ui/DesignListDialogs.h"
#include "definition/ui/SteelDesignDialog.h"

using namespace quorvat;

namespace {

using qvtest::Control;

// Chooses a list entry as the engineer does, so that the list's change handler runs.
void Choose(QComboBox* combo, int index) {
  // Setting the index first lets the handler read the new entry; setCurrentIndex alone emits
  // currentIndexChanged but not activated, which Qt emits only for a user's choice.
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// Each test gets a fresh reporter, model and working copy, so message counts and table counts
// start from zero in every test.
class DesignDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Message boxes go to the reporter while this fixture lives, so a refusal is read from
    // reporter.messages; TearDown clears the redirect before the reporter member is destroyed.
    SetBoxRedirect(&reporter);
    // The expected list contents and defaults below are the ones under code 1; a test that needs
    // another code sets it before building its dialog.
    model.ConcreteCode = 1;
    model.SteelCode = 1;
  }
  void TearDown() override { SetBoxRedirect(nullptr); }
  qvtest::RecordingReporter reporter;
  Model model;
  // The working copy the dialogs edit.
  PropertyTableCopy work;
};

TEST_F(DesignDialogTest, ConcreteNameEndFixityAndByteFields) {
  // Add mode 1 with index 0, in the same order the logic classes take them; a new setting opens on
  // the beam page.
  TfrmTKVN dialog(model, work, 1, 0);
  dialog.show();
  EXPECT_EQ(Control<QStackedWidget>(&dialog, "PageStack")->currentIndex(), BeamPage);
  // keyClicks types one key at a time, so the edit's per-key handling runs: "c 1a" comes out as
  // "C1A", with the space dropped and the letters upper-cased.
  QTest::keyClicks(Control<QLineEdit>(&dialog, "Edit14"), "c 1a");
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit14")->text(), QStringLiteral("C1A"));

  Control<QTabBar>(&dialog, "PageControl1")->setCurrentIndex(ColumnPage);
  auto* fixity = Control<QComboBox>(&dialog, "cbLienket");
  auto* factor = Control<QLineEdit>(&dialog, "edHsLK");
  // ASSERT rather than EXPECT, because itemText(4) below needs at least five entries.
  ASSERT_EQ(fixity->count(), EndFixityEntries);
  EXPECT_EQ(fixity->itemText(4), QString::fromStdString(GetText(13625)));
  EXPECT_FALSE(factor->isEnabled());
  // Entry 3 has a fixed factor, which is filled in as "2.00" and stays read-only.
  Choose(fixity, 3);
  EXPECT_EQ(factor->text(), QStringLiteral("2.00"));
  EXPECT_FALSE(factor->isEnabled());
  Choose(fixity, OtherEndFixity);
  EXPECT_TRUE(factor->isEnabled());
  EXPECT_TRUE(factor->text().isEmpty());
  // Stored as "0.66" at OK: the factor text is cut to four characters, not rounded.
  factor->setText("0.667");

  // 256 is one past the byte range 0..255 that the stirrup fields accept.
  Control<QLineEdit>(&dialog, "ednd")->setText("256");
  // The refusal leaves the dialog open: one message, nothing added to the table, and result still
  // 0.
  dialog.BtnOKClick();
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], WrongDataText);
  EXPECT_EQ(work.ConcreteDesigns.Count(), 0);
  EXPECT_EQ(dialog.result(), 0);

  Control<QLineEdit>(&dialog, "ednd")->setText("4");
  dialog.BtnOKClick();
  EXPECT_EQ(dialog.result(), 1);
  ASSERT_EQ(work.ConcreteDesigns.Count(), 1);
  EXPECT_EQ(work.ConcreteDesigns[1].Name, "C1A");
  // The kind follows the page shown at OK, which is the column page here; the beam page gives
  // "DAM" in the logic tests.
  EXPECT_EQ(work.ConcreteDesigns[1].Kind, "COT");
  EXPECT_EQ(work.ConcreteDesigns[1].EndFixity, "0.66");
  EXPECT_EQ(work.ConcreteDesigns[1].StirrupLegs, 4);
  // The arrangement list's shown entry is stored even though nothing was picked in it.
  EXPECT_EQ(work.ConcreteDesigns[1].BarArrangement, "DX");
}

TEST_F(DesignDialogTest, ConcreteArrangementAndStoredGradeUnderTheClassCodes) {
  model.ConcreteCode = 4;
  TTKeBT stored;
  stored.Name = stored.OldName = "K";
  stored.Kind = "DAN";
  stored.Grade = "300";
  stored.MainBarGroup = stored.StirrupGroup = "AI";
  stored.MinBarDiameter = 12;
  stored.MaxBarDiameter = 20;
  stored.EndFixity = "0.85";
  stored.BarArrangement = "KDX";
  work.ConcreteDesigns.Add(stored);
  // Modify (add mode 0) of table index 1; the stored kind "DAN" opens the truss page.
  TfrmTKVN dialog(model, work, 0, 1);
  dialog.show();
  EXPECT_EQ(Control<QStackedWidget>(&dialog, "PageStack")->currentIndex(), TrussPage);
  // "300" is not in code 4's grade list, yet it is shown as itself rather than replaced.
  EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox7")->currentText(), QStringLiteral("300"));
  EXPECT_EQ(Control<QComboBox>(&dialog, "cbmbt")->currentText(), QStringLiteral("B5"));
  // Under code 4 the arrangement is not changeable, so its list is disabled.
  EXPECT_FALSE(Control<QComboBox>(&dialog, "ComboBox12")->isEnabled());
  EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox12")->currentText(), QString::fromStdString(GetText(13624)));
  // "0.85" matches no fixity code, so "Other" is chosen with the stored text in the enabled factor
  // field.
  EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox6")->currentIndex(), OtherEndFixity);
  EXPECT_TRUE(Control<QLineEdit>(&dialog, "Edit10")->isEnabled());
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit10")->text(), QStringLiteral("0.85"));
  dialog.BtnOKClick();
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(work.ConcreteDesigns[1].Grade, "300");
  EXPECT_EQ(work.ConcreteDesigns[1].EndFixity, "0.85");
}

TEST_F(DesignDialogTest, SteelGradeWithoutValuesIsRefusedAtTheDesignStrength) {
  // New steel setting: the first grade's values fill the fields, so the design strength shows
  // 21500.00.
  TfrmTKVN1 dialog(model, work, 1, 0);
  dialog.show();
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit12")->text(), QStringLiteral("21500.00"));
  EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox2")->count(), 16);
  // Entry 13 is a grade without values: the strengths become 0.00, but the Poisson's ratio keeps
  // its 0.3.
  Choose(Control<QComboBox>(&dialog, "ComboBox2"), 13);
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit12")->text(), QStringLiteral("0.00"));
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit16")->text(), QStringLiteral("0.3"));
  Control<QLineEdit>(&dialog, "Edit14")->setText("S1");
  dialog.BtnOKClick();
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], WrongDataText);
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit12")->selectedText(), QStringLiteral("0.00"));  // the refused field
  EXPECT_EQ(work.SteelDesigns.Count(), 0);

  // Entry 1 refills the fields with its own values, so the same OK now succeeds.
  Choose(Control<QComboBox>(&dialog, "ComboBox2"), 1);
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit12")->text(), QStringLiteral("22000.00"));
  dialog.BtnOKClick();
  EXPECT_EQ(dialog.result(), 1);
  ASSERT_EQ(work.SteelDesigns.Count(), 1);
  // Kind "DAM" because a new setting opens on the beam page and no tab was changed.
  EXPECT_EQ(work.SteelDesigns[1].Kind, "DAM");
  EXPECT_EQ(work.SteelDesigns[1].DesignStrength, 22000.0);
}

TEST_F(DesignDialogTest, SteelStrengthsShowTheirUnitAndAValueNoSteelHasIsRefused) {
  TfrmTKVN1 dialog(model, work, 1, 0);
  dialog.show();
  // Beside each strength and the modulus on every page, and beside nothing else.
  for (const char* label : {"LCF3", "LCF4", "LCF5", "LCF7", "LTF3", "LTF4", "LTF5", "LTF7"})
    EXPECT_TRUE(Control<QLabel>(&dialog, label)->text().endsWith(QStringLiteral(" (T/m2)"))) << label;
  EXPECT_FALSE(Control<QLabel>(&dialog, "LTF6")->text().contains(QStringLiteral("T/m2")));
  // Truss limits: 400 in tension, 120 in compression.
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit26")->text(), QStringLiteral("400"));
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit27")->text(), QStringLiteral("120"));
  Control<QLineEdit>(&dialog, "Edit14")->setText("S1");
  // Ten times the first grade's 21500; the range check refuses it with a message naming the value
  // and its unit.
  Control<QLineEdit>(&dialog, "Edit12")->setText("215000");
  dialog.BtnOKClick();
  ASSERT_EQ(reporter.messages.size(), 1u);
  // Only the value and unit are searched for, since the label before them comes from the language
  // texts.
  EXPECT_NE(reporter.messages[0].find("215000 T/m2"), std::string::npos) << reporter.messages[0];
  EXPECT_EQ(work.SteelDesigns.Count(), 0);
}

TEST_F(DesignDialogTest, TheListFormEditsTheWorkingCopy) {
  for (const char* name : {"A", "B", "C"}) {
    TTKeBT s;
    s.Name = s.OldName = name;
    work.ConcreteDesigns.Add(s);
  }
  TGraphLine member;
  member.DesignName = "A";
  model.Members.push_back(member);

  int opened = 0;
  // The lambda takes the setting dialog's place. selectedIndex is the table index, which counts
  // from 1, so list row 1 arrives as 2 ("B").
  auto opener = [&](int addMode, int selectedIndex, QWidget*) {
    ++opened;
    if (addMode == 1) {
      TTKeBT s;
      s.Name = s.OldName = "D";
      work.ConcreteDesigns.Add(s);
    } else {
      work.ConcreteDesigns[selectedIndex].Name = "BB";
    }
  };
  using Policy = DesignSettingListPolicy<TTKeBT, MaxConcreteDesigns>;
  // The policy wraps the working copy's concrete table, so the form's add, modify and erase act on
  // `work` and read the members from `model`.
  TfrmNameList list(std::make_unique<Policy>(ConcreteDesignList(model, work)), opener, 7601, 65);
  list.show();
  auto* box = Control<QListWidget>(&list, "ListBox");
  auto* erase = Control<QPushButton>(&list, "BtnXoa");
  ASSERT_EQ(box->count(), 3);
  EXPECT_EQ(box->currentRow(), 0);
  EXPECT_FALSE(erase->isEnabled());  // members use "A"

  box->setCurrentRow(1);
  EXPECT_TRUE(erase->isEnabled());
  // Modify on row 1 renames "B" to "BB"; the list is rebuilt and the same row stays highlighted.
  list.BtnXemClick();
  EXPECT_EQ(box->item(1)->text(), QStringLiteral("BB"));
  EXPECT_EQ(box->currentRow(), 1);
  // The opener appends "D", and the highlight moves to the new last row, 3.
  list.BtnThemClick();
  EXPECT_EQ(box->count(), 4);
  EXPECT_EQ(box->currentRow(), 3);
  EXPECT_EQ(list.HighlightedIndex(), 3);
  // Erasing the last row highlights the new last row, 2. Erase opens no dialog, so `opened` counts
  // only the modify and the add.
  list.BtnXoaClick();
  EXPECT_EQ(box->count(), 3);
  EXPECT_EQ(box->currentRow(), 2);
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(reporter.messages.empty());

  Control<QPushButton>(&list, "SpeedButton1")->click();
  // SpeedButton1 closes the form with result 1; the factory test below gets 2 from SpeedButton2.
  EXPECT_EQ(list.result(), 1);
}

TEST_F(DesignDialogTest, TheFactoryListsRefuseTheTwentyFirstSetting) {
  for (int i = 0; i < MaxSteelDesigns; ++i) {
    TTKeThep s;
    s.Name = s.OldName = "S" + std::to_string(i);
    work.SteelDesigns.Add(s);
  }
  // The factory builds the form with no parent; the list is already full at MaxSteelDesigns (20).
  auto list = CreateSteelDesignList(model, work, nullptr);
  list->show();
  EXPECT_EQ(Control<QListWidget>(list.get(), "ListBox")->count(), 20);
  // The refusal comes before any setting dialog would open: one message and still 20 entries.
  Control<QPushButton>(list.get(), "BtnThem")->click();  // refused before any dialog opens
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(work.SteelDesigns.Count(), 20);
  Control<QPushButton>(list.get(), "SpeedButton2")->click();
  EXPECT_EQ(list->result(), 2);

  auto concrete = CreateConcreteDesignList(model, work, nullptr);
  concrete->show();
  EXPECT_EQ(Control<QListWidget>(concrete.get(), "ListBox")->count(), 0);
  // An empty table highlights nothing, so the index is -1.
  EXPECT_EQ(concrete->HighlightedIndex(), -1);
}

}  // namespace
