// The wind-parameters, member wind-load and slab-region dialogs driven by their controls: what
// they open with, the checks that keep them open and leave the model as it was, View, and the
// regions list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "loads/DialogDriving.h"
#include "loads/LoadTexts.h"
#include "loads/SlabLoadRun.h"
#include "loads/ui/SlabRegionDialog.h"
#include "loads/ui/WindLoadDialog.h"
#include "loads/ui/WindParametersDialog.h"

namespace quorvat {
namespace {

using qvtest::Click;
using qvtest::Control;
using qvtest::Type;

class LoadDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageEnglish);
    SetBoxRedirect(&reporter);
    model.LoadCaseCount = 2;
  }
  void TearDown() override {
    SetBoxRedirect(nullptr);
    SetCurrentLanguage(LanguageVietnamese);
  }
  // Two columns of one storey at x = 0 and 4 on y = 0.
  void Columns() {
    for (double x : {0.0, 4.0}) {
      AddNode(model, x, 0, 0);
      AddNode(model, x, 0, 3);
    }
    AddMember(model, 1, 2);
    AddMember(model, 3, 4);
  }
  int Selected() const {
    int n = 0;
    for (const TGraphLine& m : model.Members) n += m.Selected;
    return n;
  }

  qvtest::RecordingReporter reporter;
  Model model;
  ChangeChannel changes;
  ModelEdit edit{model, reporter, changes};
};

TEST_F(LoadDialogsTest, WindParametersOpenCheckAndStore) {
  {
    TfrmDNGio dialog(model, edit);
    EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox1")->currentText(), " II");
    EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox2")->currentText(), " B");
    EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox3")->currentText(), " C");
    EXPECT_EQ(qvtest::Text(&dialog, "Edit1"), "1.2");
    Type(&dialog, "Edit1", "1,2");
    Click(&dialog, "BtnOK");
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(reporter.messages.back(), WrongDataText);
    EXPECT_EQ(model.WindTerrain, 0) << "a refused OK writes nothing";
    for (const char* factor : {"-1", "0"}) {
      Type(&dialog, "Edit1", factor);
      Click(&dialog, "BtnOK");
      EXPECT_EQ(dialog.result(), 1);
    }
    EXPECT_EQ(model.WindZone, "II,B");
    EXPECT_EQ(model.WindTerrain, 3);
    EXPECT_EQ(model.WindFactor, 0.0);
    EXPECT_TRUE(model.ModelModified);
  }
  model.WindZone = "VI,C";
  model.WindFactor = 1.5;
  TfrmDNGio dialog(model, edit);
  EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox1")->currentIndex(), -1);
  Click(&dialog, "BtnOK");
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(reporter.messages.back(), EmptyFieldText);
  EXPECT_EQ(model.WindZone, "VI,C");
}

