// The view subsystem's part of the main program.
#include "view/ui/ViewInstall.h"

#include <QAction>

#include <memory>
#include <optional>

#include "core/ui/FormTranslation.h"
#include "shell/PlaneViews.h"
#include "shell/ProgramContext.h"
#include "shell/ViewLevels.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ViewWindow.h"
#include "view/RenderContext.h"
#include "view/ui/DisplayDialog.h"
#include "view/ui/TGraph3D.h"
#include "view/ui/ViewRegionDialog.h"

namespace quorvat {

namespace {

// The margin the zoom-all command leaves around the model, in pixels.
constexpr int ZoomAllMargin = 20;

void EnableLevelButtons(MainWindow& window, bool enabled) {
  for (const char* name : {"BtZoomUp", "BtZoomDown"}) {
    if (QAction* button = window.Action(QString::fromLatin1(name))) button->setEnabled(enabled);
  }
}

// Shows the next level up or down of the plane the view-region dialog chose.
void StepShownLevel(MainWindow& window, bool up) {
  Model& model = window.model();
  const std::optional<std::string> level = StepLevel(model, model.ActiveView, up);
  if (level) {
    if (ViewWindow* front = window.FrontViewWindow()) {
      front->setWindowTitle(UiText(LevelCaptionOf(model.ViewPlane)) + QString::fromStdString(*level));
    }
  }
  window.Redraw();
}

// Everything shown again in the active view and fitted; the caption keeps its plane.
void ShowWholeModel(MainWindow& window) {
  Model& model = window.model();
  for (std::string& range : model.ViewRange) range.clear();
  EnableLevelButtons(window, false);
  model.TrackState = 0;
  ShowEverything(model, model.ActiveView);
  if (ModelViewControl* view = window.ActiveViewControl()) {
    view->ZoomExtents(ZoomAllMargin);
    view->Redraw();
  }
}

void ChooseViewRegion(MainWindow& window, TfrmView& dialog) {
  dialog.exec();
  switch (window.model().ViewPlane) {
    case 1: window.SetViewXY(); break;
    case 2: window.SetViewXZ(); break;
    case 3: window.SetViewYZ(); break;
    default: break;
  }
}

void ChooseDisplay(MainWindow& window) {
  TfrmThamSo dialog(window.model(), &window);
  dialog.exec();
  window.ShowEditToolbar(window.model().DisplayFlags.ShowToolbar);
  window.Redraw();
}

}  // namespace

void InstallViewCommands(ProgramContext& program, MainWindow& window) {
  // One drawing state for both views, living as long as the factory that hands it to them.
  auto context = std::make_shared<RenderContext>();
  window.SetModelViewFactory([context](Model& model, int slot, QWidget* parent) -> ModelViewControl* {
    return new TGraph3D(model, slot, *context, parent);
  });

  // The view-region dialog lives as long as the main window and keeps its choices between uses.
  auto* region = new TfrmView(window.model(), &window);
  region->accepted = [&window] { EnableLevelButtons(window, true); };
  CommandRegistry& commands = program.commands();
  MainWindow* main = &window;
  commands.Register("BtZoomUpClick", [main] { StepShownLevel(*main, true); });
  commands.Register("BtZoomDownClick", [main] { StepShownLevel(*main, false); });
  commands.Register("MnXemToanboClick", [main] { ShowWholeModel(*main); });
  commands.Register("VungNhinClick", [main, region] { ChooseViewRegion(*main, *region); });
  commands.Register("BtThamsoClick", [main] { ChooseDisplay(*main); });
}

}  // namespace quorvat
