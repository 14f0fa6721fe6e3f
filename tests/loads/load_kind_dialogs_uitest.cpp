// The load-kind command and its dialog on the screen, with the SRSS dialog it opens: what OK and
// Cancel leave in the model, the fields by kind, and the SRSS codes taken from the working rows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <functional>

#include "CombinationDialogFixture.h"
#include "loads/ui/LoadKindDialog.h"
#include "loads/ui/SrssGroupDialog.h"

using namespace quorvat;
using namespace qvtest;

namespace {

void ChooseKindEntry(TfrmSlTentai& dialog, int entry) {
  auto* kinds = Control<QComboBox>(&dialog, "cbTentai");
  kinds->setCurrentIndex(entry);
  emit kinds->activated(entry);
}

class LoadKindDialogsTest : public CombinationDialogFixture {
 protected:
  void SetUp() override {
    CombinationDialogFixture::SetUp();
    model.StructureType = 2;
    model.LoadCaseCount = 5;
    model.CombinationKind = 2;
  }

  void RunLoadKinds(const std::function<void(TfrmSlTentai&)>& drive) { RunDialog<TfrmSlTentai>("MnTenTHTClick", drive); }

  // Clicks `button` of the load-kind dialog and works the SRSS dialog it opens.
  void RunSrss(TfrmSlTentai& dialog, const char* button, const std::function<void(SrssGroupDialog&)>& drive) {
    WithModal<SrssGroupDialog>([&] { Click(&dialog, button); }, drive);
  }
};

}  // namespace

