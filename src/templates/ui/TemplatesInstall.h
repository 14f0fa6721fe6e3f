// The templates subsystem's part of the main program: the Library and Grids commands.
#pragma once

namespace quorvat {

class ProgramContext;

// Registers the Library command (the chooser, then the chosen template) and the Grids command.
// The space-frame template's lines and the portal dialogs' dimensions are kept by the installed
// commands for the rest of the run.
void InstallTemplateCommands(ProgramContext& program);

}  // namespace quorvat
