// The three menu bars of the main window (model, results, drawing) as tables, and their builder.
#pragma once

#include <QString>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace quorvat {

enum MenuItemFlag : unsigned {
  kSubmenu = 1u << 0,    // the entry opens the entries of the next depth that follow it
  kSeparator = 1u << 1,  // a separator line (name optional)
  kCheckable = 1u << 2,  // carries a check mark
  kHidden = 1u << 3,     // created hidden
  kDisabled = 1u << 4,   // created disabled, and nothing enables it
};

// One entry of a menu bar. Depth 0 is a menu of the bar, depth 1 an item of it, and so on. The
// caption carries its text id as "#<id>:" so that the translation layer captures it. The handler
// is the command an item runs, or the handler a menu runs when it opens.
struct MenuItemSpec {
  int depth;
  const char* name;
  const char* caption;
  const char* handler;
  const char* shortcut;
  unsigned flags;
};

std::span<const MenuItemSpec> ModelMenuBarSpec();    // `MainMenu1`
std::span<const MenuItemSpec> ResultsMenuBarSpec();  // `MainMenu2`
std::span<const MenuItemSpec> DrawingMenuBarSpec();  // `MainMenu3`

// Builds the menus of one bar as children of `owner` and returns the menus of depth 0 in order.
// Every item and menu gets its entry's name as its object name; `onItem` is called for every
// item with a handler and `onMenu` for every menu with an opening handler.
std::vector<QMenu*> BuildMenus(std::span<const MenuItemSpec> spec, QWidget* owner,
                               const std::function<void(QAction*, const QString&)>& onItem,
                               const std::function<void(QMenu*, const QString&)>& onMenu);

}  // namespace quorvat
