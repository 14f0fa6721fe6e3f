// The member-attribute dialogs on the screen, run by their commands from the installed program:
// status texts, fixed starting values, every field read before a member changes, the local-axis
// choices enabling their fields, and the Special menu's opening.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "common/ProgramWindow.h"
#include "ProgramInstall.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "definition/ui/MemberAttributeDialogs.h"
#include "shell/ui/MainWindow.h"

using namespace quorvat;
using qvtest::Click;
using qvtest::Control;
using qvtest::Type;

namespace {

class MemberAttributeDialogsTest : public qvtest::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 5, 0, 0);
    build.Member(1, 1, 2);
    model.Members[0].Selected = 1;
  }

  TGraphLine& Member() { return model.Members[0]; }
};

}  // namespace

TEST_F(MemberAttributeDialogsTest, ReleaseTicksGiveTheCodeOfTheTickedEnd) {
  RunWithDialog<TfrmDKBThanh>("MnGPLKClick", [](TfrmDKBThanh& dialog) {
    for (const char* box : {"CheckBox1", "CheckBox6", "CheckBox8"}) Click(&dialog, box);
    QTest::keyClick(Control<QCheckBox>(&dialog, "CheckBox1"), Qt::Key_Return);  // Enter clicks OK
  });
  EXPECT_EQ(statusWhileShown, "Assign Frame Release");
  EXPECT_EQ(window.StatusText(), "");
  EXPECT_EQ(Member().EndCodeI.str(), "111111");
  EXPECT_EQ(Member().EndCodeJ.str(), "011110");
  EXPECT_EQ(Member().Selected, 0);
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(MemberAttributeDialogsTest, LocalAxisChoicesEnableTheirFieldsAndAngleMustNotBeNegative) {
  RunWithDialog<TfrmTrucDP>("MnTrucDPClick", [this](TfrmTrucDP& dialog) {
    const auto enabled = [&dialog] {
      std::string on;
      for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4"})
        on += Control<QLineEdit>(&dialog, field)->isEnabled() ? '1' : '0';
      return on;
    };
    EXPECT_TRUE(Control<QRadioButton>(&dialog, "RadioButton1")->isChecked());
    EXPECT_EQ(enabled(), "1000");
    Click(&dialog, "RadioButton2");
    EXPECT_EQ(enabled(), "0111");
    Click(&dialog, "RadioButton3");
    EXPECT_EQ(enabled(), "0000");
    Click(&dialog, "RadioButton1");
    Type(&dialog, "Edit1", "-10");
    Click(&dialog, "BtnOK");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(reporter.messages.back(), WrongDataText);
    Type(&dialog, "Edit1", "370");
    Click(&dialog, "BtnOK");
  });
  EXPECT_EQ(statusWhileShown, "Assign Frame Loacal Axis");
  EXPECT_EQ(Member().AxisMode, 0);
  EXPECT_EQ(Member().AxisData[0], 370);
}

TEST_F(MemberAttributeDialogsTest, AFieldThatFailsChangesNoMember) {
  // The reference point: Z is not a number after X and Y were read.
  RunWithDialog<TfrmTrucDP>("MnTrucDPClick", [](TfrmTrucDP& dialog) {
    Click(&dialog, "RadioButton2");
    Type(&dialog, "Edit2", "1");
    Type(&dialog, "Edit3", "2");
    Type(&dialog, "Edit4", "z");
    Click(&dialog, "BtnOK");
    EXPECT_TRUE(dialog.isVisible());
  });
  EXPECT_EQ(Member().AxisMode, 0);
  EXPECT_EQ(Member().Selected, 1);
  // Rigid zones: the factor 1.5 after two good lengths; then zones too long for the member.
  RunWithDialog<TfrmLKCung>("MnThanhCungClick", [this](TfrmLKCung& dialog) {
    for (const char* field : {"Edit1", "Edit2", "Edit3"}) EXPECT_EQ(Control<QLineEdit>(&dialog, field)->text(), "");
    Type(&dialog, "Edit1", "0.5");
    Type(&dialog, "Edit2", "1");
    Type(&dialog, "Edit3", "1.5");
    Click(&dialog, "BtnOK");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(reporter.messages.back(), WrongDataText);
    Type(&dialog, "Edit1", "3");
    Type(&dialog, "Edit2", "3");
    Type(&dialog, "Edit3", "1");
    Click(&dialog, "BtnOK");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(reporter.messages.back().find('1'), std::string::npos);
    Type(&dialog, "Edit1", "0.5");
    Type(&dialog, "Edit2", "1");
    Type(&dialog, "Edit3", "0");
    Click(&dialog, "BtnOK");
  });
  EXPECT_EQ(statusWhileShown, "Assign Frame Rigid Zone");
  EXPECT_EQ(Member().RigidZoneI, 0.5);
  EXPECT_EQ(Member().RigidZoneJ, 1);
  EXPECT_EQ(Member().RigidZoneFactor, 0);
}

TEST_F(MemberAttributeDialogsTest, OutputStationsStartAtThreeAndStopAtWhatTheResultsHold) {
  RunWithDialog<TfrmMCThanh>("MnMCThanhClick", [this](TfrmMCThanh& dialog) {
    EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit1")->text(), "3");
    for (const char* refused : {"24", "2.5", "-1"}) {
      Type(&dialog, "Edit1", refused);
      Click(&dialog, "BtnOK");
      EXPECT_TRUE(dialog.isVisible()) << refused;
    }
    EXPECT_EQ(reporter.messages.size(), 3u);
    Type(&dialog, "Edit1", "23");
    Click(&dialog, "BtnOK");
  });
  EXPECT_EQ(statusWhileShown, "Assign Frame Section");
  EXPECT_EQ(Member().OutputStations, 23);
}

TEST_F(MemberAttributeDialogsTest, NoMemberSelectedOkClosesAndChangesNothing) {
  // The commands need a selected member; the dialogs themselves do not.
  Member().Selected = 0;
  EXPECT_FALSE(window.program().commands().IsEnabled("MnMCThanhClick", window.program().State()));
  TfrmMCThanh stations(model, window.program().edit(), &window);
  stations.BtnOKClick();
  EXPECT_EQ(stations.result(), 1);
  TfrmTrucDP axes(model, window.program().edit(), &window);
  Click(&axes, "RadioButton3");
  axes.BtnOKClick();
  EXPECT_EQ(axes.result(), 1);
  EXPECT_EQ(Member().OutputStations, 0);
  EXPECT_EQ(Member().NodeI, 1);
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(MemberAttributeDialogsTest, TheSpecialMenuEnablesItsItemsByTheMemberSelection) {
  const auto enabled = [this](const char* name) { return window.Action(QString::fromLatin1(name))->isEnabled(); };
  const char* items[] = {"MnThanhDan", "MnThanhKeo", "MnThanhNen", "MnThanhCung",
                         "MnTrucDP", "MnGPLK", "MnMCThanh", "MnXoaThanhDB"};
  OpenMenu("MnPTdacbiet");
  for (const char* item : items) EXPECT_TRUE(enabled(item)) << item;
  Member().Selected = 0;
  OpenMenu("MnPTdacbiet");
  for (const char* item : items) EXPECT_FALSE(enabled(item)) << item;
}
