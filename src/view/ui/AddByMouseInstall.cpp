// The add-by-mouse part of the main program.
#include "view/ui/AddByMouseInstall.h"

#include <QMetaObject>

#include <memory>

#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"
#include "view/AddByMouse.h"
#include "view/ui/DimensionDialog.h"
#include "view/ui/RelativeEndDialog.h"
#include "view/ui/TGraph3D.h"

namespace quorvat {

namespace {

// The camera of a view at the control's present size.
ViewCamera ScaledCamera(TGraph3D& view) {
  ViewCamera camera = view.Camera();
  camera.UpdateScale(view.width(), view.height());
  return camera;
}

PickHandOffs HandOffs(ProgramContext& program, MainWindow& window) {
  PickHandOffs handOffs;
  handOffs.askRelativeEnd = [&window]() -> std::optional<TPoint3> {
    TfrmNhapPT dialog(&window);
    if (dialog.exec() != 1) return std::nullopt;
    return TPoint3{dialog.DeltaX, dialog.DeltaY, dialog.DeltaZ};
  };
  handOffs.repaint = [&window] { window.Redraw(); };
  // After the mouse event has returned: the slab-load command shows its dialog modally.
  handOffs.runSlabLoadTool = [&program, &window] {
    QMetaObject::invokeMethod(&window, [&program] {
      if (program.services().runSlabLoadTool) program.services().runSlabLoadTool();
    }, Qt::QueuedConnection);
  };
  handOffs.windDialogWaiting = [&program] {
    return program.services().windDialogWaiting != nullptr && *program.services().windDialogWaiting;
  };
  handOffs.clearWindDialogWaiting = [&program] {
    if (program.services().windDialogWaiting != nullptr) *program.services().windDialogWaiting = false;
  };
  handOffs.runWindLoadCommand = [&program] { program.commands().Run("MnTTGioClick"); };
  return handOffs;
}

// An add mode with its status text; the pick sequence starts afresh. A locked model takes no new
// element: the command says so and no mode starts.
void StartAddMode(ProgramContext& program, MainWindow& window, int statusText, TMouseControl mode) {
  if (!LockAllows(program.model(), ChangeGeometry)) {
    program.reporter().ShowMessageBox(LockedModelMessage());
    return;
  }
  window.SetStatusText(UiText(statusText));
  window.ModelPastTheDoor().TrackState = 0;
  window.SetMouseMode(mode);
}

void MnDimClick(MainWindow& window) {
  window.SetStatusText(UiText(AddByMouseText::DimensionStatus));
  TfrmDim dialog(&window);
  if (dialog.exec() != 1) {
    window.SetStatusText(QString());
    return;
  }
  if (dialog.MeasureChosen()) {
    // The status text stays while the mode lasts.
    window.ModelPastTheDoor().TrackState = 0;
    window.SetMouseMode(mcDim);
    return;
  }
  window.ModelPastTheDoor().Dimensions.Clear();
  window.Redraw();
  window.SetStatusText(QString());
}

}  // namespace

std::function<void(TGraph3D& view)> InstallAddByMouseCommands(ProgramContext& program, MainWindow& window) {
  auto picks = std::make_shared<AddByMouse>(program.ModelPastTheDoor(), program.edit(), program.reporter(), HandOffs(program, window));
  CommandRegistry& commands = program.commands();
  MainWindow* w = &window;
  commands.Register("MnDimClick", [w] { MnDimClick(*w); }, NeedsModel, ChangeDisplay);
  // The commands keep the one sequence object alive while no view is open.
  ProgramContext* p = &program;
  // A member is drawn between joints or grid points: three joints or a grid to pick from.
  commands.Register("MnAddPTThanhClick", [p, w, picks] { StartAddMode(*p, *w, AddByMouseText::AddMemberStatus, mcAddFra); },
                    [](const CommandState& state) {
                      return NeedsEditableModel(state) && (state.model.Nodes.size() >= 3 || !state.model.GridPoints.empty());
                    },
                    ChangeGeometry);
  commands.Register("MnAddPTTamClick", [p, w] { StartAddMode(*p, *w, AddByMouseText::AddPlateStatus, mcAddShe); },
                    NeedsEditableModel, ChangeGeometry);

  return [picks](TGraph3D& view) {
    ViewNavigation& navigation = view.Navigation();
    TGraph3D* v = &view;
    navigation.PickPoint = [picks, v](int x, int y) {
      return picks->LeftDown(v->Navigation().Mode(), ScaledCamera(*v), x, y);
    };
    navigation.RightPick = [picks, v] { picks->RightDown(v->Navigation().Mode(), ScaledCamera(*v)); };
    navigation.LeavePickMode = [picks] { picks->Abandon(); };
  };
}

}  // namespace quorvat
