// Adding members, plates, dimensions and slab corners by picks in a plan view, without a window:
// joints found or made, refusals that leave the model as it was, cancels that take back exactly
// the joints a sequence made, the right button, two views and the lock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "view/AddByMouse.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"
#include "view/ViewTexts.h"

namespace quorvat {
namespace {

struct Scene {
  Model model;
  qvtest::RecordingReporter reporter;
  ChangeChannel changes;
  ModelEdit edit{model, reporter, changes};
  RenderContext context;
  ViewCamera camera;
  std::vector<std::optional<TPoint3>> offsets;  // answers of the relative end-point dialog
  int repaints = 0, slabRuns = 0, windRuns = 0;
  bool windWaiting = false;
  AddByMouse picks{edit, reporter, HandOffs()};

  Scene() {
    SetCurrentLanguage(LanguageEnglish);
    camera.SetTheta(90);  // plan: X to the right, Y up
    camera.SetPhi(270);
    camera.SetZoomX(10, context);
    camera.SetZoomY(10, context);
    camera.UpdateScale(800, 600);  // 80 pixels a unit
  }
  ~Scene() { SetCurrentLanguage(LanguageVietnamese); }

  PickHandOffs HandOffs() {
    PickHandOffs h;
    h.askRelativeEnd = [this]() -> std::optional<TPoint3> {
      EXPECT_FALSE(offsets.empty()) << "unscripted relative end point";
      if (offsets.empty()) return std::nullopt;
      const auto answer = offsets.front();
      offsets.erase(offsets.begin());
      return answer;
    };
    h.repaint = [this] { ++repaints; };
    h.runSlabLoadTool = [this] { ++slabRuns; };
    h.windDialogWaiting = [this] { return windWaiting; };
    h.clearWindDialogWaiting = [this] { windWaiting = false; };
    h.runWindLoadCommand = [this] {
      EXPECT_TRUE(windWaiting) << "the flag is cleared only after the command returned";
      ++windRuns;
    };
    return h;
  }

