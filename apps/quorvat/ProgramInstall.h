// The whole main program installed into its context and main window, subsystem by subsystem.
#pragma once

namespace quorvat {

class MainWindow;

// Every subsystem's commands, services and views, in the order of the subsystems.
void InstallProgram(MainWindow& window);

}  // namespace quorvat
