// Where the 3D simulation window looks from, and how mouse drags move it.
#pragma once

namespace quorvat {

// The fixed turn of the picture, in degrees: about the X axis, then about the Z axis.
inline constexpr float SimulationTurnX = 30.0f;
inline constexpr float SimulationTurnZ = -30.0f;
// The camera distance at the start, along the view axis (negative: the picture lies ahead).
inline constexpr float SimulationCameraStart = -3.0f;
// A right drag moves the camera one unit per this many pixels.
inline constexpr float DollyPixelsPerUnit = 3.0f;
// A left drag with "Rotate" turns the picture half a degree per pixel.
inline constexpr float RotateDegreesPerPixel = 0.5f;
// A left drag with "Pan" moves the picture this many drawing units per pixel: the fitted model,
// two units wide, crosses a window of some 400 pixels in one drag.
inline constexpr float PanUnitsPerPixel = 0.005f;

enum class SimulationButton { Left, Right, Other };

class SimulationCamera {
 public:
  float CameraDistance() const { return cameraDistance_; }
  // Drag angles added to the fixed turn: about X (from vertical drags) and about Z (horizontal).
  float TurnX() const { return SimulationTurnX + angleVertical_; }
  float TurnZ() const { return SimulationTurnZ + angleHorizontal_; }
  // The picture's shift across the view (x right, y up), in drawing units.
  float PanX() const { return panX_; }
  float PanY() const { return panY_; }

  bool Rotating() const { return rotate_; }
  bool Panning() const { return pan_; }
  // What a left drag does, as the "Rotate" and "Pan" boxes show it.
  void SetDragModes(bool rotate, bool pan) {
    rotate_ = rotate;
    pan_ = pan;
  }

  void Press(SimulationButton button, int x, int y);
  // True when the move changed the picture.
  bool Move(int x, int y);
  void Release() { drag_ = Drag::None; }

 private:
  enum class Drag { None, Left, Right };

  float cameraDistance_ = SimulationCameraStart;
  float angleVertical_ = 0;
  float angleHorizontal_ = 0;
  float panX_ = 0;
  float panY_ = 0;
  bool rotate_ = true;  // the boxes start with "Rotate" ticked
  bool pan_ = false;
  Drag drag_ = Drag::None;
  int lastX_ = 0;
  int lastY_ = 0;
};

}  // namespace quorvat
