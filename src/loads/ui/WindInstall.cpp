// The wind commands of the Load menu.
#include "loads/ui/WindInstall.h"

#include <memory>

#include "core/Language.h"
#include "loads/WindLoads.h"
#include "loads/ui/WindLoadDialog.h"
#include "loads/ui/WindParametersDialog.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"

namespace quorvat {

namespace {

// A locked model takes no load: the command says so before any dialog opens.
bool Editable(ProgramContext& program) {
  if (LockAllows(program.model(), ChangeLoads)) return true;
  program.reporter().ShowMessageBox(LockedModelMessage());
  return false;
}

void MnDNTaiGioClick(ProgramContext& program, MainWindow& window) {
  if (!Editable(program)) return;
  program.reporter().SetStatusText(GetText(WindText::ParametersStatus));
  TfrmDNGio dialog(program.model(), program.edit(), &window);
  dialog.exec();
  program.reporter().SetStatusText("");
}

void MnTTGioClick(ProgramContext& program, MainWindow& window, WindRunState& state) {
  if (!Editable(program)) return;
  program.reporter().SetStatusText(GetText(WindText::WindLoadsStatus));
  TfrmTTGio dialog(program.model(), program.edit(), state, [&window] { window.BtZoomAllClick(); }, &window);
  dialog.exec();
  program.reporter().SetStatusText("");
}

}  // namespace

void InstallWindCommands(ProgramContext& program, MainWindow& window) {
  // Kept for the whole run; the commands hold it.
  auto state = std::make_shared<WindRunState>();
  program.services().windDialogWaiting = &state->WindDialogWaiting;
  ProgramContext* p = &program;
  MainWindow* w = &window;
  program.commands().Register("MnDNTaiGioClick", [p, w] { MnDNTaiGioClick(*p, *w); }, NeedsEditableModel, ChangeLoads);
  program.commands().Register("MnTTGioClick", [p, w, state] { MnTTGioClick(*p, *w, *state); }, NeedsEditableModel,
                              ChangeLoads | ChangeSelection);
}

}  // namespace quorvat
