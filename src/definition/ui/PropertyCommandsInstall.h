// The Material, Sections and Design menus' commands and openings: define, assign and erase of
// materials, member and plate sections and design definitions, and the design codes.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "definition/PropertyTableCommand.h"

class QWidget;

namespace quorvat {

class CommandWindow;
class ProgramContext;

// The list dialogs of the property tables by table; a subsystem that builds a list dialog sets its
// maker here. A table without a maker opens no dialog.
class PropertyListDialogs {
 public:
  using Maker = std::function<std::unique_ptr<PropertyListDialog>(Model&, QWidget* parent)>;
  void Set(PropertyTable table, Maker maker) { makers_[table] = std::move(maker); }
  PropertyListDialogFactory Factory(Model& model, QWidget* parent) const;

 private:
  std::map<PropertyTable, Maker> makers_;
};

// Registers the commands with the material and section list dialogs in place; the answer lives as long as
// `program` and takes the other tables' list dialogs.
PropertyListDialogs& InstallPropertyCommands(ProgramContext& program, CommandWindow& window);

}  // namespace quorvat
