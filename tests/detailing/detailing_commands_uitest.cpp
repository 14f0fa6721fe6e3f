// The drawing-mode detailing commands with their dialogs, run from the installed program: status
// texts, what OK and Cancel leave in the model, and the dialogs' own controls.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <functional>

#include "DrawingModeFixture.h"
#include "common/FormControls.h"
#include "common/ModelBuilder.h"
#include "core/Language.h"
#include "core/ui/NumberEdit.h"
#include "common/ProgramWindow.h"
#include "definition/ui/NameListDialog.h"
#include "detailing/ui/ArchAxesDialog.h"
#include "detailing/ui/MemberTypeDialog.h"

using namespace quorvat;
using qvtest::Click;
using qvtest::Control;
using qvtest::Text;
using qvtest::Type;

namespace {

class DetailingCommandsTest : public qvtest::DrawingModeTest {
 protected:
  // Builds joints 1 and 2 five units apart, two members between them in opposite directions, and
  // one axis and one member type, so that each dialog opens with one list row.
  void SetUp() override {
    DrawingModeTest::SetUp();
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 5, 0, 0);
    build.Member(3, 1, 2);
    build.Member(4, 2, 1);
    // Members[1] is the selected member; the axes dialog shows its number, 4, in Edit1.
    model.Members[1].Selected = 1;
    model.ArchAxes.Add(TTrucKT{"3", "A", 0.1});
    model.MemberTypes.Add(TCKien{"D", "D", 1, 1, 0, 0, 0.1, 0.1});
  }
};

}  // namespace

TEST_F(DetailingCommandsTest, AxesAcceptClearsTheSelectionAndMarksTheModel) {
  const QString status = qvtest::RunWithDialog<TfrmTrucKT>(window, "MnTrucKTClick", [](TfrmTrucKT& dialog) {
    EXPECT_EQ(Text(&dialog, "Edit1"), QStringLiteral("4"));  // the first selected member
    EXPECT_EQ(Control<QListWidget>(&dialog, "ListBox")->count(), 1);
    Click(&dialog, "BtnOK");
  });
  // RunWithDialog returns the status text shown while the command ran; once it ends, the status
  // bar is empty again.
  EXPECT_EQ(status, QStringLiteral("Add architecture axes"));
  EXPECT_EQ(window.StatusText(), QString());
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(model.Members[1].Selected, 0);
  EXPECT_EQ(model.ArchAxes.Count(), 1);
}

// Every change made inside the dialog is thrown away by Cancel, so the model must match the
// fixture afterwards.
TEST_F(DetailingCommandsTest, AxesDialogAddModifyEraseAndCancelKeepsTheAxes) {
  qvtest::RunWithDialog<TfrmTrucKT>(window, "MnTrucKTClick", [this](TfrmTrucKT& dialog) {
    auto* list = Control<QListWidget>(&dialog, "ListBox");
    // Typed key by key so the edit's own filter applies: lower case is raised and the space is
    // dropped.
    QTest::keyClicks(Control<QLineEdit>(&dialog, "Edit2"), "b 2");
    EXPECT_EQ(Text(&dialog, "Edit2"), QStringLiteral("B2"));
    Type(&dialog, "Edit3", "-1");
    Click(&dialog, "BitBtThem");  // a negative offset on Add: refused
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], WrongDataText);
    EXPECT_EQ(list->count(), 1);
    Type(&dialog, "Edit3", "0.5");
    Click(&dialog, "BitBtThem");
    ASSERT_EQ(list->count(), 2);
    // The new row holds the label, the number from Edit1 (4), and the offset 0.5.
    EXPECT_EQ(list->item(1)->text(), QStringLiteral(" B2       4        0.5"));
    // Selecting a row copies its values back into the edits.
    list->setCurrentRow(0);
    EXPECT_EQ(Text(&dialog, "Edit1"), QStringLiteral("3"));
    EXPECT_EQ(Text(&dialog, "Edit2"), QStringLiteral("A"));
    // A member number that is not a number leaves the row's text unchanged on Modify.
    Type(&dialog, "Edit1", "7a");
    Click(&dialog, "BitBtChen");
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("  A       3        0.1"));
    // Erase removes the current row, row 0, leaving only B2.
    Click(&dialog, "BitBtXoa");
    EXPECT_EQ(list->count(), 1);
    Click(&dialog, "BtnCancel");
  });
  EXPECT_FALSE(model.ModelModified);
  ASSERT_EQ(model.ArchAxes.Count(), 1);
  EXPECT_EQ(model.ArchAxes[1].Label, "A");
  EXPECT_EQ(model.Members[1].Selected, 1);
}

