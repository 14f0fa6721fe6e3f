// The plane and 3D views of a model view: the window caption and the view angles they set.
#include "shell/PlaneViews.h"

#include "core/TextIds.h"
#include "shell/ShellTexts.h"

namespace quorvat {

namespace {

PlaneViewSetting Plane(const std::string& level, int levelCaption, int plainCaption, int theta, int phi) {
  PlaneViewSetting s;
  s.CaptionTextId = level.empty() ? plainCaption : levelCaption;
  s.LevelText = level;
  s.Theta = theta;
  s.Phi = phi;
  return s;
}

}  // namespace

PlaneViewSetting PlaneViewFor(const Model& model, ViewDirection direction) {
  switch (direction) {
    case ViewDirection::XY:
      return Plane(model.ViewRange[2], TextId::PlaneXYLevelCaption, TextId::PlaneXYCaption, 90, 270);
    case ViewDirection::XZ:
      return Plane(model.ViewRange[1], TextId::PlaneXZLevelCaption, TextId::PlaneXZCaption, 90, 0);
    case ViewDirection::YZ:
      return Plane(model.ViewRange[0], TextId::PlaneYZLevelCaption, TextId::PlaneYZCaption, 0, 0);
    case ViewDirection::ThreeD:
      break;
  }
  return PlaneViewSetting{};
}

int LevelCaptionOf(int viewPlane) {
  switch (viewPlane) {
    case 1: return TextId::PlaneXYLevelCaption;
    case 2: return TextId::PlaneXZLevelCaption;
    case 3: return TextId::PlaneYZLevelCaption;
    default: return TextId::ThreeDCaption;
  }
}

ViewDirection DirectionOfModelPlane(const std::string& modelPlane) {
  if (modelPlane == "XY") return ViewDirection::XY;
  if (modelPlane == "XZ") return ViewDirection::XZ;
  if (modelPlane == "YZ") return ViewDirection::YZ;
  return ViewDirection::ThreeD;
}

}  // namespace quorvat
