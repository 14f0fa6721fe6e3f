// The plane and 3D views of a model view: the window caption and the view angles they set.
#pragma once

#include <string>

#include "core/Bien.h"
#include "core/TextIds.h"

namespace quorvat {

enum class ViewDirection { ThreeD, XY, XZ, YZ };

// What turning the active view to a direction sets: the caption of the front view window (the
// text of `CaptionTextId` followed by `LevelText`) and the view angles in degrees.
struct PlaneViewSetting {
  int CaptionTextId = TextId::ThreeDCaption;
  std::string LevelText;  // the shown level of the plane's normal axis, when a level is shown
  int Theta = 60;
  int Phi = 330;
};

// XY shows "XY plane, Z=" and the Z level when `ViewRange` holds one, else "XY plane"; likewise XZ
// with the Y level and YZ with the X level. 3D shows "3D".
PlaneViewSetting PlaneViewFor(const Model& model, ViewDirection direction);

// The caption text of a plane with a level shown: "XY plane, Z=", "XZ plane, Y=" or "YZ plane, X="
// for ViewPlane 1, 2 or 3; "3D" otherwise.
int LevelCaptionOf(int viewPlane);

// The plane that `ModelPlane` ("XY", "XZ", "YZ") names; 3D for an empty or unknown text.
ViewDirection DirectionOfModelPlane(const std::string& modelPlane);

}  // namespace quorvat
