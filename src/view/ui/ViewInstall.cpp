// The view subsystem's part of the main program.
#include "view/ui/ViewInstall.h"

#include <memory>

#include "shell/ui/MainWindow.h"
#include "view/RenderContext.h"
#include "view/ui/TGraph3D.h"

namespace quorvat {

void InstallViewCommands(ProgramContext&, MainWindow& window) {
  // One drawing state for both views, living as long as the factory that hands it to them.
  auto context = std::make_shared<RenderContext>();
  window.SetModelViewFactory([context](Model& model, int slot, QWidget* parent) -> ModelViewControl* {
    return new TGraph3D(model, slot, *context, parent);
  });
}

}  // namespace quorvat
