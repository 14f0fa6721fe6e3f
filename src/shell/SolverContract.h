// What the main program hands the outside solver and what it takes back.
#pragma once

#include <string>
#include <vector>

#include "core/Reporter.h"
#include "shell/ProcessRunner.h"

namespace quorvat {

// How a solver run went, as the main program judges it.
struct SolverRunOutcome {
  RunResult Run;
  bool ErrorFileLeft = false;  // Quorvat.err existed after the run
  std::string ErrorText;       // its message (UTF-8), "" when it held none

  // The solver started, exited with status 0 and left no Quorvat.err.
  bool Succeeded() const { return Run.Succeeded() && !ErrorFileLeft; }
};

// The solver's arguments for an interface language (LanguageEnglish or LanguageVietnamese): its
// text reports and messages then speak that language only. Without them it writes both.
std::vector<std::string> SolverArguments(int language);

// Runs the solver: deletes Quorvat.err and Quorvat.end in `workFolder`, starts "ANALYSIS.EXE" from
// `programFolder` with `arguments` and with `workFolder` as its current folder, waits (calling
// `hook`), and reads what it left. After a success both marker files are deleted again. The caller
// has written the model file and Quorvat.sys before.
SolverRunOutcome RunSolver(const std::string& programFolder, const std::string& workFolder, Reporter& reporter,
                           const RunWaitHook& hook = {}, const std::vector<std::string>& arguments = {});

}  // namespace quorvat
