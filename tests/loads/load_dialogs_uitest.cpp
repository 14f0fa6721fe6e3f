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

#include "ProgramInstall.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/FormControls.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "loads/ui/JointLoadDialog.h"
#include "loads/ui/LoadCaseDialog.h"
#include "shell/ui/MainWindow.h"

using namespace quorvat;

namespace {

using qvtest::Click;
using qvtest::Control;
using qvtest::Type;

class LoadDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBoxRedirect(&reporter);
    // The window's creation resets the model and applies the language of the settings.
    InstallProgram(window);
    window.EnableModelCommands();
    SwitchLanguage(LanguageEnglish);
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 0, 0, 3);
    build.Member(1, 1, 2);
    model.LoadCaseCount = 2;
    model.LoadCaseNames[1] = "DEAD";
    model.CurrentLoadCase = 1;
    model.Nodes[1].JointLoads.Edit(2)[2] = 7;
  }
  void TearDown() override {
    SetBoxRedirect(nullptr);
    SetCurrentLanguage(LanguageVietnamese);
  }

  // Runs a command whose modal dialog `drive` works while it is shown; the status text it showed
  // meanwhile is recorded.
  template <typename Dialog>
  void RunWithDialog(const char* handler, std::function<void(Dialog&)> drive) {
    bool driven = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      statusWhileShown = window.StatusText();
      driven = true;
      drive(*dialog);
      if (dialog->isVisible()) dialog->done(2);
    });
    window.RunCommand(QString::fromLatin1(handler));
    EXPECT_TRUE(driven) << handler;
  }

  qvtest::RecordingReporter reporter;
  Model model;
  MainWindow window{model};
  QString statusWhileShown;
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

  // The same insert, then Accept of case 4 refused (beyond the list), then case 2 chosen.
  RunWithDialog<TfrmTHTai>("MnTruonghoptaiClick", [&](TfrmTHTai& dialog) {
    Type(&dialog, "EditTHT", "1");
    Type(&dialog, "EditTenTHT", "wind x");
    Click(&dialog, "BitBtThem");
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

  // An empty field stops Add with the reader's message; Erase reads no field.
  model.Nodes[0].Selected = 1;
  model.CurrentLoadCase = 2;
  RunWithDialog<TfrmTTNut>("MnTTNut_LucClick", [](TfrmTTNut& dialog) {
    Type(&dialog, "Edit2", "");
    Click(&dialog, "BitBtThem");
    EXPECT_TRUE(dialog.isVisible());
    Click(&dialog, "BitBtXoa");
  });
  EXPECT_EQ(reporter.messages.back(), EmptyFieldText);
  EXPECT_TRUE(model.Nodes[0].JointLoads.Get(2) == SixValues{});
  EXPECT_EQ(model.Nodes[1].JointLoads.Get(2)[2], 7) << "an unselected joint keeps its loads";
}

TEST_F(LoadDialogsTest, TheLoadMenuEnablesItsSubmenusByTheCurrentCaseAndTheSelection) {
  const auto enabled = [this](const char* name) {
    if (QMenu* menu = window.Menu(QString::fromLatin1(name))) return menu->menuAction()->isEnabled();
    return window.Action(QString::fromLatin1(name))->isEnabled();
  };
  CommandRegistry& commands = window.program().commands();

  model.Nodes[0].Selected = 1;
  model.Members[0].Selected = 1;
  model.CurrentLoadCase = 0;
  commands.RunMenuOpening("MnTaitrongClick");
  for (const char* name : {"MnTTNut", "MnTTThanh", "MnTudongdonTai", "MnTTGio"}) EXPECT_FALSE(enabled(name)) << name;
  EXPECT_FALSE(commands.IsEnabled("MnTTNut_LucClick", window.program().State()));

  model.CurrentLoadCase = 1;
  model.WindZone = "II,B";
  commands.RunMenuOpening("MnTaitrongClick");
  for (const char* name : {"MnTTNut", "MnTTThanh", "MnTudongdonTai", "MnTTGio"}) EXPECT_TRUE(enabled(name)) << name;
  EXPECT_TRUE(commands.IsEnabled("MnTTNut_LucClick", window.program().State()));
  commands.RunMenuOpening("MnTTThanhClick");
  EXPECT_FALSE(enabled("MnTTGio")) << "the member-load submenu asks for a terrain";

  commands.RunMenuOpening("MnTohopClick");
  EXPECT_TRUE(enabled("MnTenTHT"));
  model.LoadCaseCount = 0;
  commands.RunMenuOpening("MnTohopClick");
  for (const char* name : {"MnTenTHT", "MnNhomTHT", "MnNhapTHT"}) EXPECT_FALSE(enabled(name)) << name;
}
