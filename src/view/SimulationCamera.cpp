// Where the 3D simulation window looks from, and how mouse drags move it.
#include "view/SimulationCamera.h"

namespace quorvat {

void SimulationCamera::Press(SimulationButton button, int x, int y) {
  switch (button) {
    case SimulationButton::Left: drag_ = Drag::Left; break;
    case SimulationButton::Right: drag_ = Drag::Right; break;
    case SimulationButton::Other: return;
  }
  lastX_ = x;
  lastY_ = y;
}

bool SimulationCamera::Move(int x, int y) {
  const float dx = static_cast<float>(x - lastX_);
  const float dy = static_cast<float>(y - lastY_);
  switch (drag_) {
    case Drag::None: return false;
    case Drag::Right:
      // Down moves the camera away, up brings it nearer.
      cameraDistance_ -= dy / DollyPixelsPerUnit;
      break;
    case Drag::Left:
      if (rotate_) {
        angleVertical_ += dy * RotateDegreesPerPixel;
        angleHorizontal_ += dx * RotateDegreesPerPixel;
      } else if (pan_) {
        panX_ += dx * PanUnitsPerPixel;
        panY_ -= dy * PanUnitsPerPixel;
      } else {
        return false;
      }
      break;
  }
  lastX_ = x;
  lastY_ = y;
  return true;
}

}  // namespace quorvat
