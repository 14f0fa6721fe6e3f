// The detailing commands of drawing mode and the Member menu's opening.
#include "detailing/ui/DetailingInstall.h"

#include "detailing/ArchAxisEditor.h"
#include "detailing/DetailingAssignment.h"
#include "detailing/DetailingTexts.h"
#include "detailing/MemberTypeList.h"
#include "detailing/ui/ArchAxesDialog.h"
#include "detailing/ui/AssignMemberDialog.h"
#include "detailing/ui/MemberTypeListDialog.h"
#include "shell/ProgramContext.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"

namespace quorvat {

namespace {

// Types and axes live in the side files of drawing mode, beside the locked results.
bool DrawingCommandEnabled(const CommandState& state) { return NeedsResults(state); }

// "Add Member" needs a member to assign and a type to give it.
bool AssignCommandEnabled(const CommandState& state) {
  if (!DrawingCommandEnabled(state) || state.model.MemberTypes.Empty()) return false;
  for (const TGraphLine& member : state.model.Members)
    if (member.Selected != 0) return true;
  return false;
}

}  // namespace

void MnTrucKTClick(ProgramContext& program) {
  // Accept clears every member's selection with the axes, changed or not.
  RunDialogCommand(program, {ChangeDetailing | ChangeSelection, TextId::ArchAxesStatus}, [&]() -> DialogChange {
    TfrmTrucKT dialog(program.model(), program.window().DialogParent());
    if (dialog.exec() != 1) return {};
    return [axes = dialog.Axes()](Model& model) {
      CommitArchAxes(model, axes);
      return true;
    };
  });
}

void MnDNCKClick(ProgramContext& program) {
  RunDialogCommand(program, {ChangeDetailing, TextId::MemberTypesStatus}, [&]() -> DialogChange {
    CountedTable<TCKien, MaxMemberTypes> types = program.model().MemberTypes;
    const auto list = CreateMemberTypeList(types, program.window().DialogParent());
    if (list->exec() != 1) return {};
    return [types](Model& model) {
      CommitMemberTypes(model, types);
      return true;
    };
  });
}

void MnNhapCKClick(ProgramContext& program) {
  RunDialogCommand(program, {ChangeDetailing | ChangeSelection, TextId::AssignMembersStatus}, [&]() -> DialogChange {
    TfrmGanCK dialog(program.model(), program.window().DialogParent());
    if (dialog.exec() != 1 || !dialog.Assignment()) return {};
    // The new members are not arranged yet: the detailing editor waits for Arrange again.
    return [assignment = *dialog.Assignment()](Model& model) {
      ApplyDetailingAssignment(model, assignment);
      model.BarsArranged = false;
      return true;
    };
  });
}

void InstallDetailingCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  commands.Register("MnTrucKTClick", [&program] { MnTrucKTClick(program); }, DrawingCommandEnabled,
                    ChangeDetailing | ChangeSelection);
  commands.Register("MnDNCKClick", [&program] { MnDNCKClick(program); }, DrawingCommandEnabled, ChangeDetailing);
  commands.Register("MnNhapCKClick", [&program] { MnNhapCKClick(program); }, AssignCommandEnabled,
                    ChangeDetailing | ChangeSelection);
  // The menu's items follow their commands' rules, asked whenever it opens.
  commands.RegisterMenuOpening("MnCauKienClick", [] {});
}

}  // namespace quorvat
