// The support commands of the main program: restraints, springs, imposed support displacements,
// the embedment depth, and the Support menu's opening.
#pragma once

namespace quorvat {

class MainWindow;
class ProgramContext;

void MnBienNutCClick(ProgramContext& program, MainWindow& window);
void MnBienNutDHClick(ProgramContext& program, MainWindow& window);
void MnTTNut_CVClick(ProgramContext& program, MainWindow& window);
void MnCSngamClick(ProgramContext& program, MainWindow& window);

void InstallSupportCommands(ProgramContext& program, MainWindow& window);

}  // namespace quorvat
