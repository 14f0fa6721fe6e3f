// The installed program in English with its messages recorded, for the combination dialogs'
// tests; RunDialog works a command's modal dialog and records the status text it showed.
#pragma once

#include <gtest/gtest.h>

#include "DialogDriving.h"
#include "common/ProgramWindow.h"

namespace qvtest {

class CombinationDialogFixture : public ProgramWindowTest {
 protected:
  template <typename Dialog>
  void RunDialog(const char* handler, const std::function<void(Dialog&)>& drive) {
    WithModal<Dialog>([&] { window.RunCommand(QString::fromLatin1(handler)); },
                      [&](Dialog& dialog) {
                        statusWhileShown = window.StatusText();
                        drive(dialog);
                      });
  }
};

}  // namespace qvtest
