// The support dialogs on the screen, run by their commands from the installed program: status
// texts, the restraint presets, the family of six-value dialogs with their readers and refusals,
// the imposed displacements' case list, the embedment depth, and the Support menu's opening.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "common/ProgramWindow.h"
#include "ProgramInstall.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "definition/ui/EmbedDepthDialog.h"
#include "definition/ui/JointValuesDialogs.h"
#include "definition/ui/RestraintDialog.h"
#include "shell/ui/MainWindow.h"
#include "definition/DefinitionTexts.h"

using namespace quorvat;
using qvtest::Click;
using qvtest::Control;
using qvtest::Type;

namespace {

class SupportDialogsTest : public qvtest::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 0, 0, 3);
    build.Member(1, 1, 2);
    model.LoadCaseCount = 4;
    model.LoadCaseNames[3] = "GIO X";
    model.CurrentLoadCase = 2;
  }
};

}  // namespace

TEST_F(SupportDialogsTest, RestraintPresetsSetTheBoxesAndOkGivesTheSelectedJointsThePattern) {
  model.Nodes[1].Selected = 1;
  RunWithDialog<TfrmDKBNut>("MnBienNutCClick", [](TfrmDKBNut& dialog) {
    for (int k = 1; k <= 6; ++k)
      EXPECT_FALSE(Control<QCheckBox>(&dialog, ("CheckBox" + std::to_string(k)).c_str())->isChecked());
    // Buttons left to right with their patterns.
    const std::pair<const char*, const char*> presets[] = {
        {"SpeedButton3", "111111"}, {"SpeedButton4", "111000"}, {"SpeedButton10", "100000"},
        {"SpeedButton5", "010000"}, {"SpeedButton6", "001000"}, {"SpeedButton7", "100111"},
        {"SpeedButton8", "010111"}, {"SpeedButton12", "001111"}, {"SpeedButton9", "000000"}};
    for (const auto& [button, pattern] : presets) {
      EXPECT_FALSE(Control<QToolButton>(&dialog, button)->icon().isNull()) << button;
      Click(&dialog, button);
      EXPECT_EQ(RestraintPattern(dialog.Ticks()), pattern) << button;
    }
    Click(&dialog, "SpeedButton4");
    // Enter clicks OK.
    QTest::keyClick(Control<QCheckBox>(&dialog, "CheckBox1"), Qt::Key_Return);
  });
  EXPECT_EQ(statusWhileShown, "Assign Joint Support");
  EXPECT_EQ(window.StatusText(), "");
  ASSERT_EQ(model.RestraintPatterns.Count(), 1);
  EXPECT_EQ(model.RestraintPatterns[1].str(), "111000");
  EXPECT_EQ(model.Nodes[1].Restraint, 1);
  EXPECT_EQ(model.Nodes[1].Selected, 0);
  EXPECT_EQ(model.Nodes[0].Restraint, 0);
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(SupportDialogsTest, RestraintDialogOpensOnTheSelectedJointsPresentRestraint) {
  model.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(model, "111111"));
  model.Nodes[0].Selected = 1;
  RunWithDialog<TfrmDKBNut>("MnBienNutCClick", [](TfrmDKBNut& dialog) {
    for (int k = 1; k <= 6; ++k)
      EXPECT_TRUE(Control<QCheckBox>(&dialog, ("CheckBox" + std::to_string(k)).c_str())->isChecked()) << k;
    // OK at once keeps the joint as it was.
    Click(&dialog, "SpeedButton1");
  });
  EXPECT_EQ(model.RestraintPatterns[model.Nodes[0].Restraint].str(), "111111");
}

