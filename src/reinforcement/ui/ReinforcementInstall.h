// The reinforcement subsystem's part of the main program: the Steel menu's opening and Arrange.
#pragma once

namespace quorvat {

class ProgramContext;

void InstallReinforcementCommands(ProgramContext& program);

}  // namespace quorvat
