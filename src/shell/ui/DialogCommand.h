// The frame of every dialog command: the lock asked before the dialog opens, the status text
// while it is open, and what OK gives applied as one edit through the door, whose announcement
// repaints the views; the command adds no refresh of its own.
#pragma once

#include <functional>
#include <type_traits>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/ModelChanges.h"

namespace quorvat {

class ProgramContext;

// A locked model takes no such change: the command says so before any dialog opens.
bool ChangeAllowed(ProgramContext& program, ModelChanges changes);

struct DialogCommand {
  ModelChanges changes = 0;  // what the dialog may change: the lock refuses the structure kinds
  int statusText = 0;        // shown while the dialog is open; 0: the status is left alone
  bool keepStatus = false;   // the status text stays once the dialog has closed
  // Asked once the lock allowed the command: false leaves it without a dialog (a load dialog
  // without a current load case); the check says why itself when it should.
  std::function<bool()> ready = {};
};

// What OK gives: the change to apply through the edit door, answering whether it changed anything;
// empty for Cancel or nothing to change.
using DialogChange = std::function<bool(Model&)>;

// Applies OK's change as one edit of `changes`.
bool ApplyDialogChange(ProgramContext& program, ModelChanges changes, const DialogChange& change);

// Opens the frame: the lock asked, then `ready`; on success shows the status text. Answers false
// when the command stops before its dialog.
bool OpenDialogFrame(ProgramContext& program, const DialogCommand& command);
// Closes it: the status text cleared unless it stays.
void CloseDialogFrame(ProgramContext& program, const DialogCommand& command);

// The one way a command shows its dialog. `show` makes the dialog and runs it. When it answers a
// `DialogChange`, OK's change is applied here as one edit of `command.changes`; when it answers
// nothing, the dialog committed through the door itself (through a logic routine's one edit).
// Answers false when the command stopped before any dialog opened.
template <typename Show>
bool RunDialogCommand(ProgramContext& program, const DialogCommand& command, Show&& show) {
  if (!OpenDialogFrame(program, command)) return false;
  struct Closer {
    ProgramContext& program;
    const DialogCommand& command;
    ~Closer() { CloseDialogFrame(program, command); }
  } closer{program, command};
  if constexpr (std::is_void_v<std::invoke_result_t<Show&>>) {
    show();
  } else {
    if (DialogChange change = show()) ApplyDialogChange(program, command.changes, change);
  }
  return true;
}

}  // namespace quorvat
