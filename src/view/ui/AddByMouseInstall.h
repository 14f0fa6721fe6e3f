// The add-by-mouse part of the main program: the dimension, add-member and add-plate commands and
// the picks of the model views that serve them.
#pragma once

#include <functional>

namespace quorvat {

class MainWindow;
class ProgramContext;
class TGraph3D;

// Registers the commands and answers what connects the picks of a newly made model view.
std::function<void(TGraph3D& view)> InstallAddByMouseCommands(ProgramContext& program, MainWindow& window);

}  // namespace quorvat
