// How the drawing generator's run speaks to the user: its message form and its progress window.
#include "drawgen/ui/RunReporter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QString>

#include "core/ui/MessageBox.h"
#include "drawgen/ui/StatusWindow.h"

namespace quorvat::drawgen {

void RunReporter::ShowMessageBox(const std::string& text) { ShowFatalMessage(QString::fromStdString(text)); }

bool RunReporter::AskYesNo(const std::string& text) {
  // The generator asks nothing; a question would be a programming error, answered "no".
  ShowFatalMessage(QString::fromStdString(text));
  return false;
}

void RunReporter::SetProgress(int percent) {
  if (status_ != nullptr) status_->SetProgress(percent);
}

void RunReporter::SetStatusText(const std::string& text) {
  if (status_ == nullptr) return;
  status_->Label1->setText(QString::fromStdString(text));
  status_->Label1->adjustSize();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quorvat::drawgen
