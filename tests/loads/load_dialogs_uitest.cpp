// The load-case and joint-load dialogs on the screen, run by their commands from the installed
// program: status texts, the whole load-case edit applied on OK only, the joint-load operations,
// and what the Load menu enables when it opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

#include "ProgramInstall.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/FormControls.h"
#include "common/ProgramWindow.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "loads/ui/JointLoadDialog.h"
#include "loads/ui/LoadCaseDialog.h"
#include "loads/ui/SlabRegionDialog.h"
#include "loads/ui/UniformLoadDialog.h"
#include "shell/CommandRegistry.h"
#include "shell/ModelChanges.h"
#include "shell/StatusTexts.h"
#include "shell/ui/MainWindow.h"

using namespace quorvat;

namespace {

using qvtest::Click;
using qvtest::Control;
using qvtest::Type;

class LoadDialogsTest : public qvtest::ProgramWindowTest {
 protected:
  void SetUp() override {
    // The window's creation resets the model and applies the language of the settings.
    ProgramWindowTest::SetUp();
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 0, 0, 3);
    build.Member(1, 1, 2);
    model.LoadCaseCount = 2;
    model.LoadCaseNames[1] = "DEAD";
    model.CurrentLoadCase = 1;
    model.Nodes[1].JointLoads.Edit(2)[2] = 7;
  }
};

}  // namespace

