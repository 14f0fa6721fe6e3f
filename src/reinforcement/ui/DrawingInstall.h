// The drawing mode's Save drawing results, Export to DXF and Option commands.
#pragma once

namespace quorvat {

class ProgramContext;

void InstallDrawingCommands(ProgramContext& program);

}  // namespace quorvat
