// Menu items and submenus of the main window, found by their names.
#pragma once

namespace quorvat {

class MainWindow;

// Enables or disables the submenu or, when there is none of that name, the item.
void SetItemEnabled(MainWindow& window, const char* name, bool enabled);

}  // namespace quorvat
