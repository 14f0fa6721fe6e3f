// The Steel menu's Modify: the detailing editor over a copy of the detailing members.
#pragma once

namespace quorvat {

class ProgramContext;

// Opens the detailing editor on its own copy; OK commits the edited copy through the edit door in one
// edit, Cancel drops it.
void MnSuaBVClick(ProgramContext& program);

void InstallDetailingEditorCommands(ProgramContext& program);

}  // namespace quorvat
