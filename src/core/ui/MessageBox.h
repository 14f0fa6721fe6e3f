// The program's message box and question box, and the Reporter that shows them.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <utility>

#include "core/Reporter.h"

class QWidget;

namespace quorvat {

// Shows the text in a new message box (caption text 1600, button text 21) and returns when the
// user closed it.
void ShowMessageBox(const QString& text);
// Shows the text in a new question box (caption 1700, buttons 21 and 7); true only when the user
// chose the first button (Enter or a click); the second button, Esc and the close box give false.
bool AskYesNo(const QString& text);
// The drawing generator's own message: caption "Thông báo", button "&Thoát", no language handling.
void ShowFatalMessage(const QString& text);

// The Reporter of the programs with windows: messages and questions through the boxes above;
// in batch mode (QUORVAT_BATCH=1) it behaves as the StderrReporter and shows no window.
class QtReporter : public Reporter {
 public:
  QtReporter() = default;
  void ShowMessageBox(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void SetStatusText(const std::string& text) override;
  void SetProgress(int percent) override;

  // Where status texts and progress go (the main window's status bar, a progress window).
  void SetStatusSink(std::function<void(const std::string&)> sink) { statusSink_ = std::move(sink); }
  void SetProgressSink(std::function<void(int)> sink) { progressSink_ = std::move(sink); }

 private:
  StderrReporter batch_;
  std::function<void(const std::string&)> statusSink_;
  std::function<void(int)> progressSink_;
};

}  // namespace quorvat