TEST_F(DetailingCommandsTest, TypesCancelKeepsTheTypes) {
  const QString status = qvtest::RunWithDialog<TfrmNameList>(window, "MnDNCKClick", [](TfrmNameList& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Members define"));  // the caption follows the language
    Click(&dialog, "BtnXoa");
    EXPECT_EQ(Control<QListWidget>(&dialog, "ListBox")->count(), 0);
    // SpeedButton2 closes without keeping the erased type; SpeedButton1 below accepts.
    Click(&dialog, "SpeedButton2");
  });
  EXPECT_EQ(status, QStringLiteral("Member Define"));
  EXPECT_EQ(model.MemberTypes.Count(), 1);
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(DetailingCommandsTest, TypeDialogAddsAColumnThroughTheList) {
  qvtest::RunWithDialog<TfrmNameList>(window, "MnDNCKClick", [](TfrmNameList& list) {
    // Queued before BtnThem is clicked, so it runs inside the modal loop that Add opens and can
    // drive the nested type dialog.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<TfrmCkBTCT*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // A type added from this list opens on the column page, with its fields already filled.
      EXPECT_EQ(Control<QStackedWidget>(dialog, "PageStack")->currentIndex(), MemberTypeColumnPage);
      EXPECT_EQ(Text(dialog, "Edit2"), QStringLiteral("1"));
      EXPECT_EQ(Text(dialog, "Edit9"), QStringLiteral("0.1"));
      EXPECT_EQ(Control<QRadioButton>(dialog, "RadioItem1")->text(), QStringLiteral("Center Allign"));
      QTest::keyClicks(Control<QLineEdit>(dialog, "Edit14"), "c 1");
      Control<QRadioButton>(dialog, "RadioItem1")->setChecked(true);
      Click(dialog, "BtnOK");
    });
    Click(&list, "BtnThem");
    // The added type becomes the second row and the current one.
    EXPECT_EQ(Control<QListWidget>(&list, "ListBox")->currentRow(), 1);
    Click(&list, "SpeedButton1");
  });
  ASSERT_EQ(model.MemberTypes.Count(), 2);
  // "c 1" is stored as C1. H keeps the 1 shown in Edit2. The checked RadioItem1 gives Kind 0.
  EXPECT_EQ(model.MemberTypes[2].Name, "C1");
  EXPECT_EQ(model.MemberTypes[2].H, 1.0);
  EXPECT_EQ(model.MemberTypes[2].Kind, 0);
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(DetailingCommandsTest, TypeDialogRefusesANameTheSideFileCannotKeep) {
  // The dialog writes into this copy, so the test can read what OK stores without the model.
  CountedTable<TCKien, MaxMemberTypes> types = model.MemberTypes;
  TfrmCkBTCT dialog(types, 0, 1);
  dialog.show();
  EXPECT_EQ(Control<QStackedWidget>(&dialog, "PageStack")->currentIndex(), MemberTypeBeamPage);
  EXPECT_NE(dialog.findChild<QWidget*>(QStringLiteral("BeamPicture")), nullptr);
  Type(&dialog, "Edit14", "TRUCKT1");
  // Called directly, so result() can be read without a modal loop.
  dialog.BtnOKClick();
  ASSERT_EQ(reporter.messages.size(), 1u);
  // The refused name leaves the result at 0 and the stored name unchanged.
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(types[1].Name, "D");
  Type(&dialog, "Edit14", "D2");
  Type(&dialog, "Edit7", "0.2");
  dialog.BtnOKClick();
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(types[1].Name, "D2");
  EXPECT_EQ(types[1].H, 0.2);
  // A rename keeps the previous name in OldName.
  EXPECT_EQ(types[1].OldName, "D");
}
