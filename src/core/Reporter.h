// The seam through which logic talks to the user: message box, question box, status and progress.
#pragma once

#include <string>

namespace quorvat {

// Texts are UTF-8 (Unicode on the screen side of the TCVN3 boundary).
class Reporter {
 public:
  virtual ~Reporter() = default;

  // One text, one button; returns when the user closed it.
  virtual void ShowMessageBox(const std::string& text) = 0;
  // True when the user accepted, false for "No", Esc or the close box.
  virtual bool AskYesNo(const std::string& text) = 0;
  // A question whose refusal is not the same as backing out (save the changes before going
  // on?): Esc and the close box answer Cancel there, so no work is dropped by a stray key.
  // Reporters that cannot tell the two apart answer as AskYesNo does.
  enum class Answer { Yes, No, Cancel };
  virtual Answer AskYesNoCancel(const std::string& text) {
    return AskYesNo(text) ? Answer::Yes : Answer::No;
  }
  // Status-bar text; batch reporters may ignore it.
  virtual void SetStatusText(const std::string& text) { (void)text; }
  // Progress 0..100; batch reporters may ignore it.
  virtual void SetProgress(int percent) { (void)percent; }
};

// Batch reporter: messages go to standard error, questions are answered "no".
class StderrReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
};

// True when QUORVAT_BATCH=1: batch programs then show no window at all.
bool IsBatchMode();

}  // namespace quorvat
