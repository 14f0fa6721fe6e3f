// What the support and member-attribute commands do around their dialogs.
#include "definition/ui/CommandRunning.h"

#include <QAction>
#include <QMenu>

#include "core/Language.h"
#include "shell/ModelEdit.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"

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

}  // namespace quorvat
