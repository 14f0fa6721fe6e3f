// The member-attribute commands of the main program (rigid zones, end releases, local axes,
// output stations) and the Special menu's opening.
#pragma once

namespace quorvat {

class MainWindow;
class ProgramContext;

void MnThanhCungClick(ProgramContext& program, MainWindow& window);
void MnGPLKClick(ProgramContext& program, MainWindow& window);
void MnTrucDPClick(ProgramContext& program, MainWindow& window);
void MnMCThanhClick(ProgramContext& program, MainWindow& window);

void InstallMemberAttributeCommands(ProgramContext& program, MainWindow& window);

}  // namespace quorvat
