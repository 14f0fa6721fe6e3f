// The loads subsystem's part of the main program: the Load menu's openings and its commands.
#pragma once

namespace quorvat {

class MainWindow;
class ProgramContext;

// The load-case and joint-load commands with their status texts and dialogs, and what the Load
// menu and its member-load and combination submenus enable when they open.
void InstallLoadCommands(ProgramContext& program, MainWindow& window);

// The commands themselves, as the menu and toolbar run them.
void MnTruonghoptaiClick(ProgramContext& program, MainWindow& window);
void MnTTNut_LucClick(ProgramContext& program, MainWindow& window);
void MnTTTTClick(ProgramContext& program, MainWindow& window);
void MnTTPBDClick(ProgramContext& program, MainWindow& window);
void MnTTHTClick(ProgramContext& program, MainWindow& window);
void MnTTTLBTClick(ProgramContext& program, MainWindow& window);
void MnTenTHTClick(ProgramContext& program, MainWindow& window);
void MnNhapTHTClick(ProgramContext& program, MainWindow& window);
void MnNhomTHTClick(ProgramContext& program, MainWindow& window);

}  // namespace quorvat