TEST_F(LoadDialogsTest, LoadCaseCommandAppliesTheWholeEditOnOkOnly) {

  // Insert before case 1, then Cancel: nothing of it reaches the model.
  RunWithDialog<TfrmTHTai>("MnTruonghoptaiClick", [this](TfrmTHTai& dialog) {
    EXPECT_EQ(Control<QLineEdit>(&dialog, "EditTHT")->text(), "1");
    EXPECT_EQ(Control<QListWidget>(&dialog, "ListBoxTHT")->count(), 2);
    // A title the model file cannot hold is refused before anything is added.
    Type(&dialog, "EditTenTHT", QStringLiteral("GIÓ€"));
    Click(&dialog, "BitBtThem");
    EXPECT_EQ(Control<QListWidget>(&dialog, "ListBoxTHT")->count(), 2);
    EXPECT_EQ(reporter.messages.size(), 1u);
    reporter.messages.clear();
    Type(&dialog, "EditTHT", "1");
    Type(&dialog, "EditTenTHT", "wind");
    Click(&dialog, "BitBtThem");
    EXPECT_EQ(Control<QListWidget>(&dialog, "ListBoxTHT")->count(), 3);
    EXPECT_EQ(Control<QLineEdit>(&dialog, "EditTHT")->text(), "4");
    Click(&dialog, "BtnCancel");
  });
  EXPECT_EQ(statusWhileShown, "Define Load Case");
  EXPECT_EQ(window.StatusText(), "");
  EXPECT_EQ(model.LoadCaseCount, 2);
  EXPECT_EQ(model.Nodes[1].JointLoads.Get(2)[2], 7);
  EXPECT_FALSE(model.ModelModified);

  // The same insert, then Accept of case 4 typed in refused (beyond the list), then case 2 chosen.
  RunWithDialog<TfrmTHTai>("MnTruonghoptaiClick", [&](TfrmTHTai& dialog) {
    Type(&dialog, "EditTHT", "1");
    Type(&dialog, "EditTenTHT", "wind x");
    Click(&dialog, "BitBtThem");
    Type(&dialog, "EditTHT", "");
    Type(&dialog, "EditTHT", "4");
    Click(&dialog, "BtnOK");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], "Load Case does not exist ");
    EXPECT_EQ(window.CurrentLoadCaseText(), " Static Load Cases : 1");
    Type(&dialog, "EditTHT", "2");
    Click(&dialog, "BtnOK");
  });
  EXPECT_EQ(model.LoadCaseCount, 3);
  EXPECT_EQ(model.LoadCaseNames[1].str(), "WINDX");
  EXPECT_EQ(model.LoadCaseNames[2].str(), "DEAD");
  EXPECT_EQ(model.Nodes[1].JointLoads.Get(3)[2], 7) << "the joint load moved with its case";
  EXPECT_EQ(model.CurrentLoadCase, 2);
  EXPECT_EQ(window.CurrentLoadCaseText(), " Static Load Cases : 2");
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(LoadDialogsTest, JointLoadCommandAddsToTheChosenCaseAndEraseNeedsNoValue) {
  model.Nodes[0].Selected = 1;

  RunWithDialog<TfrmTTNut>("MnTTNut_LucClick", [](TfrmTTNut& dialog) {
    auto* cases = Control<QComboBox>(&dialog, "ComboBox1");
    ASSERT_EQ(cases->count(), 2);
    EXPECT_EQ(cases->itemText(0), " DEAD");
    EXPECT_EQ(cases->itemText(1), QString(21, QLatin1Char(' ')) + "2");
    EXPECT_EQ(dialog.LoadCase(), 1);
    // All six zero: refused, the dialog stays.
    Click(&dialog, "BitBtThem");
    EXPECT_TRUE(dialog.isVisible());
    cases->setCurrentIndex(1);
    dialog.ComboBox1Change();
    Type(&dialog, "Edit3", "-5");
    // Enter adds.
    QTest::keyClick(Control<QLineEdit>(&dialog, "Edit3"), Qt::Key_Return);
  });
  EXPECT_EQ(statusWhileShown, "Assign Joint Load");
  EXPECT_EQ(window.StatusText(), "");
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], "Load can not be zero or empty");
  EXPECT_EQ(model.Nodes[0].JointLoads.Get(2)[2], -5);
  EXPECT_TRUE(model.Nodes[0].JointLoads.Get(1) == SixValues{});
  EXPECT_EQ(model.CurrentLoadCase, 1);
  EXPECT_EQ(model.Nodes[0].Selected, 0);
  EXPECT_TRUE(model.ModelModified);

  // A field left blank is 0: with every other one 0 Add says the load is empty, in the language
  // shown; Erase reads no field.
  model.Nodes[0].Selected = 1;
  model.CurrentLoadCase = 2;
  RunWithDialog<TfrmTTNut>("MnTTNut_LucClick", [](TfrmTTNut& dialog) {
    for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) Type(&dialog, field, "0");
    Type(&dialog, "Edit2", "");
    Click(&dialog, "BitBtThem");
    EXPECT_TRUE(dialog.isVisible());
    Click(&dialog, "BitBtXoa");
  });
  EXPECT_EQ(reporter.messages.back(), "Load can not be zero or empty");
  EXPECT_TRUE(model.Nodes[0].JointLoads.Get(2) == SixValues{});
  EXPECT_EQ(model.Nodes[1].JointLoads.Get(2)[2], 7) << "an unselected joint keeps its loads";
}

