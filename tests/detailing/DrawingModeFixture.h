// The installed program in English over a model with locked results, as the drawing-mode
// commands find it, with messages recorded.
#pragma once

#include <gtest/gtest.h>

#include "common/ProgramWindow.h"

namespace qvtest {

class DrawingModeTest : public ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    model.ResultsLocked = true;  // drawing mode works beside locked results
  }
};

}  // namespace qvtest
