// The geometry subsystem's part of the main program.
#include "geometry/ui/GeometryInstall.h"

#include "core/ui/FormTranslation.h"
#include "geometry/GeometryCommands.h"
#include "geometry/GeometryTexts.h"
#include "geometry/IntersectionBreaking.h"
#include "geometry/ui/GeometryDialogs.h"
#include "geometry/ui/SelectionDialogs.h"
#include "shell/ProgramContext.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"
#include "view/ViewTexts.h"

namespace quorvat {

namespace {

// A selection dialog's command: its status text (left shown), then the dialog, which selects
// through the edit door.
template <typename Dialog>
void RunSelectionDialog(ProgramContext& program, CommandWindow& window, int statusTextId) {
  RunDialogCommand(program, {0, statusTextId, true}, [&] {
    Dialog dialog(program.edit(), program.reporter(), window.DialogParent());
    dialog.exec();
  });
}

void MnChonPTThanhTietdienClick(ProgramContext& program, CommandWindow& window) {
  RunDialogCommand(program, {0, TextId::SelectMemberStatus, true}, [&] {
    TfrmChonTtd dialog(program.model(), window.DialogParent());
    const int entry = dialog.exec() == 1 ? dialog.ChosenEntry() : -1;
    if (entry >= 0) program.edit().Apply(ChangeSelection, [entry](Model& model) { return SelectBySection(model, entry); });
  });
}

// What the geometry dialogs' selection bytes are cleared of after OK.
enum class Consumed { Members, Joints };

// A geometry dialog's command: the lock checked before the dialog opens, its status text while it
// is open; after OK with the model modified (now or by an earlier edit) the selection it consumed
// is cleared.
template <typename Dialog>
void RunGeometryDialog(ProgramContext& program, CommandWindow& window, int statusTextId, Consumed consumed) {
  RunDialogCommand(program, {ChangeGeometry, statusTextId}, [&] {
    int result = 0;
    {
      Dialog dialog(program.edit(), program.reporter(), window.DialogParent());
      result = dialog.exec();
    }
    if (result != 1 || !program.model().ModelModified) return;
    program.edit().ApplyAlways(ChangeSelection, [consumed](Model& model) {
      if (consumed == Consumed::Members) {
        for (TGraphLine& member : model.Members) member.Selected = 0;
      } else {
        for (TGraphNode& node : model.Nodes) node.Selected = 0;
      }
    });
  });
}

void MnChiaThanh2Click(ProgramContext& program, CommandWindow& window) {
  program.edit().Apply(ChangeGeometry, [&program](Model& model) { return BreakAtIntersections(model, program.reporter()); });
  window.SetStatusText(QString());
}

void MnGopPTClick(ProgramContext& program, CommandWindow& window) {
  window.SetStatusText(UiText(GeometryText::JoinStatus));
  program.edit().Apply(ChangeGeometry, [&program](Model& model) { return JoinSelectedMembers(model, program.reporter()); });
  window.SetStatusText(QString());
}

}  // namespace

void InstallGeometryCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  ProgramContext* p = &program;
  CommandWindow* w = &program.window();

  commands.Register("MnChonnutMPClick", [p, w] { RunSelectionDialog<TfrmChonNxy>(*p, *w, TextId::SelectJointStatus); },
                    {}, ChangeSelection);
  commands.Register("MnChonnutTenClick", [p, w] { RunSelectionDialog<TfrmChonN>(*p, *w, TextId::SelectJointStatus); },
                    {}, ChangeSelection);
  commands.Register("MnChonPTThanhMPClick",
                    [p, w] { RunSelectionDialog<TfrmChonTxy>(*p, *w, TextId::SelectMemberStatus); }, {},
                    ChangeSelection);
  commands.Register("MnChonPTThanhTenClick",
                    [p, w] { RunSelectionDialog<TfrmChonT>(*p, *w, TextId::SelectMemberStatus); }, {},
                    ChangeSelection);
  commands.Register("MnChonPTThanhTietdienClick", [p, w] { MnChonPTThanhTietdienClick(*p, *w); }, {}, ChangeSelection);

  // The Divide submenu has no command of its own: it follows its rule; every item follows its
  // command's rule.
  commands.RegisterMenuOpening("MnSodoClick", [] {});
  commands.SetMenuEnabling("MnChiaThanh", [](const CommandState& state) { return GeometryMenuOpening(state.model).Members; });
  const auto membersSelected = [](const CommandState& state) {
    return NeedsEditableModel(state) && GeometryMenuOpening(state.model).Members;
  };
  const auto jointsSelected = [](const CommandState& state) {
    return NeedsEditableModel(state) && GeometryMenuOpening(state.model).Joints;
  };
  // The window's own Delete Frame Element follows the same rule as the menu's other member items.
  commands.SetEnabling("MnXoaPTThanhClick", membersSelected);
  const ModelChanges geometry = ChangeGeometry | ChangeSelection;
  commands.Register("MnCopyThanhClick", [p, w] {
    RunGeometryDialog<TfrmCopyPT>(*p, *w, GeometryText::CopyStatus, Consumed::Members);
  }, membersSelected, geometry);
  commands.Register("MnChiaThanhClick", [p, w] {
    RunGeometryDialog<TFrmChiaPT>(*p, *w, GeometryText::DivideStatus, Consumed::Members);
  }, NeedsEditableModel, geometry);
  commands.Register("MnMoveNutClick", [p, w] {
    RunGeometryDialog<TfrmMoveNut>(*p, *w, GeometryText::MoveStatus, Consumed::Joints);
  }, jointsSelected, geometry);
  commands.Register("MnChiaThanh2Click", [p, w] { MnChiaThanh2Click(*p, *w); }, NeedsEditableModel, geometry);
  commands.Register("MnGopPTClick", [p, w] { MnGopPTClick(*p, *w); }, membersSelected, geometry);
  commands.Register("MnSapXepNutClick", [p] { p->edit().Apply(ChangeGeometry, RenumberJoints); }, NeedsEditableModel,
                    ChangeGeometry);
  commands.Register("MnSapXepThanhClick", [p] { p->edit().Apply(ChangeGeometry, RenumberMembersByPosition); },
                    NeedsEditableModel, ChangeGeometry);
}

}  // namespace quorvat
