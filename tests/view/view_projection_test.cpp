// The model view's projection, its fit and the wire-frame picture on the recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "view/RecordingCanvas.h"
#include "view/ViewProjection.h"
#include "view/WireFrameDrawing.h"

using namespace quorvat;

namespace {

// Projected coordinates are sums of sines and cosines: exact up to rounding.
constexpr double Tolerance = 1e-9;

struct PlaneCase {
  const char* name;
  int theta, phi;
  TPoint3 point;
  double u, v;
};

TEST(ViewProjection, PlaneViewsShowTheirTwoAxes) {
  const PlaneCase cases[] = {
      {"XY: x across, y up", 90, 270, {2, 3, 7}, 2, 3},
      {"XZ: x across, z up", 90, 0, {2, 3, 7}, 2, 7},
      {"YZ: y across, z up", 0, 0, {2, 3, 7}, 3, 7},
  };
  for (const PlaneCase& c : cases) {
    ViewProjection projection;
    projection.SetAngles(c.theta, c.phi);
    const ProjectedPoint p = projection.Project(c.point.X, c.point.Y, c.point.Z);
    EXPECT_NEAR(p.u, c.u, Tolerance) << c.name;
    EXPECT_NEAR(p.v, c.v, Tolerance) << c.name;
  }
}

TEST(ViewProjection, FitPutsTheExtentInsideTheMargin) {
  ViewProjection projection;
  projection.SetAngles(90, 0);  // XZ
  projection.Fit({{0, 0, 0}, {10, 0, 5}}, 200, 100, 10);
  EXPECT_NEAR(projection.Scale(), 8.0, Tolerance);  // (100 - 2 * 10) / 10
  const ScreenPoint origin = projection.WorldToScreen(0, 0, 0, 200, 100);
  EXPECT_NEAR(origin.x, 60.0, Tolerance);
  EXPECT_NEAR(origin.y, 70.0, Tolerance);
  const ScreenPoint far = projection.WorldToScreen(10, 0, 5, 200, 100);
  EXPECT_NEAR(far.x, 140.0, Tolerance);
  EXPECT_NEAR(far.y, 30.0, Tolerance);

  projection.Fit({{4, 4, 4}}, 200, 100, 10);  // one point: no extent to fit
  EXPECT_DOUBLE_EQ(projection.Scale(), 1.0);
  const ScreenPoint centre = projection.WorldToScreen(4, 4, 4, 200, 100);
  EXPECT_NEAR(centre.x, 100.0, Tolerance);
  EXPECT_NEAR(centre.y, 50.0, Tolerance);

  projection.Fit({}, 200, 100, 10);  // nothing to fit: the view stays as it was
  EXPECT_DOUBLE_EQ(projection.Scale(), 1.0);
  // A margin larger than the view still leaves a positive scale.
  projection.Fit({{0, 0, 0}, {10, 0, 0}}, 30, 30, 40);
  EXPECT_GT(projection.Scale(), 0.0);
}

TEST(ViewProjection, PointsToFitAreTheShownJointsOrElseTheGrid) {
  Model model;
  qvtest::ModelBuilder(model).Portal(6, 3);
  model.Nodes[3].Visible[1] = 0;  // hidden in view 2
  EXPECT_EQ(PointsToFit(model, 1).size(), 4u);
  EXPECT_EQ(PointsToFit(model, 2).size(), 3u);
  for (auto& node : model.Nodes) node.Visible[1] = 0;
  EXPECT_TRUE(PointsToFit(model, 2).empty());  // joints exist, none shown: the grid does not stand in

  Model empty;
  empty.GridPoints = {{0, 0, 0}, {5, 0, 0}};
  EXPECT_EQ(PointsToFit(empty, 1).size(), 2u);
}

TEST(WireFrameDrawing, MembersJointsAndGridOnTheRecordingCanvas) {
  Model model;
  qvtest::ModelBuilder build(model);
  build.Portal(6, 3);
  model.Members[1].Selected = 1;
  model.Members[2].Visible[0] = 0;        // hidden in view 1
  build.Member(9, 1, 77);                  // ends at a joint that does not exist: skipped
  model.Nodes[0].Selected = 1;
  model.DisplayFlags.ShowJoints = true;
  model.DisplayFlags.ShowGrid = true;
  model.GridPoints = {{0, 0, 0}};
  model.ViewBackground = 0xFFFFFF;
  ViewProjection projection;
  projection.SetAngles(90, 0);  // XZ: the portal spans 6 x 3, drawn at 80 / 6 pixels a unit
  projection.Fit(PointsToFit(model, 1), 200, 100, 10);
  const ViewColourSet colours = {1, 2, 3, 4, 5, 6};

  RecordingCanvas canvas;
  DrawWireFrame(model, 1, projection, colours, 200, 100, canvas);
  EXPECT_EQ(canvas.Calls().front(), "fill 16777215");
  EXPECT_EQ(canvas.CallsOf("pixel"), (std::vector<std::string>{"pixel 60 70 1"}));
  EXPECT_EQ(canvas.CallsOf("line"), (std::vector<std::string>{"line 60 70 60 30", "line 60 30 140 30"}));
  const std::vector<std::string> pens = canvas.CallsOf("pen");
  ASSERT_GE(pens.size(), 2u);
  EXPECT_EQ(pens[0], "pen 3 1 solid");
  EXPECT_EQ(pens[1], "pen 3 2 dash");  // the selected member
  const std::vector<std::string> joints = canvas.CallsOf("rect");
  ASSERT_EQ(joints.size(), 4u);
  EXPECT_EQ(joints[0], "rect 57 67 63 73");  // selected: larger
  EXPECT_EQ(joints[1], "rect 58 28 62 32");

  model.DisplayFlags.ShowJoints = false;
  model.DisplayFlags.ShowGrid = false;
  RecordingCanvas plain;
  DrawWireFrame(model, 2, projection, colours, 200, 100, plain);
  EXPECT_TRUE(plain.CallsOf("rect").empty());
  EXPECT_TRUE(plain.CallsOf("pixel").empty());
  EXPECT_EQ(plain.CallsOf("line").size(), 3u);  // view 2 shows the third member
}

}  // namespace
