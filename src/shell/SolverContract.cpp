// The solver run: exchange files cleared before, the solver started and waited for, its marks read.
#include "shell/SolverContract.h"

#include "core/Language.h"
#include "core/SolverExchange.h"
#include "core/SolverStart.h"

namespace quorvat {

std::vector<std::string> SolverArguments(int language) {
  return {language == LanguageEnglish ? "--language=en" : "--language=vi"};
}

SolverRunOutcome RunSolver(const std::string& programFolder, const std::string& workFolder, Reporter& reporter,
                           const RunWaitHook& hook, const std::vector<std::string>& arguments) {
  // A Quorvat.err left by an earlier run must not count against this one.
  DeleteSolverResultMarkers(workFolder);
  SolverRunOutcome outcome;
  // Started with the settings its libraries read as they start: it need not start itself again.
  outcome.Run =
      RunProgram({SolverCommandWord, arguments, programFolder, workFolder, SolverEnvironment()}, reporter, hook);
  outcome.ErrorFileLeft = SolverErrorFileExists(workFolder);
  if (outcome.ErrorFileLeft) outcome.ErrorText = ReadSolverErrorText(workFolder);
  if (outcome.Succeeded()) DeleteSolverResultMarkers(workFolder);
  return outcome;
}

}  // namespace quorvat
