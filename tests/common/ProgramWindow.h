// Widget tests of the installed program: the main window with every subsystem's commands, a model
// open in English with messages recorded, and a command run with its modal dialog worked while it
// is shown.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <functional>

#include "ProgramInstall.h"
#include "common/FormControls.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "shell/ui/MainWindow.h"

namespace qvtest {

// Runs the command of `handler`; `drive` works its modal dialog while it is shown (a dialog still
// open afterwards is cancelled). Answers the status text shown meanwhile; fails the test when no
// such dialog came up.
template <typename Dialog>
QString RunWithDialog(quorvat::MainWindow& window, const char* handler, std::function<void(Dialog&)> drive) {
  bool driven = false;
  QString status;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    status = window.StatusText();
    driven = true;
    drive(*dialog);
    if (dialog->isVisible()) dialog->done(2);
  });
  window.RunCommand(QString::fromLatin1(handler));
  EXPECT_TRUE(driven) << handler;
  return status;
}

// The installed program over an empty model that counts as open, in English; every message box
// goes to `reporter`. A test builds its model after this SetUp.
class ProgramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quorvat::SetBoxRedirect(&reporter);
    quorvat::InstallProgram(window);
    window.EnableModelCommands();
    quorvat::SwitchLanguage(quorvat::LanguageEnglish);
  }
  void TearDown() override {
    quorvat::SetBoxRedirect(nullptr);
    quorvat::SetCurrentLanguage(quorvat::LanguageVietnamese);
  }

  // RunWithDialog on this window, keeping the status text shown meanwhile.
  template <typename Dialog>
  void RunWithDialog(const char* handler, std::function<void(Dialog&)> drive) {
    statusWhileShown = qvtest::RunWithDialog<Dialog>(window, handler, std::move(drive));
  }

  // Opens a menu as the user does: its opening runs, then each item follows its command's rule.
  void OpenMenu(const char* name) {
    QMenu* menu = window.Menu(QString::fromLatin1(name));
    ASSERT_NE(menu, nullptr) << name;
    emit menu->aboutToShow();
  }

  RecordingReporter reporter;
  quorvat::Model model;
  quorvat::MainWindow window{model};
  QString statusWhileShown;
};

}  // namespace qvtest
