// The geometry subsystem's part of the main program: the selection dialogs' commands, the
// Geometry menu's opening and its copy, divide, break, join, move and renumber commands.
#pragma once

namespace quorvat {

class ProgramContext;

void InstallGeometryCommands(ProgramContext& program);

}  // namespace quorvat
