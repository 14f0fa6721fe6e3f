// What a command needs from the main window: a parent for its dialog, the status line, the
// current load case's label, a repaint of the views after a change of the views alone (a change
// of the model repaints through the edit door's announcement), and for a menu's opening the
// enabling of a submenu (an item that runs a command follows that command's rule instead).
#pragma once

class QString;
class QWidget;

namespace quorvat {

class CommandWindow {
 public:
  virtual ~CommandWindow() = default;
  virtual QWidget* DialogParent() = 0;
  virtual void SetStatusText(const QString& text) = 0;
  virtual void SetCurrentLoadCaseText(const QString& text) = 0;
  virtual void Redraw() = 0;
  virtual void EnableSubmenu(const char* name, bool enabled) = 0;
};

}  // namespace quorvat
