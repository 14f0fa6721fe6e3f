// The main window's modes (model, results, drawing) and the lock, the enabling of its menus,
// items and buttons by their rules, the edit toolbar, unselection and the help pages.
#include "shell/ui/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <filesystem>

#include "core/Language.h"
#include "core/Paths.h"
#include "core/ui/FormTranslation.h"
#include "shell/HelpPages.h"
#include "shell/HelpTexts.h"
#include "shell/MenuTables.h"
#include "shell/ResultFileCleanup.h"
#include "shell/ShellTexts.h"
#include "shell/StatusTexts.h"
#include "shell/ViewState.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/ModelViewControl.h"
#include "shell/ui/ToolbarIcons.h"

namespace quorvat {

namespace {

// The message shown instead of results that are older than the model file.
QString StaleResultsMessage(const std::vector<std::string>& files) {
  QString text = UiText(TextId::StaleResults);
  for (const std::string& file : files) text += QLatin1Char('\n') + QString::fromStdString(FileNameOf(file));
  return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Enabling.

void MainWindow::EnableByCommandRules(const QList<QAction*>& actions) {
  const CommandState state = program_->State();
  for (QAction* action : actions) {
    const QString handler = action->property("handler").toString();
    if (handler.isEmpty()) continue;
    const Command* command = program_->commands().Find(handler.toStdString());
    if (command != nullptr && command->enabled) action->setEnabled(command->enabled(state));
  }
}

void MainWindow::EnableMenusByRules(const QList<QAction*>& actions) {
  const CommandState state = program_->State();
  const CommandRegistry& commands = program_->commands();
  for (QAction* action : actions) {
    if (action->menu() == nullptr) continue;
    const std::string name = action->menu()->objectName().toStdString();
    if (commands.HasMenuEnabling(name)) action->setEnabled(commands.IsMenuEnabled(name, state));
  }
}

// ---------------------------------------------------------------------------------------------
// Modes and lock.

void MainWindow::ShowMode(ShellMode mode) {
  mode_ = mode;
  program_->SetMode(mode);
  // What the last mode's command said (the results' double-click hints) means nothing here.
  SetStatusText(QString());
  // The title line names the result layer shown; outside results mode there is none.
  if (mode != ShellMode::Results) SetResultsTitle(QString());
  menuBar()->clear();
  const auto& menus = menuBars_[static_cast<std::size_t>(static_cast<int>(mode) - 1)];
  for (QMenu* menu : menus) menuBar()->addMenu(menu);

  const MainToolbarLayout layout = ToolbarLayoutFor(mode);
  for (QAction* action : toolbar971_->actions()) {
    const QVariant group = action->property("buttonGroup");
    if (!group.isValid()) continue;
    switch (static_cast<ButtonGroup>(group.toInt())) {
      case ButtonGroup::Always: break;
      case ButtonGroup::File: action->setVisible(layout.FileButtons); break;
      case ButtonGroup::Print: action->setVisible(layout.PrintButton); break;
      case ButtonGroup::Window: action->setVisible(layout.WindowButtons); break;
      case ButtonGroup::LockRun: action->setVisible(layout.LockAndRun); break;
      case ButtonGroup::Results: action->setVisible(layout.ResultButtons); break;
    }
  }
  ApplyEnabling();
}

void MainWindow::SetModelCommandsEnabled(bool enabled) {
  program_->SetModelOpen(enabled);
  ApplyEnabling();
}

void MainWindow::EnableModelCommands() {
  SetModelCommandsEnabled(true);
  SetCurrentLoadCaseText(QString());
}

void MainWindow::ApplyEnabling() {
  const CommandState state = program_->State();
  const CommandRegistry& commands = program_->commands();
  for (const std::string& name : commands.MenusWithRules()) {
    if (QMenu* menu = Menu(QString::fromStdString(name))) menu->menuAction()->setEnabled(commands.IsMenuEnabled(name, state));
  }
  // Every menu item, button and shortcut of a command shows that command's rule; the menus ask
  // again when they open.
  EnableByCommandRules(findChildren<QAction*>());
  const LockPresentation p = LockPresentationFor(model_.ResultsLocked);
  QAction* lockButton = Action(QStringLiteral("BtKhoa"));
  lockButton->setIcon(LockIcon(p.LockImage));
  lockButton->setProperty("lockImage", p.LockImage);
}

void MainWindow::LockAfterRun() {
  program_->edit().ChangeUnannouncedUntilWhole([this](Model& model) { program_->lock().LockAfterRun(model); });
  // A pick that would add to the model must not outlive the lock.
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot); view != nullptr && IsModelEditingMouseMode(view->MouseControl())) {
      ClearMousecontrol();
      break;
    }
  }
  program_->edit().Announce(ChangeLock | ChangeResults);
}