  bool Click(TMouseControl mode, double x, double y, double z = 0) {
    const ScreenPixel p = camera.WorldToScreen(x, y, z);
    return picks.LeftDown(mode, camera, p.x + 3, p.y - 3);  // a few pixels off still hits
  }
  bool ClickNothing(TMouseControl mode) { return picks.LeftDown(mode, camera, 5000, 5000); }
  void Grid(int nx, int ny) {
    model.GridCount = {nx, ny, 0};
    for (int i = 1; i <= nx; ++i) model.GridSpacing[0][static_cast<std::size_t>(i)] = 2.0;
    for (int i = 1; i <= ny; ++i) model.GridSpacing[1][static_cast<std::size_t>(i)] = 2.0;
    RebuildGridPoints(model);
  }
  std::string Text(int id) const { return GetText(id); }
};

TEST(AddByMouse, MemberFromGridPointToExistingJointMakesOneJoint) {
  Scene s;
  s.Grid(2, 2);
  qvtest::ModelBuilder(s.model).Joint(7, 4, 0, 0);
  EXPECT_TRUE(s.Click(mcAddFra, 0, 2));
  EXPECT_EQ(s.model.TrackState, 1);
  EXPECT_EQ(s.model.LastNodeNo, 8) << "the grid point got a joint at once";
  EXPECT_FALSE(s.model.ModelModified) << "only a finished member marks the model";
  EXPECT_TRUE(s.Click(mcAddFra, 4, 0));
  ASSERT_EQ(s.model.Members.size(), 1u);
  EXPECT_EQ(s.model.Members[0].Number, 1);
  EXPECT_EQ(s.model.Members[0].NodeI, 8);
  EXPECT_EQ(s.model.Members[0].NodeJ, 7);
  EXPECT_EQ(s.model.Members[0].EndCodeI.str(), "111111");
  EXPECT_EQ(s.model.Nodes.size(), 2u);
  EXPECT_TRUE(s.model.ModelModified);
  EXPECT_EQ(s.model.PickCount, 0);
  EXPECT_EQ(s.model.TrackState, 0);
  EXPECT_TRUE(s.reporter.messages.empty());

  // Members are not chained: the next click starts a new one.
  s.Click(mcAddFra, 2, 2);
  EXPECT_EQ(s.model.PickCount, 1);
}

// A member drawn by mouse is ready for the analysis: it takes the section and material last
// assigned while they are still defined, else the first defined, and the status bar says which.
TEST(AddByMouse, NewMemberTakesTheUsualSectionAndMaterial) {
  struct Case {
    const char* name;
    std::vector<std::string> sections, materials;
    std::string lastSection, lastMaterial;
    std::string section, material;  // what the new member gets
  };
  const Case cases[] = {
      {"the last assigned", {"D20", "D30"}, {"BT", "THEP"}, "D30", "THEP", "D30", "THEP"},
      {"none assigned yet: the first defined", {"D20", "D30"}, {"BT"}, "", "", "D20", "BT"},
      {"the last assigned was deleted since", {"D20"}, {"BT"}, "D30", "THEP", "D20", "BT"},
      {"nothing defined", {}, {}, "", "", "", ""},
  };
  for (const Case& c : cases) {
    Scene s;
    s.Grid(2, 2);
    for (const std::string& name : c.sections) {
      TTDThanh section;
      section.Name = name;
      s.model.Sections.Add(section);
    }
    for (const std::string& name : c.materials) {
      TVlThanh material;
      material.Name = name;
      s.model.Materials.Add(material);
    }
    s.model.LastAssignedSection = c.lastSection;
    s.model.LastAssignedMaterial = c.lastMaterial;
    s.Click(mcAddFra, 0, 0);
    s.Click(mcAddFra, 2, 0);
    ASSERT_EQ(s.model.Members.size(), 1u) << c.name;
    EXPECT_EQ(s.model.Members[0].SectionName, c.section) << c.name;
    EXPECT_EQ(s.model.Members[0].MaterialName, c.material) << c.name;
    ASSERT_FALSE(s.reporter.statusTexts.empty()) << c.name;
    const std::string expected =
        c.section.empty() ? FormatText(AddByMouseText::NewMemberNoProperties, {"1"})
                          : FormatText(AddByMouseText::NewMemberProperties, {"1", c.section, c.material});
    EXPECT_EQ(s.reporter.statusTexts.back(), expected) << c.name;
  }
}

// A hidden grid gives no point to click on: a click there picks nothing and adds no joint.
TEST(AddByMouse, AHiddenGridIsNoTarget) {
  Scene s;
  s.Grid(2, 2);
  s.model.DisplayFlags.ShowGrid = false;
  EXPECT_FALSE(s.Click(mcAddFra, 0, 2));
  EXPECT_EQ(s.model.PickCount, 0);
  EXPECT_TRUE(s.model.Nodes.empty());
  s.model.DisplayFlags.ShowGrid = true;
  EXPECT_TRUE(s.Click(mcAddFra, 0, 2));
  EXPECT_EQ(s.model.PickCount, 1);
}

TEST(AddByMouse, CoincidentMemberEndsAndCancelsTakeBackOnlyTheSequencesJoints) {
  const struct {
    const char* name;
    bool onExistingJoint;
    int end;  // 0 same point again, 1 click on nothing, 2 right button then Cancel, 3 offsets 0
  } cases[] = {{"grid point twice", false, 0}, {"joint twice", true, 0}, {"click on nothing", false, 1},
               {"relative end cancelled", false, 2}, {"zero offsets", false, 3}, {"zero offsets on a joint", true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.Grid(1, 1);
    qvtest::ModelBuilder(s.model).Joint(1, 0, 0, 0);
    const double x = c.onExistingJoint ? 0 : 2;
    s.Click(mcAddFra, x, 2 * (c.onExistingJoint ? 0 : 1));
    EXPECT_EQ(s.model.Nodes.size(), c.onExistingJoint ? 1u : 2u);
    switch (c.end) {
      case 0: s.Click(mcAddFra, x, 2 * (c.onExistingJoint ? 0 : 1)); break;
      case 1: EXPECT_TRUE(s.ClickNothing(mcAddFra)); break;
      case 2: s.offsets = {std::nullopt}; s.picks.RightDown(mcAddFra, s.camera); break;
      case 3: s.offsets = {TPoint3{0, 0, 0}}; s.picks.RightDown(mcAddFra, s.camera); break;
    }
    const bool coincide = c.end == 0 || c.end == 3;
    EXPECT_EQ(s.reporter.messages, coincide ? std::vector<std::string>{s.Text(3322)} : std::vector<std::string>{});
    EXPECT_EQ(s.model.Nodes.size(), 1u) << "the existing joint stays, the made one goes";
    EXPECT_EQ(s.model.LastNodeNo, 1);
    EXPECT_TRUE(s.model.Members.empty());
    EXPECT_EQ(s.model.PickCount, 0);
    EXPECT_EQ(s.model.TrackState, 0);
    EXPECT_FALSE(s.model.ModelModified);
  }
}

TEST(AddByMouse, RelativeEndPointBuildsAVerticalMember) {
  Scene s;
  s.Grid(1, 1);
  s.Click(mcAddFra, 2, 2);
  s.offsets = {TPoint3{0, 0, 3}};
  s.picks.RightDown(mcAddFra, s.camera);
  ASSERT_EQ(s.model.Members.size(), 1u);
  ASSERT_EQ(s.model.Nodes.size(), 2u);
  const TGraphNode& a = s.model.Nodes[0];
  const TGraphNode& b = s.model.Nodes[1];
  EXPECT_EQ(s.model.Members[0].NodeI, a.Number);
  EXPECT_EQ(s.model.Members[0].NodeJ, b.Number);
  EXPECT_DOUBLE_EQ(b.Z - a.Z, 3.0);
  EXPECT_DOUBLE_EQ(b.X, a.X);
  EXPECT_DOUBLE_EQ(b.Y, a.Y);
  EXPECT_TRUE(s.model.ModelModified);
}

TEST(AddByMouse, MemberOverAnExistingOneIsRefusedEitherWay) {
  for (bool reversed : {false, true}) {
    Scene s;
    qvtest::ModelBuilder b(s.model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 4, 0, 0);
    b.Member(5, 1, 2);
    s.Click(mcAddFra, reversed ? 4 : 0, 0);
    s.Click(mcAddFra, reversed ? 0 : 4, 0);
    EXPECT_EQ(s.reporter.messages, std::vector<std::string>{s.Text(3323)});
    EXPECT_EQ(s.model.Members.size(), 1u);
    EXPECT_EQ(s.model.LastMemberNo, 5);
    EXPECT_EQ(s.model.Nodes.size(), 2u);
    EXPECT_FALSE(s.model.ModelModified);
  }
}

// Joints A(1) B(2) C(3) D(4) at the corners of a square, E(5) elsewhere; a plate on A, B, C, D.
struct PlateScene : Scene {
  PlateScene() {
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 4, 0, 0);
    b.Joint(3, 4, 4, 0);
    b.Joint(4, 0, 4, 0);
    b.Joint(5, 8, 0, 0);
    b.Plate(1, {1, 2, 3, 4});
  }
  void PickJoints(std::initializer_list<int> numbers) {
    for (int n : numbers) {
      const TGraphNode& node = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, n))];
      Click(mcAddShe, node.X, node.Y);
    }
  }
};

