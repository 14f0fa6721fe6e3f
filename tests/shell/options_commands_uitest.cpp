// The two options commands of the installed program: each dialog reads the model and OK's values
// reach it in one edit of the command; Cancel leaves it as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/FormControls.h"
#include "common/ProgramWindow.h"
#include "shell/ModelEdit.h"
#include "shell/ui/AnalysisOptionsDialog.h"
#include "shell/ui/OptionsDialog.h"

namespace {

using namespace quorvat;
using qvtest::Control;

// Both commands show no dialog in batch mode: these tests run outside it, every message box still
// going to the recording reporter.
class OptionsCommandsTest : public qvtest::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    ::setenv("QUORVAT_BATCH", "0", 1);
  }
  void TearDown() override {
    ::setenv("QUORVAT_BATCH", "1", 1);
    ProgramWindowTest::TearDown();
  }
};

TEST_F(OptionsCommandsTest, AnalysisOptionsChangeTheModelOnlyThroughOk) {
  model.StructureTypeText = "PHANG";
  model.OutputSwitches = {false, false, true, true, true, true};
  RunWithDialog<TfrmLuachon>("MnLuachonRunClick", [](TfrmLuachon& dialog) {
    Control<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(1);
    Control<QCheckBox>(&dialog, "CheckBox3")->setChecked(false);
    dialog.reject();
  });
  EXPECT_EQ(statusWhileShown, "Analyse Option");
  EXPECT_EQ(model.StructureTypeText, "PHANG");
  EXPECT_TRUE(model.OutputSwitches[2]);
  EXPECT_FALSE(model.ModelModified);

  RunWithDialog<TfrmLuachon>("MnLuachonRunClick", [](TfrmLuachon& dialog) { dialog.BtnOKClick(); });
  EXPECT_FALSE(model.ModelModified) << "OK without a change";

  RunWithDialog<TfrmLuachon>("MnLuachonRunClick", [](TfrmLuachon& dialog) {
    Control<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(1);
    Control<QCheckBox>(&dialog, "CheckBox3")->setChecked(false);
    dialog.BtnOKClick();
  });
  EXPECT_EQ(model.StructureTypeText, "KHONGGIAN");
  EXPECT_FALSE(model.OutputSwitches[2]);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_TRUE(window.StatusText().isEmpty());
}

// Under the lock the analysis options say to unlock first and open no dialog: the results on the
// screen keep answering the options on file. (Once the dialog stayed editable, and unticking
// Design marked the locked model changed while its design results stayed shown.)
TEST_F(OptionsCommandsTest, AnalysisOptionsAskToUnlockFirstWhileLocked) {
  model.StructureTypeText = "KHONGGIAN";
  model.OutputSwitches = {true, true, true, true, true, true};
  model.ResultsLocked = true;
  window.EnableModelCommands();
  QWidget* opened = nullptr;
  QTimer::singleShot(0, [&opened] {
    opened = QApplication::activeModalWidget();
    if (opened != nullptr) opened->close();
  });
  window.RunCommand(QStringLiteral("MnLuachonRunClick"));
  QApplication::processEvents();
  EXPECT_EQ(opened, nullptr);
  EXPECT_EQ(reporter.messages, (std::vector<std::string>{LockedModelMessage()}));
  EXPECT_EQ(model.StructureTypeText, "KHONGGIAN");
  EXPECT_EQ(model.OutputSwitches, (std::array<bool, 6>{true, true, true, true, true, true}));
  EXPECT_FALSE(model.ModelModified);
  EXPECT_TRUE(window.StatusText().isEmpty());

  // Unlocked, the options open again.
  model.ResultsLocked = false;
  window.EnableModelCommands();
  RunWithDialog<TfrmLuachon>("MnLuachonRunClick", [](TfrmLuachon& dialog) { dialog.reject(); });
  EXPECT_EQ(statusWhileShown, "Analyse Option");
}

TEST_F(OptionsCommandsTest, OptionsReachTheModelOnOkWithoutMarkingItModified) {
  model.DisplayScales.ForceDiagram = 2;
  RunWithDialog<TfrmCauhinh>("BtCauhinhClick", [](TfrmCauhinh& dialog) {
    Control<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("7"));
    dialog.reject();
  });
  EXPECT_EQ(statusWhileShown, "Preference");
  EXPECT_EQ(model.DisplayScales.ForceDiagram, 2.0);

  RunWithDialog<TfrmCauhinh>("BtCauhinhClick", [](TfrmCauhinh& dialog) {
    Control<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("7"));
    dialog.SetColour(6, 0x00FF00);
    dialog.BtnOKClick();
  });
  EXPECT_EQ(model.DisplayScales.ForceDiagram, 7.0);
  EXPECT_EQ(model.ViewBackground, 0x00FF00u);
  EXPECT_FALSE(model.ModelModified) << "the display is not saved with the model";
}

}  // namespace
