// The shell's part of the main program: the file commands and the analysis commands, installed
// into the program context.
#pragma once

namespace quorvat {

class ProgramContext;

// The file, recent-file and language commands, and the help of the dialogs. The unit is owned by
// the window the commands run in; the program opens recent files and the model named on its
// command line through `Services::openRecentFile`, and gives the Modify command its text editor
// through `Services::openModelText`.
void InstallFileCommands(ProgramContext& program);

// The run and the analysis options, and the displacement work files of results mode.
void InstallAnalysisCommands(ProgramContext& program);

}  // namespace quorvat
