// How the mouse drives a model view: the modes' handling of button, move, enter and leave events
// as a state machine over the view's camera and the interaction state both views share, the
// rubber figures drawn over the picture, centring a screen point and the zoom window.
#pragma once

#include <functional>

#include "core/Bien.h"
#include "core/ScreenGeometry.h"
#include "shell/ModelEdit.h"
#include "core/MouseControl.h"

namespace quorvat {

class Canvas;
class ViewCamera;
struct RenderContext;

// The rubber figures are drawn in yellow.
inline constexpr std::uint32_t RubberBandColour = 0x00FFFF;
// A rubber line's end snaps to a joint or grid point less than this many pixels away in X and Y.
inline constexpr int SnapPixels = 10;
// The circle around the last picked point, in pixels.
inline constexpr int PickedPointRadius = 3;
// A drag across the whole control turns the view by this many degrees; the real-time zoom changes
// by this factor over the whole control.
inline constexpr double RotationPerControl = 180.0;
inline constexpr double ZoomPerControl = 5.0;

// One notch of the mouse wheel multiplies the zoom by this factor.
inline constexpr double WheelZoomStep = 1.25;

// What an event asks of the control and the main window besides the camera and state it changed.
struct MouseOutcome {
  bool Rerender = false;
  // After a rotation: the text id of the active view window's caption, else 0.
  int CaptionTextId = 0;
};

// The state of one control and what it does with events; the interaction state both views share
// lives in the model (TrackState, PickCount, the rubber band, FullDetail), read from the door's
// model and changed as the views' own state (ChangeViewStateCallerRepaints).
class ViewNavigation {
 public:
  ViewNavigation(ModelEdit& edit, ViewCamera& camera, const RenderContext& context, int view);

  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  // Choosing another mode ends an unfinished pick sequence of the add modes (LeavePickMode).
  void SetMode(TMouseControl mode);
  TMouseControl Mode() const { return mode_; }
  bool Dragging() const { return dragging_; }

  // Picks a point in the add modes; true when the click picked a point or ended a sequence.
  std::function<bool(int x, int y)> PickPoint;
  // The right button in any mode (the add modes' cancel and relative end point, the waiting wind
  // dialog).
  std::function<void()> RightPick;
  // Ends the pick sequence of the add modes when the view leaves one of them.
  std::function<void()> LeavePickMode;
  // Selects by click or window when a selection drag ends (from the button-down point to (x, y)).
  std::function<void(ScreenPixel down, ScreenPixel up)> Select;
  // Opens what lies under a double click at (x, y).
  std::function<void(int x, int y)> DoubleClick;

  MouseOutcome LeftDown(int x, int y);
  MouseOutcome Move(int x, int y);
  MouseOutcome LeftUp(int x, int y);
  MouseOutcome RightDown();
  MouseOutcome Enter();
  MouseOutcome Leave();
  // The mouse wheel in any mode: `notches` (positive away from the user) zoom in by WheelZoomStep
  // each, or out, about the pixel (x, y), which keeps showing the same model point (within the
  // zoom's limits).
  MouseOutcome Wheel(int x, int y, double notches);

  // Moves the picture so that the screen point (x, y) comes to the centre of the control.
  void CentreOn(int x, int y);

 private:
  MouseOutcome ZoomWindow(int x, int y);
  void Change(const std::function<void(Model&)>& change);

  ModelEdit& edit_;
  const Model& model_;
  ViewCamera& camera_;
  const RenderContext& context_;
  int view_;
  int width_ = 1;
  int height_ = 1;
  TMouseControl mode_ = mcNone;
  ScreenPixel lastMousePoint_;
  ScreenPixel downPoint_;
  bool dragging_ = false;
};

// The caption text of a view turned to (theta, phi): the three planes by name, else "3D".
int RotationCaption(int theta, int phi);

// Where a rubber line to `target` ends: at the last joint shown in the active view (or, with
// `withGrid` and no joint near, the last grid point) less than SnapPixels from it in X and Y, each
// one compared with the target as moved so far.
ScreenPixel SnapTarget(const Model& model, const ViewCamera& camera, ScreenPixel target, bool withGrid);

// The rubber figure of the present TrackState over the picture: the pick line with the circle
// around its fixed end, the zoom window, or the selection window (dotted when dragged leftwards).
void DrawTrackingFeedback(const Model& model, Canvas& canvas);

}  // namespace quorvat