TEST(AddByMouse, PlateOverAnExistingOneInAnyCyclicOrderIsRefused) {
  const std::initializer_list<int> orders[] = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3},
                                               {4, 3, 2, 1}, {1, 4, 3, 2}, {2, 1, 4, 3}, {3, 2, 1, 4}};
  for (const auto& order : orders) {
    PlateScene s;
    s.PickJoints(order);
    EXPECT_EQ(s.reporter.messages, std::vector<std::string>{s.Text(3324)}) << *order.begin();
    EXPECT_EQ(s.model.Shells.size(), 1u);
    EXPECT_EQ(s.model.LastShellNo, 1);
    EXPECT_EQ(s.model.PickCount, 0);
  }
  PlateScene s;
  s.PickJoints({2, 5, 3, 4});
  ASSERT_EQ(s.model.Shells.size(), 2u);
  EXPECT_EQ(s.model.Shells[1].Number, 2);
  EXPECT_EQ(s.model.Shells[1].Corners, (std::array<std::uint16_t, 4>{2, 5, 3, 4}));
  EXPECT_TRUE(s.model.ModelModified);
}

TEST(AddByMouse, PlateWithARepeatedCornerOrEndedByAClickOnNothingLeavesNoJoint) {
  for (int last : {0, 1, 2, 3}) {  // corner 4 on corner 1, 2 or 3; or a click on nothing
    SCOPED_TRACE(last);
    Scene s;
    s.Grid(1, 1);  // corners at the four grid points, no joint yet
    const double corners[3][2] = {{0, 0}, {2, 0}, {2, 2}};
    for (const auto& c : corners) s.Click(mcAddShe, c[0], c[1]);
    EXPECT_EQ(s.model.Nodes.size(), 3u);
    if (last == 3) {
      EXPECT_TRUE(s.ClickNothing(mcAddShe));
      EXPECT_TRUE(s.reporter.messages.empty());
    } else {
      s.Click(mcAddShe, corners[last][0], corners[last][1]);
      EXPECT_EQ(s.reporter.messages, std::vector<std::string>{s.Text(3322)});
    }
    EXPECT_TRUE(s.model.Nodes.empty());
    EXPECT_EQ(s.model.LastNodeNo, 0);
    EXPECT_TRUE(s.model.Shells.empty());
    EXPECT_EQ(s.model.PickCount, 0);
  }
  // After one or two corners a click on nothing starts a drag and the plate goes on.
  Scene s;
  s.Grid(1, 1);
  s.Click(mcAddShe, 0, 0);
  EXPECT_FALSE(s.ClickNothing(mcAddShe));
  EXPECT_EQ(s.model.PickCount, 1);
  // The right button does not end a plate either.
  s.picks.RightDown(mcAddShe, s.camera);
  EXPECT_EQ(s.model.PickCount, 1);
}

