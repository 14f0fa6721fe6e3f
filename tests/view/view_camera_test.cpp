// The model view's projection: angles, zoom, scale, origin, pixels, screen angles and the fit.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "common/ModelBuilder.h"
#include "view/GridVisibility.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"
#include "view/ViewFit.h"

namespace quorvat {
namespace {

TEST(ViewCamera, AnglesFoldIntoOneTurnAndReadBackWhole) {
  const struct {
    int set, stored;
  } cases[] = {{-30, 330}, {725, 5}, {360, 360}, {0, 0}, {-360, 0}, {90, 90}, {270, 270}, {359, 359}, {721, 1}};
  for (const auto& c : cases) {
    ViewCamera camera;
    camera.SetTheta(c.set);
    camera.SetPhi(c.set);
    EXPECT_EQ(camera.GetTheta(), c.stored) << c.set;
    EXPECT_EQ(camera.GetPhi(), c.stored) << c.set;
  }
  ViewCamera fresh;
  EXPECT_EQ(fresh.GetTheta(), 60);
  EXPECT_EQ(fresh.GetPhi(), 330);
}

TEST(ViewCamera, ZoomIsClampedOnTheScreenOnly) {
  const struct {
    int target;
    float set, stored;
  } cases[] = {{OutputScreen, 0.05f, 0.1f}, {OutputScreen, 45.0f, 30.0f}, {OutputScreen, 2.5f, 2.5f},
               {OutputPrinter, 45.0f, 45.0f}, {OutputDxf, 200.0f, 200.0f}, {OutputPrinter, 0.01f, 0.01f}};
  for (const auto& c : cases) {
    RenderContext context;
    context.OutputTarget = c.target;
    ViewCamera camera;
    camera.SetZoomX(c.set, context);
    camera.SetZoomY(c.set, context);
    EXPECT_FLOAT_EQ(camera.ZoomX(), c.stored) << c.target << " " << c.set;
    EXPECT_FLOAT_EQ(camera.ZoomY(), c.stored) << c.target << " " << c.set;
  }
  RenderContext screen, printing;
  printing.OutputTarget = OutputPrinter;
  ViewCamera camera;
  camera.SetViewPercentage(150, screen);
  EXPECT_EQ(camera.ViewPercentage(), 100);
  camera.SetViewPercentage(-5, screen);
  EXPECT_EQ(camera.ViewPercentage(), 1);
  camera.SetViewPercentage(150, printing);
  EXPECT_EQ(camera.ViewPercentage(), 150);
}

TEST(ViewCamera, ScaleTakesTheLargerSide) {
  const struct {
    int width, height;
    float zoomX, zoomY, scale;
  } cases[] = {{1200, 400, 1, 1, 12}, {1000, 600, 1, 1, 10}, {400, 1200, 1, 1, 12}, {1000, 600, 1, 2, 12},
               {1000, 600, 0.5f, 1, 6}};
  RenderContext context;
  for (const auto& c : cases) {
    ViewCamera camera;
    camera.SetZoomX(c.zoomX, context);
    camera.SetZoomY(c.zoomY, context);
    camera.UpdateScale(c.width, c.height);
    EXPECT_FLOAT_EQ(camera.ScaleX(), c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(camera.ScaleY(), c.scale) << c.width << "x" << c.height;
  }
}

TEST(ViewCamera, ProjectionToPixels) {
  ViewCamera camera;
  camera.SetTheta(90);
  camera.SetPhi(270);
  camera.SetOrigin({100, 500});
  camera.UpdateScale(1000, 600);  // scale 10
  EXPECT_EQ(camera.WorldToScreen(2, 3, 7), (ScreenPixel{120, 470}));

  // The plane views: XZ shows x across and z up, YZ y across and z up.
  camera.SetPhi(0);
  EXPECT_EQ(camera.WorldToScreen(2, 3, 7), (ScreenPixel{120, 430}));
  camera.SetTheta(0);
  EXPECT_EQ(camera.WorldToScreen(2, 3, 7), (ScreenPixel{130, 430}));

  // Halves go to the even pixel; a point far beyond the 32-bit range stops at its end.
  camera.SetOrigin({0, 0});
  EXPECT_EQ(camera.WorldToScreen(0, 0.25, 0).x, 2);
  EXPECT_EQ(camera.WorldToScreen(0, 0.75, 0).x, 8);
  EXPECT_EQ(camera.WorldToScreen(0, 1e12, 0).x, std::numeric_limits<int>::max());
  EXPECT_EQ(camera.WorldToScreen(0, -1e12, 0).x, std::numeric_limits<int>::min());
}

// WorldToScreen works in double where that provably rounds as the long double projection does;
// every pixel must be the one the long double projection (Project, PlaneToScreen) gives, also for
// points placed on or next to a half pixel, where only the long double tells.
TEST(ViewCamera, PixelsAreThoseOfTheLongDoubleProjection) {
  const struct {
    int theta, phi;
    int width;
    float zoom;
    ScreenPixel origin;
  } views[] = {{60, 330, 1200, 1, {600, 400}}, {90, 270, 1000, 1, {100, 500}}, {0, 0, 800, 30, {-7, 3}},
               {45, 30, 1200, 0.1f, {0, 0}},    {217, 113, 640, 7.3f, {321, -45}},
               {0, 0, 800, 1, {0, 0}}};
  std::mt19937_64 random(38);
  std::uniform_real_distribution<double> coordinate(-2000.0, 2000.0);
  int placedOnHalves = 0;
  for (const auto& view : views) {
    RenderContext context;
    ViewCamera camera;
    camera.SetTheta(view.theta);
    camera.SetPhi(view.phi);
    camera.SetZoomX(view.zoom, context);
    camera.SetZoomY(view.zoom, context);
    camera.UpdateScale(view.width, 600);
    camera.SetOrigin(view.origin);
    const auto expectSame = [&camera](double x, double y, double z) {
      const ScreenPixel want = camera.PlaneToScreen(camera.Project(x, y, z));
      const ScreenPixel got = camera.WorldToScreen(x, y, z);
      ASSERT_EQ(got, want) << x << " " << y << " " << z;
    };
    for (int n = 0; n < 20000; ++n) expectSame(coordinate(random), coordinate(random), coordinate(random));
    // Points placed on a half pixel across or upwards as nearly as a double can put them along
    // each axis, and a step either side.
    for (int axis = 0; axis < 3; ++axis) {
      const auto point = [axis](double c) {
        std::array<double, 3> p{};
        p[static_cast<std::size_t>(axis)] = c;
        return p;
      };
      for (const bool across : {true, false}) {
        const auto pixel = [&](double c) {
          const auto p = point(c);
          const ViewPlanePoint plane = camera.Project(p[0], p[1], p[2]);
          return across ? plane.u * camera.ScaleX() : plane.v * camera.ScaleY();
        };
        const long double unit = pixel(1.0);
        if (std::fabs(unit) < 1e-3L) continue;
        for (int k = -300; k <= 300; ++k) {
          const double c = static_cast<double>((k + 0.5L) / unit);
          for (const double at : {std::nextafter(c, -1e9), c, std::nextafter(c, 1e9)}) {
            const auto p = point(at);
            expectSame(p[0], p[1], p[2]);
          }
          const long double onScreen = pixel(c);
          if (onScreen == std::floor(onScreen) + 0.5L) ++placedOnHalves;
        }
      }
    }
  }
  // The ties really were tried.
  EXPECT_GT(placedOnHalves, 0);
}

TEST(ViewCamera, OriginMovesByTheChangeOfItsReference) {
  ViewCamera camera;
  camera.SetOrigin({30, 40});
  camera.SetOrigin({30, 40});
  EXPECT_EQ(camera.Origin(), (ScreenPixel{30, 40}));
  camera.SetOrigin({35, 30});
  EXPECT_EQ(camera.Origin(), (ScreenPixel{35, 30}));
}

TEST(ScreenAngle, Table) {
  const struct {
    const char* what;
    ScreenPixel a, b;
    int angle;
  } cases[] = {{"vertical", {10, 0}, {10, 50}, 900},   {"vertical upwards", {10, 50}, {10, 0}, 900},
               {"horizontal", {0, 5}, {40, 5}, 0},    {"rising to the right", {0, 10}, {10, 0}, 450},
               {"falling to the right", {0, 0}, {10, 10}, -450}, {"one point", {3, 3}, {3, 3}, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenAngle(c.a, c.b), c.angle) << c.what;
    EXPECT_EQ(ScreenAngle(c.b, c.a), c.angle) << c.what << " reversed";
  }
  Model model;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 0, 0, 3);
  b.Member(1, 1, 2);
  b.Member(2, 1, 9);  // end joint missing
  ViewCamera camera;
  camera.SetTheta(90);
  camera.SetPhi(0);
  camera.UpdateScale(100, 100);
  EXPECT_EQ(MemberScreenAngle(model, camera, 0), 900);
  EXPECT_EQ(MemberScreenAngle(model, camera, 1), 0);
}

TEST(ViewFit, ZoomExtentsKeepsTheFarExtremesInsideTheMargin) {
  ViewCamera camera;
  camera.SetTheta(90);
  camera.SetPhi(0);  // XZ: u = x, v = z
  // The origin starts at (66, 80); x 0..10 allows (200 - 10 - 66) / 10 = 12.4 pixels a unit,
  // z 0..5 allows (80 - 10) / 5 = 14: the width decides. The near extremes lie on the origin.
  ZoomExtents(camera, {{0, 0, 0}, {10, 0, 5}}, 200, 100, 10);
  camera.UpdateScale(200, 100);
  EXPECT_NEAR(camera.ScaleX(), 12.4, 1e-4);
  EXPECT_NEAR(camera.ScaleY(), 12.4, 1e-4);
  // The middle of the extents, (5, 2.5), lands on the centre.
  EXPECT_EQ(camera.WorldToScreen(5, 0, 2.5), (ScreenPixel{100, 50}));

  const ScreenPixel before = camera.Origin();
  ZoomExtents(camera, {}, 200, 100, 10);  // nothing to fit
  EXPECT_EQ(camera.Origin(), before);
  EXPECT_NEAR(camera.ScaleX(), 12.4, 1e-4);
}

TEST(ViewFit, ZoomExtentsOfASingleJointAtTheOrigin) {
  // Every extreme becomes 0.001: the scale grows far beyond the screen's zoom limits, stored as it is.
  ViewCamera camera;
  camera.SetTheta(0);
  camera.SetPhi(0);
  ZoomExtents(camera, {{0, 0, 0}}, 300, 200, 20);
  camera.UpdateScale(300, 200);
  // (300 - 20 - 100) / 0.001 across and (160 - 20) / 0.001 upwards: the upward room decides.
  EXPECT_NEAR(camera.ScaleX(), 140000.0, 1.0);
  EXPECT_GT(camera.ZoomX(), MaximumZoom);
  // The middle of the lifted extents, 0.001 across and up, comes to the centre.
  EXPECT_EQ(camera.WorldToScreen(0, 0.001, 0.001), (ScreenPixel{150, 100}));
}

TEST(ViewFit, ZoomExtentsOfAGridWithoutJoints) {
  Model model;
  model.GridCount = {2, 0, 0};
  model.GridSpacing[0][1] = model.GridSpacing[0][2] = 5;
  RebuildGridPoints(model);
  ViewCamera camera;
  camera.SetTheta(90);
  camera.SetPhi(0);
  ZoomExtents(camera, PointsToFit(model, 1), 300, 200, 20);
  camera.UpdateScale(300, 200);
  // x 0..10 from the origin at 100: (300 - 20 - 100) / 10 = 18 pixels a unit.
  EXPECT_NEAR(camera.ScaleX(), 18.0, 1e-4);
  EXPECT_EQ(camera.WorldToScreen(5, 0, 0), (ScreenPixel{150, 100}));
}

TEST(ViewFit, PointsToFitAreTheShownJointsOrElseTheGrid) {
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
  empty.ViewPlane = 1;
  SetGridPointShown(empty, 0, 1, false);  // the grid points hidden in a view are not fitted there
  EXPECT_EQ(PointsToFit(empty, 1).size(), 1u);
  EXPECT_EQ(PointsToFit(empty, 2).size(), 2u);
}

}  // namespace
}  // namespace quorvat
