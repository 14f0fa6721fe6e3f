// The view subsystem's part of the main program: the model view of the view windows.
#pragma once

namespace quorvat {

class MainWindow;
class ProgramContext;

// Installs the wire-frame model view as the view of every view window the main window opens.
void InstallViewCommands(ProgramContext& program, MainWindow& window);

}  // namespace quorvat
