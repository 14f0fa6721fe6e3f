// The model layers on a recording canvas: grid lines and their visibility, plates once in their
// colour, the marks of special members, releases and rigid zones, joints and numbers under
// FullDetail, and the axes triad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LayerScene.h"
#include "view/GridVisibility.h"
#include "view/ModelLayers.h"
#include "view/RecordingCanvas.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"

namespace quorvat {
namespace {

struct Scene : qvtest::LayerScene {
  // Each scene starts with the grid switched on, so DrawGrid draws unless a test turns ShowGrid
  // off, as the grid test does at its end.
  Scene() { model.DisplayFlags.ShowGrid = true; }
};

// std::count gives a signed difference; the cast lets the result be compared with the unsigned
// literals in the expectations.
std::size_t CountOf(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

TEST(ModelLayers, GridSegmentNeedsBothPointsShown) {
  Scene s;
  s.model.GridCount = {0, 2, 1};  // one plan row of 3 points along Y, two levels
  s.model.GridSpacing[1][1] = s.model.GridSpacing[1][2] = 10;
  s.model.GridSpacing[2][1] = 5;
  RebuildGridPoints(s.model);
  s.Draw(DrawGrid);
  // Each level has three points along Y, so two segments per level give 2 × 2 = 4 level lines, and
  // each of the three plan points has one riser between the two levels, 4 + 3 = 7.
  EXPECT_EQ(s.Count("line"), 4u + 3u) << "two lines along Y on each level, three risers";
  EXPECT_EQ(s.canvas.Calls().front(), "pen 12961221 1 solid");

  // Hiding the middle point of the lower level removes both its level lines and its riser.
  Scene t;
  // The grid settings are copied and the points rebuilt, so this scene's points match the first
  // scene's before one of them is hidden.
  t.model.GridCount = s.model.GridCount;
  t.model.GridSpacing = s.model.GridSpacing;
  RebuildGridPoints(t.model);
  t.model.ViewPlane = 2;  // a region chosen: the grid points' own bytes count
  SetGridPointShown(t.model, 1, 1, false);
  t.Draw(DrawGrid);
  // The middle point of the lower level loses two level lines and one riser: 7 − 3 = 4.
  EXPECT_EQ(t.Count("line"), 4u);
  SetGridPointShown(t.model, 1, 1, true);
  t.model.DisplayFlags.ShowGrid = false;
  // A fresh canvas, so the count below covers only the draw with the grid switched off.
  t.canvas = RecordingCanvas{};
  t.Draw(DrawGrid);
  EXPECT_EQ(t.Count("line"), 0u);
}

TEST(ModelLayers, FullDetailOffHidesJointsAndNumbers) {
  Scene s;
  s.model.DisplayFlags.ShowJointLabels = s.model.DisplayFlags.ShowMemberLabels = true;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 20, 0);
  s.build.Member(1, 1, 2);
  s.Draw(DrawMembers);
  s.Draw(DrawJoints);
  EXPECT_EQ(s.Count("line"), 1u);
  EXPECT_EQ(s.Count("rect"), 2u) << "the two joint marks";
  // ShowJointLabels and ShowMemberLabels both being on gives one number for the single member and
  // one for each of the two joints.
  EXPECT_EQ(s.canvas.CallsOf("text").size(), 3u) << "one member and two joint numbers";

  Scene drag;
  // Copying the model keeps the same joints, member and label switches, so only FullDetail differs
  // between the two scenes.
  drag.model = s.model;
  drag.model.DisplayFlags.FullDetail = false;
  drag.Draw(DrawMembers);
  drag.Draw(DrawJoints);
  EXPECT_EQ(drag.Count("line"), 1u);
  // With FullDetail off, the member line is still drawn but the joint marks and all numbers go.
  EXPECT_EQ(drag.Count("rect") + drag.Count("text"), 0u);
}

TEST(ModelLayers, MarksOfSpecialMembersAndReleases) {
  struct Case {
    const char* what;
    const char* codeI;
    const char* codeJ;
    // Each case's lambdas capture nothing, so they convert to this plain function pointer.
    void (*flags)(TDisplayFlags&);
    std::size_t lines, ellipses;
  };
  const Case cases[] = {
      {"plain member", "111111", "111111", [](TDisplayFlags& f) { f.ShowTruss = f.ShowReleases = true; }, 1, 0},
      {"truss: two side lines", "2", "111111", [](TDisplayFlags& f) { f.ShowTruss = true; }, 2, 0},
      {"truss with its switch off but releases on: circle at end I", "2", "111111",
       [](TDisplayFlags& f) { f.ShowReleases = true; }, 1, 1},
      {"tension only: the spring", "3", "111111", [](TDisplayFlags& f) { f.ShowTensionOnly = true; }, 6, 0},
      {"compression only: two bars", "4", "111111", [](TDisplayFlags& f) { f.ShowCompressionOnly = true; }, 4, 0},
      {"both ends released", "111110", "011111", [](TDisplayFlags& f) { f.ShowReleases = true; }, 1, 2},
      {"end J released", "111111", "111110", [](TDisplayFlags& f) { f.ShowReleases = true; }, 1, 1},
      {"releases hidden", "111110", "011111", [](TDisplayFlags&) {}, 1, 0},
  };
  // A new Scene for each case keeps one case's calls out of the next case's counts.
  for (const Case& c : cases) {
    Scene s;
    s.build.Joint(1, 0, 0, 0);
    s.build.Joint(2, 0, 50, 0);
    s.build.Member(1, 1, 2);
    s.model.Members[0].EndCodeI = c.codeI;
    s.model.Members[0].EndCodeJ = c.codeJ;
    c.flags(s.model.DisplayFlags);
    s.Draw(DrawMembers);
    EXPECT_EQ(s.Count("line"), c.lines) << c.what;
    EXPECT_EQ(s.Count("ellipse"), c.ellipses) << c.what;
  }

  // The release circle of the truss sits at a tenth of the member (5 units = 20 pixels from end I)
  // and its line runs to end J.
  Scene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 50, 0);
  s.build.Member(1, 1, 2);
  s.model.Members[0].EndCodeI = "2";
  s.model.DisplayFlags.ShowReleases = true;
  const auto calls = s.Draw(DrawMembers);
  EXPECT_EQ(CountOf(calls, "ellipse 118 298 122 302"), 1u);
  EXPECT_EQ(CountOf(calls, "line 120 300 300 300"), 1u);
}

TEST(ModelLayers, RigidZoneWithBothEndsReleased) {
  Scene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 50, 0);
  s.build.Member(1, 1, 2);
  TGraphLine& m = s.model.Members[0];
  m.EndCodeI = m.EndCodeJ = "000000";
  m.RigidZoneI = 10;  // a length: 40 pixels
  s.model.DisplayFlags.ShowReleases = s.model.DisplayFlags.ShowRigidZones = true;
  const auto calls = s.Draw(DrawMembers);
  EXPECT_EQ(s.Count("ellipse"), 2u);
  // Both ends are released, so there is a circle 20 pixels in from each end; the plain line runs
  // between them, from 120 to 300 − 20 = 280.
  EXPECT_EQ(CountOf(calls, "line 120 300 280 300"), 1u) << "between the circles";
  const auto thick = std::find(calls.begin(), calls.end(), "penwidth 3");
  ASSERT_NE(thick, calls.end());
  EXPECT_EQ(*(thick + 1), "line 100 300 140 300") << "the zone from end I";
  EXPECT_EQ(*(thick + 2), "penwidth 1") << "only the zone is thick";
  EXPECT_NE(std::find(thick, calls.end(), "line 140 300 300 300"), calls.end())
      << "from the zone's inner point to end J";
}

