// The thread count of long work: by default the cores the machine's other work leaves free; and
// the loop spread over threads covering every item once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/WorkThreads.h"

namespace quorvat {
namespace {

TEST(WorkThreads, DefaultTakesTheCoresTheOtherWorkLeavesFree) {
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

TEST(WorkThreads, TheMachinesLoadIsRead) {
  const std::optional<MachineLoad> load = ReadMachineLoad();
  ASSERT_TRUE(load.has_value());
  EXPECT_GE(load->cores, 1);
  EXPECT_GE(load->averageLoad, 0.0);
  EXPECT_GE(load->otherRunnable, 0);
  EXPECT_GE(FreeCoreCount(), 1);
  EXPECT_LE(FreeCoreCount(), load->cores);
}

TEST(WorkThreads, ParallelForCoversEveryItemOnce) {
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

// Every part once, on no more threads than were asked or than there are parts.
TEST(WorkThreads, ParallelPartsRunsEveryPartOnce) {
  for (const std::size_t parts : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{64}}) {
    for (const int threads : {1, 3, 8}) {
      std::vector<std::atomic<int>> seen(parts);
      std::set<std::thread::id> on;
      std::mutex guard;
      ParallelParts(parts, threads, [&](std::size_t part) {
        ++seen[part];
        const std::lock_guard<std::mutex> lock(guard);
        on.insert(std::this_thread::get_id());
      });
      for (std::size_t p = 0; p < parts; ++p) ASSERT_EQ(seen[p].load(), 1) << parts << " parts, " << threads << " threads";
      EXPECT_LE(on.size(), std::min<std::size_t>(parts, static_cast<std::size_t>(threads)));
    }
  }
}

// Loops within the loops' items, and loops started on several threads at once, each cover every
// item once and end.
TEST(WorkThreads, LoopsWithinLoopsAndBesideEachOtherCoverEveryItemOnce) {
  constexpr std::size_t Outer = 8, Inner = 2000;
  const auto nested = [] {
    std::vector<std::atomic<int>> seen(Outer * Inner);
    ParallelParts(Outer, 4, [&](std::size_t part) {
      ParallelFor(Inner, 3, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) ++seen[part * Inner + i];
      });
    });
    return std::all_of(seen.begin(), seen.end(), [](const std::atomic<int>& n) { return n.load() == 1; });
  };
  std::vector<std::thread> beside;
  std::atomic<int> good{0};
  for (int t = 0; t < 4; ++t)
    beside.emplace_back([&] {
      for (int round = 0; round < 20; ++round) good += nested() ? 1 : 0;
    });
  for (std::thread& thread : beside) thread.join();
  EXPECT_EQ(good.load(), 80);
}

// A child process forked after the threads were kept has none of them: its loops start their own.
TEST(WorkThreads, AForkedChildRunsItsLoops) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the thread sanitizer starts no threads after a fork of a process with threads";
#endif
  const auto loop = [] {
    std::vector<std::atomic<int>> seen(4000);
    ParallelFor(seen.size(), 4, [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) ++seen[i];
    });
    return std::all_of(seen.begin(), seen.end(), [](const std::atomic<int>& n) { return n.load() == 1; });
  };
  ASSERT_TRUE(loop());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(20);
    _exit(loop() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Work beside the caller: waited for by Join, which says whether it ran to its end; a throw stays
// on its thread.
TEST(WorkThreads, WorkBesideIsWaitedForAndSaysWhetherItWasDone) {
  int result = 0;
  BesideThread done([&result] { result = 42; });
  EXPECT_TRUE(done.Join());
  EXPECT_EQ(result, 42);
  EXPECT_TRUE(done.Join()) << "asked again";
  BesideThread threw([] { throw std::runtime_error("no room"); });
  EXPECT_FALSE(threw.Join());
  std::atomic<bool> ran{false};
  {
    const BesideThread waitedAtTheEnd([&ran] { ran = true; });
  }
  EXPECT_TRUE(ran.load());
}

}  // namespace
}  // namespace quorvat
