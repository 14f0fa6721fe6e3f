// The frame of every dialog command.
#include "shell/ui/DialogCommand.h"

#include "core/Language.h"
#include "shell/ModelEdit.h"
#include "shell/ProgramContext.h"

namespace quorvat {

bool ChangeAllowed(ProgramContext& program, ModelChanges changes) {
  if (LockAllows(program.model(), changes)) return true;
  program.reporter().ShowMessageBox(LockedModelMessage());
  return false;
}

bool OpenDialogFrame(ProgramContext& program, const DialogCommand& command) {
  if (!ChangeAllowed(program, command.changes)) return false;
  if (command.ready && !command.ready()) return false;
  if (command.statusText != 0) program.reporter().SetStatusText(GetText(command.statusText));
  return true;
}

void CloseDialogFrame(ProgramContext& program, const DialogCommand& command) {
  if (command.statusText != 0 && !command.keepStatus) program.reporter().SetStatusText("");
}

bool ApplyDialogChange(ProgramContext& program, ModelChanges changes, const DialogChange& change) {
  return program.edit().Apply(changes, change);
}

}  // namespace quorvat
