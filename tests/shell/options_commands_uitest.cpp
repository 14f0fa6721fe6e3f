// The two options commands of the installed program: each dialog reads the model and OK's values
// reach it in one edit of the command; Cancel leaves it as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>

#include "common/FormControls.h"
#include "common/ProgramWindow.h"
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
