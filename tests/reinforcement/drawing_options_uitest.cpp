// The drawing options dialog: what it shows, Modify, Accept and Cancel, the colour buttons, and its
// command in the installed program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <QLineEdit>

#include <filesystem>
#include <string>

#include "ProgramInstall.h"
#include "common/FormControls.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "reinforcement/StockLengthSetting.h"
#include "shell/Settings.h"
#include "reinforcement/ui/DrawingOptionsDialog.h"
#include "shell/ui/ColourChooser.h"
#include "shell/ui/MainWindow.h"

using namespace quorvat;
using qvtest::Click;
using qvtest::Control;

namespace {

QComboBox* Combo(QWidget* form, const char* name) { return Control<QComboBox>(form, name); }
QListWidget* Layers(QWidget* form) { return Control<QListWidget>(form, "ListBox1"); }

// Picks a basic colour in the chooser that the next colour button opens, and closes it with OK.
void PickBasicColourWhenAsked(int index) {
  QTimer::singleShot(0, [index] {
    auto* chooser = qobject_cast<ColourChooser*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    chooser->BasicButtons()[static_cast<std::size_t>(index)]->click();
    chooser->accept();
  });
}

// What the command does with the dialog's OK: the options it shows committed to the model.
void CommitOnOK(const TfrmNetVe& dialog, Model& model) {
  if (dialog.result() == 1) dialog.Options().Accept(model);
}

TEST(DrawingOptionsDialog, ShowsTheDefaultsFirstAndTheAcceptedValuesAfter) {
  Model model;
  {
    TfrmNetVe dialog(model);
    EXPECT_EQ(Combo(&dialog, "ComboBox3")->currentText(), "1 : 10");
    EXPECT_EQ(Combo(&dialog, "ComboBox5")->currentText(), "1 : 10");
    EXPECT_EQ(Combo(&dialog, "ComboBox4")->currentText(), "2.5");
    ASSERT_EQ(Layers(&dialog)->count(), 8);
    EXPECT_EQ(Layers(&dialog)->item(0)->text(), "        0 Continuous");
    EXPECT_EQ(Layers(&dialog)->item(4)->text(), "    Khuat     Hidden");
    EXPECT_EQ(Layers(&dialog)->currentRow(), 0);
    EXPECT_EQ(qvtest::Text(&dialog, "Edit1"), "0");
    EXPECT_EQ(Combo(&dialog, "ComboBox1")->currentText(), "Continuous");
    // Layer 3's Windows value 0000FF holds red in its low byte: the button shows red.
    EXPECT_NE(dialog.ColourButton(3)->styleSheet().indexOf("#ff0000"), -1) << dialog.ColourButton(3)->styleSheet().toStdString();
    EXPECT_NE(dialog.ColourButton(6)->styleSheet().indexOf("#0000ff"), -1);
    Combo(&dialog, "ComboBox3")->setCurrentIndex(2);
    Combo(&dialog, "ComboBox4")->setCurrentIndex(2);
    Click(&dialog, "BtnOK");
    EXPECT_EQ(dialog.result(), 1);
    CommitOnOK(dialog, model);
  }
  EXPECT_EQ(model.DrawScales.DetailScale, 20);
  EXPECT_EQ(model.DrawScales.TextHeight, 3.0);
  TfrmNetVe again(model);
  EXPECT_EQ(Combo(&again, "ComboBox3")->currentText(), "1 : 20");
  EXPECT_EQ(Combo(&again, "ComboBox4")->currentText(), "3.0");
}

TEST(DrawingOptionsDialog, OnlyAModifiedLineTypeIsStored) {
  Model model;
  for (const bool modify : {false, true}) {
    TfrmNetVe dialog(model);
    Layers(&dialog)->setCurrentRow(4);
    dialog.ListBox1Click();
    EXPECT_EQ(qvtest::Text(&dialog, "Edit1"), "Khuat");
    EXPECT_EQ(Combo(&dialog, "ComboBox1")->currentText(), "Hidden");
    Combo(&dialog, "ComboBox1")->setCurrentIndex(2);
    if (modify) {
      Click(&dialog, "BtnSua");
      EXPECT_EQ(Layers(&dialog)->item(4)->text(), "    Khuat     Center");
    }
    Click(&dialog, "BtnOK");
    CommitOnOK(dialog, model);
    EXPECT_EQ(model.DrawLayers[4].LineType, modify ? "Center" : "Hidden") << modify;
    EXPECT_EQ(model.DrawLayers[4].LayerName, "Khuat");
  }
}

TEST(DrawingOptionsDialog, AColourIsStoredOnlyByAccept) {
  Model model;
  SetDrawingOptionDefaultsOnce(model);
  for (const bool accept : {false, true}) {
    TfrmNetVe dialog(model);
    const QString before = dialog.ColourButton(3)->styleSheet();
    PickBasicColourWhenAsked(0);
    dialog.ColourButton(3)->click();
    const std::uint32_t chosen = ColourChoice::BasicColours()[0];
    EXPECT_NE(dialog.ColourButton(3)->styleSheet(), before);
    Click(&dialog, accept ? "BtnOK" : "BtnCancel");
    EXPECT_EQ(dialog.result(), accept ? 1 : 2);
    CommitOnOK(dialog, model);
    EXPECT_EQ(model.DrawLayers[2].Color, accept ? chosen : 0x0000FFu) << accept;
  }
}

// The stock length of bars shows what the work folder's Qvt.ini holds (11.7 m without it); a
// length out of 3..30 m or no number keeps the dialog open, and Accept stores a new one there.
TEST(DrawingOptionsDialog, TheStockLengthIsKeptInQvtIni) {
  qvtest::RecordingReporter reporter;
  SetBoxRedirect(&reporter);
  Model model;
  model.WorkFolder = (qvtest::TestHome() / "stock-dialog").string();
  std::filesystem::create_directories(model.WorkFolder);
  std::filesystem::remove(std::filesystem::path(model.WorkFolder) / QvtIniName);
  {
    TfrmNetVe dialog(model);
    auto* stock = Control<QLineEdit>(&dialog, "EditStock");
    EXPECT_EQ(stock->text(), "11.7");
    for (const char* bad : {"2.5", "31", "x", ""}) {
      stock->setText(bad);
      reporter.messages.clear();
      dialog.BtnOKClick();
      EXPECT_EQ(dialog.result(), 0) << bad;
      EXPECT_EQ(reporter.messages.size(), 1u) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(model.WorkFolder) / QvtIniName));
    stock->setText("9");
    dialog.BtnOKClick();
    EXPECT_EQ(dialog.result(), 1);
  }
  EXPECT_EQ(ReadStockLength(model.WorkFolder), 9.0);
  TfrmNetVe again(model);
  EXPECT_EQ(qvtest::Text(&again, "EditStock"), "9");
  SetBoxRedirect(nullptr);
}

TEST(DrawingOptionsDialog, TheCommandShowsTheDialogAndLeavesTheModelUnmodified) {
  Model model;
  MainWindow window{model};
  InstallProgram(window);
  model.ModelModified = false;
  // Cancel leaves the options as they were; OK stores what the dialog showed.
  for (const char* button : {"BtnCancel", "BtnOK"}) {
    bool shown = false;
    QTimer::singleShot(0, [&shown, button] {
      auto* dialog = qobject_cast<TfrmNetVe*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shown = true;
      Click(dialog, button);
    });
    window.RunCommand(QStringLiteral("MnNetVeClick"));
    EXPECT_TRUE(shown) << button;
    EXPECT_EQ(model.DrawScales.TextHeight, std::string(button) == "BtnOK" ? 2.5 : 0.0) << button;
    EXPECT_FALSE(model.ModelModified) << button;
  }
}

}  // namespace
