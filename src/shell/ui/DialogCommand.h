// The frame of every dialog command: the lock asked before the dialog opens, the status text
// while it is open. The dialog itself commits what OK gives through the edit door, whose
// announcement repaints the views; the command adds no refresh of its own.
#pragma once

#include <functional>

#include "core/Reporter.h"
#include "shell/ModelChanges.h"

namespace quorvat {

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

struct DialogCommand {
  ModelChanges changes = 0;  // what the dialog may change: the lock refuses the structure kinds
  int statusText = 0;        // shown while the dialog is open; 0: the status is left alone
  bool keepStatus = false;   // the status text stays once the dialog has closed
};

// Runs `show` (which makes the dialog, runs it, and on OK commits through the edit door) inside
// the frame. Answers false when the lock refused the command and no dialog opened.
bool RunDialogCommand(ProgramContext& program, const DialogCommand& command, const std::function<void()>& show);

}  // namespace quorvat
