// What a command may use of the window it runs in: a parent for its dialog, the status line, the
// current load case's label, the view windows (repaint, planes, fit, mouse modes) and the result
// title. Enabling is no business of a command's: every menu item and button follows its command's
// rule, a menu the rule registered for it. Commands see the main window only through this interface; a change
// of the model repaints through the edit door's announcement, `Redraw` is for changes of the views
// alone.
#pragma once

#include <string>
#include <vector>

#include "core/MouseControl.h"
#include "shell/ui/ModelViewControl.h"

class QAction;
class QString;
class QTimer;
class QWidget;

namespace quorvat {

class ViewWindow;

class CommandWindow {
 public:
  virtual ~CommandWindow() = default;
  virtual QWidget* DialogParent() = 0;
  virtual void SetStatusText(const QString& text) = 0;
  virtual void SetCurrentLoadCaseText(const QString& text) = 0;
  virtual void Redraw() = 0;

  // ---- the view windows (the defaults serve windows without views, as in tests) --------------
  // The model view that new view windows show, installed by the view subsystem.
  virtual void SetModelViewFactory(ModelViewFactory) {}
  virtual int ViewWindowCount() const { return 0; }
  // The model view of slot 1 or 2, nullptr when that slot holds none.
  virtual ModelViewControl* View(int) const { return nullptr; }
  // The view that commands act on.
  virtual ModelViewControl* ActiveViewControl() const { return nullptr; }
  virtual ViewWindow* FrontViewWindow() const { return nullptr; }
  // One view window opened when none is; two.
  virtual void Bt1CuasoClick() {}
  virtual void Bt2CuasoClick() {}
  // The open view windows tiled (side by side or one above the other) or cascaded, each view
  // fitted to its new size.
  virtual void TileViewWindows(bool /*sideBySide*/) {}
  virtual void CascadeViewWindows() {}
  // The plane and 3D views of the active view, and the fit of the whole model.
  virtual void SetViewXY() {}
  virtual void SetViewXZ() {}
  virtual void SetViewYZ() {}
  virtual void BtZoom3DClick() {}
  virtual void BtZoomAllClick() {}
  // The mouse mode of every open view.
  virtual void SetMouseMode(TMouseControl) {}
  // A mode button: its status text and its mouse mode, any pick under way ended.
  virtual void MouseModeButton(int /*statusTextId*/, TMouseControl) {}
  // No mouse mode, no pick under way, the status text cleared.
  virtual void ClearMousecontrol() {}
  virtual void ShowEditToolbar(bool) {}
  // The title line of the shown result layer; the animation's timer.
  virtual void SetResultsTitle(const QString&) {}
  virtual QTimer* AnimationTimer() const { return nullptr; }
  // A menu item or toolbar button by its name.
  virtual QAction* Action(const QString&) const { return nullptr; }

  // ---- the window's part of the file and analysis commands -----------------------------------
  virtual void ShowModel() {}
  virtual void ShowNewModel() {}
  virtual void EnableModelCommands() {}
  virtual void LockAfterRun() {}
  virtual void UnSelectClick() {}
  virtual void SetKeptCaption(const QString&) {}
  virtual void SetRecentFiles(const std::vector<std::string>&) {}
  virtual void OpenHelpPage(int) {}

  // ---- the window's own commands -------------------------------------------------------------
  // The lock button (unlocks after asking), the options dialog with the views' colours, results
  // and drawing mode, back to model mode, and exit by mode.
  virtual void BtKhoaClick() {}
  virtual void BtCauhinhClick() {}
  virtual void MnKQNoilucClick() {}
  virtual void MnKQBanveClick() {}
  virtual void MnReturnClick() {}
  virtual void FileExit1Execute() {}
};

}  // namespace quorvat
