// How the slab-load tool tells the user what went wrong: its own modal error box titled
// "Chú ý!" with the OK button alone. It routes like the program's message box: to the box
// redirect while one is set (widget tests), to standard error in batch mode or without a
// QApplication.
#pragma once

#include "core/Reporter.h"

class QWidget;

namespace quorvat {

class SlabToolReporter : public Reporter {
 public:
  explicit SlabToolReporter(QWidget* window = nullptr) : window_(window) {}
  void ShowMessageBox(const std::string& text) override;
  // The tool asks nothing; a question is answered "no".
  bool AskYesNo(const std::string& text) override;

 private:
  QWidget* window_;  // the progress window, the box's parent while it is visible
};

}  // namespace quorvat
