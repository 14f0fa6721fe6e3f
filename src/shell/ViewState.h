// What the views and the main window keep in the model for themselves, and the one way they
// change it.
#pragma once

#include <functional>

#include "core/Bien.h"
#include "shell/ModelEdit.h"

namespace quorvat {

// The state both views share lives in the model: the pick sequences' counters, points and the
// joints an unfinished sequence made, TrackState and the rubber band, the full-detail switch, the
// view the mouse left last, the element a double click queried, and what a picture's layers
// remember between pictures; and what the main window keeps there: the active view, the shown
// level of its plane views, the animation switch and the units panel's text. Each changes it
// through the door as a change of the display, but neither marks the model modified nor announces
// it, hence the name: the caller repaints what it must itself, because an announcement would redraw
// every view from inside a mouse event or a paint.
void ChangeViewStateCallerRepaints(ModelEdit& edit, const std::function<void(Model&)>& change);

}  // namespace quorvat
