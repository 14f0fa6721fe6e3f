// The wind commands of the Load menu: the wind parameters and the member wind loads.
#pragma once

namespace quorvat {

class ProgramContext;

// Registers both commands and gives the program context the wind dialog's waiting flag, which the
// model view's right button reads and clears.
void InstallWindCommands(ProgramContext& program);

}  // namespace quorvat
