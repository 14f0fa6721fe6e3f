// The whole main program installed into its context and main window, subsystem by subsystem.
#pragma once

namespace quorvat {

class FileCommandsUi;
class MainWindow;

// Every subsystem's commands, services and views, in the order of the subsystems. Answers the
// file commands, through which the program opens a model named on its command line.
FileCommandsUi& InstallProgram(MainWindow& window);

}  // namespace quorvat
