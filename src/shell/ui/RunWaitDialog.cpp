// The modal wait with Cancel around the process runner.
#include "shell/ui/RunWaitDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/FormTranslation.h"

namespace quorvat {

RunWaitDialog::RunWaitDialog(QWidget* parent, const QString& text) : QDialog(parent) {
  setObjectName(QStringLiteral("RunWaitDialog"));
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(parent != nullptr ? parent->window()->windowTitle() : text);
  label_ = new QLabel(text, this);
  label_->setObjectName(QStringLiteral("lbRunning"));
  cancelButton_ = new QPushButton(QStringLiteral("#22:&Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("BtCancel"));
  cancelButton_->setDefault(true);
  connect(cancelButton_, &QPushButton::clicked, this, &RunWaitDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancelButton_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addLayout(buttons);
  setMinimumWidth(320);
  PrepareForm(this);
  clock_.start();
}

bool RunWaitDialog::Poll() {
  if (!isVisible() && !cancelRequested_ && clock_.elapsed() >= ShowDelayMs) show();
  // Until the dialog is up, user input waits in the queue instead of reaching the main window.
  QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  return !cancelRequested_;
}

void RunWaitDialog::reject() {
  cancelRequested_ = true;
  cancelButton_->setEnabled(false);
}

RunResult RunProgramWithWait(QWidget* parent, const RunRequest& request, Reporter& reporter, const QString& text) {
  RunWaitDialog dialog(parent, text);
  RunResult result = RunProgram(request, reporter, dialog.Hook());
  dialog.hide();
  return result;
}

}  // namespace quorvat