TEST_F(LoadKindDialogsTest, OkMakesTheKindsTheWayInForceAndCancelKeepsTheModel) {
  // Modify then Cancel: the model keeps its rows and its way.
  RunLoadKinds([](TfrmSlTentai& dialog) {
    EXPECT_EQ(Control<QListWidget>(&dialog, "lstht")->count(), 5);
    EXPECT_EQ(Control<QListWidget>(&dialog, "lstht")->currentRow(), 0);
    // The vertical earthquake is not offered: the model file has no key for it.
    EXPECT_EQ(Control<QComboBox>(&dialog, "cbTentai")->count(), 12);
    ChooseKindEntry(dialog, 1);
    EXPECT_EQ(Text(&dialog, "edhs4"), "0.95");
    Click(&dialog, "btThaydoi");
    EXPECT_EQ(dialog.Editor().Row(1).Kind, 1);
    // Esc closes nothing: only the buttons do.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    Click(&dialog, "btHuybo");
  });
  EXPECT_EQ(statusWhileShown, "Name Load Combination");
  EXPECT_EQ(window.StatusText(), "");
  EXPECT_EQ(model.LoadCaseFactors[1].Kind, 0);
  EXPECT_EQ(model.CombinationKind, 2);
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(model.LoadCaseFactorCount, 5);

  // OK right after opening: kind 1 in force, and the model is modified.
  RunLoadKinds([](TfrmSlTentai& dialog) { Click(&dialog, "btDongy"); });
  EXPECT_EQ(model.CombinationKind, 1);
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(LoadKindDialogsTest, FieldsFollowTheKindAndModifyReadsThemAll) {
  model.StructureType = 1;
  model.LoadCaseFactors[2] = {10, {0, 0, 1, 1}};  // left by a space frame
  model.LoadCaseFactors[3] = {4, {1, 0.9, 0, 0}};
  RunLoadKinds([this](TfrmSlTentai& dialog) {
    EXPECT_EQ(Control<QComboBox>(&dialog, "cbTentai")->count(), 8);
    ClickLine(&dialog, "lstht", 1);
    EXPECT_EQ(Control<QComboBox>(&dialog, "cbTentai")->currentIndex(), -1);
    Click(&dialog, "btThaydoi");
    EXPECT_EQ(dialog.Editor().Row(2).Kind, 10);

    // A wind row: basic factors only.
    ClickLine(&dialog, "lstht", 2);
    EXPECT_TRUE(Enabled(&dialog, "edhs1"));
    EXPECT_FALSE(Enabled(&dialog, "edhs3"));
    // The earthquake entry gives its defaults and the special fields.
    ChooseKindEntry(dialog, 6);
    EXPECT_EQ(Text(&dialog, "edhs1"), "0.00");
    EXPECT_EQ(Text(&dialog, "edhs3"), "1.00");
    EXPECT_FALSE(Enabled(&dialog, "edhs1"));
    EXPECT_TRUE(Enabled(&dialog, "edhs3"));
    // "Noname" sets no defaults and keeps the fields as they are.
    ChooseKindEntry(dialog, 0);
    EXPECT_EQ(Text(&dialog, "edhs3"), "1.00");
    EXPECT_TRUE(Enabled(&dialog, "edhs3"));

    // A disabled field is read too: one that is not a number stops Modify with the message.
    Type(&dialog, "edhs2", "x");
    Click(&dialog, "btThaydoi");
    EXPECT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(dialog.Editor().Row(3).Kind, 4);
    Type(&dialog, "edhs2", "0");
    ChooseKindEntry(dialog, 6);
    Click(&dialog, "btThaydoi");
    EXPECT_EQ(dialog.Editor().Row(3).Kind, 8);
    EXPECT_EQ(Control<QListWidget>(&dialog, "lstht")->item(2)->text().trimmed(), "3  Quake Load 1=>                1.00  1.00");
    EXPECT_EQ(Control<QListWidget>(&dialog, "lstht")->currentRow(), 2);
    Click(&dialog, "btDongy");
  });
  EXPECT_EQ(model.LoadCaseFactors[3].Kind, 8);
}

TEST_F(LoadKindDialogsTest, SrssGroupsTakeTheWorkingKindsAndKeepNothingElse) {
  model.LoadCaseFactors[4] = {4, {1, 0.9, 0, 0}};
  RunLoadKinds([this](TfrmSlTentai& dialog) {
    // Row 2 becomes wind direction 2 before any OK: its kind is on offer already.
    ClickLine(&dialog, "lstht", 1);
    ChooseKindEntry(dialog, 6);
    Click(&dialog, "btThaydoi");
    RunSrss(dialog, "btGX", [](SrssGroupDialog& srss) {
      auto* codes = Control<QListWidget>(&srss, "lsthtg");
      ASSERT_EQ(codes->count(), 2);
      EXPECT_EQ(codes->item(0)->text(), "6");
      EXPECT_EQ(codes->item(1)->text(), "4");
      codes->setCurrentRow(1);
      Click(&srss, "btThemtht");
      codes->setCurrentRow(0);
      Click(&srss, "btThemtht");
      EXPECT_EQ(Text(&srss, "eddstht"), "4,6");
      Type(&srss, "edhsth", "1");
      Click(&srss, "BtThem");
      EXPECT_EQ(Control<QListWidget>(&srss, "lsTomTat")->item(0)->text(), " 1 1.00     (4 6)");
      EXPECT_EQ(Text(&srss, "edttth"), "2");
      EXPECT_EQ(Text(&srss, "eddstht"), "");
      Click(&srss, "btDongy");
    });
    // The earthquake dialog has nothing to offer.
    RunSrss(dialog, "btDDX", [](SrssGroupDialog& srss) {
      EXPECT_EQ(Control<QListWidget>(&srss, "lsthtdd")->count(), 0);
      Click(&srss, "btThemtht");
      EXPECT_EQ(Text(&srss, "eddstht"), "");
    });
    EXPECT_TRUE(dialog.isVisible());
    Click(&dialog, "btHuybo");
  });
  ASSERT_EQ(model.SrssWindGroups.Count(), 1);
  EXPECT_EQ(model.SrssQuakeGroups.Count(), 0);
  // Accepting the groups leaves the kinds' own decision (Cancel) and marks nothing modified.
  EXPECT_EQ(model.LoadCaseFactors[2].Kind, 0);
  EXPECT_EQ(model.CombinationKind, 2);
  EXPECT_FALSE(model.ModelModified);
}
