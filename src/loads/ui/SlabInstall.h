// The slab-load command of the Load menu and the regions dialog it keeps for the whole run.
#pragma once

namespace quorvat {

class ProgramContext;

// Creates the regions dialog, registers the command and gives the program context the run that
// the model view starts again once a region's corners were picked.
void InstallSlabLoadCommands(ProgramContext& program);

}  // namespace quorvat
