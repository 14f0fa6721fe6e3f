// The add-by-mouse part of the main program: the dimension, add-member and add-plate commands and
// the picks of the model views that serve them.
#pragma once

#include <memory>

namespace quorvat {

class AddByMouse;
class ProgramContext;
class TGraph3D;

// Registers the commands.
void InstallAddByMouseCommands(ProgramContext& program);

// The pick sequences both views of the program share (a member may start in one view and end in
// the other); whoever makes the views keeps them alive.
std::shared_ptr<AddByMouse> MakePickSequences(ProgramContext& program);
// Feeds the picks of a newly made model view to the sequences.
void ConnectPicks(const std::shared_ptr<AddByMouse>& picks, TGraph3D& view);

}  // namespace quorvat