TEST_F(LoadDialogsTest, WindLoadDialogChecksBeforeItChangesAnything) {
  Columns();
  WindRunState state;
  state.LastWindFace = XzMin;
  int zooms = 0;
  TfrmTTGio dialog(model, edit, state, [&zooms] { ++zooms; });
  EXPECT_EQ(dialog.LoadCase(), 1) << "no current case: the dialog works on case 1";
  EXPECT_EQ(qvtest::Text(&dialog, "Edit2"), "0.8");
  EXPECT_EQ(Control<QComboBox>(&dialog, "CB_MpDongGio")->currentIndex(), XzMin);
  EXPECT_FALSE(qvtest::Enabled(&dialog, "Edit3"));

  Type(&dialog, "Edit2", "x");
  Click(&dialog, "SpeedButton1");
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_FALSE(state.WindDialogWaiting);
  EXPECT_EQ(Selected(), 0);

  Type(&dialog, "Edit2", "0");
  Click(&dialog, "BitBtThem");
  EXPECT_EQ(reporter.messages.back(), GetText(WindText::ExposureFactorZero));

  // One member left selected after View: Add says why and keeps everything.
  Type(&dialog, "Edit2", "0.6");
  Click(&dialog, "SpeedButton1");
  EXPECT_EQ(dialog.result(), 2);
  EXPECT_TRUE(state.WindDialogWaiting);
  EXPECT_TRUE(state.WindViewSelectionReady);
  EXPECT_EQ(state.LastWindExposureFactor, 0.6);
  EXPECT_EQ(zooms, 1);
  EXPECT_EQ(Selected(), 2);
  model.Members[1].Selected = 0;

  TfrmTTGio again(model, edit, state, {});
  EXPECT_EQ(qvtest::Text(&again, "Edit2"), "0.6");
  Click(&again, "BitBtThem");
  EXPECT_EQ(again.result(), 0);
  EXPECT_EQ(reporter.messages.back(), GetText(TextId::WindTooFewMembers));
  EXPECT_FALSE(model.ModelModified);
  EXPECT_TRUE(state.WindViewSelectionReady);

  // By hand: a width of 0 is refused, 2.5 goes on along X.
  model.Members[1].Selected = 1;
  Control<QCheckBox>(&again, "CheckBox1")->click();
  EXPECT_TRUE(qvtest::Enabled(&again, "Edit3"));
  Click(&again, "BitBtThem");
  EXPECT_EQ(again.result(), 0);
  Type(&again, "Edit3", "2.5");
  Click(&again, "BitBtThem");
  EXPECT_EQ(again.result(), 1);
  for (const TGraphLine& m : model.Members) {
    ASSERT_EQ(m.UserLoads.Get(1).Count(), 1);
    EXPECT_EQ(m.UserLoads.Get(1).Loads[0].Type, MemberLoadType::WindX);
  }
}

// The dialog starts on the first wind case, whatever case is current, so that Add at once never
// puts wind into the dead load; without a wind case it keeps the current one.
TEST_F(LoadDialogsTest, WindLoadDialogStartsOnTheFirstWindCase) {
  struct Case {
    const char* what;
    std::vector<const char*> titles;
    std::vector<int> kinds;  // per case; empty: none set
    int current;
    int expected;
  };
  const std::vector<Case> cases = {
      {"wind kind wins over titles", {"TT", "WINDX", "HT", "GY"}, {1, 0, 2, 6}, 1, 4},
      {"title WIND", {"TT", "HT", "WINDX"}, {}, 1, 3},
      {"title GX", {"TT", "GX", "GY"}, {}, 2, 2},
      {"title GIÓ in TCVN3", {"TT", "GI\xe3"}, {}, 1, 2},
      {"a title that only starts like it", {"TT", "GIA"}, {}, 2, 2},
      {"none: the current case", {"TT", "HT"}, {}, 2, 2},
      {"none and none current: case 1", {"TT", "HT"}, {}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m;
    m.LoadCaseCount = static_cast<int>(c.titles.size());
    for (int k = 1; k <= m.LoadCaseCount; ++k) {
      m.LoadCaseNames[k] = c.titles[k - 1];
      if (!c.kinds.empty()) m.LoadCaseFactors[k].Kind = static_cast<std::uint8_t>(c.kinds[k - 1]);
    }
    m.CurrentLoadCase = c.current;
    ModelEdit e{m, reporter, changes};
    WindRunState state;
    TfrmTTGio dialog(m, e, state, {});
    EXPECT_EQ(dialog.LoadCase(), c.expected);
    EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox1")->currentIndex(), c.expected - 1);
  }
}

TEST_F(LoadDialogsTest, SlabRegionDialogKeepsItsFieldsAndListsTheCase) {
  TfrmTaisan dialog(model);
  dialog.SetCorners({"0.000", "0.000", "0.000", "0.000"});
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Automatic slab loads");
  EXPECT_EQ(qvtest::Text(&dialog, "Edit1"), "");
  EXPECT_EQ(qvtest::Text(&dialog, "Edit7"), "");
  Click(&dialog, "BtnThem");
  EXPECT_EQ(reporter.messages.back(), EmptyFieldText);

  const char* values[] = {"0", "3.5", "0", "0", "6", "4", "0.45"};
  const char* fields[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};
  for (int k = 0; k < 7; ++k) Type(&dialog, fields[k], values[k]);
  Click(&dialog, "BtnThem");
  auto* list = Control<QListWidget>(&dialog, "ListBox");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "  1     0.00,3.50     0.00,0.00     6.00,4.00     0.45");
  EXPECT_TRUE(dialog.isVisible()) << "Add keeps the dialog open";

  for (const char* field : fields) Type(&dialog, field, "0");
  Click(&dialog, "BtnThem");
  EXPECT_EQ(reporter.messages.back(), GetText(16009));
  qvtest::ClickLine(&dialog, "ListBox", 0);
  EXPECT_EQ(qvtest::Text(&dialog, "Edit2"), "3.50");

  auto* cases = Control<QComboBox>(&dialog, "ComboBox1");
  cases->setCurrentIndex(1);
  emit cases->activated(1);
  EXPECT_EQ(list->count(), 0);
  Click(&dialog, "SpeedButton1");
  EXPECT_EQ(dialog.result(), 3);
  dialog.show();
  EXPECT_EQ(qvtest::Text(&dialog, "Edit2"), "3.50") << "the fields stay between showings";
  EXPECT_EQ(list->count(), 1) << "a new showing starts at the current case";
  Click(&dialog, "BtnCancel");
  EXPECT_EQ(dialog.result(), 2);
}

