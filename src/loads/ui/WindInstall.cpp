// The wind commands of the Load menu.
#include "loads/ui/WindInstall.h"

#include <memory>
#include <string>

#include "core/Language.h"
#include "core/ui/MessageBox.h"

#include "loads/WindLoads.h"
#include "loads/ui/WindLoadDialog.h"
#include "loads/ui/WindParametersDialog.h"
#include "loads/LoadMenuEnabling.h"
#include "shell/ProgramContext.h"
#include "shell/ui/DialogCommand.h"
#include "shell/ui/CommandWindow.h"

namespace quorvat {

namespace {

void MnDNTaiGioClick(ProgramContext& program) {
  RunDialogCommand(program, {ChangeLoads, WindText::ParametersStatus}, [&] {
    TfrmDNGio dialog(program.model(), program.edit(), program.window().DialogParent());
    dialog.exec();
  });
}

void MnTTGioClick(ProgramContext& program, WindRunState& state) {
  RunDialogCommand(program, {ChangeLoads, WindText::WindLoadsStatus}, [&] {
    CommandWindow& window = program.window();
    TfrmTTGio dialog(program.model(), program.edit(), state, [&window] { window.BtZoomAllClick(); }, window.DialogParent());
    if (FirstWindLoadCase(program.model()) == 0 && program.model().LoadCaseCount > 0)
      ShowMessageBox(QString::fromStdString(FormatText(WindText::NoWindCase, {std::to_string(dialog.LoadCase())})));
    dialog.exec();
  });
}

}  // namespace

void InstallWindCommands(ProgramContext& program) {
  // Kept for the whole run; the commands hold it.
  auto state = std::make_shared<WindRunState>();
  program.services().windDialogWaiting = &state->WindDialogWaiting;
  ProgramContext* p = &program;
  program.commands().Register("MnDNTaiGioClick", [p] { MnDNTaiGioClick(*p); }, NeedsEditableModel, ChangeLoads);
  // Wind loads need the wind parameters (their zone) defined first.
  const auto windDefined = [](const CommandState& state) {
    return NeedsEditableModel(state) && LoadMenuOpening(state.model).WindLoads;
  };
  program.commands().Register("MnTTGioClick", [p, state] { MnTTGioClick(*p, *state); }, windDefined,
                              ChangeLoads | ChangeSelection);
}

}  // namespace quorvat
