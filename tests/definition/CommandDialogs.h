// Driving a command's modal dialog in a test of the installed program: its controls by name, and
// the command run with the dialog worked while it is shown.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <functional>

#include "shell/ui/MainWindow.h"

#include "common/FormControls.h"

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

}  // namespace qvtest
