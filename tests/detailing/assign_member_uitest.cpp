// The member-assignment command with its dialog, run from the installed program, and the Member
// menu's enabling of it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "DrawingModeFixture.h"
#include "common/FormControls.h"
#include "common/ModelBuilder.h"
#include "core/Language.h"
#include "common/ProgramWindow.h"
#include "detailing/ui/AssignMemberDialog.h"
#include "shell/ProgramContext.h"

using namespace quorvat;
using qvtest::Click;
using qvtest::Control;
using qvtest::Type;

namespace {

class AssignMemberTest : public qvtest::DrawingModeTest {
 protected:
  void SetUp() override {
    DrawingModeTest::SetUp();
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 5, 0, 0);
    build.Joint(3, 10, 0, 0);
    build.Member(1, 1, 2);
    build.Member(2, 2, 3);
    model.BarsArranged = true;
    model.MemberTypes.Add(TCKien{"COT", "COT", 0, 1, 0, 1, 0, 0});
    model.MemberTypes.Add(TCKien{"DAM", "DAM", 1, 1, 0, 0, 0.1, 0.1});
  }
  bool AddMemberEnabled() {
    ProgramContext& program = window.program();
    return program.commands().IsEnabled("MnNhapCKClick", program.State());
  }
};

}  // namespace

TEST_F(AssignMemberTest, EnabledWhileAMemberIsSelectedAndATypeExists) {
  EXPECT_FALSE(AddMemberEnabled());
  model.Members[0].Selected = 1;
  EXPECT_TRUE(AddMemberEnabled());
  model.MemberTypes.Clear();
  EXPECT_FALSE(AddMemberEnabled());
}

TEST_F(AssignMemberTest, OkAssignsTheChosenTypeAndNeedsArrangingAgain) {
  model.Members[0].Selected = 1;
  model.Members[1].Selected = 1;
  const QString status = qvtest::RunWithDialog<TfrmGanCK>(window, "MnNhapCKClick", [this](TfrmGanCK& dialog) {
    auto* list = Control<QListWidget>(&dialog, "ListBox");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    dialog.SpeedButton1Click();  // no name yet
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], GetText(8803));
    Type(&dialog, "Edit1", "Dầm 1");
    list->setCurrentRow(1);
    Click(&dialog, "SpeedButton1");
  });
  EXPECT_EQ(status, QString::fromStdString(GetText(1280)));
  ASSERT_EQ(model.DetailingMembers.Count(), 1);
  EXPECT_EQ(model.DetailingMembers[1].Kind, 1);
  EXPECT_EQ(model.DetailingMembers[1].SupportCount, 2);  // two free ends
  EXPECT_FALSE(model.BarsArranged);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(model.Members[0].Selected + model.Members[1].Selected, 0);
}

TEST_F(AssignMemberTest, CancelChangesNothing) {
  model.Members[0].Selected = 1;
  qvtest::RunWithDialog<TfrmGanCK>(window, "MnNhapCKClick", [](TfrmGanCK& dialog) {
    Type(&dialog, "Edit1", "D");
    Click(&dialog, "SpeedButton2");
  });
  EXPECT_EQ(model.DetailingMembers.Count(), 0);
  EXPECT_TRUE(model.BarsArranged);
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(model.Members[0].Selected, 1);
}
