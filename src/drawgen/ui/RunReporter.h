// How the drawing generator's run speaks to the user: its message form and its progress window.
#pragma once

#include "core/Reporter.h"

namespace quorvat::drawgen {

class TfmStatus;

// Messages in the generator's message form (one "Thoát" button), progress on the status window.
// In batch mode (QUORVAT_BATCH=1) messages go to standard error and no window is shown.
class RunReporter : public Reporter {
 public:
  explicit RunReporter(TfmStatus* status = nullptr) : status_(status) {}
  void ShowMessageBox(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void SetProgress(int percent) override;
  // The status line is the window's label (a drawing the run cannot draw yet).
  void SetStatusText(const std::string& text) override;

 private:
  TfmStatus* status_;
};

}  // namespace quorvat::drawgen
