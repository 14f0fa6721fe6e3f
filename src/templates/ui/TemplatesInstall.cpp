// The templates subsystem's part of the main program.
#include "templates/ui/TemplatesInstall.h"

#include <memory>

#include "core/Language.h"
#include "shell/PlaneViews.h"
#include "shell/ProgramContext.h"
#include "shell/ui/DialogCommand.h"
#include "shell/ui/CommandWindow.h"
#include "templates/GridAxisEditor.h"
#include "templates/TemplateTexts.h"
#include "templates/ui/GridLinesDialog.h"
#include "templates/ui/SpaceFrameDialog.h"
#include "templates/ui/TemplateChooser.h"
#include "templates/ui/TemplateDialogs.h"

namespace quorvat {

namespace {

constexpr int kChooserCancelled = 2;
// The margin the fit leaves around the model, in pixels.
constexpr int kFitMargin = 20;

// What the templates keep between their openings, for the rest of the run.
struct TemplateMemory {
  SpaceFrameTemplate SpaceFrame;
  PortalFrameMemory PortalFrames;
};

// The open views fitted to the model (a view window opened first when none is) and repainted:
// a change of the views only, which the edit door does not announce.
void FitViews(CommandWindow& window) {
  if (window.ViewWindowCount() == 0) window.Bt1CuasoClick();
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = window.View(slot)) {
      view->ZoomExtents(kFitMargin);
      view->Redraw();
    }
  }
}

void MnThuvienKCClick(ProgramContext& program, TemplateMemory& memory) {
  CommandWindow& window = program.window();
  RunDialogCommand(program, {StructureChanges, TextId::TemplateLibraryStatus, true}, [&] {
    int kind = 0;
    {
      TfrmTVKC chooser(window.DialogParent());
      if (chooser.exec() == kChooserCancelled) return;  // the status text stays, nothing is repainted
      kind = chooser.TemplateKindChosen();
    }
    bool built = false;
    if (kind == static_cast<int>(TemplateKind::SpaceFrame)) {
      TfrmTVThanh dialog(program.model(), memory.SpaceFrame, program.edit(), program.reporter(),
                         window.DialogParent());
      built = dialog.exec() == 1;
    } else if (std::unique_ptr<TemplateDialog> dialog = CreateTemplateDialog(
                   static_cast<TemplateKind>(kind), memory.PortalFrames, program.edit(), program.reporter(),
                   window.DialogParent())) {
      built = dialog->exec() == 1;
    }
    FitViews(window);
    // What the template made stays in the status line; a cancelled one leaves it empty.
    const Model& model = program.model();
    program.reporter().SetStatusText(built ? FormatText(TextId::TemplateBuiltStatus,
                                                        {std::to_string(model.Nodes.size()),
                                                         std::to_string(model.Members.size())})
                                           : std::string());
  });
}

void MnHeluoiClick(ProgramContext& program) {
  CommandWindow& window = program.window();
  RunDialogCommand(program, {ChangeGeometry, TextId::GridLinesStatus}, [&] {
    bool accepted = false;
    {
      TfrmHeluoi dialog(program.model(), window.DialogParent());
      if (dialog.exec() == 1) {
        accepted = true;
        bool cleared = false;
        const GridAxes axes = dialog.Editor().Axes();
        // The grid lines are saved with the model: a change of them marks it modified.
        program.edit().Apply(ChangeGeometry, [&axes, &cleared](Model& model) {
          const GridAxes lines = GridAxesOf(model);
          const std::size_t points = model.GridPoints.size();
          const std::string plane = model.ModelPlane;
          cleared = ApplyGridLines(model, axes);
          return GridAxesOf(model) != lines || model.GridPoints.size() != points || model.ModelPlane != plane;
        });
        if (cleared) program.reporter().ShowMessageBox(GetText(TextId::GridCleared));
      }
    }
    if (accepted && program.model().Nodes.empty()) FitViews(window);
    switch (DirectionOfModelPlane(program.model().ModelPlane)) {
      case ViewDirection::XY:
        window.SetViewXY();
        window.BtZoomAllClick();
        break;
      case ViewDirection::XZ:
        window.SetViewXZ();
        window.BtZoomAllClick();
        break;
      case ViewDirection::YZ:
        window.SetViewYZ();
        window.BtZoomAllClick();
        break;
      case ViewDirection::ThreeD:
        window.BtZoom3DClick();
        break;
    }
  });
}

}  // namespace

void InstallTemplateCommands(ProgramContext& program) {
  auto memory = std::make_shared<TemplateMemory>();
  CommandRegistry& commands = program.commands();
  commands.Register("MnThuvienKCClick", [&program, memory] { MnThuvienKCClick(program, *memory); },
                    NeedsEditableModel, TemplateDialog::Changes);
  commands.Register("MnHeluoiClick", [&program] { MnHeluoiClick(program); }, NeedsEditableModel, ChangeGeometry);
}

}  // namespace quorvat
