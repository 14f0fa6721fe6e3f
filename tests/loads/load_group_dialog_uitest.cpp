// The load-group command and its dialog on the screen: entries put in and listed, the switch
// shown from stored special data, and what OK and Cancel leave in the model.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>

#include "CombinationDialogFixture.h"
#include "loads/ui/LoadGroupDialog.h"

using namespace quorvat;
using namespace qvtest;

namespace {

class LoadGroupDialogTest : public CombinationDialogFixture {
 protected:
  void SetUp() override {
    CombinationDialogFixture::SetUp();
    model.LoadCaseCount = 8;
  }
  // Opens the dialog through the "MnNhomTHTClick" command and lets drive work it while it is
  // shown.
  void Run(const std::function<void(TfrmSlNhomtai&)>& drive) { RunDialog<TfrmSlNhomtai>("MnNhomTHTClick", drive); }
};

}  // namespace

TEST_F(LoadGroupDialogTest, EntriesAndOk) {
  Run([](TfrmSlNhomtai& dialog) {
    EXPECT_FALSE(Control<QCheckBox>(&dialog, "chTHDB")->isChecked());
    EXPECT_FALSE(Enabled(&dialog, "edhs3"));
    auto* cases = Control<QListWidget>(&dialog, "lsthtct");
    EXPECT_EQ(cases->item(0)->text(), "  1");
    // Case c is on list row c - 1. Each click puts the current case into the group shown in
    // "lshoattaiDL".
    for (int c : {5, 2, 7}) {
      cases->setCurrentRow(c - 1);
      Click(&dialog, "SpeedButton1");
    }
    auto* group2 = Control<QListWidget>(&dialog, "lshoattaiDL");
    ASSERT_EQ(group2->count(), 3);
    // Lines are sorted by case number, with the factors in two-decimal form.
    EXPECT_EQ(group2->item(0)->text(), "  2 1.00 0.90");
    // The line at the position stored, counted before the sort.
    EXPECT_EQ(group2->currentRow(), 2);
    Click(&dialog, "btHuybo");
  });
  EXPECT_EQ(statusWhileShown, "Group Load Combination");
  // Cancel leaves the model's groups, combination kind and modified flag as they were.
  EXPECT_TRUE(model.LoadGroups.Group(2).Empty());
  EXPECT_EQ(model.CombinationKind, 0);
  EXPECT_FALSE(model.ModelModified);

  Run([](TfrmSlNhomtai& dialog) {
    // Row 2 is case 3, which "btNhapTinhtai1" puts into group 1.
    Control<QListWidget>(&dialog, "lsthtct")->setCurrentRow(2);
    Click(&dialog, "btNhapTinhtai1");
    Type(&dialog, "edDsntXK", "4,2");
    Click(&dialog, "BtThem");
    // The set typed as "4,2" is listed in sorted order.
    EXPECT_EQ(Control<QListWidget>(&dialog, "lsDSNTXK")->item(0)->text(), "2,4");
    Click(&dialog, "btDongy");
  });
  // OK writes the groups and the set into the model and makes combination kind 2 the way in force.
  EXPECT_EQ(model.LoadGroups.Group(1).Count(), 1);
  EXPECT_EQ(model.LoadGroups.ExclusiveSets.Count(), 1);
  EXPECT_EQ(model.CombinationKind, 2);
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(LoadGroupDialogTest, StoredSpecialGroupOpensWithTheSwitchOn) {
  // A stored entry in the special-live group is enough to open the dialog with the switch ticked
  // and the special field enabled.
  model.LoadGroups.Group(SpecialLiveGroup).Add({4, {0, 0, 1, 0.8}});
  Run([](TfrmSlNhomtai& dialog) {
    EXPECT_TRUE(Control<QCheckBox>(&dialog, "chTHDB")->isChecked());
    EXPECT_TRUE(Enabled(&dialog, "edhs3"));
    EXPECT_EQ(Control<QListWidget>(&dialog, "lshoattaiDB")->item(0)->text(), "  4 1.00 0.80");
    // Unticking empties every group.
    Control<QCheckBox>(&dialog, "chTHDB")->click();
    EXPECT_EQ(Control<QListWidget>(&dialog, "lshoattaiDB")->count(), 0);
    EXPECT_TRUE(dialog.Editor().Groups().Group(SpecialLiveGroup).Empty());
  });
  // The editor's emptied groups were never committed, so the model still holds its stored entry.
  EXPECT_EQ(model.LoadGroups.Group(SpecialLiveGroup).Count(), 1);
}

// Add and Modify of a set they cannot take say why, in the language shown, and change nothing.
TEST_F(LoadGroupDialogTest, ASetThatCannotBeListedIsExplained) {
  // Each case must give exactly one message containing its text, and the set list must stay empty.
  Run([this](TfrmSlNhomtai& dialog) {
    const struct {
      const char* text;
      const char* button;
      std::string message;
    } cases[] = {
        {"", "BtThem", "Type two or more different load groups from 2 to 4"},
        {"1,2", "BtThem", "Type two or more different load groups from 2 to 4"},
        {"2,5", "BtThem", "group 5 only with Special Combination ticked"},
        {"2,3", "btThaydoi", "Choose the set to change in the list first."},
    };
    for (const auto& c : cases) {
      reporter.messages.clear();
      Type(&dialog, "edDsntXK", c.text);
      Click(&dialog, c.button);
      ASSERT_EQ(reporter.messages.size(), 1u) << c.text;
      EXPECT_NE(reporter.messages[0].find(c.message), std::string::npos) << reporter.messages[0];
      EXPECT_EQ(Control<QListWidget>(&dialog, "lsDSNTXK")->count(), 0) << c.text;
    }
    // After "2,3,4" is listed, "3,2" is refused because that listed set already holds it. The
    // message names both sets and the list keeps its one line.
    Type(&dialog, "edDsntXK", "2,3,4");
    Click(&dialog, "BtThem");
    reporter.messages.clear();
    Type(&dialog, "edDsntXK", "3,2");
    Click(&dialog, "BtThem");
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], "Groups 2,3 already never act together: the list holds 2,3,4.");
    EXPECT_EQ(Control<QListWidget>(&dialog, "lsDSNTXK")->count(), 1);
    Click(&dialog, "btHuybo");
  });
}
