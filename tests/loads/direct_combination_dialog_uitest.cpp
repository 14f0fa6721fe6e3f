// The direct-combination command and its dialog on the screen: the factor readers by kind of
// term, the long-term case, and what OK and Cancel leave in the model.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QRadioButton>

#include "CombinationDialogFixture.h"
#include "loads/ui/DirectCombinationDialog.h"

using namespace quorvat;
using namespace qvtest;

namespace {

class DirectCombinationDialogTest : public CombinationDialogFixture {
 protected:
  void SetUp() override {
    CombinationDialogFixture::SetUp();
    model.LoadCaseCount = 3;
    model.LongTermLoadCase = 3;
    Knhomtai stored;
    stored.Terms.Add({2, 1.1, 1, 0});
    model.Combinations.Add(stored);
  }

  void Run(const std::function<void(TfrmSlTohop&)>& drive) { RunDialog<TfrmSlTohop>("MnNhapTHTClick", drive); }
};

}  // namespace

TEST_F(DirectCombinationDialogTest, FactorsAreCheckedByTheKindOfTerm) {
  Run([this](TfrmSlTohop& dialog) {
    EXPECT_EQ(Control<QListWidget>(&dialog, "lstht")->count(), 3);
    EXPECT_EQ(Control<QListWidget>(&dialog, "lsdstohop")->item(0)->text(), "   1   2(1.10)");
    Control<QListWidget>(&dialog, "lstht")->setCurrentRow(0);
    // An algebraic factor below 0 and an SRSS factor of 0 would change kind in the model file.
    Type(&dialog, "edhsth", "-1");
    Click(&dialog, "btThemtht");
    EXPECT_EQ(Text(&dialog, "eddstht"), "");
    Control<QRadioButton>(&dialog, "RdSRSS")->setChecked(true);
    Type(&dialog, "edhsth", "0");
    Click(&dialog, "btThemtht");
    EXPECT_EQ(Text(&dialog, "eddstht"), "");
    EXPECT_EQ(reporter.messages.size(), 2u);
    Type(&dialog, "edhsth", "0.9");
    Click(&dialog, "btThemtht");
    EXPECT_EQ(Text(&dialog, "eddstht"), "*1,0.90 ");
    Click(&dialog, "BtThem");
    EXPECT_EQ(Control<QListWidget>(&dialog, "lsdstohop")->count(), 2);
    EXPECT_EQ(Text(&dialog, "edttth"), "3");
    EXPECT_EQ(Text(&dialog, "eddstht"), "");
    Click(&dialog, "btHuybo");
  });
  EXPECT_EQ(statusWhileShown, "Direct Load Combination");
  EXPECT_EQ(model.Combinations.Count(), 1);
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(DirectCombinationDialogTest, LongTermCaseAndOk) {
  Run([this](TfrmSlTohop& dialog) {
    // The stored long-term case is shown; one outside the load cases keeps the dialog open.
    EXPECT_EQ(Text(&dialog, "edttntdh"), "3");
    for (const char* refused : {"0", "4"}) {
      reporter.messages.clear();
      Type(&dialog, "edttntdh", refused);
      Click(&dialog, "btDongy");
      EXPECT_TRUE(dialog.isVisible());
      ASSERT_EQ(reporter.messages.size(), 1u);
      EXPECT_EQ(reporter.messages[0], "Load ID is invalidate.");
    }
    Type(&dialog, "edttntdh", "3");
    // The double click empties the list; Cancel keeps the model's combinations.
    auto* list = Control<QListWidget>(&dialog, "lsdstohop");
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_EQ(list->count(), 0);
    Click(&dialog, "btHuybo");
  });
  EXPECT_EQ(model.Combinations.Count(), 1);
  EXPECT_EQ(model.CombinationKind, 0);

  Run([](TfrmSlTohop& dialog) {
    auto* list = Control<QListWidget>(&dialog, "lsdstohop");
    emit list->itemDoubleClicked(list->item(0));
    Click(&dialog, "btDongy");
  });
  EXPECT_EQ(model.Combinations.Count(), 0);
  EXPECT_EQ(model.LongTermLoadCase, 3);
  EXPECT_EQ(model.CombinationKind, 3);
  EXPECT_TRUE(model.ModelModified);
}
