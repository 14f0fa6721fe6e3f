// The loads subsystem's part of the main program: the Load menu's openings and its commands.
#pragma once

namespace quorvat {

class CommandWindow;
class ProgramContext;

// The load-case and joint-load commands with their status texts and dialogs, and what the Load
// menu and its member-load and combination submenus enable when they open.
void InstallLoadCommands(ProgramContext& program);

// The commands themselves, as the menu and toolbar run them.
void MnTruonghoptaiClick(ProgramContext& program, CommandWindow& window);
void MnTTNut_LucClick(ProgramContext& program, CommandWindow& window);
void MnTTTTClick(ProgramContext& program, CommandWindow& window);
void MnTTPBDClick(ProgramContext& program, CommandWindow& window);
void MnTTHTClick(ProgramContext& program, CommandWindow& window);
void MnTTTLBTClick(ProgramContext& program, CommandWindow& window);
void MnTenTHTClick(ProgramContext& program, CommandWindow& window);
void MnNhapTHTClick(ProgramContext& program, CommandWindow& window);
void MnNhomTHTClick(ProgramContext& program, CommandWindow& window);

}  // namespace quorvat
