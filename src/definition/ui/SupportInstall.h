// The support commands of the main program: restraints, springs, imposed support displacements,
// the embedment depth, and the Support menu's opening.
#pragma once

namespace quorvat {

class CommandWindow;
class ProgramContext;

void MnBienNutCClick(ProgramContext& program, CommandWindow& window);
void MnBienNutDHClick(ProgramContext& program, CommandWindow& window);
void MnTTNut_CVClick(ProgramContext& program, CommandWindow& window);
void MnCSngamClick(ProgramContext& program, CommandWindow& window);

void InstallSupportCommands(ProgramContext& program, CommandWindow& window);

}  // namespace quorvat
