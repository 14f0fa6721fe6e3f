// Main of the logic tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/TestHome.h"

#include <cstdlib>

int main(int argc, char** argv) {
  // Tests never open a modal box: batch mode sends messages to standard error.
  ::setenv("QUORVAT_BATCH", "1", 0);
  // An analysis runs on one thread (and so do the programs the tests start), so that CTest's
  // parallel run does not oversubscribe the machine; a test that wants more threads sets them.
  ::setenv("QUORVAT_THREADS", "1", 0);
  ::setenv("OPENBLAS_NUM_THREADS", "1", 0);
  ::testing::InitGoogleMock(&argc, argv);
  qvtest::InstallFreshHomeListener();
  return RUN_ALL_TESTS();
}
