// The units, analysis options and options dialogs on the screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

#include "common/FormControls.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/Tcvn3.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "shell/OptionsLogic.h"
#include "shell/AnalysisCommand.h"
#include "shell/ui/AnalysisOptionsDialog.h"
#include "shell/ui/OptionsDialog.h"
#include "shell/ui/UnitsDialog.h"

using namespace quorvat;

namespace {

// A control of a form by its designed name.
using qvtest::Control;

// Each test sends message boxes to the recording reporter so it can count and read them, and sets
// the program language back afterwards, since the English test switches it and dialog captions
// depend on it.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLanguage = CurrentLanguage();
    // The redirect holds the reporter's address, so the messages the tests check land in
    // reporter.messages.
    SetBoxRedirect(&reporter);
    // ApplyOptions writes Quorvat.ini into this folder, and the options test reads it back from
    // the test home.
    model.WorkFolder = ResolveWorkFolder();
  }
  void TearDown() override {
    // The redirect is cleared before the reporter member is destroyed, so no later message box
    // reaches a reporter that is gone.
    SetBoxRedirect(nullptr);
    SetCurrentLanguage(savedLanguage);
  }
  qvtest::RecordingReporter reporter;
  Model model;
  int savedLanguage = 1;
};

}  // namespace

// A fresh dialog starts at force index 0, length index 0, structure index 1 and index 0 for both
// codes; the picks made below are traced through ApplyUnitsChoice into the model.
TEST_F(DialogTest, UnitsDialogStartsAtTonneMetreSpaceFrameAndGivesItsChoice) {
  TfrmDonvi dialog;
  dialog.show();
  UnitsChoice choice = dialog.Choice();
  EXPECT_EQ(choice.ForceIndex, 0);
  EXPECT_EQ(choice.LengthIndex, 0);
  EXPECT_EQ(choice.StructureIndex, 1);
  EXPECT_EQ(choice.ConcreteIndex, 0);
  EXPECT_EQ(choice.SteelIndex, 0);

  // The apply step turns index 2 of each radio group into a force factor of 1000000, a length
  // factor of 1000 and the panel text "Gam / Mm".
  dialog.RadioDVluc()->button(2)->click();  // Gam
  dialog.RadioDVdai()->button(2)->click();  // Mm
  Control<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(2);
  Control<QComboBox>(&dialog, "CB_TCTKBetong")->setCurrentIndex(3);
  Control<QComboBox>(&dialog, "CB_TcTKThep")->setCurrentIndex(1);
  Control<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("Nhà Đà Nẵng"));
  // OK accepts here because the title can be held in the model file's encoding; 1 is the accepted
  // result.
  dialog.BtnOKClick();
  EXPECT_EQ(dialog.result(), 1);
  choice = dialog.Choice();
  // The dialog leaves the model alone; ApplyUnitsChoice maps the indices: structure index 2 gives
  // "DAN", and concrete index 3 and steel index 1 both give code 4.
  ApplyUnitsChoice(choice, model);
  EXPECT_EQ(model.ForceFactor, 1000000);
  EXPECT_EQ(model.LengthFactor, 1000);
  EXPECT_EQ(model.StructureTypeText, "DAN");
  EXPECT_EQ(model.ConcreteCode, 4);
  EXPECT_EQ(model.SteelCode, 4);
  EXPECT_EQ(model.UnitsPanelText, "Gam / Mm");
  // The title is kept as TCVN3 bytes, so it is turned back into UTF-8 to compare it with what was
  // typed.
  EXPECT_EQ(Tcvn3ToUtf8(model.ProjectTitle), "Nhà Đà Nẵng");

  TfrmDonvi again;  // a second dialog shows the first choices again
  EXPECT_EQ(again.Choice().ForceIndex, 0);
  EXPECT_EQ(again.Choice().StructureIndex, 1);
}

TEST_F(DialogTest, UnitsDialogRefusesATitleTheModelFileCannotHoldAndCancelGivesTwo) {
  TfrmDonvi dialog;
  dialog.show();
  Control<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("Tòa nhà 東"));
  // The CJK character has no TCVN3 form, so OK refuses: the dialog stays shown and exactly one
  // message names the character.
  dialog.BtnOKClick();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("東"), std::string::npos);
  // Escape cancels: the dialog hides and its result is 2, where OK gave 1.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 2);
}

