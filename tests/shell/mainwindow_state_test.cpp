// The main window's logic on the model: deletion of members and plates, and what the mode
// switches do to the program state.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Bien.h"
#include "loads/MemberLoadForms.h"
#include "shell/ElementDeletion.h"
#include "common/ModelBuilder.h"
#include "shell/PlaneViews.h"
#include "shell/ShellModes.h"

namespace {

using namespace quorvat;

int Node(Model& m, int number, double x, double y, double z) { return qvtest::ModelBuilder(m).Joint(number, x, y, z); }
int Member(Model& m, int number, int i, int j) { return qvtest::ModelBuilder(m).Member(number, i, j); }
int Plate(Model& m, int number, std::array<int, 4> corners) { return qvtest::ModelBuilder(m).Plate(number, corners); }

// A portal frame (joints 1-4, members 1-3) beside a plate on joints 5-8; joint 9 is free.
Model PortalAndPlate() {
  Model m;
  Node(m, 1, 0, 0, 0);
  Node(m, 2, 0, 0, 3);
  Node(m, 3, 6, 0, 3);
  Node(m, 4, 6, 0, 0);
  for (int k = 5; k <= 8; ++k) Node(m, k, 10 + k, 0, 0);
  Node(m, 9, 20, 0, 0);
  Member(m, 1, 1, 2);
  Member(m, 2, 2, 3);
  Member(m, 3, 3, 4);
  Plate(m, 1, {5, 6, 7, 8});
  return m;
}

std::vector<int> Numbers(const auto& records) {
  std::vector<int> numbers;
  for (const auto& r : records) numbers.push_back(r.Number);
  return numbers;
}


// ---- deletion -------------------------------------------------------------------------------

TEST(XoaPTThanh, AllMembersSelectedLeavesOnlyThePlateJoints) {
  // Selecting every member leaves joints 1-4 with nothing to hold them, so they go, and free joint
  // 9 goes with them; plate 1 is not selected, so it and its joints 5-8 remain.
  Model m = PortalAndPlate();
  for (auto& member : m.Members) member.Selected = 1;
  ASSERT_TRUE(XoaPTThanh(m));
  EXPECT_TRUE(m.Members.empty());
  std::vector<int> joints = Numbers(m.Nodes);
  // The node list is compacted by moving records, so it is sorted before comparing, which makes
  // the check independent of the final record order.
  std::sort(joints.begin(), joints.end());
  EXPECT_EQ(joints, (std::vector<int>{5, 6, 7, 8}));  // plate joints survive, the free joint 9 goes
  // With no members left LastMemberNo is 0; LastNodeNo is the highest surviving joint, 8; plate 1
  // keeps LastShellNo at 1.
  EXPECT_EQ(m.LastMemberNo, 0);
  EXPECT_EQ(m.LastNodeNo, 8);
  EXPECT_EQ(m.LastShellNo, 1);
}

TEST(XoaPTThanh, MovesTheLastRecordIntoTheGapAndKeepsSharedJoints) {
  Model m = PortalAndPlate();
  // Dropping the plate and joints 5-9 leaves only the portal, so the final record order shows
  // plainly how the gaps are filled.
  m.Shells.clear();
  m.Nodes.resize(4);
  m.Members[0].Selected = 1;  // member 1 (joints 1-2): joint 1 becomes unused, joint 2 stays
  // Dimensions.Add takes a pair of joint numbers; the dimension on joint 1 must go with that
  // joint, while the one on joints 2-3 stays.
  m.Dimensions.Add({1, 3});   // measured from the joint that goes
  m.Dimensions.Add({2, 3});
  ASSERT_TRUE(XoaPTThanh(m));
  // Worked trace: members [1,2,3] lose member 1 and the last record, 3, moves into its slot,
  // giving [3,2]; nodes [1,2,3,4] lose joint 1 and joint 4 moves in, giving [4,2,3].
  EXPECT_EQ(Numbers(m.Members), (std::vector<int>{3, 2}));
  EXPECT_EQ(Numbers(m.Nodes), (std::vector<int>{4, 2, 3}));
  // The counters stay at 3 and 4 although only two members and three joints are left, because the
  // highest numbers still present are 3 and 4.
  EXPECT_EQ(m.LastMemberNo, 3);
  EXPECT_EQ(m.LastNodeNo, 4);
  ASSERT_EQ(m.Dimensions.Count(), 1);
  // The dimension list is read from index 1, so index 1 is its only remaining entry, the one that
  // starts at joint 2.
  EXPECT_EQ(m.Dimensions[1].NodeA, 2);
}

TEST(XoaPTThanh, HighestNumbersFollowWhatIsLeft) {
  Model m = PortalAndPlate();
  m.Shells.clear();
  m.Nodes.resize(4);
  m.Members[2].Selected = 1;  // member 3 (joints 3-4): joint 4 goes
  ASSERT_TRUE(XoaPTThanh(m));
  // Deleting the highest-numbered member and joint lowers the counters to the highest numbers that
  // remain, 2 and 3.
  EXPECT_EQ(m.LastMemberNo, 2);
  EXPECT_EQ(m.LastNodeNo, 3);
}

TEST(XoaPTThanh, NothingWhileLockedOrWithoutMembers) {
  Model locked = PortalAndPlate();
  for (auto& member : locked.Members) member.Selected = 1;
  // ResultsLocked alone blocks the deletion: XoaPTThanh returns false, nothing is removed, and
  // ModelModified stays false.
  locked.ResultsLocked = true;
  EXPECT_FALSE(XoaPTThanh(locked));
  EXPECT_EQ(locked.Members.size(), 3u);
  EXPECT_EQ(locked.Nodes.size(), 9u);
  EXPECT_FALSE(locked.ModelModified);

  // Joints 1-4 hold the plate and joint 5 holds nothing; the model has no members at all.
  Model plateOnly;
  for (int k = 1; k <= 5; ++k) Node(plateOnly, k, k, 0, 0);
  Plate(plateOnly, 1, {1, 2, 3, 4});
  EXPECT_FALSE(XoaPTThanh(plateOnly));
  EXPECT_EQ(plateOnly.Nodes.size(), 5u);  // even the free joint stays: the command did nothing
  EXPECT_FALSE(plateOnly.ModelModified);
}

TEST(XoaPTTam, DeletesSelectedPlatesAndTheirUnusedJoints) {
  Model m = PortalAndPlate();
  // Plate 2 sits on the frame joints, so when plate 1 is deleted joints 5-8 lose their only user
  // and go, while joints 1-4 stay.
  Plate(m, 2, {1, 2, 3, 4});  // a plate on the frame's joints
  m.Shells[0].Selected = 1;
  ASSERT_TRUE(XoaPTTam(m));
  // Plate 2 stays, and its number remains 2, so LastShellNo is 2 and not the count 1; LastNodeNo
  // is the highest remaining joint, 4.
  EXPECT_EQ(Numbers(m.Shells), (std::vector<int>{2}));
  std::vector<int> joints = Numbers(m.Nodes);
  std::sort(joints.begin(), joints.end());
  EXPECT_EQ(joints, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(m.LastShellNo, 2);
  EXPECT_EQ(m.LastNodeNo, 4);
  EXPECT_EQ(m.Members.size(), 3u);
}

// ---- modes ----------------------------------------------------------------------------------

TEST(ShellModes, ReturnFromResultsGivesBackTheModelsLoadCaseAndClearsTheSelection) {
  Model m = PortalAndPlate();
  m.LoadCaseCount = 2;
  m.CurrentLoadCase = 2;
  // On entry to results mode, case 1 becomes current whatever the model had before, member loads
  // are shown, and the load diagram is turned off.
  EnterResultsModeState(m);
  EXPECT_EQ(m.CurrentLoadCase, 1);
  EXPECT_TRUE(m.DisplayFlags.ShowMemberLoads);
  EXPECT_FALSE(m.ShowLoadDiagram);

  m.ShowForceDiagram = true;
  m.ShowLoadValues = true;
  m.Members[1].Selected = 1;
  m.Nodes[2].Selected = 1;
  m.Shells[0].Selected = 1;
  m.SelectionList = {2};
  m.SelectionKind = 2;
  m.CurrentLoadCase = 3;  // the results showed the envelope last
  // The second argument is the case to restore. Case 2 exists among 2 cases, so it becomes current
  // again; the load diagram returns, the force and value displays go off, and every Selected flag
  // is cleared while SelectionList is left untouched.
  ReturnToModelModeState(m, 2);
  EXPECT_EQ(m.CurrentLoadCase, 2);
  EXPECT_TRUE(m.ShowLoadDiagram);
  EXPECT_FALSE(m.ShowForceDiagram);
  EXPECT_FALSE(m.ShowLoadValues);
  EXPECT_EQ(m.Members[1].Selected, 0);
  EXPECT_EQ(m.Nodes[2].Selected, 0);
  EXPECT_EQ(m.Shells[0].Selected, 0);
  EXPECT_EQ(m.SelectionList, (std::vector<std::uint16_t>{2}));
  // The load commands work on that case with members selected once the model is unlocked.
  m.Members[0].Selected = 1;
  EXPECT_TRUE(MemberLoadsCommandEnabled(CommandState{m, ShellMode::Model, true}));

  // Leaving by the exit command keeps case 2, which was restored on the return to model mode.
  LeaveResultsModeByExitState(m);
  EXPECT_EQ(m.CurrentLoadCase, 2);

  // A case that is gone (or none chosen) gives the first case; without cases there is none.
  struct Case { int cases, kept, expected; };
  // Worked cases: kept 0 with 2 cases gives 1; kept 5 is beyond 2 cases and gives 1; kept 1 is
  // valid and gives 1; with 0 cases the result is 0. CurrentLoadCase is preset to 7 so a value
  // left over from before could not pass.
  for (const Case c : {Case{2, 0, 1}, Case{2, 5, 1}, Case{2, 1, 1}, Case{0, 1, 0}}) {
    m.LoadCaseCount = c.cases;
    m.CurrentLoadCase = 7;
    ReturnToModelModeState(m, c.kept);
    EXPECT_EQ(m.CurrentLoadCase, c.expected) << c.cases << " " << c.kept;
  }
}



TEST(ShellModes, DrawingModeCountsBarsArrangedOnlyWhenAMemberIsArranged) {
  Model m;
  m.ShowDisplacement = true;
  m.Animate = true;
  // With no detailing members, entering drawing mode leaves BarsArranged false and also turns off
  // the displacement display and the animation.
  EnterDrawingModeState(m);
  EXPECT_FALSE(m.BarsArranged);
  EXPECT_FALSE(m.ShowDisplacement);
  EXPECT_FALSE(m.Animate);

  TDetailingMember member;
  m.DetailingMembers.Add(member);
  EnterDrawingModeState(m);
  EXPECT_FALSE(m.BarsArranged);  // grouped, but its arrangement is not done
  // Detailing members are indexed from 1. BarsArranged is worked out again each time drawing mode
  // is entered, so marking the member arranged only takes effect on the next entry.
  m.DetailingMembers[1].Arranged = 1;
  EnterDrawingModeState(m);
  EXPECT_TRUE(m.BarsArranged);
}

TEST(ShellModes, ToolbarGroupsByMode) {
  const MainToolbarLayout model = ToolbarLayoutFor(ShellMode::Model);
  // Only model mode has the file, window and lock/run groups, only results mode has the result
  // buttons, and all three modes keep the print button.
  EXPECT_TRUE(model.FileButtons && model.WindowButtons && model.LockAndRun && model.PrintButton);
  EXPECT_FALSE(model.ResultButtons);
  const MainToolbarLayout results = ToolbarLayoutFor(ShellMode::Results);
  EXPECT_FALSE(results.FileButtons || results.WindowButtons || results.LockAndRun);
  EXPECT_TRUE(results.PrintButton && results.ResultButtons);
  const MainToolbarLayout drawing = ToolbarLayoutFor(ShellMode::Drawing);
  EXPECT_FALSE(drawing.FileButtons || drawing.WindowButtons || drawing.LockAndRun || drawing.ResultButtons);
  EXPECT_TRUE(drawing.PrintButton);
}

// ---- plane views ----------------------------------------------------------------------------

TEST(PlaneViews, CaptionsAndAnglesByPlaneAndLevel) {
  Model m;
  struct Case {
    ViewDirection direction;
    int plainId, levelId, theta, phi;
    std::size_t rangeIndex;
  } cases[] = {
      {ViewDirection::XY, 42, 43, 90, 270, 2},
      {ViewDirection::XZ, 44, 45, 90, 0, 1},
      {ViewDirection::YZ, 46, 47, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty ViewRange, so the plain caption and empty level text are
    // checked first. Then the entry for that plane is filled: XY reads index 2, XZ index 1 and YZ
    // index 0. A level selects the next caption id (42 becomes 43) and is shown exactly as stored.
    m.ViewRange = {};
    PlaneViewSetting s = PlaneViewFor(m, c.direction);
    EXPECT_EQ(s.CaptionTextId, c.plainId);
    EXPECT_EQ(s.LevelText, "");
    EXPECT_EQ(s.Theta, c.theta);
    EXPECT_EQ(s.Phi, c.phi);
    m.ViewRange[c.rangeIndex] = "3.000";
    s = PlaneViewFor(m, c.direction);
    EXPECT_EQ(s.CaptionTextId, c.levelId);
    EXPECT_EQ(s.LevelText, "3.000");
  }
  // At this point all three ViewRange entries hold "3.000", and the 3D view still gives caption 41
  // with theta 60 and phi 330, so 3D does not depend on the range.
  const PlaneViewSetting threeD = PlaneViewFor(m, ViewDirection::ThreeD);
  EXPECT_EQ(threeD.CaptionTextId, 41);
  EXPECT_EQ(threeD.Theta, 60);
  EXPECT_EQ(threeD.Phi, 330);
  EXPECT_EQ(DirectionOfModelPlane("XZ"), ViewDirection::XZ);
  EXPECT_EQ(DirectionOfModelPlane(""), ViewDirection::ThreeD);
}

}  // namespace