TEST(AddByMouse, DimensionsRefuseTheSamePairAndTheTwentyFirst) {
  Scene s;
  qvtest::ModelBuilder b(s.model);
  for (int i = 0; i < 22; ++i) b.Joint(i + 1, i, 0, 0);
  s.Click(mcDim, 0, 0);
  EXPECT_EQ(s.model.TrackState, 4);
  s.Click(mcDim, 3, 0);
  ASSERT_EQ(s.model.Dimensions.Count(), 1);
  EXPECT_EQ(s.model.Dimensions[1].NodeA, 1);
  EXPECT_EQ(s.model.Dimensions[1].NodeB, 4);
  s.Click(mcDim, 3, 0);
  s.Click(mcDim, 0, 0);
  EXPECT_EQ(s.reporter.messages, std::vector<std::string>{s.Text(3326)});
  s.Click(mcDim, 5, 0);
  s.Click(mcDim, 5, 0);
  EXPECT_EQ(s.reporter.messages.back(), s.Text(3325));
  EXPECT_EQ(s.model.Dimensions.Count(), 1);
  for (int i = 1; i < 20; ++i) {
    s.Click(mcDim, i, 0);
    s.Click(mcDim, i + 1, 0);
  }
  EXPECT_EQ(s.model.Dimensions.Count(), 20);
  s.Click(mcDim, 20, 0);
  s.Click(mcDim, 21, 0);
  EXPECT_EQ(s.model.Dimensions.Count(), 20);
  EXPECT_EQ(s.reporter.messages.back(), s.Text(TextId::DimensionsFull));
  EXPECT_FALSE(s.model.ModelModified) << "dimensions are not part of the model";
  // A click on nothing or the right button after the first joint ends the pick.
  s.Click(mcDim, 0, 0);
  s.picks.RightDown(mcDim, s.camera);
  EXPECT_EQ(s.model.PickCount, 0);
  EXPECT_EQ(s.model.TrackState, 0);
}

