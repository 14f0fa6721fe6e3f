// Menu items and submenus of the main window, found by their names.
#include "shell/ui/MenuItems.h"

#include <QAction>
#include <QMenu>

#include "shell/ui/MainWindow.h"

namespace quorvat {

void SetItemEnabled(MainWindow& window, const char* name, bool enabled) {
  const QString item = QString::fromLatin1(name);
  if (QMenu* menu = window.Menu(item)) menu->menuAction()->setEnabled(enabled);
  else if (QAction* action = window.Action(item)) action->setEnabled(enabled);
}

}  // namespace quorvat
