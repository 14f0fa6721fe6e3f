// The add-by-mouse part of the main program.
#include "view/ui/AddByMouseInstall.h"

#include <QMetaObject>

#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "shell/ProgramContext.h"
#include "shell/ViewState.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"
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

PickHandOffs HandOffs(ProgramContext& program) {
  PickHandOffs handOffs;
  // Asked by the view's right button, not by a command: the dialog only reads three offsets.
  handOffs.askRelativeEnd = [&program]() -> std::optional<TPoint3> {
    TfrmNhapPT dialog(program.window().DialogParent());
    if (dialog.exec() != 1) return std::nullopt;
    return TPoint3{dialog.DeltaX, dialog.DeltaY, dialog.DeltaZ};
  };
  handOffs.repaint = [&program] { program.window().Redraw(); };
  // After the mouse event has returned: the slab-load command shows its dialog modally.
  handOffs.runSlabLoadTool = [&program] {
    QMetaObject::invokeMethod(program.window().DialogParent(), [&program] {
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

// A mouse mode whose pick sequence starts afresh.
void StartPickSequence(ProgramContext& program, TMouseControl mode) {
  ChangeViewStateCallerRepaints(program.edit(), [](Model& model) { model.TrackState = 0; });
  program.window().SetMouseMode(mode);
}

// An add mode with its status text. A locked model takes no new element: the command says so and
// no mode starts.
void StartAddMode(ProgramContext& program, int statusText, TMouseControl mode) {
  if (!LockAllows(program.model(), ChangeGeometry)) {
    program.reporter().ShowMessageBox(LockedModelMessage());
    return;
  }
  program.window().SetStatusText(UiText(statusText));
  StartPickSequence(program, mode);
}

// Measuring between two joints starts the dimension mode, whose status text stays while it lasts;
// the other choice deletes every dimension.
void MnDimClick(ProgramContext& program) {
  CommandWindow& window = program.window();
  bool measuring = false;
  DialogCommand command{ChangeDisplay, AddByMouseText::DimensionStatus, true, {}};
  RunDialogCommand(program, command, [&]() -> DialogChange {
    TfrmDim dialog(window.DialogParent());
    if (dialog.exec() != 1) return {};
    if (dialog.MeasureChosen()) {
      measuring = true;
      return {};
    }
    return [](Model& model) {
      model.Dimensions.Clear();
      return true;
    };
  });
  if (measuring) {
    StartPickSequence(program, mcDim);
  } else {
    window.SetStatusText(QString());
  }
}

}  // namespace

void InstallAddByMouseCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  ProgramContext* p = &program;
  commands.Register("MnDimClick", [p] { MnDimClick(*p); }, NeedsModel, ChangeDisplay);
  // A member is drawn between joints or grid points: three joints or a grid to pick from.
  commands.Register("MnAddPTThanhClick", [p] { StartAddMode(*p, AddByMouseText::AddMemberStatus, mcAddFra); },
                    [](const CommandState& state) {
                      return NeedsEditableModel(state) && (state.model.Nodes.size() >= 3 || !state.model.GridPoints.empty());
                    },
                    ChangeGeometry);
  commands.Register("MnAddPTTamClick", [p] { StartAddMode(*p, AddByMouseText::AddPlateStatus, mcAddShe); },
                    NeedsEditableModel, ChangeGeometry);
}

std::shared_ptr<AddByMouse> MakePickSequences(ProgramContext& program) {
  return std::make_shared<AddByMouse>(program.edit(), program.reporter(), HandOffs(program));
}

void ConnectPicks(const std::shared_ptr<AddByMouse>& picks, TGraph3D& view) {
  ViewNavigation& navigation = view.Navigation();
  TGraph3D* v = &view;
  navigation.PickPoint = [picks, v](int x, int y) {
    return picks->LeftDown(v->Navigation().Mode(), ScaledCamera(*v), x, y);
  };
  navigation.RightPick = [picks, v] { picks->RightDown(v->Navigation().Mode(), ScaledCamera(*v)); };
  navigation.LeavePickMode = [picks] { picks->Abandon(); };
}

}  // namespace quorvat
