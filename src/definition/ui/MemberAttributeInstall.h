// The member-attribute commands of the main program (rigid zones, end releases, local axes,
// output stations) and the Special menu's opening.
#pragma once

namespace quorvat {

class CommandWindow;
class ProgramContext;

void MnThanhCungClick(ProgramContext& program, CommandWindow& window);
void MnGPLKClick(ProgramContext& program, CommandWindow& window);
void MnTrucDPClick(ProgramContext& program, CommandWindow& window);
void MnMCThanhClick(ProgramContext& program, CommandWindow& window);

void InstallMemberAttributeCommands(ProgramContext& program, CommandWindow& window);

}  // namespace quorvat