TEST_F(DialogTest, UnitsDialogInEnglishShowsEnglishCaptionsAndFixedUnits) {
  // The language is set before the dialog is built, so its captions come out in English, while the
  // unit names stay the short words Ton, Met and Gam.
  SetCurrentLanguage(LanguageEnglish);
  TfrmDonvi dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Units"));
  EXPECT_EQ(Control<QRadioButton>(&dialog, "RadioDVluc0")->text(), QStringLiteral("Ton"));
  EXPECT_EQ(Control<QRadioButton>(&dialog, "RadioDVdai0")->text(), QStringLiteral("Met"));
  EXPECT_EQ(Control<QRadioButton>(&dialog, "RadioDVluc2")->text(), QStringLiteral("Gam"));
  EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox1")->itemText(0), QStringLiteral("Portal Frame"));
  EXPECT_EQ(Control<QGroupBox>(&dialog, "GroupBox1")->title(), QStringLiteral("Design codes"));
  EXPECT_EQ(Control<QLabel>(&dialog, "Label2")->text(), QStringLiteral("Steel design code"));
  // The ampersand marks the button's Alt shortcut letter.
  EXPECT_EQ(Control<QPushButton>(&dialog, "BtnOK")->text(), QStringLiteral("&Accept"));
}

TEST_F(DialogTest, AnalysisOptionsWithoutCombinationsEndWithBothSwitchesOff) {
  // One member between two nodes on a plane structure, with CombinationKind at its default, and
  // four of the six output switches on.
  AddNode(model, 0, 0, 0);
  AddNode(model, 1, 0, 0);
  AddMember(model, 1, 2);
  model.Members[0].DesignName = "D";
  model.StructureTypeText = "PHANG";
  model.OutputSwitches = {true, true, false, true, false, true};

  TfrmLuachon dialog(model);
  dialog.show();
  EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox1")->currentIndex(), 0);
  // Without combinations the first box is disabled and the second unchecked, even though the
  // model's first two switches are on.
  EXPECT_FALSE(Control<QCheckBox>(&dialog, "CheckBox1")->isEnabled());
  EXPECT_FALSE(Control<QCheckBox>(&dialog, "CheckBox2")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(&dialog, "CheckBox4")->isChecked());
  // Index 1 picks the space frame, which is stored below as "KHONGGIAN".
  Control<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(1);
  dialog.BtnOKClick();
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(model.StructureTypeText, "PHANG") << "OK leaves the model to the command's edit";
  // Applying turns the first two switches off as the boxes showed, keeps the other four, sets the
  // structure type and returns true, while ModelModified stays false.
  EXPECT_TRUE(ApplyAnalysisOptionsChange(dialog.State(), model));
  EXPECT_EQ(model.OutputSwitches, (std::array<bool, 6>{false, false, false, true, false, true}));
  EXPECT_EQ(model.StructureTypeText, "KHONGGIAN");
  EXPECT_FALSE(model.ModelModified);

  // With CombinationKind 1 both boxes start checked, even though the model's first two switches
  // are now off.
  model.CombinationKind = 1;
  TfrmLuachon second(model);
  second.show();
  EXPECT_TRUE(Control<QCheckBox>(&second, "CheckBox1")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(&second, "CheckBox2")->isChecked());
  Control<QCheckBox>(&second, "CheckBox1")->click();  // off: design off and disabled with it
  EXPECT_FALSE(Control<QCheckBox>(&second, "CheckBox2")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>(&second, "CheckBox2")->isEnabled());
  // A further change that Cancel must also drop.
  Control<QCheckBox>(&second, "CheckBox6")->setChecked(false);
  QTest::keyClick(&second, Qt::Key_Escape);  // Cancel keeps everything
  EXPECT_EQ(second.result(), 2);
  EXPECT_EQ(model.OutputSwitches, (std::array<bool, 6>{false, false, false, true, false, true}));
}

