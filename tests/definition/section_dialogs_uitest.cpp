// The member-section editor and the property calculator on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "common/FormControls.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "definition/ui/SectionCalculatorDialog.h"
#include "definition/ui/SectionEditorDialog.h"
#include "definition/ui/SectionSketchView.h"

using namespace quorvat;

namespace {

using qvtest::Control;

class SectionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLanguage = CurrentLanguage();
    SetBoxRedirect(&reporter);
    model.LengthFactor = 100;
  }
  void TearDown() override {
    SetBoxRedirect(nullptr);
    SetCurrentLanguage(savedLanguage);
  }
  int AddEntry(const std::string& name, int shape, std::array<double, 8> values) {
    TTDThanh entry;
    entry.Name = entry.OldName = name;
    entry.Shape = static_cast<std::uint8_t>(shape);
    entry.Values = values;
    EXPECT_TRUE(work.Sections.Add(entry));
    return work.Sections.Count();
  }
  qvtest::RecordingReporter reporter;
  Model model;
  // The working copy the editors edit.
  PropertyTableCopy work;
  int savedLanguage = 1;
};

TEST_F(SectionDialogTest, AddARectangleByTyping) {
  auto editor = CreateSectionEditor(model, work, true, 0, nullptr);
  editor->show();
  EXPECT_EQ(Control<QComboBox>(editor.get(), "ComboBox1")->currentIndex(), RectanglePosition);
  EXPECT_EQ(editor->Sketch()->Shape(), RectanglePosition);
  EXPECT_EQ(Control<QLabel>(editor.get(), "Label2")->text(), QStringLiteral("h   ="));
  EXPECT_FALSE(Control<QLineEdit>(editor.get(), "Edit3")->isEnabled());

  QTest::keyClicks(Control<QLineEdit>(editor.get(), "Edit9"), "d 30");
  EXPECT_EQ(Control<QLineEdit>(editor.get(), "Edit9")->text(), QStringLiteral("D30"));
  Control<QLineEdit>(editor.get(), "Edit1")->setText("0");
  Control<QLineEdit>(editor.get(), "Edit2")->setText("0.5");
  editor->BtDongyClick();
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], WrongDataText);
  EXPECT_EQ(work.Sections.Count(), 0);

  Control<QLineEdit>(editor.get(), "Edit1")->setText("0.3");
  editor->BtDongyClick();
  EXPECT_EQ(editor->result(), 1);
  ASSERT_EQ(work.Sections.Count(), 1);
  EXPECT_EQ(work.Sections[1].Name, "D30");
  EXPECT_EQ(work.Sections[1].Values[1], 0.5);
}

TEST_F(SectionDialogTest, ModifyShowsARolledPairAndStoresItBack) {
  const int entry = AddEntry("LK", 9, {5, 2, 10, 2, 77, 77});
  TfrmDnTD1 editor(model, work, false, entry);
  editor.show();
  EXPECT_EQ(Control<QStackedWidget>(&editor, "ValueStack")->currentIndex(), 1);
  EXPECT_TRUE(Control<QRadioButton>(&editor, "RadioButton4")->isChecked());
  EXPECT_EQ(Control<QListWidget>(&editor, "ListBox1")->currentRow(), 4);
  EXPECT_EQ(Control<QListWidget>(&editor, "ListBox1")->item(0)->text(), QStringLiteral("LKD 25x16x3"));
  EXPECT_EQ(Control<QComboBox>(&editor, "ComboBox2")->currentIndex(), 1);
  EXPECT_EQ(Control<QComboBox>(&editor, "ComboBox3")->currentIndex(), 9);
  EXPECT_TRUE(Control<QComboBox>(&editor, "ComboBox5")->isVisible());
  EXPECT_FALSE(Control<QComboBox>(&editor, "ComboBox4")->isVisible());
  EXPECT_EQ(Control<QComboBox>(&editor, "ComboBox5")->currentIndex(), 1);

  // Channels instead: a pair, webs towards the gap.
  Control<QRadioButton>(&editor, "RadioButton2")->click();
  EXPECT_FALSE(Control<QComboBox>(&editor, "ComboBox3")->isEnabled());
  Control<QComboBox>(&editor, "ComboBox2")->setCurrentIndex(1);
  editor.ComboBox2Change();
  EXPECT_TRUE(Control<QComboBox>(&editor, "ComboBox4")->isVisible());
  EXPECT_TRUE(Control<QComboBox>(&editor, "ComboBox4")->isEnabled());
  Control<QListWidget>(&editor, "ListBox1")->setCurrentRow(2);
  editor.BtDongyClick();
  EXPECT_EQ(editor.result(), 1);
  EXPECT_EQ(work.Sections[entry].Shape, 7);
  EXPECT_EQ(work.Sections[entry].Values, (std::array<double, 8>{3, 2, 1, 1, 77, 77}));
}

