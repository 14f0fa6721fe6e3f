// The display and view-region dialogs and the view commands of the main window that use them:
// OK writes the switches, a field that is not a number keeps the region dialog open and changes
// nothing, a reversed range shows the same joints, the level buttons step the shown level and
// "Zoom All" shows everything again.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <vector>

#include "ModelDoor.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ViewWindow.h"
#include "view/ui/DisplayDialog.h"
#include "view/ui/ViewInstall.h"
#include "view/ui/ViewRegionDialog.h"

namespace {

using namespace quorvat;

class ViewDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageEnglish);
    SetBoxRedirect(&reporter);
    BuildFrame();
  }
  // Two columns of three storeys in the XZ plane, a beam on the first floor.
  void BuildFrame() {
    for (double z : {0.0, 3.0, 6.0}) {
      AddNode(model, 0, 0, z);
      AddNode(model, 4, 0, z);
    }
    AddMember(model, 1, 3);
    AddMember(model, 3, 5);
    AddMember(model, 3, 4);
  }
  void TearDown() override { SetBoxRedirect(nullptr); }

  std::string Shown() const {
    std::string s;
    for (const TGraphNode& n : model.Nodes) s += n.Visible[0] ? '1' : '0';
    s += '|';
    for (const TGraphLine& m : model.Members) s += m.Visible[0] ? '1' : '0';
    return s;
  }
  // Fills the region dialog's range and clicks OK.
  static void Range(TfrmView& dialog, const char* from, const char* to) {
    dialog.findChild<QCheckBox*>("CheckBox2")->setChecked(true);
    dialog.findChild<QLineEdit*>("Edit2")->setText(QString::fromLatin1(from));
    dialog.findChild<QLineEdit*>("Edit3")->setText(QString::fromLatin1(to));
    dialog.findChild<QPushButton*>("BtnOK")->click();
  }

  qvtest::RecordingReporter reporter;
  Model model;
  qvtest::ModelDoor door{model};
};

TEST_F(ViewDialogsTest, DisplayDialogWritesItsSwitchesOnOkOnly) {
  std::vector<ModelChanges> heard;
  door.changes.Listen([&heard](ModelChanges what) { heard.push_back(what); });
  {
    TfrmThamSo dialog(model, door.edit);
    dialog.findChild<QCheckBox*>("CheckBox1")->setChecked(false);  // joints
    dialog.findChild<QPushButton*>("BtnCancel")->click();
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_TRUE(model.DisplayFlags.ShowJoints);
  }
  TfrmThamSo dialog(model, door.edit);
  EXPECT_TRUE(dialog.findChild<QCheckBox*>("CheckBox13")->isHidden()) << "column sections";
  dialog.findChild<QCheckBox*>("CheckBox1")->setChecked(false);
  dialog.findChild<QCheckBox*>("CheckBox19")->setChecked(true);  // releases
  dialog.findChild<QPushButton*>("BtnOK")->click();
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_FALSE(model.DisplayFlags.ShowJoints);
  EXPECT_TRUE(model.DisplayFlags.ShowReleases);
  // One change of the display, by OK alone; no save is owed for it.
  EXPECT_EQ(heard, std::vector<ModelChanges>{ChangeDisplay});
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(ViewDialogsTest, RegionDialogRefusesAFieldThatIsNoNumber) {
  TfrmView dialog(model, door.edit);
  dialog.show();
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit2")->text(), "0.000");
  Range(dialog, "abc", "3");
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(Shown(), "111111|111");
  EXPECT_EQ(model.ViewPlane, 0);

  // From high to low shows what low to high shows.
  Range(dialog, "6.5", "3");
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(Shown(), "001111|011");
  EXPECT_EQ(model.ViewRange[2], "3-6.5");
}

TEST_F(ViewDialogsTest, LevelButtonsAndZoomAll) {
  MainWindow window(model);
  InstallViewCommands(window.program());
  // The window starts on an empty model, in the language of the settings.
  ResetModel(model);
  BuildFrame();
  SetCurrentLanguage(LanguageEnglish);
  window.resize(800, 600);
  window.show();
  window.Bt1CuasoClick();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* region = window.findChild<TfrmView*>();
  ASSERT_NE(region, nullptr);
  EXPECT_FALSE(window.Action("BtZoomUp")->isEnabled());
  Range(*region, "0", "0");
  EXPECT_TRUE(window.Action("BtZoomUp")->isEnabled());
  EXPECT_EQ(Shown(), "110000|000");

  window.RunCommand("BtZoomUpClick");
  EXPECT_EQ(Shown(), "001100|001");
  EXPECT_EQ(window.FrontViewWindow()->windowTitle(), "XY plane, Z=3.000");
  window.RunCommand("MnXemToanboClick");
  EXPECT_EQ(Shown(), "111111|111");
  EXPECT_FALSE(window.Action("BtZoomDown")->isEnabled());
  EXPECT_TRUE(model.ViewRange[2].empty());
  EXPECT_EQ(window.FrontViewWindow()->windowTitle(), "XY plane, Z=3.000") << "the caption stays";
}

// A plane view along which the joints lie at several levels shows one level at once, with the
// level buttons on; 3D shows the whole model again. Here the frame's two column lines lie at
// x = 0 and x = 4, so YZ has two levels and XZ one.
TEST_F(ViewDialogsTest, PlaneViewOfSeveralFramesShowsOneLevelAtOnce) {
  MainWindow window(model);
  InstallViewCommands(window.program());
  ResetModel(model);
  BuildFrame();
  SetCurrentLanguage(LanguageEnglish);
  window.resize(800, 600);
  window.show();
  window.Bt1CuasoClick();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.SetViewXZ();
  EXPECT_EQ(Shown(), "111111|111") << "one level: everything";
  EXPECT_FALSE(window.Action("BtZoomUp")->isEnabled());
  EXPECT_EQ(window.FrontViewWindow()->windowTitle(), "XZ plane");

  window.SetViewYZ();
  EXPECT_EQ(Shown(), "101010|110") << "the columns at x = 0 and their members";
  EXPECT_TRUE(window.Action("BtZoomUp")->isEnabled());
  EXPECT_TRUE(window.Action("BtZoomDown")->isEnabled());
  EXPECT_EQ(window.FrontViewWindow()->windowTitle(), "YZ plane, X=0");
  window.RunCommand("BtZoomUpClick");
  EXPECT_EQ(Shown(), "010101|000");
  window.SetViewYZ();
  EXPECT_EQ(Shown(), "010101|000") << "the level stepped to is kept";

  window.BtZoom3DClick();
  EXPECT_EQ(Shown(), "111111|111");
  EXPECT_FALSE(window.Action("BtZoomUp")->isEnabled());
  EXPECT_TRUE(model.ViewRange[0].empty());
}

}  // namespace
