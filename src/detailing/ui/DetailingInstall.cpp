// The detailing commands of drawing mode and the Member menu's opening.
#include "detailing/ui/DetailingInstall.h"

#include "definition/ui/CommandRunning.h"
#include "detailing/ArchAxisEditor.h"
#include "detailing/MemberTypeList.h"
#include "detailing/ui/ArchAxesDialog.h"
#include "detailing/ui/MemberTypeListDialog.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"

namespace quorvat {

namespace {

constexpr int ArchAxesStatusText = 1278;
constexpr int MemberTypesStatusText = 1279;

// Types and axes live in the side files of drawing mode, beside the locked results.
bool DrawingCommandEnabled(const CommandState& state) { return NeedsResults(state); }

}  // namespace

void MnTrucKTClick(ProgramContext& program, MainWindow& window) {
  if (!ChangeAllowed(program, ChangeDetailing)) return;
  StatusWhileRunning status(program.reporter(), ArchAxesStatusText);
  CopyArchAxesIn(program.model());
  TfrmTrucKT dialog(program.model(), &window);
  if (dialog.exec() != 1) return;
  // Accept clears every member's selection with the axes, changed or not.
  program.edit().ApplyAlways(ChangeDetailing | ChangeSelection, CommitArchAxes);
}

void MnDNCKClick(ProgramContext& program, MainWindow& window) {
  if (!ChangeAllowed(program, ChangeDetailing)) return;
  StatusWhileRunning status(program.reporter(), MemberTypesStatusText);
  CopyMemberTypesIn(program.model());
  const auto list = CreateMemberTypeList(program.model(), &window);
  if (list->exec() != 1) return;
  program.edit().ApplyAlways(ChangeDetailing, CommitMemberTypes);
}

void InstallDetailingCommands(ProgramContext& program, MainWindow& window) {
  CommandRegistry& commands = program.commands();
  commands.Register("MnTrucKTClick", [&program, &window] { MnTrucKTClick(program, window); }, DrawingCommandEnabled,
                    ChangeDetailing | ChangeSelection);
  commands.Register("MnDNCKClick", [&program, &window] { MnDNCKClick(program, window); }, DrawingCommandEnabled,
                    ChangeDetailing);
}

}  // namespace quorvat
