// The Steel menu's Modify: the detailing editor over a copy of the detailing members.
#pragma once

namespace quorvat {

class MainWindow;
class ProgramContext;

// Opens the detailing editor; OK brings the edited copy back through the edit door.
void MnSuaBVClick(ProgramContext& program, MainWindow& window);

void InstallDetailingEditorCommand(ProgramContext& program, MainWindow& window);

}  // namespace quorvat