void MainWindow::BtKhoaClick() {
  bool unlocked = false;
  program_->edit().ChangeUnannouncedUntilWhole(
      [this, &unlocked](Model& model) { unlocked = program_->lock().Unlock(model, reporter_); });
  if (unlocked) program_->edit().Announce(ChangeLock | ChangeResults);
}

void MainWindow::MnKQNoilucClick() {
  if (!model_.ResultsLocked) return;
  const std::vector<std::string> stale = program_->lock().StaleResultFiles(model_);
  if (!stale.empty()) {
    reporter_.ShowMessageBox(StaleResultsMessage(stale).toStdString());
    return;
  }
  const int caseCount = model_.LoadCaseCount;
  if (const auto& build = program_->services().buildDisplacementFile) {
    // The results view's work files: a file step of the door, announced with the mode below.
    program_->edit().ChangeUnannouncedUntilWhole([&build, caseCount](Model& model) {
      for (int k = 1; k <= caseCount; ++k) build(model, k, caseCount);
    });
  }
  modelModeLoadCase_ = model_.CurrentLoadCase;
  ShowResultsTitle(TextId::LoadDiagramCaption);
  ShowMode(ShellMode::Results);
  Bt1CuasoClick();
  UnSelectClick();
  SetCurrentLoadCaseText(QString());
  // The announcement re-enables and repaints in the new state.
  program_->edit().ApplyAlways(ChangeDisplay, EnterResultsModeState);
}

void MainWindow::MnKQBanveClick() {
  // The detailing side files were read with the model; reading them again here would throw away
  // the detailing changed since.
  modelModeLoadCase_ = model_.CurrentLoadCase;
  ShowMode(ShellMode::Drawing);
  // The announcement re-enables and repaints in drawing mode's state.
  program_->edit().ApplyAlways(ChangeDisplay, EnterDrawingModeState);
  Bt1CuasoClick();
  UnSelectClick();
  SetStatusText(UiText(TextId::DrawingModeStatus));
}

void MainWindow::MnReturnClick() {
  ShowMode(ShellMode::Model);
  // The announcement shows the current case's label, re-enables and repaints.
  program_->edit().ApplyAlways(ChangeDisplay | ChangeSelection, [loadCase = modelModeLoadCase_](Model& model) {
    ReturnToModelModeState(model, loadCase);
  });
}

void MainWindow::StopAnimation() {
  ChangeViewStateCallerRepaints(program_->edit(), [](Model& model) { model.Animate = false; });
}

void MainWindow::FileExit1Execute() {
  switch (mode_) {
    case ShellMode::Model:
      close();
      return;
    case ShellMode::Results:
      StopAnimation();
      MnReturnClick();
      DeleteResultsViewWorkFiles(model_.WorkFolder, model_.LoadCaseCount);
      program_->edit().ApplyAlways(ChangeDisplay, LeaveResultsModeByExitState);
      return;
    case ShellMode::Drawing:
      StopAnimation();
      MnReturnClick();
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// Help pages.

void MainWindow::OpenHelpPage(int context) {
  lastHelpPage_ = HelpPagePath(model_.ProgramFolder, context, CurrentLanguage());
  bool shown = true;
  if (helpBrowser_) {
    shown = helpBrowser_(lastHelpPage_);
  } else if (!IsBatchMode()) {  // no window for scripts
    shown = OpenHelpWindow(lastHelpPage_, this);
  }
  if (shown) return;
  const std::string folder = std::filesystem::path(lastHelpPage_).parent_path().string();
  reporter_.ShowMessageBox(FormatText(TextId::HelpPageMissing, {lastHelpPage_, folder}));
}

// ---------------------------------------------------------------------------------------------
// Edit toolbar and selection.

void MainWindow::ShowEditToolbar(bool shown) { tw97_->setVisible(shown); }

bool MainWindow::EditToolbarShown() const { return !tw97_->isHidden(); }

void MainWindow::UnSelectClick() { program_->edit().ApplyAlways(ChangeSelection, ClearSelectionFlags); }

}  // namespace quorvat
