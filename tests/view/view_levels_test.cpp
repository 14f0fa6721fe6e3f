// The level and region commands' choice of what a view shows: levels of the joints, stepping up
// and down, ranges in either order, a joint's level, and everything again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "shell/DisplayDialogLogic.h"
#include "view/GridVisibility.h"
#include "view/ViewLevels.h"
#include "view/ViewRegionLogic.h"

namespace quorvat {
namespace {

// Joints 1..4 at z 0, 3, 3.000008 and 6 on a vertical line, members between neighbours, and a
// grid with levels at z 0 and 3.
struct Column {
  // Joint 3 stands at x = 1, so along x the column has two levels while every joint lies at y = 0.
  Model model;
  Column() {
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 0, 0, 3.0);
    b.Joint(3, 1, 0, 3.000008);
    b.Joint(4, 0, 0, 6);
    b.Member(1, 1, 2);
    b.Member(2, 2, 3);
    b.Member(3, 2, 4);
    // One z grid line with a spacing of 3 gives grid points at the levels 0 and 3; grid point 0 is
    // at z = 0 and grid point 1 at z = 3, as the visibility checks below rely on.
    model.GridCount = {0, 0, 1};
    model.GridSpacing[2][1] = 3;
    RebuildGridPoints(model);
    model.ViewPlane = 1;  // XY: levels along z
  }
  // Views are numbered from 1, so view n reads Visible[n - 1]; joints come before the bar and
  // members after it, in model order.
  std::string Shown(int view = 1) const {
    std::string s;
    for (const TGraphNode& n : model.Nodes) s += n.Visible[static_cast<std::size_t>(view - 1)] ? '1' : '0';
    s += '|';
    for (const TGraphLine& m : model.Members) s += m.Visible[static_cast<std::size_t>(view - 1)] ? '1' : '0';
    return s;
  }
};

TEST(ViewLevels, NearlyEqualCoordinatesMakeOneLevel) {
  Column c;
  // Axis 2 is z: 3.0 and 3.000008 merge into the single level 3.
  EXPECT_EQ(JointLevels(c.model, 2), (std::vector<double>{0.0, 3.0, 6.0}));
}

TEST(ViewLevels, SteppingThroughTheLevels) {
  Column c;
  // Range 0..0 shows joint 1 alone; member 1 stays hidden because its far end, joint 2, is not
  // shown. A member is shown only when both its joints are.
  ShowLevelRange(c.model, 1, 2, 0, 0);
  EXPECT_EQ(c.Shown(), "1000|000");
  struct Step {
    bool up;
    std::optional<std::string> text;
    const char* shown;
  };
  // StepLevel gives the text of the level it moved to, or nullopt when there is none further,
  // leaving visibility as it was.
  const Step steps[] = {
      {true, "3.000", "0110|010"},  // both joints of the level, and the member between them
      {true, "6.000", "0001|000"},
      {true, std::nullopt, "0001|000"},  // the top level stays
      {false, "3.000", "0110|010"},
      {false, "0.000", "1000|000"},
      {false, std::nullopt, "1000|000"},  // the bottom level stays
  };
  for (const Step& s : steps) {
    EXPECT_EQ(StepLevel(c.model, 1, s.up), s.text);
    EXPECT_EQ(c.Shown(), s.shown);
  }
  // The z range text ends on the last level stepped to.
  EXPECT_EQ(c.model.ViewRange[2], "0.000");
  EXPECT_EQ(c.Shown(2), "1111|111") << "the other view keeps its own";
  EXPECT_TRUE(GridPointShown(c.model, 0, 1));
  EXPECT_FALSE(GridPointShown(c.model, 1, 1)) << "grid points follow the level of the joints";
}

TEST(ViewLevels, NoJointShownStartsFromLevelZero) {
  Column c;
  // With no joint shown there is no current level, so stepping up from 0 lands on 3.
  for (TGraphNode& n : c.model.Nodes) n.Visible[0] = 0;
  EXPECT_EQ(StepLevel(c.model, 1, true), "3.000");
  Column none;
  none.model.ViewPlane = 0;
  // Member 1 is hidden by hand; the call below recomputes it from its shown joints, so it comes
  // back.
  none.model.Members[0].Visible[0] = 0;
  EXPECT_EQ(StepLevel(none.model, 1, true), std::nullopt);
  EXPECT_EQ(none.Shown(), "1111|111") << "without a plane only the members follow the joints";
  SetGridPointShown(none.model, 1, 1, false);
  EXPECT_TRUE(GridPointShown(none.model, 1, 1)) << "without a region every grid point is shown";
}

TEST(ViewLevels, RangeInEitherOrderAndJointLevel) {
  Column up, down;
  // Joint 3 at 3.000008 counts as level 3 and falls inside 0..3; member 3 stays hidden because
  // joint 4 is outside.
  ShowLevelRange(up.model, 1, 2, 0, 3);
  ShowLevelRange(down.model, 1, 2, 3, 0);
  EXPECT_EQ(up.Shown(), "1110|110");
  EXPECT_EQ(down.Shown(), up.Shown());
  EXPECT_EQ(RangeText(6.5, 0), "0-6.5");
  // Ends this close write one value instead of a range.
  EXPECT_EQ(RangeText(3, 3.000001), "3.000001");

  Column joint;
  // Axis 2, joint 4: its z of 6 becomes the shown level.
  EXPECT_DOUBLE_EQ(ShowJointLevel(joint.model, 1, 2, 4), 6.0);
  EXPECT_EQ(joint.Shown(), "0001|000");
  EXPECT_DOUBLE_EQ(ShowJointLevel(joint.model, 1, 2, 99), 0.0) << "no such joint: level 0";
  EXPECT_EQ(joint.Shown(), "1000|000");

  ShowEverything(joint.model, 1);
  EXPECT_EQ(joint.Shown(), "1111|111");
  EXPECT_TRUE(GridPointShown(joint.model, 1, 1));
}

TEST(ViewLevels, PlatesKeepTheirVisibility) {
  Column c;
  qvtest::ModelBuilder(c.model).Plate(1, {1, 2, 3, 4});
  ShowLevelRange(c.model, 1, 2, 6, 6);
  StepLevel(c.model, 1, false);
  EXPECT_EQ(c.model.Shells[0].Visible[0], 1);
}

TEST(ViewRegion, ChoiceWritesPlaneRangeAndVisibility) {
  Column c;
  c.model.ViewRange = {"x", "y", "z"};
  c.model.ViewPlane = 0;
  // The fields are plane, joint, from and to; with joint 0 the range 6.5..0 is used and written
  // low end first, while the other axes' texts are cleared.
  ApplyViewRegion(c.model, 1, RegionChoice{1, 0, 6.5, 0});
  EXPECT_EQ(c.model.ViewPlane, 1);
  EXPECT_EQ(c.model.ViewRange, (std::array<std::string, 3>{"", "", "0-6.5"}));
  EXPECT_EQ(c.Shown(), "1111|111");
  ApplyViewRegion(c.model, 1, RegionChoice{2, 3, 0, 0});  // XZ at the level of joint 3: y = 0
  EXPECT_EQ(c.model.ViewRange, (std::array<std::string, 3>{"", "0", ""}));
  EXPECT_EQ(LevelEntries(c.model, 1), (std::vector<std::string>{"0.000", "3.000", "6.000"}));
  // View 3 is YZ, whose levels lie along x; joint 3 adds the level x = 1.
  EXPECT_EQ(LevelEntries(c.model, 3), (std::vector<std::string>{"0.000", "1.000"}));
  EXPECT_EQ(LevelAxisSuffix(3), "  X =");
}

TEST(DisplaySwitches, ReadAndWrittenInTheOrderOfTheBoxes) {
  Model model;
  // Switch indices follow the dialog's boxes: 0 joints, 5 grid, 18 releases, 19 load values.
  DisplaySwitches switches = ReadDisplaySwitches(model);
  EXPECT_TRUE(switches[0]);   // joints
  EXPECT_TRUE(switches[5]);   // grid
  EXPECT_FALSE(switches[19]);  // load values
  switches[0] = false;
  switches[18] = true;  // releases
  switches[19] = true;
  model.DisplayFlags.FullDetail = false;
  WriteDisplaySwitches(model, switches);
  EXPECT_FALSE(model.DisplayFlags.ShowJoints);
  EXPECT_TRUE(model.DisplayFlags.ShowReleases);
  EXPECT_TRUE(model.ShowLoadValues);
  EXPECT_FALSE(model.DisplayFlags.FullDetail) << "a flag without a box is left alone";
  // Writing then reading gives back the same switches.
  EXPECT_EQ(ReadDisplaySwitches(model), switches);
}

// A plane view of joints at several levels is offered by level at once: the lowest level that
// holds a member lying in it.
TEST(ViewLevels, PlaneViewIsOfferedByLevel) {
  struct Case {
    const char* what;
    int plane;
    std::string chosenBefore;  // the plane's ViewRange text before, "" none
    bool offered;
    const char* shown;
    std::string range;
  };
  const Case cases[] = {
      {"plan: z = 0 holds no member, z = 3 the first that does", 1, "", true, "0110|010", "3"},
      {"plan with a level already chosen: kept", 1, "6", false, "1111|111", "6"},
      {"elevation XZ: every joint at y = 0, one level", 2, "", false, "1111|111", ""},
      {"elevation YZ: x = 0 holds members 1 and 3", 3, "", true, "1101|101", "0"},
  };
  for (const Case& c : cases) {
    Column col;
    col.model.ViewPlane = c.plane;
    // NormalAxis maps a plane to the ViewRange index across which its levels lie.
    const std::size_t axis = static_cast<std::size_t>(NormalAxis(c.plane));
    // An empty text means no level was chosen yet; a non-empty one makes OfferPlaneByLevel keep it
    // and show everything.
    col.model.ViewRange[axis] = c.chosenBefore;
    EXPECT_EQ(OfferPlaneByLevel(col.model, 1, c.plane), c.offered) << c.what;
    EXPECT_EQ(col.Shown(), c.shown) << c.what;
    EXPECT_EQ(col.Shown(2), "1111|111") << c.what << ": the other view keeps its joints";
    EXPECT_EQ(col.model.ViewRange[axis], c.range) << c.what;
    EXPECT_EQ(col.model.ViewPlane, c.plane) << c.what;
  }
  Model empty;
  // A model without joints has no level to offer.
  EXPECT_FALSE(OfferPlaneByLevel(empty, 1, 2));
  Column none;
  EXPECT_FALSE(OfferPlaneByLevel(none.model, 1, 0)) << "3D has no levels";
}

}  // namespace
}  // namespace quorvat
