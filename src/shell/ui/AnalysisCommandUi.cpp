// The screen side of the analysis menu.
#include "shell/ui/AnalysisCommandUi.h"

#include <QCoreApplication>
#include <QWidget>

#include "core/ui/FormTranslation.h"
#include "shell/ui/AnalysisOptionsDialog.h"
#include "shell/ui/RunWaitDialog.h"

namespace quorvat {

namespace {

constexpr char RunHandler[] = "MnTinhtoanClick";
constexpr char OptionsHandler[] = "MnLuachonRunClick";
// "Analysis and calculate" / "Tính toán hệ kết cấu": what the wait says while the solver runs.
constexpr int RunningTextId = 649;

}  // namespace

AnalysisCommandUi::AnalysisCommandUi(QWidget* window, Model& model, Reporter& reporter, AnalysisCommandWindow hooks)
    : QObject(window), window_(window), model_(model), reporter_(reporter), hooks_(std::move(hooks)) {}

bool AnalysisCommandUi::OwnsCommand(const QString& handler) {
  return handler == QLatin1String(RunHandler) || handler == QLatin1String(OptionsHandler);
}

void AnalysisCommandUi::InstallCommands(const CommandInstaller& install) {
  install(QString::fromLatin1(RunHandler), [this] { MnTinhtoanClick(); });
  install(QString::fromLatin1(OptionsHandler), [this] { MnLuachonRunClick(); });
}

AnalysisRunEnd AnalysisCommandUi::MnTinhtoanClick() {
  AnalysisRunSteps steps;
  steps.processPendingEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  steps.save = hooks_.save;
  steps.unselect = hooks_.unselect;
  steps.lock = hooks_.lock;
  steps.waitFor = [this](const SolverStart& start) {
    RunWaitDialog wait(window_, UiText(RunningTextId));
    SolverRunOutcome outcome = start(wait.Hook());
    wait.hide();
    return outcome;
  };
  return RunAnalysisCommand(model_, reporter_, steps);
}

void AnalysisCommandUi::MnLuachonRunClick() {
  RunAnalysisOptionsChange(model_, [this] { RunAnalysisOptionsCommand(window_, model_, reporter_); });
}

}  // namespace quorvat
