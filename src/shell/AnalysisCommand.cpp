// The analysis menu's two commands: the run and the options.
#include "shell/AnalysisCommand.h"

#include <array>

#include "core/Language.h"
#include "core/Paths.h"
#include "core/SolverExchange.h"

namespace quorvat {

namespace {

constexpr int CannotSaveTextId = 2900;

std::string InterfaceText(const std::string& vietnamese, const std::string& english) {
  return CurrentLanguage() == LanguageEnglish ? english : vietnamese;
}

}  // namespace

std::string SolverFailureMessage(const SolverRunOutcome& outcome, const std::string& programFolder) {
  const RunResult& run = outcome.Run;
  if (!run.Started) {
    const std::string program = ExecutableForCommandWord(SolverCommandWord, programFolder);
    return InterfaceText("Không chạy được chương trình tính:\n", "The analysis program could not be started:\n") +
           program;
  }
  if (run.Cancelled) {
    return InterfaceText("Đã dừng chương trình tính; không có kết quả mới.",
                         "The analysis was cancelled; there are no new results.");
  }
  if (outcome.ErrorFileLeft) {
    if (outcome.ErrorText.empty()) {
      return InterfaceText("Chương trình tính báo lỗi nhưng không ghi lý do.",
                           "The analysis program reported a failure without a reason.");
    }
    return InterfaceText("Chương trình tính báo lỗi:\n", "The analysis program reported:\n") + outcome.ErrorText;
  }
  if (!run.Exited) {
    const std::string signal = std::to_string(run.Signal);
    return InterfaceText("Chương trình tính bị dừng đột ngột (tín hiệu " + signal + ").",
                         "The analysis program crashed (signal " + signal + ").");
  }
  const std::string status = std::to_string(run.ExitStatus);
  return InterfaceText("Chương trình tính kết thúc với mã lỗi " + status + ".",
                       "The analysis program ended with exit status " + status + ".");
}

AnalysisRunEnd RunAnalysisCommand(Model& model, Reporter& reporter, const AnalysisRunSteps& steps) {
  if (steps.processPendingEvents) steps.processPendingEvents();
  // Always saved: an unmodified model may still differ from its file (analysis options, a data
  // file an import left named), and the solver reads only the file.
  if (!steps.save() || model.ModelFileName.empty()) return AnalysisRunEnd::NotSaved;
  // The save reports a Quorvat.sys it could not write but goes on; the run must not, or the
  // solver would analyse whatever file an earlier command named.
  if (!WriteSysFile(model.WorkFolder, model.ModelFileName)) {
    reporter.ShowMessageBox(GetText(CannotSaveTextId) + "\n" + JoinPath(model.WorkFolder, SolverSysFileName));
    return AnalysisRunEnd::NotSaved;
  }
  if (steps.unselect) steps.unselect();

  const SolverStart start = [&](const RunWaitHook& hook) {
    return RunSolver(model.ProgramFolder, model.WorkFolder, reporter, hook);
  };
  const SolverRunOutcome outcome = steps.waitFor ? steps.waitFor(start) : start({});
  if (!outcome.Succeeded()) {
    reporter.ShowMessageBox(SolverFailureMessage(outcome, model.ProgramFolder));
    return AnalysisRunEnd::Failed;
  }
  steps.lock();
  return AnalysisRunEnd::Locked;
}

void RunAnalysisOptionsChange(Model& model, const std::function<void()>& showDialog) {
  const std::string structure = model.StructureTypeText;
  const std::array<bool, 6> switches = model.OutputSwitches;
  showDialog();
  if (model.StructureTypeText != structure || model.OutputSwitches != switches) model.ModelModified = true;
}

}  // namespace quorvat
