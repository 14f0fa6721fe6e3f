// Main of the logic tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/TestHome.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  qvtest::InstallFreshHomeListener();
  return RUN_ALL_TESTS();
}
