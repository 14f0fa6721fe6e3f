// The member-attribute commands of the main program (rigid zones, end releases, local axes,
// output stations) and the Special menu's opening.
#pragma once

namespace quorvat {

class ProgramContext;

void MnThanhCungClick(ProgramContext& program);
void MnGPLKClick(ProgramContext& program);
void MnTrucDPClick(ProgramContext& program);
void MnMCThanhClick(ProgramContext& program);

void InstallMemberAttributeCommands(ProgramContext& program);

}  // namespace quorvat