// The dialog says which way a positive value acts; OK warns, naming the cases, when every region
// of a case acts upward (a positive value), and still closes with OK.
TEST_F(LoadDialogsTest, SlabRegionDialogExplainsTheSignAndWarnsWhenACaseOnlyActsUpward) {
  {
    TfrmTaisan dialog(model);
    auto* sign = dialog.findChild<QLabel*>(QStringLiteral("LabelSign"));
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->text().toStdString(), GetText(SlabText::ValueDirection));
    EXPECT_NE(GetText(SlabText::ValueDirection).find("+Z"), std::string::npos);
  }
  model.LoadCaseCount = 3;
  model.LoadCaseNames[1] = "TT";
  struct Case {
    const char* what;
    std::vector<std::vector<double>> loads;  // the region values of cases 1, 2, 3
    std::string warned;                      // the cases named; empty: no warning
  };
  const Case cases[] = {
      {"floor loads entered negative", {{-4, -2.5}, {-1}, {}}, ""},
      {"no regions", {{}, {}, {}}, ""},
      {"one case all up, one mixed", {{4, 2}, {-4, 2}, {}}, "1 (TT)"},
      {"a zero value is not upward", {{0, 3}, {}, {}}, ""},
      {"two cases all up, an untitled one", {{4}, {}, {0.5}}, "1 (TT), 3"},
  };
  for (const Case& c : cases) {
    TfrmTaisan dialog(model);
    for (int k = 1; k <= 3; ++k) {
      for (double load : c.loads[static_cast<std::size_t>(k - 1)]) {
        SlabLoadRegion region;
        region.ElevationTo = 3.5;
        region.X2 = 6;
        region.Y2 = 4;
        region.Load = load;
        dialog.Regions()[k].Add(region);
      }
    }
    reporter.messages.clear();
    dialog.show();
    Click(&dialog, "BtnOK");
    EXPECT_EQ(dialog.result(), 1) << c.what << ": OK goes on";
    if (c.warned.empty()) {
      EXPECT_TRUE(reporter.messages.empty()) << c.what;
    } else {
      EXPECT_EQ(reporter.messages, std::vector<std::string>{FormatText(SlabText::AllUpward, {c.warned})}) << c.what;
    }
  }
}

