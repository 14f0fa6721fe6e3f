// The view subsystem's part of the main program: the model view of the view windows.
#pragma once

#include "view/ViewSelection.h"

namespace quorvat {

class ProgramContext;

// Installs the model view control as the view of every view window the main window opens, and
// the view, selection and add-by-mouse commands.
void InstallViewCommands(ProgramContext& program);

// What opens the result forms and the member summary on a double click in a view; until one is
// given, a double click opens nothing.
void SetQueryFormOpener(QueryFormOpener opener);
// One form's opener, used while no opener of all forms is given.
void SetQueryFormOpener(QueryForm form, std::function<void()> opener);

}  // namespace quorvat