TEST(AddByMouse, SlabCornersGoToTheSlabCommand) {
  Scene s;
  qvtest::ModelBuilder b(s.model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 0.000001, 0.000001, 0);  // coincides with joint 1: the first in table order gives X1, Y1
  b.Joint(3, 6, 4, 0);
  b.Joint(4, 6.000001, 4.000001, 0);  // coincides with joint 3: the last gives X2, Y2
  s.Click(mcTaiSan, 0, 0);
  EXPECT_EQ(s.slabRuns, 0);
  s.Click(mcTaiSan, 6, 4);
  EXPECT_EQ(s.slabRuns, 1);
  EXPECT_EQ(s.model.SlabRegionPicks, (std::array<double, 4>{0, 0, 6.000001, 4.000001}));
  EXPECT_EQ(s.model.PickCount, 0);
  EXPECT_TRUE(s.Click(mcTaiSan, 0, 0)) << "the mode goes on: the next region starts";
  EXPECT_EQ(s.model.PickCount, 1);
}

TEST(AddByMouse, RightButtonReopensTheWaitingWindDialog) {
  Scene s;
  s.picks.RightDown(mcNone, s.camera);
  EXPECT_EQ(s.windRuns, 0);
  s.windWaiting = true;
  s.picks.RightDown(mcNone, s.camera);
  EXPECT_EQ(s.windRuns, 1);
  EXPECT_FALSE(s.windWaiting);
}

TEST(AddByMouse, LockedModelTakesNoPick) {
  Scene s;
  s.Grid(1, 1);
  s.model.ResultsLocked = true;
  s.Click(mcAddFra, 0, 0);
  s.Click(mcAddShe, 0, 0);
  EXPECT_TRUE(s.model.Nodes.empty());
  EXPECT_EQ(s.model.PickCount, 0);
  EXPECT_EQ(s.reporter.messages.size(), 2u);
  EXPECT_EQ(s.reporter.messages[0], LockedModelMessage());
}

TEST(AddByMouse, MemberStartedInOneViewEndsInTheOther) {
  Scene s;
  s.Grid(1, 1);
  ViewCamera side;  // the second view looks along Y: X to the right, Z up
  side.SetTheta(90);
  side.SetPhi(0);
  side.SetZoomX(10, s.context);
  side.SetZoomY(10, s.context);
  side.UpdateScale(400, 300);
  s.Click(mcAddFra, 2, 0);
  s.model.ActiveView = 2;
  const ScreenPixel end = side.WorldToScreen(0, 0, 0);
  EXPECT_TRUE(s.picks.LeftDown(mcAddFra, side, end.x, end.y));
  ASSERT_EQ(s.model.Members.size(), 1u);
  EXPECT_EQ(s.model.Nodes.size(), 2u);
  EXPECT_DOUBLE_EQ(s.model.Nodes[1].X, 0.0);
}

TEST(AddByMouse, AnotherModeAbandonsTheSequence) {
  Scene s;
  s.Grid(1, 1);
  s.Click(mcAddShe, 0, 0);
  s.Click(mcAddShe, 2, 0);
  s.picks.Abandon();
  EXPECT_TRUE(s.model.Nodes.empty());
  EXPECT_EQ(s.model.PickCount, 0);
  EXPECT_TRUE(s.picks.CreatedJoints().empty());
}

TEST(AddByMouse, OnlyCandidatesShownInTheActiveViewAreHit) {
  Scene s;
  qvtest::ModelBuilder(s.model).Joint(1, 0, 0, 0);
  s.model.Nodes[0].Visible = {1, 0};
  s.model.ActiveView = 2;
  EXPECT_FALSE(s.Click(mcDim, 0, 0));
  s.model.ActiveView = 1;
  EXPECT_TRUE(s.Click(mcDim, 0, 0));
}

}  // namespace
}  // namespace quorvat