TEST(ModelLayers, SelectedPlateDrawnOnceInGreen) {
  Scene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 40, 0);
  s.build.Joint(3, 0, 40, 40);
  s.build.Joint(4, 0, 0, 40);
  s.build.Plate(1, {1, 2, 3, 4});
  s.build.Plate(2, {1, 2, 3, 4});
  s.model.Shells[0].Selected = 1;
  const auto calls = s.Draw(DrawShells);
  // Two plates, each with 4 edges and 4 inner dotted lines: 2 × 8 = 16.
  EXPECT_EQ(s.Count("line"), 16u) << "two plates, each with its edges and its dotted inner outline";
  const std::string green = std::to_string(SelectedColour), plate = std::to_string(s.colours.Plate);
  EXPECT_EQ(CountOf(calls, "pen " + green + " 1 solid"), 1u);
  EXPECT_EQ(CountOf(calls, "pen " + plate + " 1 solid"), 1u);
  // The plain plate comes first, the selected one last.
  EXPECT_EQ(calls.front(), "pen " + plate + " 1 solid");
  // The two plates share corners, so each plate's inner bottom line, from 100 + 3 to 260 − 3 at
  // 300 − 3, appears once per plate.
  EXPECT_EQ(CountOf(calls, "line 103 297 257 297"), 2u) << "the inner outline 3 pixels inside";
}

TEST(ModelLayers, SelectedJointGetsACross) {
  Scene s;
  s.build.Joint(1, 0, 0, 0);
  s.model.Nodes[0].Selected = 1;
  const auto calls = s.Draw(DrawJoints);
  // The joint at (100, 300) gets two diagonals reaching 6 pixels each way, plus its usual mark
  // reaching 2 pixels each way.
  EXPECT_EQ(CountOf(calls, "line 94 294 106 306"), 1u);
  EXPECT_EQ(CountOf(calls, "line 94 306 106 294"), 1u);
  EXPECT_EQ(CountOf(calls, "rect 98 298 102 302"), 1u);
}

TEST(ModelLayers, TriadLeavesOutAnAxisSeenEndOn) {
  Scene s;  // looking along X
  const auto calls = s.Draw(DrawAxesTriad);
  // With X seen end-on, only the Y and Z arrows are drawn, both starting from (25, 375), and there
  // are two texts.
  EXPECT_EQ(s.Count("line"), 2u);
  EXPECT_EQ(CountOf(calls, "line 25 375 55 375"), 1u) << "Y to the right, 30 pixels";
  EXPECT_EQ(CountOf(calls, "line 25 375 25 345"), 1u) << "Z upwards";
  EXPECT_EQ(s.canvas.CallsOf("text").size(), 2u);
}

}  // namespace
}  // namespace quorvat
