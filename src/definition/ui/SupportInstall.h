// The support commands of the main program: restraints, springs, imposed support displacements,
// the embedment depth, and the Support menu's opening.
#pragma once

namespace quorvat {

class ProgramContext;

void MnBienNutCClick(ProgramContext& program);
void MnBienNutDHClick(ProgramContext& program);
void MnTTNut_CVClick(ProgramContext& program);
void MnCSngamClick(ProgramContext& program);

void InstallSupportCommands(ProgramContext& program);

}  // namespace quorvat
