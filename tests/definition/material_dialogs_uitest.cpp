// The material list and item editor on the screen: presets from the type list, the read-only form,
// a refused OK, Add, Modify and Erase through the list, and the define command of the installed
// program committing the list's working copy on OK only.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ProgramInstall.h"
#include "common/FormControls.h"
#include "common/ModelBuilder.h"
#include "common/ProgramWindow.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "core/ui/MessageBox.h"
#include "definition/ui/MaterialItemDialog.h"
#include "definition/ui/MaterialListDialog.h"

using namespace quorvat;

namespace {

using qvtest::Control;
// Shorthands that look up a named child control of the given type in a form.
QLineEdit* Edit(const QObject* form, const char* name) { return Control<QLineEdit>(form, name); }
QPushButton* Button(const QObject* form, const char* name) { return Control<QPushButton>(form, name); }

// Units use force factor 10 and length factor 100, which the steel values expected below follow.
class MaterialDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Message boxes go to the reporter, so refusals are counted instead of shown. TearDown removes
    // the redirect before the reporter is destroyed.
    SetBoxRedirect(&reporter);
    model.ConcreteCode = 1;
    model.ForceFactor = 10;
    model.LengthFactor = 100;
    model.ConcreteLibrary = BuiltInConcreteLibrary();
    model.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
  }
  void TearDown() override { SetBoxRedirect(nullptr); }
  // Name and OldName are equal, so the entry counts as never renamed.
  void AddWork(const std::string& name, double e) {
    TVlThanh entry;
    entry.Name = entry.OldName = name;
    entry.E = e;
    entry.Poisson = 0.2;
    work.Materials.Add(entry);
  }
  qvtest::RecordingReporter reporter;
  Model model;
  // The working copy the dialogs edit.
  PropertyTableCopy work;
};

// The type list offers 10 items, and index 8 is steel. The name field upper-cases and drops spaces
// as it is typed, so "c 20" becomes "C20".
TEST_F(MaterialDialogTest, ItemEditorOpensOnADefaultGradeAndAppliesTheChosenPreset) {
  TfrmDnVL1 editor(model, work, true, 0);
  QComboBox* types = Control<QComboBox>(&editor, "ComboBox");
  EXPECT_EQ(types->count(), 10);
  EXPECT_EQ(Edit(&editor, "Edit6")->text(), QStringLiteral("200#"));
  EXPECT_FALSE(Edit(&editor, "Edit3")->isEnabled());
  types->setCurrentIndex(8);  // steel
  editor.ComboBoxChange();
  EXPECT_EQ(Edit(&editor, "Edit6")->text(), QStringLiteral("THEP"));
  EXPECT_EQ(Edit(&editor, "Edit1")->text(), QStringLiteral("21000"));
  EXPECT_EQ(Edit(&editor, "Edit2")->text(), QStringLiteral("0.3"));
  EXPECT_EQ(Edit(&editor, "Edit4")->text().toDouble(), 7.85e-5);
  // kN: the mass is the weight over 9.81, in t per cm³.
  EXPECT_NEAR(Edit(&editor, "Edit3")->text().toDouble(), 8.00204e-6, 1e-11);

  Edit(&editor, "Edit6")->clear();
  QTest::keyClicks(Edit(&editor, "Edit6"), "c 20");
  EXPECT_EQ(Edit(&editor, "Edit6")->text(), QStringLiteral("C20"));
  editor.BtDongyClick();
  EXPECT_EQ(editor.result(), 1);
  ASSERT_EQ(work.Materials.Count(), 1);
  EXPECT_EQ(work.Materials[1].Name, "C20");
}

// E 1234 matches no grade, so the list opens on its last item. Poisson 0.5 is refused with one
// message, and the name M1 is kept although the field says M2.
TEST_F(MaterialDialogTest, FailedOkInModifyLeavesTheEntryAndReadOnlyFormCloses) {
  AddWork("M1", 1234);
  TfrmDnVL1 editor(model, work, false, 1);
  QComboBox* types = Control<QComboBox>(&editor, "ComboBox");
  EXPECT_EQ(types->currentIndex(), 9);  // no grade agrees: "Other"
  Edit(&editor, "Edit6")->setText(QStringLiteral("M2"));
  Edit(&editor, "Edit2")->setText(QStringLiteral("0.5"));
  editor.BtDongyClick();
  EXPECT_NE(editor.result(), 1);
  EXPECT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(work.Materials[1].Name, "M1");

  TfrmDnVL1 info(model, work, false, 1);
  info.MakeReadOnly();
  EXPECT_FALSE(Button(&info, "BtDongy")->isEnabled());
  EXPECT_FALSE(Control<QComboBox>(&info, "ComboBox")->isEnabled());
  EXPECT_TRUE(Edit(&info, "Edit1")->isReadOnly());
  // The read-only form relabels its cancel button with text 26.
  EXPECT_EQ(Button(&info, "BtHuybo")->text(), QString::fromStdString(GetText(26)));
}