TEST_F(LoadDialogsTest, TheLoadMenuEnablesItsSubmenusByTheCurrentCaseAndTheSelection) {
  const auto enabled = [this](const char* name) {
    if (QMenu* menu = window.Menu(QString::fromLatin1(name))) return menu->menuAction()->isEnabled();
    return window.Action(QString::fromLatin1(name))->isEnabled();
  };
  CommandRegistry& commands = window.program().commands();
  // The Load menu, then the submenu that holds the wind loads, as the user reaches them.
  const auto openLoadMenu = [this] {
    OpenMenu("MnTaitrong");
    OpenMenu("MnTudongdonTai");
  };

  model.Nodes[0].Selected = 1;
  model.Members[0].Selected = 1;
  model.CurrentLoadCase = 0;
  openLoadMenu();
  for (const char* name : {"MnTTNut", "MnTTThanh", "MnTudongdonTai", "MnTTGio"}) EXPECT_FALSE(enabled(name)) << name;
  EXPECT_FALSE(commands.IsEnabled("MnTTNut_LucClick", window.program().State()));

  model.CurrentLoadCase = 1;
  model.WindZone = "II,B";
  openLoadMenu();
  for (const char* name : {"MnTTNut", "MnTTThanh", "MnTudongdonTai", "MnTTGio"}) EXPECT_TRUE(enabled(name)) << name;
  EXPECT_TRUE(commands.IsEnabled("MnTTNut_LucClick", window.program().State()));
  // The wind loads have one rule, the wind zone: opening the member-load submenu on the way (the
  // terrain unset) leaves the item as it was.
  OpenMenu("MnTTThanh");
  EXPECT_TRUE(enabled("MnTTGio"));

  OpenMenu("MnTohop");
  EXPECT_TRUE(enabled("MnTenTHT"));
  model.LoadCaseCount = 0;
  OpenMenu("MnTohop");
  for (const char* name : {"MnTenTHT", "MnNhomTHT", "MnNhapTHT"}) EXPECT_FALSE(enabled(name)) << name;
}

// OK right after Adds, with the number field still offering the next free number, takes the case
// just added instead of refusing a number beyond the list.
TEST_F(LoadDialogsTest, LoadCaseOkRightAfterAddChoosesTheAddedCase) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> adds;  // number, title
    int current;
    const char* title;
  };
  const std::vector<Case> cases = {
      {"three appends", {{"3", "wind"}, {"4", "live"}, {"5", "quake"}}, 5, "QUAKE"},
      {"an insert", {{"1", "roof"}}, 1, "ROOF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model.LoadCaseCount = 2;
    model.LoadCaseNames[1] = "DEAD";
    model.CurrentLoadCase = 1;
    RunWithDialog<TfrmTHTai>("MnTruonghoptaiClick", [&](TfrmTHTai& dialog) {
      for (const auto& [number, title] : c.adds) {
        Type(&dialog, "EditTHT", number);
        Type(&dialog, "EditTenTHT", title);
        Click(&dialog, "BitBtThem");
      }
      Click(&dialog, "BtnOK");
      EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(model.CurrentLoadCase, c.current);
    EXPECT_EQ(model.LoadCaseNames[c.current].str(), c.title);
    reporter.messages.clear();
  }
}

// The current load case outlives a language switch and a lock with its results and drawing mode:
// the toolbar's label keeps naming it, the load commands stay ready with a member selected, and a
// load dialog opens on the case the label names.
TEST_F(LoadDialogsTest, TheCurrentCaseOutlivesALanguageSwitchAndAnUnlock) {
  model.CurrentLoadCase = 2;
  model.Members[0].Selected = 1;
  window.program().edit().Announce(ChangeSelection);
  const auto ready = [this](const char* what) {
    const CommandRegistry& commands = window.program().commands();
    for (const char* handler : {"MnTTPBDClick", "MnTTTTClick", "MnTTHTClick", "MnTTTLBTClick"})
      EXPECT_TRUE(commands.IsEnabled(handler, window.program().State())) << handler << " " << what;
    EXPECT_TRUE(window.Action(QStringLiteral("SBt11"))->isEnabled()) << what;
  };
  EXPECT_EQ(window.CurrentLoadCaseText(), " Static Load Cases : 2");
  ready("at first");

  window.RunCommand(QStringLiteral("MnVietNamClick"));
  EXPECT_EQ(window.CurrentLoadCaseText(), QStringLiteral(" Trường hợp tải : 2"));
  window.RunCommand(QStringLiteral("MnAnhClick"));
  EXPECT_EQ(window.CurrentLoadCaseText(), " Static Load Cases : 2");
  EXPECT_EQ(model.CurrentLoadCase, 2);
  ready("after the language switches");

  // Locked by a run, into drawing mode and back, then unlocked (the question answered yes).
  window.LockAfterRun();
  window.MnKQBanveClick();
  EXPECT_EQ(window.StatusText(), QString::fromStdString(GetText(TextId::DrawingModeStatus)));
  window.MnReturnClick();
  reporter.answers = {true};
  window.BtKhoaClick();
  ASSERT_FALSE(model.ResultsLocked);
  EXPECT_EQ(model.CurrentLoadCase, 2);
  EXPECT_EQ(window.CurrentLoadCaseText(), " Static Load Cases : 2");
  model.Members[0].Selected = 1;
  window.program().edit().Announce(ChangeSelection);
  ready("after the unlock");

  RunWithDialog<TfrmTTPB>("MnTTPBDClick", [](TfrmTTPB& dialog) {
    EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox1")->currentIndex(), 1) << "the case the label names";
  });
  // A load field left blank counts as 0; the value typed goes to the case.
  RunWithDialog<TfrmTTPB>("MnTTPBDClick", [](TfrmTTPB& dialog) {
    for (const char* field : {"Edit5", "Edit6", "Edit7"}) Type(&dialog, field, "");
    Type(&dialog, "Edit7", "-2");
    Click(&dialog, "BitBtThem");
  });
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages.front();
  ASSERT_EQ(model.Members[0].UserLoads.Get(2).Count(), 1);
}

// A member-load command on a current case the dialog cannot take opens no dialog and changes
// nothing; the status line is left as it was.
TEST_F(LoadDialogsTest, MemberLoadCommandsNeedALoadableCurrentCase) {
  model.CurrentLoadCase = 3;  // beyond the two cases
  model.Members[0].Selected = 1;
  for (const char* handler : {"MnTTTTClick", "MnTTPBDClick", "MnTTHTClick", "MnTTTLBTClick", "MnTTNut_LucClick"}) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        opened = true;
        dialog->close();
      }
    });
    window.RunCommand(QString::fromLatin1(handler));
    QApplication::processEvents();
    EXPECT_FALSE(opened) << handler;
    EXPECT_EQ(window.StatusText(), "") << handler;
  }
  EXPECT_EQ(model.Members[0].Selected, 1);
  EXPECT_FALSE(model.ModelModified);
}