TEST_F(SupportDialogsTest, SpringFieldsAreReadInOrderAndRefusalsKeepTheDialogOpen) {
  model.Nodes[0].Selected = 1;
  RunWithDialog<TfrmLKDH>("MnBienNutDHClick", [this](TfrmLKDH& dialog) {
    for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
      EXPECT_EQ(Control<QLineEdit>(&dialog, field)->text(), "0");
    // All six zero: the Add text, the focus on the first field.
    Click(&dialog, "BitBtThem");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(reporter.messages.back(), GetText(9607));
    Click(&dialog, "BitBtChen");
    EXPECT_EQ(reporter.messages.back(), GetText(9608));
    EXPECT_TRUE(Control<QLineEdit>(&dialog, "Edit1")->hasFocus() || !dialog.isActiveWindow());
    // A negative stiffness is refused by the reader, for Replace as for Add.
    Type(&dialog, "Edit2", "-5");
    for (const char* button : {"BitBtThem", "BitBtChen"}) {
      Click(&dialog, button);
      EXPECT_EQ(reporter.messages.back(), WrongDataText) << button;
      EXPECT_TRUE(dialog.isVisible());
    }
    Type(&dialog, "Edit2", "0");
    Type(&dialog, "Edit3", "1000");
    QTest::keyClick(Control<QLineEdit>(&dialog, "Edit3"), Qt::Key_Return);  // Enter adds
  });
  EXPECT_EQ(statusWhileShown, "Assign Joint Support");
  EXPECT_EQ(model.Nodes[0].Springs, (SixValues{0, 0, 1000, 0, 0, 0}));
  EXPECT_EQ(model.Nodes[0].Selected, 0);
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(SupportDialogsTest, DisplacementsGoToTheChosenCase) {
  model.Nodes[0].Selected = 1;
  RunWithDialog<TfrmCVNut>("MnTTNut_CVClick", [](TfrmCVNut& dialog) {
    auto* cases = Control<QComboBox>(&dialog, "ComboBox1");
    ASSERT_EQ(cases->count(), 4);
    EXPECT_EQ(cases->itemText(2), " GIO X");
    EXPECT_EQ(cases->itemText(3), QString(21, QLatin1Char(' ')) + "4");
    EXPECT_EQ(cases->currentIndex(), 1);
    cases->setCurrentIndex(2);
    dialog.ComboBox1Change();
    Type(&dialog, "Edit3", "-0.01");
    Click(&dialog, "BitBtChen");
  });
  EXPECT_EQ(statusWhileShown, "Assign Support Displacement");
  EXPECT_EQ(model.Nodes[0].ImposedDisplacements.Get(3)[2], -0.01);
  EXPECT_FALSE(model.Nodes[0].ImposedDisplacements.Has(2));
}

TEST_F(SupportDialogsTest, DisplacementsWithoutACaseWaitForOneToBeChosen) {
  model.CurrentLoadCase = 5;  // the combination envelope
  model.Nodes[0].Selected = 1;
  RunWithDialog<TfrmCVNut>("MnTTNut_CVClick", [this](TfrmCVNut& dialog) {
    auto* cases = Control<QComboBox>(&dialog, "ComboBox1");
    EXPECT_EQ(cases->currentIndex(), -1);
    Type(&dialog, "Edit1", "0.02");
    Click(&dialog, "BitBtThem");
    Click(&dialog, "BitBtXoa");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(reporter.messages.back(), GetText(TextId::ChooseLoadCaseFirst));
    cases->setCurrentIndex(0);
    dialog.ComboBox1Change();
    Click(&dialog, "BitBtThem");
  });
  EXPECT_EQ(model.Nodes[0].ImposedDisplacements.Get(1)[0], 0.02);
}

TEST_F(SupportDialogsTest, EmbedDepthStartsFromTheModelAndRefusesANegativeDepth) {
  RunWithDialog<TfrmCSngam>("MnCSngamClick", [this](TfrmCSngam& dialog) {
    EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit1")->text(), "0");
    Type(&dialog, "Edit1", "-1");
    Click(&dialog, "BtnOK");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(reporter.messages.back(), WrongDataText);
    Type(&dialog, "Edit1", "1.5");
    Click(&dialog, "BtnOK");
  });
  EXPECT_EQ(statusWhileShown, "Add fixed depth");
  EXPECT_EQ(model.EmbedDepth, 1.5);
  RunWithDialog<TfrmCSngam>("MnCSngamClick", [](TfrmCSngam& dialog) {
    EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit1")->text(), "1.5");
    Type(&dialog, "Edit1", "-1");
    Click(&dialog, "BtnOK");
    Click(&dialog, "BtnCancel");
  });
  EXPECT_EQ(model.EmbedDepth, 1.5);
}

TEST_F(SupportDialogsTest, TheSupportMenuEnablesItsItemsByTheJointSelection) {
  CommandRegistry& commands = window.program().commands();
  const auto enabled = [this](const char* name) { return window.Action(QString::fromLatin1(name))->isEnabled(); };
  OpenMenu("MnDKBien");
  EXPECT_FALSE(enabled("MnBienNutC"));
  EXPECT_FALSE(enabled("MnBienNutDH"));
  model.Nodes[0].Selected = 1;
  OpenMenu("MnDKBien");
  EXPECT_TRUE(enabled("MnBienNutC"));
  EXPECT_TRUE(enabled("MnBienNutDH"));
  EXPECT_TRUE(commands.IsEnabled("MnBienNutCClick", window.program().State()));
}
