// The geometry subsystem's part of the main program.
#include "geometry/ui/GeometryInstall.h"

#include "core/ui/FormTranslation.h"
#include "definition/ui/CommandRunning.h"
#include "geometry/GeometryCommands.h"
#include "geometry/GeometryTexts.h"
#include "geometry/IntersectionBreaking.h"
#include "geometry/ui/GeometryDialogs.h"
#include "geometry/ui/SelectionDialogs.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"

namespace quorvat {

namespace {

// A selection dialog's command: its status text (left shown), then the dialog, which selects
// through the edit door.
template <typename Dialog>
void RunSelectionDialog(ProgramContext& program, MainWindow& window, int statusTextId) {
  window.SetStatusText(UiText(statusTextId));
  Dialog dialog(program.edit(), program.reporter(), &window);
  dialog.exec();
}

void MnChonPTThanhTietdienClick(ProgramContext& program, MainWindow& window) {
  window.SetStatusText(UiText(GeometryText::SelectMemberStatus));
  TfrmChonTtd dialog(program.model(), &window);
  const int entry = dialog.exec() == 1 ? dialog.ChosenEntry() : -1;
  if (entry >= 0) program.edit().Apply(ChangeSelection, [entry](Model& model) { return SelectBySection(model, entry); });
}

// What the geometry dialogs' selection bytes are cleared of after OK.
enum class Consumed { Members, Joints };

// A geometry dialog's command: the lock checked before the dialog opens, its status text while it
// is open; after OK with the model modified (now or by an earlier edit) the selection it consumed
// is cleared; the status cleared in every case.
template <typename Dialog>
void RunGeometryDialog(ProgramContext& program, MainWindow& window, int statusTextId, Consumed consumed) {
  if (!ChangeAllowed(program, ChangeGeometry)) return;
  window.SetStatusText(UiText(statusTextId));
  int result = 0;
  {
    Dialog dialog(program.edit(), program.reporter(), &window);
    result = dialog.exec();
  }
  if (result == 1 && program.model().ModelModified) {
    program.edit().ApplyAlways(ChangeSelection, [consumed](Model& model) {
      if (consumed == Consumed::Members) {
        for (TGraphLine& member : model.Members) member.Selected = 0;
      } else {
        for (TGraphNode& node : model.Nodes) node.Selected = 0;
      }
    });
  }
  window.SetStatusText(QString());
}

void MnChiaThanh2Click(ProgramContext& program, MainWindow& window) {
  program.edit().Apply(ChangeGeometry, [&program](Model& model) { return BreakAtIntersections(model, program.reporter()); });
  window.SetStatusText(QString());
}

void MnGopPTClick(ProgramContext& program, MainWindow& window) {
  window.SetStatusText(UiText(GeometryText::JoinStatus));
  program.edit().Apply(ChangeGeometry, [&program](Model& model) { return JoinSelectedMembers(model, program.reporter()); });
  window.SetStatusText(QString());
}

}  // namespace

void InstallGeometryCommands(ProgramContext& program, MainWindow& window) {
  CommandRegistry& commands = program.commands();
  ProgramContext* p = &program;
  MainWindow* w = &window;

  commands.Register("MnChonnutMPClick", [p, w] { RunSelectionDialog<TfrmChonNxy>(*p, *w, GeometryText::SelectJointStatus); },
                    {}, ChangeSelection);
  commands.Register("MnChonnutTenClick", [p, w] { RunSelectionDialog<TfrmChonN>(*p, *w, GeometryText::SelectJointStatus); },
                    {}, ChangeSelection);
  commands.Register("MnChonPTThanhMPClick",
                    [p, w] { RunSelectionDialog<TfrmChonTxy>(*p, *w, GeometryText::SelectMemberStatus); }, {},
                    ChangeSelection);
  commands.Register("MnChonPTThanhTenClick",
                    [p, w] { RunSelectionDialog<TfrmChonT>(*p, *w, GeometryText::SelectMemberStatus); }, {},
                    ChangeSelection);
  commands.Register("MnChonPTThanhTietdienClick", [p, w] { MnChonPTThanhTietdienClick(*p, *w); }, {}, ChangeSelection);

  commands.RegisterMenuOpening("MnSodoClick", [w] {
    const GeometryMenuEnabling enabling = GeometryMenuOpening(w->model());
    for (const char* item : {"MnXoaPTThanh", "MnCopyThanh", "MnChiaThanh", "MnGopPT"}) SetItemEnabled(*w, item, enabling.Members);
    SetItemEnabled(*w, "MnMoveNut", enabling.Joints);
  });
  const ModelChanges geometry = ChangeGeometry | ChangeSelection;
  commands.Register("MnCopyThanhClick", [p, w] {
    RunGeometryDialog<TfrmCopyPT>(*p, *w, GeometryText::CopyStatus, Consumed::Members);
  }, NeedsEditableModel, geometry);
  commands.Register("MnChiaThanhClick", [p, w] {
    RunGeometryDialog<TFrmChiaPT>(*p, *w, GeometryText::DivideStatus, Consumed::Members);
  }, NeedsEditableModel, geometry);
  commands.Register("MnMoveNutClick", [p, w] {
    RunGeometryDialog<TfrmMoveNut>(*p, *w, GeometryText::MoveStatus, Consumed::Joints);
  }, NeedsEditableModel, geometry);
  commands.Register("MnChiaThanh2Click", [p, w] { MnChiaThanh2Click(*p, *w); }, NeedsEditableModel, geometry);
  commands.Register("MnGopPTClick", [p, w] { MnGopPTClick(*p, *w); }, NeedsEditableModel, geometry);
  commands.Register("MnSapXepNutClick", [p] { p->edit().Apply(ChangeGeometry, RenumberJoints); }, NeedsEditableModel,
                    ChangeGeometry);
  commands.Register("MnSapXepThanhClick", [p] { p->edit().Apply(ChangeGeometry, RenumberMembersByPosition); },
                    NeedsEditableModel, ChangeGeometry);
}

}  // namespace quorvat
