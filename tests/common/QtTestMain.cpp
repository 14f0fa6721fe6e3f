// Main of the widget tests: a QApplication on the offscreen platform.
#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/TestHome.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleMock(&argc, argv);
  qvtest::InstallFreshHomeListener();
  return RUN_ALL_TESTS();
}
