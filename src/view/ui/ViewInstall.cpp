// The view subsystem's part of the main program.
#include "view/ui/ViewInstall.h"

#include "shell/ui/MainWindow.h"
#include "view/ui/WireFrameView.h"

namespace quorvat {

void InstallViewCommands(ProgramContext&, MainWindow& window) {
  window.SetModelViewFactory(
      [](Model& model, int slot, QWidget* parent) -> ModelViewControl* { return new WireFrameView(model, slot, parent); });
}

}  // namespace quorvat
