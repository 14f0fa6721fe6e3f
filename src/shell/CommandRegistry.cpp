// The commands of the main program by handler name.
#include "shell/CommandRegistry.h"

namespace quorvat {

bool NeedsModel(const CommandState& state) { return state.modelOpen; }
bool NeedsEditableModel(const CommandState& state) { return state.modelOpen && !state.model.ResultsLocked; }
bool NeedsResults(const CommandState& state) { return state.modelOpen && state.model.ResultsLocked; }

void CommandRegistry::Register(const std::string& handler, Command command) {
  commands_.insert_or_assign(handler, std::move(command));
}

void CommandRegistry::Register(const std::string& handler, std::function<void()> run, CommandEnabling enabled,
                               ModelChanges edits) {
  Register(handler, Command{std::move(run), std::move(enabled), edits});
}

void CommandRegistry::SetEnabling(const std::string& handler, CommandEnabling enabled) {
  if (const auto it = commands_.find(handler); it != commands_.end()) it->second.enabled = std::move(enabled);
}

const Command* CommandRegistry::Find(const std::string& handler) const {
  const auto it = commands_.find(handler);
  return it == commands_.end() ? nullptr : &it->second;
}

bool CommandRegistry::Run(const std::string& handler) const {
  const Command* command = Find(handler);
  if (command == nullptr || !command->run) return false;
  // A copy: the command may replace itself while it runs.
  const std::function<void()> run = command->run;
  run();
  return true;
}

bool CommandRegistry::IsEnabled(const std::string& handler, const CommandState& state) const {
  const Command* command = Find(handler);
  return command == nullptr || !command->enabled || command->enabled(state);
}

std::vector<std::string> CommandRegistry::Handlers() const {
  std::vector<std::string> names;
  names.reserve(commands_.size());
  for (const auto& [name, command] : commands_) names.push_back(name);
  return names;
}

void CommandRegistry::SetMenuEnabling(const std::string& menu, CommandEnabling enabled) {
  menuRules_.insert_or_assign(menu, std::move(enabled));
}

bool CommandRegistry::IsMenuEnabled(const std::string& menu, const CommandState& state) const {
  const auto it = menuRules_.find(menu);
  return it == menuRules_.end() || !it->second || it->second(state);
}

std::vector<std::string> CommandRegistry::MenusWithRules() const {
  std::vector<std::string> names;
  for (const auto& [name, rule] : menuRules_) names.push_back(name);
  return names;
}

void CommandRegistry::RegisterMenuOpening(const std::string& handler, std::function<void()> opening) {
  openings_.insert_or_assign(handler, std::move(opening));
}

bool CommandRegistry::RunMenuOpening(const std::string& handler) const {
  const auto it = openings_.find(handler);
  if (it == openings_.end()) return false;
  const std::function<void()> opening = it->second;
  opening();
  return true;
}

std::vector<std::string> CommandRegistry::MenuOpeningHandlers() const {
  std::vector<std::string> names;
  for (const auto& [name, opening] : openings_) names.push_back(name);
  return names;
}

}  // namespace quorvat
