// The view subsystem's part of the main program: the model view of the view windows.
#pragma once

namespace quorvat {

class MainWindow;
class ProgramContext;

// Installs the model view control as the view of every view window the main window opens.
void InstallViewCommands(ProgramContext& program, MainWindow& window);

}  // namespace quorvat
