// The modal wait while a child program runs: the windows stay painted, input goes only to Cancel.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include "core/Reporter.h"
#include "shell/ProcessRunner.h"

class QLabel;
class QPushButton;

namespace quorvat {

class RunWaitDialog : public QDialog {
  Q_OBJECT

 public:
  // Shown only when the run lasts longer than this, so that a quick run does not flash a window.
  static constexpr int ShowDelayMs = 400;

  // `text` says what runs (e.g. the command's status text).
  RunWaitDialog(QWidget* parent, const QString& text);

  // The runner's wait hook: processes pending events (paint, timers; user input only once the
  // dialog is up, and then only the dialog takes it), shows the dialog after ShowDelayMs, and
  // answers false once Cancel was chosen.
  bool Poll();
  RunWaitHook Hook() {
    return [this] { return Poll(); };
  }

  bool CancelRequested() const { return cancelRequested_; }
  QPushButton* CancelButton() const { return cancelButton_; }

 public slots:
  // Cancel, Esc and the close box ask the runner to end the child; the dialog stays up until the
  // runner has returned.
  void reject() override;

 private:
  QLabel* label_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QElapsedTimer clock_;
  bool cancelRequested_ = false;
};

// RunProgram behind a RunWaitDialog over `parent`.
RunResult RunProgramWithWait(QWidget* parent, const RunRequest& request, Reporter& reporter, const QString& text);

}  // namespace quorvat
