// How the drawing generator's run speaks to the user: its message form and its progress window.
#include "drawgen/ui/RunReporter.h"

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

}  // namespace quorvat::drawgen
