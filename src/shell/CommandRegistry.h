// The commands of the main program by handler name: what each runs, when it is enabled, and what
// each menu does when it opens.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "shell/ModelChanges.h"
#include "shell/ShellModes.h"

namespace quorvat {

// What enabling is decided on: the model, the window's mode, and whether a model is current
// (after New, Open or an import; not at start-up).
struct CommandState {
  const Model& model;
  ShellMode mode = ShellMode::Model;
  bool modelOpen = false;
};
using CommandEnabling = std::function<bool(const CommandState&)>;

// Enabling rules that many commands share.
bool NeedsModel(const CommandState& state);
bool NeedsEditableModel(const CommandState& state);  // a current model that is not locked
bool NeedsResults(const CommandState& state);        // a current model with locked results

struct Command {
  std::function<void()> run;
  CommandEnabling enabled;  // empty: always enabled
  // What the command may change in the model; the lock refuses the structure kinds.
  ModelChanges edits = 0;
};

class CommandRegistry {
 public:
  // Registers (or replaces) the command of a handler name.
  void Register(const std::string& handler, Command command);
  void Register(const std::string& handler, std::function<void()> run, CommandEnabling enabled = {},
                ModelChanges edits = 0);
  bool Has(const std::string& handler) const { return commands_.count(handler) != 0; }
  const Command* Find(const std::string& handler) const;
  // Gives the enabling rule of a command that another part installed (the window's own Unselect
  // follows the Select menu's rule); nothing when no command of that name is registered.
  void SetEnabling(const std::string& handler, CommandEnabling enabled);
  // Runs the command of a handler name; false when none is registered.
  bool Run(const std::string& handler) const;
  // Whether the command is enabled; a handler without a command or without a rule is.
  bool IsEnabled(const std::string& handler, const CommandState& state) const;
  // The registered handler names, sorted.
  std::vector<std::string> Handlers() const;

  // The rule of a menu by its object name (a menu of a bar or a submenu): the window enables the
  // menu by it whenever the program's state changes and when the menu above it opens. A menu
  // without a rule is left as it is; every item follows its own command's rule.
  void SetMenuEnabling(const std::string& menu, CommandEnabling enabled);
  bool IsMenuEnabled(const std::string& menu, const CommandState& state) const;
  bool HasMenuEnabling(const std::string& menu) const { return menuRules_.count(menu) != 0; }
  std::vector<std::string> MenusWithRules() const;

  // What a menu does when it opens: it enables only its submenus and sets check marks; an item that
  // runs a command follows that command's `enabled` rule alone (the window asks it).
  void RegisterMenuOpening(const std::string& handler, std::function<void()> opening);
  bool HasMenuOpening(const std::string& handler) const { return openings_.count(handler) != 0; }
  bool RunMenuOpening(const std::string& handler) const;
  std::vector<std::string> MenuOpeningHandlers() const;

 private:
  std::map<std::string, Command> commands_;
  std::map<std::string, std::function<void()>> openings_;
  std::map<std::string, CommandEnabling> menuRules_;
};

}  // namespace quorvat
