// The analysis's thread count: the user's setting, and by default the cores the machine's other
// work leaves free; and the loop spread over threads covering every item once.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "solver/SolverThreads.h"

namespace quorvat::solver {
namespace {

TEST(SolverThreads, DefaultTakesTheCoresTheOtherWorkLeavesFree) {
  struct Case {
    const char* what;
    MachineLoad load;
    int threads;
  };
  const Case cases[] = {
      {"idle machine: every core", {8, 0.1, 0}, 8},
      {"a little load leaves every core", {8, 0.4, 0}, 8},
      {"most of a core busy takes it", {8, 0.6, 0}, 7},
      {"half busy by the average", {8, 4.0, 1}, 4},
      {"busy now though the average is low", {8, 0.5, 6}, 2},
      {"fully busy: one thread", {8, 8.0, 8}, 1},
      {"overloaded: still one", {8, 39.0, 25}, 1},
      {"one core", {1, 0.0, 0}, 1},
      {"no cores read: one", {0, 0.0, 0}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultThreadCount(c.load), c.threads) << c.what;
}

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

TEST(SolverThreads, ParallelForCoversEveryItemOnce) {
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{255}, std::size_t{10000}}) {
    for (const int threads : {1, 3, 8}) {
      std::vector<std::atomic<int>> seen(count);
      ParallelFor(count, threads, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) ++seen[i];
      });
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(seen[i].load(), 1) << count << " items, " << threads << " threads";
    }
  }
}

}  // namespace
}  // namespace quorvat::solver