TEST_F(SectionDialogTest, TypedFieldsSurviveTheCalculator) {
  auto editor = CreateSectionEditor(model, work, true, 0, nullptr);
  editor->show();
  Control<QLineEdit>(editor.get(), "Edit9")->setText("R");
  Control<QLineEdit>(editor.get(), "Edit1")->setText("2");
  Control<QLineEdit>(editor.get(), "Edit2")->setText("4");
  // A click into a field selects its whole text, so that a typed number replaces it.
  QTest::mouseClick(Control<QLineEdit>(editor.get(), "Edit2"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(Control<QLineEdit>(editor.get(), "Edit2")->selectedText(), QStringLiteral("4"));
  QString area, torsion, name;
  QTimer::singleShot(0, [&] {
    auto* calculator = qobject_cast<TFrmTDHH*>(QApplication::activeModalWidget());
    ASSERT_NE(calculator, nullptr);
    name = Control<QLineEdit>(calculator, "Edit4")->text();
    area = Control<QLineEdit>(calculator, "Edit1")->text();
    torsion = Control<QLineEdit>(calculator, "Edit5")->text();
    Control<QPushButton>(calculator, "SpeedButton1")->click();
  });
  editor->BtXemClick();
  EXPECT_EQ(name, QStringLiteral("R"));
  EXPECT_EQ(area, QStringLiteral("8.00"));
  EXPECT_EQ(torsion, QStringLiteral("7.33"));
  editor->hide();
  editor->show();
  EXPECT_EQ(Control<QLineEdit>(editor.get(), "Edit1")->text(), QStringLiteral("2"));
  EXPECT_EQ(Control<QLineEdit>(editor.get(), "Edit9")->text(), QStringLiteral("R"));

  // A general section opens nothing; a refused field opens nothing either.
  Control<QComboBox>(editor.get(), "ComboBox1")->setCurrentIndex(GeneralPosition);
  editor->ComboBox1Change();
  editor->BtXemClick();
  Control<QComboBox>(editor.get(), "ComboBox1")->setCurrentIndex(RectanglePosition);
  editor->ComboBox1Change();
  Control<QLineEdit>(editor.get(), "Edit2")->clear();
  editor->BtXemClick();
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], EmptyFieldText);
}

TEST_F(SectionDialogTest, ReadOnlyFormStoresNothing) {
  SetCurrentLanguage(LanguageEnglish);
  const int entry = AddEntry("I1", 3, {0.01, 0.4, 0.2, 0.2, 0.02, 0.02});
  TfrmDnTD1 editor(model, work, false, entry);
  editor.MakeReadOnly();
  editor.show();
  EXPECT_EQ(Control<QLineEdit>(&editor, "Edit6")->text(), QStringLiteral("0.02"));
  EXPECT_TRUE(Control<QLineEdit>(&editor, "Edit6")->isReadOnly());
  EXPECT_TRUE(Control<QLineEdit>(&editor, "Edit9")->isReadOnly());
  EXPECT_FALSE(Control<QComboBox>(&editor, "ComboBox1")->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(&editor, "BtDongy")->isEnabled());
  EXPECT_EQ(Control<QPushButton>(&editor, "BtHuybo")->text(), QStringLiteral("Clos&e"));
  EXPECT_EQ(Control<QComboBox>(&editor, "ComboBox1")->itemText(SteelTablePosition), QStringLiteral("Steel table"));
  QTest::keyClick(&editor, Qt::Key_Escape);
  EXPECT_EQ(editor.result(), 2);
}

}  // namespace
