// The Material, Sections and Design menus' commands and openings: define, assign and erase of
// materials, member and plate sections and design definitions, and the design codes.
#pragma once

#include "definition/PropertyTableCommand.h"

namespace quorvat {

class ProgramContext;

// Define or assign through the list dialog, in the dialog-command frame: a locked model is refused
// before any dialog opens, and the status text shows while it is open. The dialog edits a working
// copy of the table filled from the model; OK commits it (and for assign gives the chosen entry to
// the selection) as one edit, whose announcement repaints the views. What got the name then stays
// in the status line.
void DefineOrAssignThroughListDialog(ProgramContext& program, const PropertyListDialogFactory& dialogs,
                            const PropertyListCommand& command);

// Registers the commands with the property tables' list dialogs.
void InstallPropertyCommands(ProgramContext& program);

}  // namespace quorvat
