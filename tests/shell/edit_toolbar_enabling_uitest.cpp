// The edit toolbar of the installed program: each button shows its command's rule, the same as
// the command's menu item.
#include <gtest/gtest.h>

#include "common/ModelBuilder.h"
#include "common/ProgramWindow.h"

namespace {

using namespace quorvat;

// Tests build the model through ModelBuilder and then set selection, load-case and lock fields on
// it directly; Button reapplies the enabling rules before each read.
class EditToolbarTest : public qvtest::ProgramWindowTest {
 protected:
  // A portal frame (joints 1-4, members 1-3) beside a plate on joints 5-8; joint 9 is free.
  void BuildPortalAndPlate() {
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 0, 0, 3);
    b.Joint(3, 6, 0, 3);
    b.Joint(4, 6, 0, 0);
    // Joints 5 to 8 sit at x 15 to 18, clear of the portal's x 0 to 6, and joint 9 at x 20 belongs
    // to no element.
    for (int k = 5; k <= 8; ++k) b.Joint(k, 10 + k, 0, 0);
    b.Joint(9, 20, 0, 0);
    b.Member(1, 1, 2);
    b.Member(2, 2, 3);
    b.Member(3, 3, 4);
    b.Plate(1, {5, 6, 7, 8});
  }
  // ApplyEnabling is rerun on every call so the button reflects model fields changed just before.
  // The action is looked up by object name, for example "SBt5".
  bool Button(int number) {
    window.ApplyEnabling();
    return window.Action(QStringLiteral("SBt%1").arg(number))->isEnabled();
  }
  // The button and every menu item of the same command show the same state.
  void ExpectMenuItemsAgree(int number) {
    // Actions are matched by their "handler" property rather than by name, so every menu item of
    // the command is compared with the button.
    const QString handler = window.Action(QStringLiteral("SBt%1").arg(number))->property("handler").toString();
    for (QAction* action : window.findChildren<QAction*>()) {
      if (action->property("handler").toString() != handler) continue;
      EXPECT_EQ(action->isEnabled(), Button(number)) << action->objectName().toStdString();
    }
  }
};

struct ToolbarCase {
  const char* name;
  bool jointSelected;
  bool memberSelected;
  int currentLoadCase;
  int loadCaseCount;
  bool drawing;
  // expected for SBt3, 5, 7, 9, 10, 13, 14, 18, 20
  bool sbt3, sbt5, sbt7, sbt9, sbt10, sbt13, sbt14, sbt18, sbt20;
};

TEST_F(EditToolbarTest, UnlockedFollowsSelectionAndLoadCases) {
  // In these rows SBt13 is on only when a joint is selected and a load case is chosen. For "joint,
  // no load case chosen", CurrentLoadCase 0 turns it off. SBt10 follows the same rule for a
  // member.
  const ToolbarCase cases[] = {
      {"nothing selected", false, false, 0, 0, false, true, false, false, true, false, false, false, true, true},
      {"joint, no load case chosen", true, false, 0, 2, false, true, false, true, true, false, false, true, true, true},
      {"joint and load case", true, false, 1, 2, false, true, false, true, true, false, true, true, true, true},
      {"member and load case", false, true, 2, 2, false, true, true, false, true, true, false, true, true, true},
      {"member, no load case", false, true, 0, 1, false, true, true, false, true, false, false, true, true, true},
      {"drawing bar shown", false, false, 0, 0, true, true, false, false, true, false, false, false, true, true},
  };
  BuildPortalAndPlate();
  for (const auto& c : cases) {
    // Each case first runs the command for its mode, so the mode left by the previous case does
    // not carry over.
    window.RunCommand(QString::fromLatin1(c.drawing ? "MnKQBanveClick" : "MnReturnClick"));
    model.Nodes[0].Selected = c.jointSelected;
    model.Members[0].Selected = c.memberSelected;
    model.CurrentLoadCase = c.currentLoadCase;
    model.LoadCaseCount = c.loadCaseCount;
    EXPECT_EQ(Button(3), c.sbt3) << c.name;
    // Buttons 6, 8 and 15 share SBt5's expected state in these rows, and 11 and 12 share SBt10's.
    for (int b : {5, 6, 8, 15}) EXPECT_EQ(Button(b), c.sbt5) << c.name << " SBt" << b;
    EXPECT_EQ(Button(7), c.sbt7) << c.name;
    EXPECT_EQ(Button(9), c.sbt9) << c.name;
    for (int b : {10, 11, 12}) EXPECT_EQ(Button(b), c.sbt10) << c.name << " SBt" << b;
    EXPECT_EQ(Button(13), c.sbt13) << c.name;
    EXPECT_EQ(Button(14), c.sbt14) << c.name;
    EXPECT_EQ(Button(18), c.sbt18) << c.name;
    EXPECT_EQ(Button(20), c.sbt20) << c.name;
    for (int b : {3, 5, 10, 13, 20}) ExpectMenuItemsAgree(b);
  }
}

TEST_F(EditToolbarTest, AMaterialGoesToASelectedPlateToo) {
  // A plate without a material stops the analysis, so the material button serves a plate alone;
  // sections, axes and designs stay with members.
  BuildPortalAndPlate();
  // With only the plate selected, SBt5 is on while 6, 8 and 15 stay off. This is where they part
  // from SBt5.
  model.Shells[0].Selected = 1;
  EXPECT_TRUE(Button(5));
  for (int b : {6, 8, 15}) EXPECT_FALSE(Button(b)) << "SBt" << b;
}

TEST_F(EditToolbarTest, AddFrameNeedsThreeJointsOrAGrid) {
  // Two joints leave SBt20 off. One grid point turns it on, and after the grid is cleared a third
  // joint does.
  qvtest::ModelBuilder(model).Joint(1, 0, 0, 0);
  qvtest::ModelBuilder(model).Joint(2, 1, 0, 0);
  EXPECT_FALSE(Button(20));
  model.GridPoints.push_back({});
  EXPECT_TRUE(Button(20));
  model.GridPoints.clear();
  qvtest::ModelBuilder(model).Joint(3, 2, 0, 0);
  EXPECT_TRUE(Button(20));
  ExpectMenuItemsAgree(20);
}

TEST_F(EditToolbarTest, LockedDisablesEveryEditButton) {
  BuildPortalAndPlate();
  model.Members[0].Selected = 1;
  model.Nodes[0].Selected = 1;
  model.CurrentLoadCase = 1;
  model.LoadCaseCount = 1;
  model.ResultsLocked = true;
  for (bool drawing : {false, true}) {
    window.RunCommand(QString::fromLatin1(drawing ? "MnKQBanveClick" : "MnReturnClick"));
    // The selection is set again after each mode command, so the check does not depend on what
    // that command does to it.
    model.Members[0].Selected = 1;
    model.Nodes[0].Selected = 1;
    // Even when locked, SBt3 stays on outside drawing mode, while every button from 5 to 15 is
    // off.
    EXPECT_EQ(Button(3), !drawing);
    for (int b = 5; b <= 15; ++b) EXPECT_FALSE(Button(b)) << "SBt" << b;
    EXPECT_FALSE(Button(18));
    EXPECT_FALSE(Button(20));
  }
}

}  // namespace
