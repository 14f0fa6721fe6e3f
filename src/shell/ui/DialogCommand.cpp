// The frame of every dialog command.
#include "shell/ui/DialogCommand.h"

#include "core/Language.h"
#include "shell/ModelEdit.h"
#include "shell/ProgramContext.h"

namespace quorvat {

StatusWhileRunning::StatusWhileRunning(Reporter& reporter, int textId) : reporter_(reporter) {
  reporter_.SetStatusText(GetText(textId));
}

StatusWhileRunning::~StatusWhileRunning() { reporter_.SetStatusText(""); }

bool ChangeAllowed(ProgramContext& program, ModelChanges changes) {
  if (LockAllows(program.model(), changes)) return true;
  program.reporter().ShowMessageBox(LockedModelMessage());
  return false;
}

bool RunDialogCommand(ProgramContext& program, const DialogCommand& command, const std::function<void()>& show) {
  if (!ChangeAllowed(program, command.changes)) return false;
  if (command.statusText == 0) {
    show();
  } else if (command.keepStatus) {
    program.reporter().SetStatusText(GetText(command.statusText));
    show();
  } else {
    StatusWhileRunning status(program.reporter(), command.statusText);
    show();
  }
  return true;
}

}  // namespace quorvat
