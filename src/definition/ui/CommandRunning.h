// What the support and member-attribute commands do around their dialogs: the status text while
// the dialog is open, the lock checked before it opens, and the items their menus enable.
#pragma once

#include "shell/ui/MenuItems.h"

#include "core/Reporter.h"
#include "shell/ModelChanges.h"

namespace quorvat {

class MainWindow;
class ProgramContext;

// The status text shows while the command's dialog is open.
class StatusWhileRunning {
 public:
  StatusWhileRunning(Reporter& reporter, int textId);
  ~StatusWhileRunning();
  StatusWhileRunning(const StatusWhileRunning&) = delete;
  StatusWhileRunning& operator=(const StatusWhileRunning&) = delete;

 private:
  Reporter& reporter_;
};

// A locked model takes no such change: the command says so before any dialog opens.
bool ChangeAllowed(ProgramContext& program, ModelChanges changes);


}  // namespace quorvat
