// The whole main program installed into its context and main window, subsystem by subsystem.
#pragma once

#include <QStringList>

namespace quorvat {

class MainWindow;
class ProgramContext;

// Every subsystem's commands, services and views, in the order of the subsystems.
void InstallProgram(MainWindow& window);

// The program's command line, Qt's own options already taken out: the first argument after the
// program's name, when there is one, is a model file to open at once (as file managers start
// programs with the file chosen), taken relative to the current folder. It is opened as a recent
// file is: a failed read is reported and leaves the model unnamed. Further arguments are ignored.
void OpenModelOfArguments(ProgramContext& program, const QStringList& arguments);

}  // namespace quorvat
