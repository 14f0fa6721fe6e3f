// The builder of the main window's menu bars from their tables.
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "shell/MenuTables.h"

class QAction;
class QMenu;
class QWidget;

namespace quorvat {

// Builds the menus of one bar as children of `owner` and returns the menus of depth 0 in order.
// Every item and menu gets its entry's name as its object name; `onItem` is called for every
// item with a handler and `onMenu` for every menu, with its opening handler or an empty one.
std::vector<QMenu*> BuildMenus(std::span<const MenuItemSpec> spec, QWidget* owner,
                               const std::function<void(QAction*, const QString&)>& onItem,
                               const std::function<void(QMenu*, const QString&)>& onMenu);

}  // namespace quorvat
