// The main window's status strip (the command's status text, the results title, the units, the
// progress and the current load case), its caption with the unsaved-changes mark, the recent
// files of the File menu, and the texts set again when the language is switched.
#include "shell/ui/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

#include <algorithm>

#include "core/Language.h"
#include "core/ShownTextTranslation.h"
#include "core/ui/FormTranslation.h"
#include "shell/ShellTexts.h"
#include "shell/StatusTexts.h"
#include "shell/UnitsDialogLogic.h"
#include "shell/ViewState.h"
#include "shell/ui/MainWindowParts.h"

namespace quorvat {

using mainwindow::ShownTableProperty;

namespace {

// The results title line: the program's name before the layer shown, set off from the status text.
const char* const ResultsTitlePrefix = "        QUORVAT - ";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Status strip, caption, recent files.

void MainWindow::SetStatusText(const QString& text) {
  statusBar_->setText(text);
  // A hint left showing (the mouse gone from under a message box, say) gives way at once.
  if (!text.isEmpty()) statusBar()->clearMessage();
}
QString MainWindow::StatusText() const { return statusBar_->text(); }
void MainWindow::SetResultsTitle(const QString& text) {
  resultsTitleTextId_ = 0;
  statusBar1_->setText(text);
}
void MainWindow::ShowResultsTitle(int textId) {
  resultsTitleTextId_ = textId;
  statusBar1_->setText(QString::fromLatin1(ResultsTitlePrefix) + UiText(textId));
}
QString MainWindow::ResultsTitle() const { return statusBar1_->text(); }
void MainWindow::SetUnitsText(const QString& text) { panel2_->setText(text); }
void MainWindow::ShowUnitsPanel() {
  // The panel text was made in the language of its moment; the factors say what it stands for.
  if (!model_.UnitsPanelText.empty()) {
    ChangeViewStateCallerRepaints(program_->edit(), [](Model& model) {
      model.UnitsPanelText = UnitsPanelForFactors(model.ForceFactor, model.LengthFactor);
    });
  }
  SetUnitsText(QString::fromStdString(model_.UnitsPanelText));
}
namespace {

// The least time between two values of the progress bar drawn at once: a frame of the screen.
constexpr int ProgressFrameMs = 16;

}  // namespace

void MainWindow::SetProgress(int percent) {
  const int value = std::clamp(percent, 0, 100);
  // The empty and the full bar at once; a value between them when a frame has passed since the
  // last one drawn, else the latest when the window next has time.
  if (value == 0 || value == 100 || !progressShown_.isValid() || progressShown_.elapsed() >= ProgressFrameMs) {
    progressPending_ = -1;
    progressBar_->setValue(value);
    progressShown_.start();
    return;
  }
  progressPending_ = value;
  if (!progressLater_->isActive()) progressLater_->start(ProgressFrameMs);
}
void MainWindow::SetCurrentLoadCaseText(const QString& text) { labelTHT_->setText(text); }
QString MainWindow::CurrentLoadCaseText() const { return labelTHT_->text(); }
void MainWindow::SetKeptCaption(const QString& caption) {
  keptCaption_ = caption;
  ShowModifiedMark();
}

void MainWindow::ShowModifiedMark() {
  const QString title = model_.ModelModified ? keptCaption_ + QStringLiteral(" *") : keptCaption_;
  if (windowTitle() != title) setWindowTitle(title);
}

void MainWindow::SetRecentFiles(const std::vector<std::string>& paths) {
  QMenu* fileMenu = Menu(QStringLiteral("MnTep"));
  for (QAction* action : recentFileActions_) {
    fileMenu->removeAction(action);
    action->deleteLater();
  }
  recentFileActions_.clear();
  QAction* before = Action(QStringLiteral("FileExitItem"));
  int number = 0;
  for (const std::string& path : paths) {
    auto* action = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(QString::fromStdString(path)), this);
    action->setObjectName(QStringLiteral("MRUItem%1").arg(number));
    connect(action, &QAction::triggered, this, [this, path] {
      if (const auto& open = program_->services().openRecentFile) open(path);
      else reporter_.ShowMessageBox(GetText(TextId::UnderConstruction));
    });
    fileMenu->insertAction(before, action);
    recentFileActions_.push_back(action);
  }
  if (!recentFileActions_.empty()) {
    QAction* separator = fileMenu->insertSeparator(before);
    separator->setObjectName(QStringLiteral("MRUEndSeparator"));
    recentFileActions_.push_back(separator);
  }
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    // A hint never covers what a command has said (a run's completion, an opened model): it shows
    // only while the status line is empty. Tooltips still give the buttons' short hints.
    if (!static_cast<QStatusTipEvent*>(event)->tip().isEmpty() && !StatusText().isEmpty()) return true;
  }
  if (event->type() == LanguageNotifyEvent::EventType()) {
    ShowUnitsPanel();
    if (resultsTitleTextId_ != 0) ShowResultsTitle(resultsTitleTextId_);
    // The load-case label names the model's current case in the new language (in model mode; the
    // other modes show none).
    if (mode_ == ShellMode::Model) SetCurrentLoadCaseText(QString::fromStdString(LabelOfCurrentLoadCase(model_)));
    // The status line and the results title set as it stands were put together from texts of the
    // table shown before; a text found whole in it (or followed by a number) is shown in the new
    // language.
    const int shownTable = property(ShownTableProperty).toInt();
    if (shownTable != 0 && shownTable != LoadedTable()) {
      std::vector<QLabel*> labels{statusBar_};
      if (resultsTitleTextId_ == 0) labels.push_back(statusBar1_);
      for (QLabel* label : labels) {
        label->setText(QString::fromStdString(TranslateShownText(label->text().toStdString(), shownTable)));
      }
    }
    setProperty(ShownTableProperty, LoadedTable());
  }
  return QMainWindow::event(event);
}

}  // namespace quorvat