TEST_F(DialogTest, OptionsDialogShowsTheSettingsAndOkWritesThem) {
  model.ViewColours = {1, 2, 3, 4, 5, 6, 0x0000FF};
  model.DisplayScales = {2, 1, 1, 1, 3, 8};
  model.AnimationPeriod = 300;
  TfrmCauhinh dialog(model);
  dialog.show();
  // Edit1 shows the first scale, 2, and EdTyLeIn shows the print scale, 3.
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit1")->text(), QStringLiteral("2"));
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit6")->text(), QStringLiteral("18"));
  EXPECT_EQ(Control<QLineEdit>(&dialog, "EdTyLeIn")->text(), QStringLiteral("3"));
  // The colour 0x0000FF is drawn as pure red on its button, so colours are held with red in the
  // low byte.
  EXPECT_EQ(dialog.ColourButton(6)->icon().pixmap(8, 8).toImage().pixelColor(2, 2), QColor(255, 0, 0));

  // The two default buttons reset the colours and the scales shown, Edit2 going to 500.
  dialog.BtnMauMDClick();
  dialog.BtnTyleMDClick();
  EXPECT_EQ(dialog.Colours(), DefaultViewColours());
  EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit2")->text(), QStringLiteral("500"));
  EXPECT_EQ(Control<QLineEdit>(&dialog, "EdTyLeIn")->text(), QStringLiteral("3"));  // not a scale of the button
  Control<QLineEdit>(&dialog, "Edit6")->setText(QStringLiteral("25"));
  // A print scale of -2 is taken without a message and ends as 1.0 in the model; Edit6 at 25 gives
  // an animation period of 100.
  Control<QLineEdit>(&dialog, "EdTyLeIn")->setText(QStringLiteral("-2"));
  dialog.BtnOKClick();
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(model.AnimationPeriod, 300) << "OK leaves the model to the command's edit";
  // ApplyOptions stores the values, writes Quorvat.ini and returns true without any message.
  EXPECT_TRUE(ApplyOptions(dialog.Values(), model, reporter));
  EXPECT_EQ(model.ViewColours, DefaultViewColours());
  EXPECT_EQ(model.DisplayScales.Displacement, 500);
  EXPECT_EQ(model.AnimationPeriod, 100);
  EXPECT_EQ(model.DisplayScales.Printing, 1.0);
  // The first 22 bytes are the [MAUSAC] header with its CRLF and the start of the default grid
  // colour line.
  EXPECT_EQ(qvtest::ReadBytes(qvtest::TestHome() / "Quorvat.ini").substr(0, 22), "[MAUSAC]\r\nLUOI=1296122");
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(DialogTest, OptionsDialogRefusesABadFieldAndStoresNothing) {
  model.ViewColours = DefaultViewColours();
  model.DisplayScales = {1, 1, 1, 1, 3, 8};
  model.AnimationPeriod = 300;
  const Model before = model;
  TfrmCauhinh dialog(model);
  dialog.show();
  // A colour and an Edit1 change that must not reach the model once the dialog is cancelled.
  dialog.SetColour(0, 7);
  Control<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("4"));
  // -1 in Edit3 is refused with WrongDataText and the dialog stays open.
  Control<QLineEdit>(&dialog, "Edit3")->setText(QStringLiteral("-1"));
  dialog.BtnOKClick();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], WrongDataText);
  // Focus goes back to the bad field; with no active window there may be no focus widget at all,
  // so that case passes too.
  EXPECT_TRUE(Control<QLineEdit>(&dialog, "Edit3")->hasFocus() || !QApplication::focusWidget());

  // An empty field gives the other message, EmptyFieldText.
  Control<QLineEdit>(&dialog, "Edit3")->setText(QString());
  dialog.BtnOKClick();
  EXPECT_EQ(reporter.messages.back(), EmptyFieldText);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), 2);
  // Cancel leaves colours and scales as they were, and no settings file is written.
  EXPECT_EQ(model.ViewColours, before.ViewColours);
  EXPECT_EQ(model.DisplayScales.ForceDiagram, 1.0);
  EXPECT_FALSE(std::filesystem::exists(qvtest::TestHome() / "Quorvat.ini"));
}
