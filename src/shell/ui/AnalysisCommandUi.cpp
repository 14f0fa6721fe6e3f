// The screen side of the analysis menu.
#include "shell/ui/AnalysisCommandUi.h"

#include <QCoreApplication>
#include <QWidget>

#include "core/ui/FormTranslation.h"
#include "shell/ShellTexts.h"
#include "core/Language.h"
#include "shell/ui/AnalysisOptionsDialog.h"
#include "shell/ui/DialogCommand.h"
#include "shell/ui/RunWaitDialog.h"

namespace quorvat {

namespace {

constexpr char RunHandler[] = "MnTinhtoanClick";
constexpr char OptionsHandler[] = "MnLuachonRunClick";

}  // namespace

AnalysisCommandUi::AnalysisCommandUi(QWidget* window, ProgramContext& program, AnalysisCommandWindow hooks)
    : QObject(window),
      window_(window),
      program_(program),
      model_(program.model()),
      reporter_(program.reporter()),
      hooks_(std::move(hooks)) {}

void AnalysisCommandUi::InstallCommands(CommandRegistry& commands) {
  // The run saves the model and locks it; it changes nothing of the structure.
  commands.Register(RunHandler, [this] { MnTinhtoanClick(); }, NeedsModel, ChangeLock | ChangeResults);
  commands.Register(OptionsHandler, [this] { MnLuachonRunClick(); }, {}, ChangeAnalysisOptions);
}

AnalysisRunEnd AnalysisCommandUi::MnTinhtoanClick() {
  AnalysisRunSteps steps;
  steps.processPendingEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  steps.save = hooks_.save;
  steps.unselect = hooks_.unselect;
  steps.lock = hooks_.lock;
  steps.unlockLostResults = hooks_.unlockLostResults;
  steps.waitFor = [this](const SolverStart& start) {
    RunWaitDialog wait(window_, UiText(TextId::RunningAnalysis));
    SolverRunOutcome outcome = start(wait.Hook());
    wait.hide();
    return outcome;
  };
  return RunAnalysisCommand(model_, reporter_, steps);
}

void AnalysisCommandUi::MnLuachonRunClick() {
  RunDialogCommand(program_, DialogCommand{ChangeAnalysisOptions, TextId::AnalysisOptionsStatus},
                   [this]() -> DialogChange {
                     if (IsBatchMode()) return {};  // no window in batch mode
                     TfrmLuachon dialog(model_, window_);
                     if (dialog.exec() != 1) return {};
                     return [state = dialog.State()](Model& model) { return ApplyAnalysisOptionsChange(state, model); };
                   });
}

}  // namespace quorvat
