// How the mouse drives a model view.
#include "view/ViewNavigation.h"

#include <cmath>
#include <cstdlib>

#include "core/TextIds.h"
#include "shell/ViewState.h"
#include "view/Canvas.h"
#include "view/GridVisibility.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"

namespace quorvat {

namespace {

bool IsSelectionMode(TMouseControl mode) {
  return mode == mcSelectFra || mode == mcSelectPoi || mode == mcSelectShe || mode == mcSelectCKien;
}

bool IsPickMode(TMouseControl mode) {
  return mode == mcAddFra || mode == mcAddShe || mode == mcDim || mode == mcTaiSan;
}

// A pick sequence with exactly its first point picked: its rubber line follows the mouse.
bool FirstPointPicked(const Model& model) {
  // TrackState 1 and 4 are the pick rubber lines drawn by DrawTrackingFeedback.
  return (model.TrackState == 1 || model.TrackState == 4) && model.PickCount == 1;
}

ScreenPixel PickedPixel(const Model& model, const ViewCamera& camera, int count) {
  // The count is clamped to at least 1, so a count of 0 reads the first picked point. Otherwise it
  // reads the count-th (last) picked point.
  const TPoint3& p = model.PickedPoints[static_cast<std::size_t>(std::max(1, count) - 1)];
  return camera.WorldToScreen(p.X, p.Y, p.Z);
}

// The band lives in the model, so both views see the same rubber figure.
void SetBand(Model& model, ScreenPixel start, ScreenPixel end) {
  model.RubberBandStart = {start.x, start.y};
  model.RubberBandEnd = {end.x, end.y};
}

}  // namespace

ViewNavigation::ViewNavigation(ModelEdit& edit, ViewCamera& camera, const RenderContext& context, int view)
    : edit_(edit), model_(edit.model()), camera_(camera), context_(context), view_(view) {}

// Every change to shared interaction state goes through this wrapper. Repainting is left to the
// caller, through the returned outcome.
void ViewNavigation::Change(const std::function<void(Model&)>& change) { ChangeViewStateCallerRepaints(edit_, change); }

void ViewNavigation::SetMode(TMouseControl mode) {
  // LeavePickMode runs only when switching away from a pick mode to a different mode. Setting the
  // same mode again keeps the sequence.
  if (mode != mode_ && IsPickMode(mode_) && LeavePickMode) LeavePickMode();
  mode_ = mode;
}

MouseOutcome ViewNavigation::RightDown() {
  // Without a handler the right button does nothing and asks for no rerender.
  if (!RightPick) return {};
  RightPick();
  return {true, 0};
}

MouseOutcome ViewNavigation::LeftDown(int x, int y) {
  if (mode_ == mcNone) return {};
  // Real-time modes drop FullDetail for the duration of the drag. LeftUp and Leave set it back.
  if (mode_ == mcMove || mode_ == mcRotate || mode_ == mcZoom) {
    Change([](Model& model) { model.DisplayFlags.FullDetail = false; });
  } else if (mode_ == mcZoomWin) {
    // The button-down pixel is the fixed corner that ZoomWindow measures the window from.
    downPoint_ = {x, y};
    Change([x, y](Model& model) {
      model.TrackState = 2;
      SetBand(model, {x, y}, {x, y});
    });
  } else if (IsSelectionMode(mode_)) {
    Change([x, y](Model& model) {
      model.TrackState = 3;
      SetBand(model, {x, y}, {x, y});
    });
  } else if (IsPickMode(mode_) && PickPoint && PickPoint(x, y)) {
    return {true, 0};
  }
  // The start pixel is recorded so that Move can work with per-event deltas.
  lastMousePoint_ = {x, y};
  dragging_ = true;
  return {};
}

MouseOutcome ViewNavigation::Move(int x, int y) {
  MouseOutcome outcome;
  // The scale is refreshed first because PickedPixel and SnapTarget project world points.
  camera_.UpdateScale(width_, height_);
  // An active rubber figure takes precedence over the mode: the band follows the mouse and the
  // camera does not move.
  switch (model_.TrackState) {
    case 2:
    case 3:
      Change([x, y](Model& model) { model.RubberBandEnd = {x, y}; });
      return {true, 0};
    case 1:
    case 4: {
      const ScreenPixel start = PickedPixel(model_, camera_, model_.PickCount);
      // Grid snapping applies only to TrackState 1. TrackState 4 snaps to joints alone.
      const ScreenPixel end = SnapTarget(model_, camera_, {x, y}, model_.TrackState == 1);
      Change([start, end](Model& model) { SetBand(model, start, end); });
      return {true, 0};
    }
    default:
      break;
  }
  // Selection modes never move the camera; their rectangle is handled above.
  if (mode_ == mcNone || IsSelectionMode(mode_) || !dragging_) return outcome;
  // Deltas are taken from the previous event, so each move adds to the one before it.
  const int dx = x - lastMousePoint_.x, dy = y - lastMousePoint_.y;
  lastMousePoint_ = {x, y};
  const ScreenPixel ref = camera_.OriginReference();
  switch (mode_) {
    case mcMove:
      camera_.SetOrigin({ref.x + dx, ref.y + dy});
      break;
    case mcRotate:
      // Whole degrees rounded half to even: slow one-pixel moves are lost to the rounding.
      camera_.SetTheta(static_cast<int>(std::nearbyint(camera_.GetTheta() - dx * RotationPerControl / width_)));
      camera_.SetPhi(static_cast<int>(std::nearbyint(camera_.GetPhi() + dy * RotationPerControl / height_)));
      break;
    case mcZoom: {
      const float z = camera_.ZoomX(), w = camera_.ZoomY();
      // For example, with width 600 and dx = 60 the step is 0.5. X zoom grows by the step when dx
      // and dy have opposite signs, and shrinks otherwise (including when dy = 0).
      const double step = ZoomPerControl * dx / width_;
      const bool across = (dy > 0 && dx < 0) || (dy < 0 && dx > 0);
      camera_.SetZoomX(static_cast<float>(across ? z + step : z - step), context_);
      // Y zoom always decreases by 5 × |dy| / height, whichever way the mouse moves vertically.
      camera_.SetZoomY(static_cast<float>(w - ZoomPerControl * std::abs(dy) / height_), context_);
      camera_.UpdateScale(width_, height_);
      break;
    }
    default:
      break;
  }
  // Every mode that reaches this point asks for a rerender except the zoom-window mode.
  outcome.Rerender = mode_ != mcZoomWin;
  return outcome;
}

MouseOutcome ViewNavigation::LeftUp(int x, int y) {
  // A click consumed by PickPoint never set dragging_, so its release is ignored.
  if (mode_ == mcNone || !dragging_) return {};
  MouseOutcome outcome;
  if (mode_ == mcMove || mode_ == mcZoom || mode_ == mcRotate) {
    Change([](Model& model) { model.DisplayFlags.FullDetail = true; });
    outcome.Rerender = true;
    // The caption is chosen from the final whole-degree angles.
    if (mode_ == mcRotate) outcome.CaptionTextId = RotationCaption(camera_.GetTheta(), camera_.GetPhi());
  } else if (mode_ == mcZoomWin) {
    outcome = ZoomWindow(x, y);
    outcome.Rerender = true;  // the rectangle goes either way
  } else if (IsSelectionMode(mode_)) {
    // In selection modes Move returns before updating lastMousePoint_, so this is still the
    // button-down pixel.
    if (Select) Select(lastMousePoint_, {x, y});
    outcome.Rerender = true;
  }
  dragging_ = false;
  // Ending any drag clears the rubber figure for both views.
  Change([](Model& model) { model.TrackState = 0; });
  return outcome;
}

MouseOutcome ViewNavigation::ZoomWindow(int x, int y) {
  // The width and height are signed. A click without movement (zero width or height) leaves the
  // zoom unchanged.
  const int w = x - downPoint_.x, h = y - downPoint_.y;
  if (w == 0 || h == 0) return {};
  camera_.UpdateScale(width_, height_);
  const ScreenPixel origin = camera_.Origin();
  // The window's centre in projected length units, kept exact so that the zoom centres on it.
  const double cx = ((x + downPoint_.x) / 2.0 - origin.x) / camera_.ScaleX();
  const double cy = (origin.y - (y + downPoint_.y) / 2.0) / camera_.ScaleY();
  // For example, an 800-pixel control and a 200-pixel-wide window multiply the X zoom by 4. The
  // absolute value makes a leftward or upward drag zoom the same way.
  camera_.SetZoomX(static_cast<float>(std::abs(static_cast<double>(width_) / w) * camera_.ZoomX()), context_);
  camera_.SetZoomY(static_cast<float>(std::abs(static_cast<double>(height_) / h) * camera_.ZoomY()), context_);
  camera_.UpdateScale(width_, height_);
  // The window centre is reprojected from the unchanged origin with the new scale, then moved to
  // the control's centre.
  CentreOn(origin.x + static_cast<int>(std::lround(cx * camera_.ScaleX())),
           origin.y - static_cast<int>(std::lround(cy * camera_.ScaleY())));
  return {};
}

MouseOutcome ViewNavigation::Wheel(int x, int y, double notches) {
  // Zero notches change nothing and ask for no rerender.
  if (notches == 0.0) return {};
  camera_.UpdateScale(width_, height_);
  const ScreenPixel origin = camera_.Origin();
  // The point under the cursor in projected length units.
  const double u = (x - origin.x) / static_cast<double>(camera_.ScaleX());
  const double v = (origin.y - y) / static_cast<double>(camera_.ScaleY());
  // For example, 2 notches give 1.25² = 1.5625 and -1 notch gives 0.8.
  const double factor = std::pow(WheelZoomStep, notches);
  camera_.SetZoomX(static_cast<float>(camera_.ZoomX() * factor), context_);
  camera_.SetZoomY(static_cast<float>(camera_.ZoomY() * factor), context_);
  camera_.UpdateScale(width_, height_);
  // Moves the origin so that the point comes back under the cursor.
  const int dx = x - (origin.x + static_cast<int>(std::lround(u * camera_.ScaleX())));
  const int dy = y - (origin.y - static_cast<int>(std::lround(v * camera_.ScaleY())));
  const ScreenPixel ref = camera_.OriginReference();
  camera_.SetOrigin({ref.x + dx, ref.y + dy});
  MouseOutcome outcome;
  outcome.Rerender = true;
  return outcome;
}

MouseOutcome ViewNavigation::Enter() {
  camera_.UpdateScale(width_, height_);
  // Entering a view with one point picked restarts the band there at zero length, projected by
  // this view's camera.
  if (FirstPointPicked(model_)) {
    const ScreenPixel start = PickedPixel(model_, camera_, 1);
    Change([start](Model& model) { SetBand(model, start, start); });
    return {true, 0};
  }
  if (model_.TrackState == 2 || model_.TrackState == 3) {
    // A window drag does not continue into another view.
    Change([](Model& model) { model.TrackState = 0; });
    return {true, 0};
  }
  return {};
}

MouseOutcome ViewNavigation::Leave() {
  MouseOutcome outcome;
  // This is read before the change below, which always sets FullDetail back to true.
  const bool wireFrame = !model_.DisplayFlags.FullDetail;
  Change([this](Model& model) {
    model.LastMouseView = view_;
    model.DisplayFlags.FullDetail = true;
  });
  if (wireFrame) outcome.Rerender = true;
  // A pick line or window on screen must be erased, so the view is rerendered.
  if (FirstPointPicked(model_) || model_.TrackState == 2 || model_.TrackState == 3) outcome.Rerender = true;
  dragging_ = false;
  return outcome;
}

void ViewNavigation::CentreOn(int x, int y) {
  // For example, width 800 and x = 500 shift the origin reference by -100, which brings pixel 500
  // to 400.
  const ScreenPixel ref = camera_.OriginReference();
  camera_.SetOrigin({ref.x + width_ / 2 - x, ref.y + height_ / 2 - y});
}

int RotationCaption(int theta, int phi) {
  // Only these exact angle pairs name a plane; any other pair is 3D.
  if (theta == 90 && phi == 270) return TextId::PlaneXYCaption;
  if (theta == 90 && phi == 0) return TextId::PlaneXZCaption;
  if (theta == 0 && phi == 0) return TextId::PlaneYZCaption;
  return TextId::ThreeDCaption;
}

ScreenPixel SnapTarget(const Model& model, const ViewCamera& camera, ScreenPixel target, bool withGrid) {
  // Nearness is tested per axis with a strict bound, so the snap zone is a 19 × 19 pixel square
  // around the target.
  const auto near = [&](ScreenPixel p) {
    return std::abs(p.x - target.x) < SnapPixels && std::abs(p.y - target.y) < SnapPixels;
  };
  // Visibility is read for the model's active view, not for the view that owns the camera.
  const std::size_t view = static_cast<std::size_t>(model.ActiveView - 1);
  bool snapped = false;
  for (const TGraphNode& node : model.Nodes) {
    if (node.Visible[view] != 1) continue;
    const ScreenPixel p = camera.WorldToScreen(node.X, node.Y, node.Z);
    if (near(p)) {
      target = p;
      snapped = true;
    }
  }
  // The grid is searched only when no joint snapped, grid snapping was asked for and the grid is
  // displayed.
  if (snapped || !withGrid || !model.DisplayFlags.ShowGrid) return target;
  for (std::size_t i = 0; i < model.GridPoints.size(); ++i) {
    if (!GridPointShown(model, i, model.ActiveView)) continue;  // the band never ends on a point not drawn
    const TPoint3& g = model.GridPoints[i];
    const ScreenPixel p = camera.WorldToScreen(g.X, g.Y, g.Z);
    if (near(p)) target = p;
  }
  return target;
}

void DrawTrackingFeedback(const Model& model, Canvas& canvas) {
  const TScreenPoint a = model.RubberBandStart, b = model.RubberBandEnd;
  canvas.ClearBrush();
  switch (model.TrackState) {
    case 1:
      canvas.SetPen(RubberBandColour, 1, PenStyle::Solid);
      // The circle is centred on the fixed end a. The case then falls through to draw the dotted
      // line as in case 4.
      canvas.Ellipse(a.X - PickedPointRadius, a.Y - PickedPointRadius, a.X + PickedPointRadius,
                     a.Y + PickedPointRadius);
      [[fallthrough]];
    case 4:
      canvas.SetPen(RubberBandColour, 1, PenStyle::Dot);
      canvas.Line(a.X, a.Y, b.X, b.Y);
      break;
    case 2:
    case 3:
      // A selection window dragged leftwards is a crossing window, drawn dotted.
      canvas.SetPen(RubberBandColour, 1, model.TrackState == 3 && b.X < a.X ? PenStyle::Dot : PenStyle::Solid);
      canvas.Rectangle(a.X, a.Y, b.X, b.Y);
      break;
    default:
      break;
  }
}

}  // namespace quorvat
