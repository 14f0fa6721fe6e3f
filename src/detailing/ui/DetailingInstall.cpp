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

void MnTrucKTClick(ProgramContext& program, CommandWindow& window) {
  RunDialogCommand(program, {ChangeDetailing, TextId::ArchAxesStatus}, [&] {
    program.edit().PrepareWorkingCopy(CopyArchAxesIn);
    TfrmTrucKT dialog(program.ModelPastTheDoor(), window.DialogParent());
    if (dialog.exec() != 1) return;
    // Accept clears every member's selection with the axes, changed or not.
    program.edit().ApplyAlways(ChangeDetailing | ChangeSelection, CommitArchAxes);
  });
}

void MnDNCKClick(ProgramContext& program, CommandWindow& window) {
  RunDialogCommand(program, {ChangeDetailing, TextId::MemberTypesStatus}, [&] {
    program.edit().PrepareWorkingCopy(CopyMemberTypesIn);
    const auto list = CreateMemberTypeList(program.ModelPastTheDoor(), window.DialogParent());
    if (list->exec() != 1) return;
    program.edit().ApplyAlways(ChangeDetailing, CommitMemberTypes);
  });
}

void MnNhapCKClick(ProgramContext& program, CommandWindow& window) {
  RunDialogCommand(program, {ChangeDetailing, TextId::AssignMembersStatus}, [&] {
    TfrmGanCK dialog(program.model(), window.DialogParent());
    if (dialog.exec() != 1 || !dialog.Assignment()) return;
    // The new members are not arranged yet: the detailing editor waits for Arrange again.
    program.edit().ApplyAlways(ChangeDetailing | ChangeSelection, [&dialog](Model& model) {
      ApplyDetailingAssignment(model, *dialog.Assignment());
      model.BarsArranged = false;
    });
  });
}

void InstallDetailingCommands(ProgramContext& program, CommandWindow& window) {
  CommandRegistry& commands = program.commands();
  commands.Register("MnTrucKTClick", [&program, &window] { MnTrucKTClick(program, window); }, DrawingCommandEnabled,
                    ChangeDetailing | ChangeSelection);
  commands.Register("MnDNCKClick", [&program, &window] { MnDNCKClick(program, window); }, DrawingCommandEnabled,
                    ChangeDetailing);
  commands.Register("MnNhapCKClick", [&program, &window] { MnNhapCKClick(program, window); }, AssignCommandEnabled,
                    ChangeDetailing | ChangeSelection);
  // The menu's items follow their commands' rules, asked whenever it opens.
  commands.RegisterMenuOpening("MnCauKienClick", [] {});
}

}  // namespace quorvat
