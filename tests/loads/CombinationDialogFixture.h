// The installed program in English with its messages recorded, for the combination dialogs'
// tests; RunDialog works a command's modal dialog and records the status text it showed.
#pragma once

#include <gtest/gtest.h>

#include "DialogDriving.h"
#include "ProgramInstall.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "shell/ui/MainWindow.h"

namespace qvtest {

class CombinationDialogFixture : public ::testing::Test {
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

  template <typename Dialog>
  void RunDialog(const char* handler, const std::function<void(Dialog&)>& drive) {
    WithModal<Dialog>([&] { window.RunCommand(QString::fromLatin1(handler)); },
                      [&](Dialog& dialog) {
                        statusWhileShown = window.StatusText();
                        drive(dialog);
                      });
  }

  RecordingReporter reporter;
  quorvat::Model model;
  quorvat::MainWindow window{model};
  QString statusWhileShown;
};

}  // namespace qvtest
