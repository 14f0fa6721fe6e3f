// The Steel menu's Modify: the detailing editor over a copy of the detailing members.
#pragma once

namespace quorvat {

class CommandWindow;
class ProgramContext;

// Opens the detailing editor; OK brings the edited copy back through the edit door.
void MnSuaBVClick(ProgramContext& program, CommandWindow& window);

void InstallDetailingEditorCommand(ProgramContext& program, CommandWindow& window);

}  // namespace quorvat
