// Main of the widget tests: a QApplication on the offscreen platform.
#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/TestHome.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Tests never open a modal box: batch mode sends messages to standard error.
  ::setenv("QUORVAT_BATCH", "1", 0);
  // An analysis runs on one thread (and so do the programs the tests start), so that CTest's
  // parallel run does not oversubscribe the machine; a test that wants more threads sets them.
  ::setenv("QUORVAT_THREADS", "1", 0);
  ::setenv("OPENBLAS_NUM_THREADS", "1", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleMock(&argc, argv);
  qvtest::InstallFreshHomeListener();
  return RUN_ALL_TESTS();
}
