// The analysis menu's two commands as plain logic: the run (save, Quorvat.sys, start the solver,
// judge it, lock) and the options command; the screen's part comes in as steps.
#pragma once

#include <functional>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/AnalysisOptionsLogic.h"
#include "shell/SolverContract.h"

namespace quorvat {

// Starts the solver and waits for it, calling the given hook while it waits.
using SolverStart = std::function<SolverRunOutcome(const RunWaitHook& hook)>;

// What the main window does for the run.
struct AnalysisRunSteps {
  // Lets the window process its pending events before the run (optional).
  std::function<void()> processPendingEvents;
  // The Save command (Save As for an unnamed model): the model file, its side files and
  // Quorvat.sys. True when the model was saved.
  std::function<bool()> save;
  // The Unselect command (optional).
  std::function<void()> unselect;
  // Runs `start` behind the modal wait with Cancel, passing it the wait's hook (optional: without
  // it the run waits without a window).
  std::function<SolverRunOutcome(const SolverStart& start)> waitFor;
  // Locks the model after a successful run.
  std::function<void()> lock;
  // After a failed or cancelled run: unlocks a locked model whose results the run removed (the
  // solver removes the earlier set as it starts), so that it is never locked on results that are
  // not there; true when it did (optional).
  std::function<bool()> unlockLostResults;
};

// The status text of a successful run, with the base path of the result files.
inline constexpr int AnalysisFinishedText = 18197;

enum class AnalysisRunEnd {
  Locked,    // the solver succeeded and the model is locked
  NotSaved,  // the model could not be saved or Save As was cancelled: nothing was started
  Failed,    // the solver failed, crashed, could not start or was cancelled (the user was told)
};

// The run (`MnTinhtoanClick`). The model file and Quorvat.sys are written just before every start,
// whether or not the model is marked modified, so that the solver never reads an older file or a
// data file an import left named. Success needs the solver to have started, exited with status 0
// and left no Quorvat.err; otherwise a message says what happened, and a locked model whose earlier
// results the run removed is unlocked (the message says so too); a set still whole keeps its lock.
AnalysisRunEnd RunAnalysisCommand(const Model& model, Reporter& reporter, const AnalysisRunSteps& steps);

// What a failed run tells the user, in the interface's language: Quorvat.err's message, or that the
// solver could not be started, crashed, ended with an error status or was cancelled.
std::string SolverFailureMessage(const SolverRunOutcome& outcome, const std::string& programFolder);

// OK of the analysis options dialog as its edit's change: the structure type and the switches
// applied; answers whether either changed, so that only a real change marks the model modified and
// offers it for saving like every other change.
bool ApplyAnalysisOptionsChange(const AnalysisOptionsState& state, Model& model);

}  // namespace quorvat