// Erase is disabled for a row whose material a member uses. Add appends and selects the new row,
// and erasing row 2 selects row 1, the new last row.
TEST_F(MaterialDialogTest, ListAddsModifiesAndErasesThroughTheItemEditor) {
  AddWork("USED", 1);
  AddWork("FREE", 1);
  model.Members.emplace_back();
  model.Members[0].MaterialName = "USED";
  TfrmDnVL list(model, work);
  QListWidget* names = Control<QListWidget>(&list, "ListBox");
  ASSERT_EQ(names->count(), 2);
  names->setCurrentRow(0);
  EXPECT_FALSE(Button(&list, "BtnXoa")->isEnabled());
  names->setCurrentRow(1);
  EXPECT_TRUE(Button(&list, "BtnXoa")->isEnabled());

  // Replaces the modal showing with a callback that fills in the editor, accepts, and returns its
  // result.
  list.SetShowItemEditor([](TfrmDnVL1& editor) {
    Edit(&editor, "Edit6")->setText(QStringLiteral("NEW"));
    editor.BtDongyClick();
    return editor.result();
  });
  list.BtnThemClick();
  ASSERT_EQ(names->count(), 3);
  EXPECT_EQ(names->currentRow(), 2);
  EXPECT_EQ(work.Materials[3].Name, "NEW");

  names->setCurrentRow(0);
  list.SetShowItemEditor([](TfrmDnVL1& editor) {
    Edit(&editor, "Edit6")->setText(QStringLiteral("RENAMED"));
    editor.BtDongyClick();
    return editor.result();
  });
  list.BtnXemClick();
  EXPECT_EQ(names->item(0)->text(), QStringLiteral("RENAMED"));
  EXPECT_EQ(names->currentRow(), 0);
  // Renaming keeps OldName USED, which the member still names.
  EXPECT_FALSE(Button(&list, "BtnXoa")->isEnabled());  // still named by the member under its former name

  names->setCurrentRow(2);
  list.BtnXoaClick();
  EXPECT_EQ(names->count(), 2);
  EXPECT_EQ(names->currentRow(), 1);
  list.SetCaption("Assign");
  EXPECT_EQ(list.windowTitle(), QStringLiteral("Assign"));
  EXPECT_EQ(list.ChosenIndex(), 1);
}

class MaterialCommandTest : public qvtest::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 5, 0, 0);
    build.Member(1, 1, 2);
    TVlThanh material;
    material.Name = material.OldName = "A";
    material.E = 1;
    model.Materials.Add(material);
    model.Members[0].MaterialName = "A";
  }
};

// Runs cancel, then OK. Only OK copies the list's table into the model, renames the member's
// material and marks the model modified. Text 1241 shows while the dialog is up and is cleared
// afterwards.
TEST_F(MaterialCommandTest, DefineRenamesInTheListAndOnlyOkReachesTheModel) {
  for (const bool ok : {false, true}) {
    RunWithDialog<TfrmDnVL>("MnDNVLieuClick", [&](TfrmDnVL& list) {
      list.SetShowItemEditor([](TfrmDnVL1& editor) {
        Edit(&editor, "Edit6")->setText(QStringLiteral("B"));
        editor.BtDongyClick();
        return editor.result();
      });
      list.BtnXemClick();
      EXPECT_EQ(Control<QListWidget>(&list, "ListBox")->item(0)->text(), QStringLiteral("B"));
      // The list edits its own copy: the model keeps its table until OK.
      EXPECT_EQ(model.Materials[1].Name, "A");
      // SpeedButton1 accepts and SpeedButton2 cancels.
      Button(&list, ok ? "SpeedButton1" : "SpeedButton2")->click();
    });
    EXPECT_EQ(model.Materials[1].Name, ok ? "B" : "A") << ok;
    EXPECT_EQ(model.Members[0].MaterialName, ok ? "B" : "A") << ok;
    EXPECT_EQ(model.ModelModified, ok) << ok;
    EXPECT_EQ(statusWhileShown, QString::fromStdString(GetText(1241))) << ok;
    EXPECT_EQ(window.StatusText(), QString()) << ok;
  }
}

}  // namespace
