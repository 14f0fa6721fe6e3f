// What the main window's source files share: the mouse-mode buttons and the property that keeps
// the language table its status strip was last shown in.
#pragma once

#include "core/MouseControl.h"

namespace quorvat::mainwindow {

// The toolbar buttons that stand for a mouse mode: the only buttons that stay pressed, and only
// while their mode is on. Every other button is a plain command button.
struct ModeButton {
  const char* name;
  TMouseControl mode;
};
inline constexpr ModeButton ModeButtons[] = {
    {"BtZoomPre", mcZoom}, {"BtZoomPan", mcMove}, {"BtZoomRotate", mcRotate}, {"BtZoomWin", mcZoomWin}};

// The language table the status strip's texts were last shown in.
inline constexpr const char* ShownTableProperty = "quorvatShownTable";

}  // namespace quorvat::mainwindow
