// The shell's part of the main program: the file commands and the analysis commands, installed
// into the program context and the main window.
#pragma once

namespace quorvat {

class AnalysisCommandUi;
class FileCommandsUi;
class MainWindow;
class ProgramContext;

// The file, recent-file and language commands, and the help of the dialogs. The unit is owned by
// the window; later subsystems install its importers and the text editor through it.
FileCommandsUi& InstallFileCommands(ProgramContext& program, MainWindow& window);

// The run and the analysis options, and the displacement work files of results mode.
AnalysisCommandUi& InstallAnalysisCommands(ProgramContext& program, MainWindow& window);

}  // namespace quorvat
