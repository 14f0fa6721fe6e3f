// The analysis menu's two commands: the run and the options.
#include "shell/AnalysisCommand.h"

#include <array>
#include <cstdio>

#include "core/FloorLoadCarrying.h"
#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/Paths.h"
#include "core/SolverExchange.h"
#include "modelfile/ModelFileTexts.h"
#include "modelfile/SlabExchange.h"
#include "shell/ResultFileCleanup.h"
#include "shell/ShellTexts.h"

namespace quorvat {

std::string SolverFailureMessage(const SolverRunOutcome& outcome, const std::string& programFolder) {
  const RunResult& run = outcome.Run;
  if (!run.Started) {
    const std::string program = ExecutableForCommandWord(SolverCommandWord, programFolder);
    return FormatText(TextId::SolverNotStarted, {program});
  }
  if (run.Cancelled) {
    return GetText(TextId::SolverCancelled);
  }
  if (outcome.ErrorFileLeft) {
    if (outcome.ErrorText.empty()) {
      return GetText(TextId::SolverFailedWithoutReason);
    }
    return FormatText(TextId::SolverReported, {outcome.ErrorText});
  }
  if (!run.Exited) {
    return FormatText(TextId::SolverCrashed, {std::to_string(run.Signal)});
  }
  return FormatText(TextId::SolverExitStatus, {std::to_string(run.ExitStatus)});
}

AnalysisRunEnd RunAnalysisCommand(const Model& model, Reporter& reporter, const AnalysisRunSteps& steps) {
  if (steps.processPendingEvents) steps.processPendingEvents();
  // Always saved: an unmodified model may still differ from its file (analysis options, a data
  // file an import left named), and the solver reads only the file.
  if (!steps.save() || model.ModelFileName.empty()) return AnalysisRunEnd::NotSaved;
  // The save reports a Quorvat.sys it could not write but goes on; the run must not, or the
  // solver would analyse whatever file an earlier command named.
  if (std::string error; !WriteSysFile(model.WorkFolder, model.ModelFileName, &error)) {
    reporter.ShowMessageBox(CannotSaveMessage(JoinPath(model.WorkFolder, SolverSysFileName), error));
    return AnalysisRunEnd::NotSaved;
  }
  if (steps.unselect) steps.unselect();

  const SolverStart start = [&](const RunWaitHook& hook) {
    // The solver's reports and messages in the interface language.
    return RunSolver(model.ProgramFolder, model.WorkFolder, reporter, hook, SolverArguments(CurrentLanguage()));
  };
  const SolverRunOutcome outcome = steps.waitFor ? steps.waitFor(start) : start({});
  if (!outcome.Succeeded()) {
    std::string message = SolverFailureMessage(outcome, model.ProgramFolder);
    if (steps.unlockLostResults && steps.unlockLostResults()) message += "\n" + GetText(TextId::EarlierResultsRemoved);
    // A cancelled run leaves what it had written, partial results and the temporary files of the
    // results it was writing (which can be large): they go, and the message says so.
    if (outcome.Run.Cancelled) {
      if (const RemovedFiles removed = RemoveCancelledRunFiles(model); removed.files > 0) {
        char megabytes[32];
        std::snprintf(megabytes, sizeof megabytes, "%.1f", static_cast<double>(removed.bytes) / (1024.0 * 1024.0));
        message += "\n" + FormatText(TextId::CancelledRunFilesRemoved, {std::to_string(removed.files), megabytes});
      }
    }
    reporter.ShowMessageBox(message);
    return AnalysisRunEnd::Failed;
  }
  steps.lock();
  // Floor loads a change of the model could not carry were analysed as they stand: said with every
  // run until they are made again.
  if (!model.FloorLoadFile.NotCarried.empty())
    reporter.ShowMessageBox(FormatText(TextId::FloorLoadsOutOfDate, {FloorLoadPath(model.ModelBaseName),
                                                                     MemberNumberList(model.FloorLoadFile.NotCarried)}));
  // The run otherwise ends without a word: say where the results went.
  reporter.SetStatusText(FormatText(AnalysisFinishedText, {model.ModelBaseName}));
  return AnalysisRunEnd::Locked;
}

bool ApplyAnalysisOptionsChange(const AnalysisOptionsState& state, Model& model) {
  const std::string structure = model.StructureTypeText;
  const std::array<bool, 6> switches = model.OutputSwitches;
  ApplyAnalysisOptions(state, model);
  return model.StructureTypeText != structure || model.OutputSwitches != switches;
}

}  // namespace quorvat
