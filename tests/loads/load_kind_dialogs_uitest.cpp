// The load-kind command and its dialog on the screen, with the SRSS dialog it opens: what OK and
// Cancel leave in the model, the fields by kind, and the SRSS codes taken from the working rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <cstdlib>
#include <map>

#include <functional>

#include "CombinationDialogFixture.h"
#include "core/Language.h"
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

TEST_F(LoadKindDialogsTest, EachRowsValuesStandUnderTheirColumnHeads) {
  // A dead load with all four factors, a wind load with the basic ones, an earthquake with the
  // special ones: each value must lie under its head, an empty place under a head stays blank.
  model.LoadCaseCount = 3;
  model.LoadCaseFactors[1] = {1, {1.1, 1.0, 1.0, 0.95}};
  model.LoadCaseFactors[2] = {4, {1.2, 0.9, 0, 0}};
  model.LoadCaseFactors[3] = {8, {0, 0, 1.0, 1.0}};
  const bool shown[3][6] = {{true, true, true, true, true, true},
                            {true, true, true, true, false, false},
                            {true, true, false, false, true, true}};
  const char* const heads[6] = {"Label17", "Label18", "Label1", "Label5", "Label4", "Label3"};
  struct Case {
    int language;
    int fontPixels;  // the program's interface font; 0 keeps the one it has
  };
  const QFont programFont = QApplication::font();
  for (const Case c : {Case{LanguageEnglish, 0}, Case{LanguageVietnamese, 0}, Case{LanguageEnglish, 22},
                       Case{LanguageVietnamese, 9}}) {
    SCOPED_TRACE(testing::Message() << "language " << c.language << ", font " << c.fontPixels);
    SwitchLanguage(c.language);
    if (c.fontPixels > 0) {
      QFont font = programFont;
      font.setPixelSize(c.fontPixels);
      QApplication::setFont(font);
    }
    RunLoadKinds([&](TfrmSlTentai& dialog) {
      auto* list = Control<QListWidget>(&dialog, "lstht");
      list->setCurrentRow(-1);
      list->clearSelection();
      QWidget* viewport = list->viewport();
      // The heads' x ranges in the list's viewport: in order, apart, each text whole.
      std::pair<int, int> range[6];
      for (int k = 0; k < 6; ++k) {
        auto* head = Control<QLabel>(&dialog, heads[k]);
        const int left = head->mapToGlobal(QPoint(0, 0)).x() - viewport->mapToGlobal(QPoint(0, 0)).x();
        range[k] = {left, left + head->width()};
        EXPECT_GE(head->width(), head->sizeHint().width()) << heads[k];
        if (k > 0) {
          EXPECT_LE(range[k - 1].second, range[k].first) << heads[k];
        }
      }
      EXPECT_LE(range[5].second, viewport->width());
      const QImage image = viewport->grab().toImage();
      ASSERT_EQ(image.width(), viewport->width()) << "the test reads one image pixel per widget pixel";
      for (int row = 0; row < 3; ++row) {
        const std::vector<bool> ink = InkColumns(image, list->visualItemRect(list->item(row)));
        for (std::size_t x = 0; x < ink.size(); ++x) {
          if (!ink[x]) continue;
          const bool underAHead = std::any_of(std::begin(range), std::end(range), [&](const auto& r) {
            return static_cast<int>(x) >= r.first && static_cast<int>(x) < r.second;
          });
          EXPECT_TRUE(underAHead) << "row " << row + 1 << ": ink at x = " << x << " under no head";
        }
        for (int k = 0; k < 6; ++k) {
          const bool inked = std::any_of(ink.begin() + range[k].first, ink.begin() + range[k].second,
                                         [](bool b) { return b; });
          EXPECT_EQ(inked, shown[row][k]) << "row " << row + 1 << ", under " << heads[k];
        }
      }
      Click(&dialog, "btHuybo");
    });
    QApplication::setFont(programFont);
  }
}
