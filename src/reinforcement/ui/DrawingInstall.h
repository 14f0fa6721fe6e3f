// The drawing mode's Save drawing results, Export to DXF and Option commands.
#pragma once

namespace quorvat {

class MainWindow;
class ProgramContext;

void InstallDrawingCommands(ProgramContext& program, MainWindow& window);

}  // namespace quorvat
