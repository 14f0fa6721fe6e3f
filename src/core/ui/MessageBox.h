// The program's message box and question box, and the Reporter that shows them.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <utility>

#include "core/Reporter.h"

class QPushButton;
class QScrollArea;

namespace quorvat {

class TDxLabel;
class TModiSysMenuItems;

// Shows the text in a new message box (caption text 1600, button text 21) and returns when the
// user closed it.
void ShowMessageBox(const QString& text);
// Shows the text in a new question box (caption 1700, buttons 21 and 7); true only when the user
// chose the first button (Enter or a click); the second button, Esc and the close box give false.
bool AskYesNo(const QString& text);
// The same box, but Esc and the close box answer Cancel instead of "no" (the first button Yes,
// the second No).
Reporter::Answer AskYesNoCancel(const QString& text);
// The drawing generator's own message: caption "Thông báo", button "&Thoát", no language handling.
void ShowFatalMessage(const QString& text);

// In batch mode (QUORVAT_BATCH=1), or without a QApplication, the three routines above show no
// window: messages go to standard error and questions are answered "no". While a reporter is
// set here, they go to it instead (widget tests record them with a RecordingReporter).
void SetBoxRedirect(Reporter* reporter);
Reporter* BoxRedirect();

// The Reporter of the programs with windows: messages and questions through the boxes above.
class QtReporter : public Reporter {
 public:
  QtReporter() = default;
  void ShowMessageBox(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  Answer AskYesNoCancel(const std::string& text) override;
  void SetStatusText(const std::string& text) override;
  void SetProgress(int percent) override;

  // Where status texts and progress go (the main window's status bar, a progress window).
  void SetStatusSink(std::function<void(const std::string&)> sink) { statusSink_ = std::move(sink); }
  void SetProgressSink(std::function<void(int)> sink) { progressSink_ = std::move(sink); }

 private:
  std::function<void(const std::string&)> statusSink_;
  std::function<void(int)> progressSink_;
};

// The box form both boxes share: the message in a shadowed label, one or two buttons below.
// It grows to show the whole message (a long path, many lines) instead of cutting it.
class TfmCDBox : public QDialog {
  Q_OBJECT

 public:
  TDxLabel* _Message = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;  // the question box only
  QPushButton* BtnBack = nullptr;    // the question box that can be backed out of (SetCancelResult)
  TModiSysMenuItems* ModiSysMenuItems1 = nullptr;

  // Puts the text into the label and fits the box to it.
  void SetMessage(const QString& text);
  // The view the label scrolls in when the whole message is taller than the screen leaves room
  // for (the buttons stay in sight below it); nullptr while the message fits.
  QScrollArea* MessageScroll() const { return scroll_; }
  // How many times the box beeped (each time it became the active window).
  int BeepCount() const { return beeps_; }

 protected:
  enum class Kind { Message, Query };
  // `translated`: the creation contract runs (capture, then the current language).
  TfmCDBox(Kind kind, bool translated, QWidget* parent);

  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void FitToMessage();

 public:
  void reject() override;  // the close box (and Esc in the question box): result 2
  // From now on Esc and the close box give result 3 (backing out) instead of the second
  // button's result 2, and a third button, Cancel, gives it too.
  void SetCancelResult();
  static constexpr int kCancelResult = 3;

 private:
  Kind kind_;
  QScrollArea* scroll_ = nullptr;
  int cancelResult_ = 2;
  int beeps_ = 0;
};

// TfmCDMessage: one text, one button (result 1); Esc does nothing.
class TfmCDMessage : public TfmCDBox {
  Q_OBJECT
 public:
  explicit TfmCDMessage(QWidget* parent = nullptr, bool translated = true);
};

// TfmCDQuery: one text, two buttons: the first gives result 1, the second result 2.
class TfmCDQuery : public TfmCDBox {
  Q_OBJECT
 public:
  explicit TfmCDQuery(QWidget* parent = nullptr);
};

}  // namespace quorvat
