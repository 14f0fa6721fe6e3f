// The installed program in English over a model with locked results, as the drawing-mode
// commands find it, with messages recorded.
#pragma once

#include <gtest/gtest.h>

#include "ProgramInstall.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "shell/ui/MainWindow.h"

namespace qvtest {

class DrawingModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quorvat::SetBoxRedirect(&reporter);
    quorvat::InstallProgram(window);
    window.EnableModelCommands();
    quorvat::SwitchLanguage(quorvat::LanguageEnglish);
    model.ResultsLocked = true;  // drawing mode works beside locked results
  }
  void TearDown() override {
    quorvat::SetBoxRedirect(nullptr);
    quorvat::SetCurrentLanguage(quorvat::LanguageVietnamese);
  }

  RecordingReporter reporter;
  quorvat::Model model;
  quorvat::MainWindow window{model};
};

}  // namespace qvtest
