// The main window's own commands: the view windows and their arrangement, the plane views and
// mouse modes, output of the active view, deletion and unselection, the lock, the options, the
// modes, exit, help and About; and the rules of the menus the program's state governs.
#pragma once

namespace quorvat {

class ProgramContext;

// Registered through the window the context runs in (`ProgramContext::window`); the main window
// installs them at its creation.
void InstallWindowCommands(ProgramContext& program);

}  // namespace quorvat
