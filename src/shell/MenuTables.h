// The menu bars and toolbars of the main window as tables: names, captions with their text ids,
// and the handler names of the commands they run, so that tests can read them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "shell/CommandRegistry.h"

namespace quorvat {

enum MenuItemFlag : unsigned {
  kSubmenu = 1u << 0,    // the entry opens the entries of the next depth that follow it
  kSeparator = 1u << 1,  // a separator line (name optional)
  kCheckable = 1u << 2,  // carries a check mark
  kHidden = 1u << 3,     // created hidden
  kDisabled = 1u << 4,   // created disabled, and nothing enables it
};

// One entry of a menu bar. Depth 0 is a menu of the bar, depth 1 an item of it, and so on. The
// caption carries its text id as "#<id>:" so that the translation layer captures it; an entry
// whose text is one of the program's own (named, never written as a number) gives its id in
// `textId` instead, and the builder writes the prefix. The handler is the command an item runs, or
// the handler a menu runs when it opens.
struct MenuItemSpec {
  int depth;
  const char* name;
  const char* caption;
  const char* handler;
  const char* shortcut;
  unsigned flags;
  int textId = 0;
};

std::span<const MenuItemSpec> ModelMenuBarSpec();    // `MainMenu1`
std::span<const MenuItemSpec> ResultsMenuBarSpec();  // `MainMenu2`
std::span<const MenuItemSpec> DrawingMenuBarSpec();  // `MainMenu3`

// The groups of the main toolbar that the modes show or hide.
enum class ButtonGroup { Always, File, Print, Window, LockRun, Results };

struct ButtonSpec {
  const char* name;
  const char* caption;  // the hint, with its text id
  const char* handler;
  ButtonGroup group;
  bool separator;
};
std::span<const ButtonSpec> MainToolbarSpec();  // `Toolbar971`

struct EditButtonSpec {
  const char* name;
  const char* caption;
  const char* handler;
};
std::span<const EditButtonSpec> EditToolbarSpec();  // `Tw97`

// Handlers that no menu or toolbar names: keys, pop-ups and timers of the views and the window.
const std::vector<std::string>& NonMenuHandlers();
// Every handler name of the three menu bars (items and menu openings) and the two toolbars, sorted,
// each once.
std::vector<std::string> TableHandlers();

// The menus whose enabling the program's state decides, by object name: the menus that need a
// model, the model menus that the lock governs and the results menu of model mode. The window
// registers them as the menus' rules; every item and button follows its own command's rule.
struct MenuRule {
  const char* name;
  bool (*enabled)(const CommandState&);
};
std::span<const MenuRule> MenuRuleTable();

// The level buttons' rule: the active view shows one level or range of a plane (`ViewPlane` with
// its `ViewRange` text), which they step through.
bool LevelShown(const CommandState& state);

}  // namespace quorvat
