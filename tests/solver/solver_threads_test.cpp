// The analysis's thread count: the user's setting, and by default the cores the machine's other
// work leaves free.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "solver/SolverThreads.h"

namespace quorvat::solver {
namespace {

TEST(SolverThreads, TheMachinesLoadIsReadAndTheSettingOverridesTheDefault) {
  const std::optional<MachineLoad> load = ReadMachineLoad();
  ASSERT_TRUE(load.has_value());
  EXPECT_GE(load->cores, 1);
  EXPECT_GE(load->averageLoad, 0.0);
  EXPECT_GE(load->otherRunnable, 0);

  const char* saved = std::getenv(AnalysisThreadsVariable);
  const std::optional<std::string> before = saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
  struct Case {
    const char* setting;
    int threads;  // 0: the default, between 1 and the cores
  };
  for (const Case& c : {Case{"3", 3}, Case{"1", 1}, Case{"5000", 1024}, Case{"0", 0}, Case{"-2", 0}, Case{"4x", 0},
                        Case{"", 0}}) {
    setenv(AnalysisThreadsVariable, c.setting, 1);
    const int threads = AnalysisThreadCount();
    if (c.threads != 0) {
      EXPECT_EQ(threads, c.threads) << c.setting;
    } else {
      EXPECT_GE(threads, 1) << c.setting;
      EXPECT_LE(threads, load->cores) << c.setting;
    }
  }
  if (before) {
    setenv(AnalysisThreadsVariable, before->c_str(), 1);
  } else {
    unsetenv(AnalysisThreadsVariable);
  }
}

}  // namespace
}  // namespace quorvat::solver