// The load-case list is as wide as its longest title, also when the dialog, which lives for the
// whole run, was first shown with shorter ones and in the other language.
TEST_F(LoadDialogsTest, SlabRegionCaseListShowsTheWholeTitle) {
  model.LoadCaseCount = 1;
  model.LoadCaseNames[1] = "TT";
  model.CurrentLoadCase = 1;
  TfrmTaisan dialog(model);
  SwitchLanguage(LanguageVietnamese);
  dialog.show();
  QApplication::processEvents();
  dialog.hide();
  model.LoadCaseCount = 2;
  model.LoadCaseNames[1] = "TINH TAI";
  model.LoadCaseNames[2] = "HOAT TAI";
  SwitchLanguage(LanguageEnglish);
  dialog.show();
  QApplication::processEvents();
  auto* combo = Control<QComboBox>(&dialog, "ComboBox1");
  ASSERT_EQ(combo->currentText().trimmed(), "TINH TAI");
  // A list of the same titles that was never shown is sized by them.
  QComboBox sized;
  sized.setFont(combo->font());
  for (int k = 0; k < combo->count(); ++k) sized.addItem(combo->itemText(k));
  EXPECT_GE(combo->width(), sized.sizeHint().width());
  dialog.hide();
}

// Each value of the region list stands under its column's head, in both languages (the heads are
// laid out again at every showing of the dialog, which lives for the whole run).
TEST_F(LoadDialogsTest, SlabRegionListShowsItsValuesUnderTheirHeads) {
  model.CurrentLoadCase = 1;
  TfrmTaisan dialog(model);
  dialog.Regions()[1].Add({0, 3.5, 0, 0, 6, 4, -0.45});
  dialog.Regions()[1].Add({3.5, 10.5, -12.5, 100.25, 6, 14.75, -1.2});
  const char* const heads[5] = {"Head0", "Head1", "Head2", "Head3", "Head4"};
  for (int language : {LanguageVietnamese, LanguageEnglish}) {
    SCOPED_TRACE(testing::Message() << "language " << language);
    SwitchLanguage(language);
    dialog.show();
    QApplication::processEvents();  // the layout places the heads
    auto* list = Control<QListWidget>(&dialog, "ListBox");
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(-1);
    list->clearSelection();
    QWidget* viewport = list->viewport();
    std::pair<int, int> range[5];
    for (int k = 0; k < 5; ++k) {
      auto* head = Control<QLabel>(&dialog, heads[k]);
      const int left = head->mapToGlobal(QPoint(0, 0)).x() - viewport->mapToGlobal(QPoint(0, 0)).x();
      range[k] = {left, left + head->width()};
      EXPECT_GE(head->width(), head->sizeHint().width()) << heads[k];
      if (k > 0) {
        EXPECT_LE(range[k - 1].second, range[k].first) << heads[k];
      }
    }
    const QImage image = viewport->grab().toImage();
    ASSERT_EQ(image.width(), viewport->width());
    for (int row = 0; row < 2; ++row) {
      const std::vector<bool> ink = qvtest::InkColumns(image, list->visualItemRect(list->item(row)));
      for (int k = 0; k < 5; ++k) {
        // Every column holds a value; no ink falls between two columns.
        EXPECT_TRUE(std::any_of(ink.begin() + range[k].first, ink.begin() + range[k].second, [](bool b) { return b; }))
            << "row " << row + 1 << ", under " << heads[k];
      }
      for (std::size_t x = 0; x < ink.size(); ++x) {
        if (!ink[x]) continue;
        const bool under = std::any_of(std::begin(range), std::end(range), [&](const auto& r) {
          return static_cast<int>(x) >= r.first && static_cast<int>(x) < r.second;
        });
        EXPECT_TRUE(under) << "row " << row + 1 << ": ink at x = " << x << " under no head";
      }
    }
    dialog.hide();
  }
  SwitchLanguage(LanguageVietnamese);
}

}  // namespace
}  // namespace quorvat
