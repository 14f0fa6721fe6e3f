// The program's message box and question box, and the Reporter that shows them.
#include "core/ui/MessageBox.h"

namespace quorvat {

void ShowMessageBox(const QString& text) { (void)text; }
bool AskYesNo(const QString& text) { (void)text; return false; }
void ShowFatalMessage(const QString& text) { (void)text; }

void QtReporter::ShowMessageBox(const std::string& text) {
  if (IsBatchMode()) return batch_.ShowMessageBox(text);
  quorvat::ShowMessageBox(QString::fromStdString(text));
}
bool QtReporter::AskYesNo(const std::string& text) {
  if (IsBatchMode()) return batch_.AskYesNo(text);
  return quorvat::AskYesNo(QString::fromStdString(text));
}
void QtReporter::SetStatusText(const std::string& text) {
  if (statusSink_) statusSink_(text);
}
void QtReporter::SetProgress(int percent) {
  if (progressSink_) progressSink_(percent);
}

}  // namespace quorvat