// The slab-load command's dialog edits a copy of the regions: Cancel leaves the model as it was,
// Graph stores the regions in one edit and starts the corner picking afresh.
TEST_F(LoadDialogsTest, SlabLoadRegionsReachTheModelOnlyByOkOrGraph) {
  model.ModelFileName = "floor.gtb";
  model.ModelBaseName = "floor";
  const auto addRegion = [](TfrmTaisan& dialog) {
    const char* values[] = {"0", "3.5", "0", "0", "6", "4", "-0.45"};
    const char* fields[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};
    for (int k = 0; k < 7; ++k) Type(&dialog, fields[k], values[k]);
    Click(&dialog, "BtnThem");
    EXPECT_EQ(Control<QListWidget>(&dialog, "ListBox")->count(), 1);
  };
  int announced = 0;
  const int ticket = window.program().changes().Listen([&announced](ModelChanges what) {
    if (what & ChangeLoads) ++announced;
  });
  RunWithDialog<TfrmTaisan>("MnDonTaisanClick", [&](TfrmTaisan& dialog) {
    addRegion(dialog);
    Click(&dialog, "BtnCancel");
  });
  EXPECT_TRUE(model.SlabRegions[1].Empty());
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(announced, 0);

  model.TrackState = 1;
  RunWithDialog<TfrmTaisan>("MnDonTaisanClick", [&](TfrmTaisan& dialog) {
    EXPECT_EQ(Control<QListWidget>(&dialog, "ListBox")->count(), 0) << "Cancel kept nothing";
    addRegion(dialog);
    Click(&dialog, "SpeedButton1");
  });
  ASSERT_EQ(model.SlabRegions[1].Count(), 1);
  EXPECT_EQ(model.SlabRegions[1][1].Load, -0.45);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(model.TrackState, 0) << "the picking starts afresh";
  window.program().changes().Forget(ticket);
}
