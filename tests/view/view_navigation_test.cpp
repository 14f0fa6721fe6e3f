// The mouse modes of a model view fed with events, without a window: rotation and its rounding,
// the zoom window, pan, enter and leave, the rubber figures and the snapping of a rubber line.
#include <gtest/gtest.h>

#include "ModelDoor.h"
#include "common/ModelBuilder.h"
#include "core/TextIds.h"
#include "view/RecordingCanvas.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"
#include "view/ViewNavigation.h"

namespace quorvat {
namespace {

struct Control {
  Model model;
  qvtest::ModelDoor door{model};
  RenderContext context;
  ViewCamera camera;
  ViewNavigation mouse{door.edit, camera, context, 1};

  Control(int width, int height, TMouseControl mode) {
    mouse.SetSize(width, height);
    mouse.SetMode(mode);
    camera.SetTheta(0);  // looking along X: model Y to the right, Z up
    camera.SetPhi(0);
    camera.UpdateScale(width, height);
  }
};

TEST(ViewNavigation, RotationByOnePixelMovesIsLostToRounding) {
  Control c(400, 300, mcRotate);
  c.camera.SetTheta(60);
  c.mouse.LeftDown(100, 100);
  EXPECT_FALSE(c.model.DisplayFlags.FullDetail) << "a drag draws the wire frame only";
  for (int x = 101; x <= 140; ++x) c.mouse.Move(x, 100);
  EXPECT_EQ(c.camera.GetTheta(), 60) << "0.45 degrees a move, each rounded away";
  c.mouse.Move(180, 100);  // 40 pixels at once: 18 degrees
  EXPECT_EQ(c.camera.GetTheta(), 42);
  const MouseOutcome up = c.mouse.LeftUp(180, 100);
  EXPECT_TRUE(c.model.DisplayFlags.FullDetail);
  EXPECT_EQ(up.CaptionTextId, TextId::ThreeDCaption);
}

TEST(ViewNavigation, CaptionAfterRotation) {
  const struct {
    int theta, phi, text;
  } cases[] = {{90, 270, TextId::PlaneXYCaption}, {90, 0, TextId::PlaneXZCaption}, {0, 0, TextId::PlaneYZCaption},
               {91, 0, TextId::ThreeDCaption}};
  for (const auto& c : cases) EXPECT_EQ(RotationCaption(c.theta, c.phi), c.text) << c.theta << " " << c.phi;
}

TEST(ViewNavigation, ZoomWindowScalesAndCentres) {
  Control c(800, 600, mcZoomWin);
  c.camera.SetOrigin({400, 300});
  c.camera.UpdateScale(800, 600);  // 8 pixels a unit
  c.mouse.LeftDown(100, 100);
  EXPECT_EQ(c.model.TrackState, 2);
  c.mouse.Move(150, 120);
  EXPECT_EQ(c.model.RubberBandEnd.X, 150);
  c.mouse.LeftUp(200, 150);
  EXPECT_EQ(c.model.TrackState, 0);
  EXPECT_FLOAT_EQ(c.camera.ZoomX(), 8.0f);
  EXPECT_FLOAT_EQ(c.camera.ZoomY(), 12.0f);
  c.camera.UpdateScale(800, 600);
  EXPECT_FLOAT_EQ(c.camera.ScaleX(), 72.0f);
  EXPECT_FLOAT_EQ(c.camera.ScaleY(), 72.0f);
  // The window's centre (150, 125) was the plane point (-31.25, 21.875): it comes to the centre
  // exactly, not rounded to whole units.
  EXPECT_EQ(c.camera.PlaneToScreen({-31.25L, 21.875L}), (ScreenPixel{400, 300}));

  // A window without height changes nothing.
  const float zoom = c.camera.ZoomX();
  const ScreenPixel origin = c.camera.Origin();
  c.mouse.LeftDown(100, 100);
  c.mouse.LeftUp(300, 100);
  EXPECT_EQ(c.camera.ZoomX(), zoom);
  EXPECT_EQ(c.camera.Origin(), origin);
  EXPECT_EQ(c.model.TrackState, 0);
}

// The wheel zooms in any mode about the cursor: the model point under it stays there, while a
// point elsewhere moves away from (in) or towards (out) the cursor.
TEST(ViewNavigation, WheelZoomsAboutTheCursor) {
  const struct {
    const char* what;
    TMouseControl mode;
    int x, y;
    double notches;
    float zoom;  // 1.25 per notch, within the limits 0.1 .. 30
  } cases[] = {{"one notch in, selection mode", mcNone, 200, 100, 1.0, 1.25f},
               {"two notches out, near a corner", mcMove, 790, 590, -2.0, 0.64f},
               {"half a notch from a fine wheel", mcZoomWin, 400, 300, 0.5, 1.118034f},
               {"far out: held at the limit", mcNone, 100, 500, -30.0, 0.1f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Control v(800, 600, c.mode);
    v.camera.SetOrigin({400, 300});
    v.camera.UpdateScale(800, 600);
    // Looking along X: Y across, Z up. The point under the cursor and one 10 units off.
    const double scale = v.camera.ScaleX();
    const double y = (c.x - 400) / scale, z = (300 - c.y) / scale;
    const ScreenPixel farBefore = v.camera.WorldToScreen(0, y + 10, z);
    EXPECT_TRUE(v.mouse.Wheel(c.x, c.y, c.notches).Rerender);
    EXPECT_NEAR(v.camera.ZoomX(), c.zoom, 1e-4);
    EXPECT_NEAR(v.camera.ZoomY(), c.zoom, 1e-4);
    v.camera.UpdateScale(800, 600);
    const ScreenPixel under = v.camera.WorldToScreen(0, y, z);
    EXPECT_NEAR(under.x, c.x, 1);
    EXPECT_NEAR(under.y, c.y, 1);
    const ScreenPixel farAfter = v.camera.WorldToScreen(0, y + 10, z);
    EXPECT_EQ(farAfter.x - c.x > farBefore.x - c.x, c.zoom > 1.0f);
  }
  // No turn of the wheel changes nothing.
  Control v(800, 600, mcNone);
  EXPECT_FALSE(v.mouse.Wheel(10, 10, 0.0).Rerender);
  EXPECT_EQ(v.camera.ZoomX(), 1.0f);
}

TEST(ViewNavigation, PanFollowsTheMouseAndLeavingEndsTheDrag) {
  Control c(400, 300, mcMove);
  c.mouse.LeftDown(10, 10);
  EXPECT_TRUE(c.mouse.Move(15, 7).Rerender);
  EXPECT_EQ(c.camera.Origin(), (ScreenPixel{5, -3}));
  const MouseOutcome left = c.mouse.Leave();
  EXPECT_TRUE(left.Rerender);
  EXPECT_TRUE(c.model.DisplayFlags.FullDetail);
  EXPECT_EQ(c.model.LastMouseView, 1);
  EXPECT_FALSE(c.mouse.Dragging());
  c.mouse.Move(30, 30);
  c.mouse.LeftUp(30, 30);
  EXPECT_EQ(c.camera.Origin(), (ScreenPixel{5, -3})) << "no drag goes on outside the control";
}

TEST(ViewNavigation, RealTimeZoomGrowsLeftwardsAndShrinksRightwards) {
  Control c(400, 400, mcZoom);
  c.mouse.LeftDown(200, 200);
  c.mouse.Move(120, 200);  // left: ZoomX + 1
  EXPECT_FLOAT_EQ(c.camera.ZoomX(), 2.0f);
  c.mouse.Move(200, 200);  // right: ZoomX - 1
  EXPECT_FLOAT_EQ(c.camera.ZoomX(), 1.0f);
  c.mouse.Move(200, 120);  // straight up: only ZoomY falls, the scale stays
  EXPECT_FLOAT_EQ(c.camera.ZoomY(), 0.1f);
  EXPECT_FLOAT_EQ(c.camera.ScaleX(), 4.0f);
}

TEST(ViewNavigation, SelectionWindowDottedWhenDraggedLeftwards) {
  Control c(400, 300, mcSelectFra);
  int selections = 0;
  c.mouse.Select = [&](ScreenPixel, ScreenPixel) { ++selections; };
  c.mouse.LeftDown(200, 100);
  EXPECT_EQ(c.model.TrackState, 3);
  for (const auto& [x, dotted] : {std::pair{100, true}, std::pair{300, false}}) {
    c.mouse.Move(x, 150);
    RecordingCanvas canvas;
    DrawTrackingFeedback(c.model, canvas);
    ASSERT_EQ(canvas.CallsOf("rect").size(), 1u);
    EXPECT_EQ(canvas.CallsOf("pen").front(), dotted ? "pen 65535 1 dot" : "pen 65535 1 solid") << x;
  }
  c.mouse.LeftUp(300, 150);
  EXPECT_EQ(selections, 1);
  RecordingCanvas idle;
  DrawTrackingFeedback(c.model, idle);
  EXPECT_TRUE(idle.CallsOf("rect").empty()) << "the window is gone after the button is up";
}

TEST(ViewNavigation, EnteringAViewRestartsTheRubberLineOrAbandonsAWindow) {
  Control c(400, 300, mcAddFra);
  qvtest::ModelBuilder(c.model).Joint(1, 0, 10, 0);
  c.model.TrackState = 1;
  c.model.PickCount = 1;
  c.model.PickedPoints[0] = {0, 10, 0};
  EXPECT_TRUE(c.mouse.Enter().Rerender);
  EXPECT_EQ(c.model.RubberBandStart.X, 40) << "10 units at 4 pixels a unit";
  // The moving end snaps to a joint less than 10 pixels away in X and Y.
  c.mouse.Move(35, 6);
  EXPECT_EQ(c.model.RubberBandEnd.X, 40);
  EXPECT_EQ(c.model.RubberBandEnd.Y, 0);
  c.mouse.Move(50, 6);
  EXPECT_EQ(c.model.RubberBandEnd.X, 50);
  RecordingCanvas canvas;
  DrawTrackingFeedback(c.model, canvas);
  EXPECT_EQ(canvas.CallsOf("ellipse").size(), 1u) << "the circle around the picked point";
  EXPECT_EQ(canvas.CallsOf("line").size(), 1u);

  c.model.TrackState = 2;
  c.mouse.Enter();
  EXPECT_EQ(c.model.TrackState, 0);
}

// The interaction state goes through the door as the views' own: a drag neither marks the model
// modified nor is announced (an announcement redraws every view), and a locked model takes it
// without a word.
TEST(ViewNavigation, ViewStateIsNeitherAnnouncedNorMarkedModified) {
  for (const bool locked : {false, true}) {
    Control c(400, 300, mcZoomWin);
    c.model.ResultsLocked = locked;
    int heard = 0;
    c.door.changes.Listen([&heard](ModelChanges) { ++heard; });
    c.mouse.LeftDown(10, 20);
    EXPECT_EQ(c.model.TrackState, 2);
    c.mouse.Move(50, 40);
    EXPECT_EQ(c.model.RubberBandEnd.X, 50);
    EXPECT_EQ(c.model.RubberBandEnd.Y, 40);
    c.mouse.LeftUp(50, 40);
    EXPECT_EQ(c.model.TrackState, 0);
    c.mouse.Leave();
    EXPECT_EQ(c.model.LastMouseView, 1);
    EXPECT_EQ(heard, 0) << "locked " << locked;
    EXPECT_FALSE(c.model.ModelModified);
    EXPECT_TRUE(c.door.reporter.messages.empty());
  }
}

}  // namespace
}  // namespace quorvat
