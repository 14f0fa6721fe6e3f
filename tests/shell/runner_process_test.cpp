// The process runner: starting, output draining, exit status, stdin, arguments, grandchildren, Cancel.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Paths.h"
#include "shell/ProcessRunner.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

// The test child lives beside the test executable, in the program folder.
RunRequest Child(std::vector<std::string> arguments) {
  return {"RUNNER_CHILD.EXE", std::move(arguments), ResolveProgramFolder(), qvtest::TestHome().string()};
}

std::string HomeFile(const char* name) { return qvtest::ReadBytes(qvtest::TestHome() / name); }

// True when the process is gone or a zombie that nobody waits for any longer.
bool ProcessEnded(pid_t pid) {
  if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto close = line.rfind(')');
  return close == std::string::npos || (close + 2 < line.size() && line[close + 2] == 'Z');
}

}  // namespace

TEST(RunProgram, ChildThatWritesNothingOrALotEndsWithItsStatus) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
  };
  const Case cases[] = {
      {{"silent"}, 0},
      {{"chatty"}, 0},  // more than a pipe holds, on both standard output and standard error
      {{"status", "3"}, 3},
      {{"status", "0"}, 0},
  };
  for (const Case& c : cases) {
    qvtest::RecordingReporter reporter;
    const RunResult r = RunProgram(Child(c.arguments), reporter);
    EXPECT_TRUE(r.Started) << c.arguments[0];
    EXPECT_TRUE(r.Exited) << c.arguments[0];
    EXPECT_EQ(r.ExitStatus, c.status) << c.arguments[0];
    EXPECT_EQ(r.Succeeded(), c.status == 0) << c.arguments[0];
    EXPECT_FALSE(r.Cancelled);
    EXPECT_TRUE(reporter.messages.empty());
  }
}

TEST(RunProgram, ProgramThatCannotStartGivesFalseWithoutMessage) {
  const fs::path empty = qvtest::TestHome() / "programs";
  fs::create_directories(empty);
  qvtest::WriteBytes(empty / "notexecutable", "#!/bin/sh\nexit 0\n");  // no execute permission
  const RunRequest requests[] = {
      {"NOSUCH.EXE", {}, ResolveProgramFolder(), qvtest::TestHome().string()},
      // Only the program folder counts: "true" is on PATH but not there.
      {"TRUE.EXE", {}, empty.string(), qvtest::TestHome().string()},
      {"NOTEXECUTABLE", {}, empty.string(), qvtest::TestHome().string()},
      // A command word that names a folder is refused before anything is started.
      {"../runner_child", {"silent"}, ResolveProgramFolder(), qvtest::TestHome().string()},
      // No program folder: the current folder is not searched either.
      {"RUNNER_CHILD.EXE", {"silent"}, "", ResolveProgramFolder()},
      // A current folder that does not exist.
      {"RUNNER_CHILD.EXE", {"silent"}, ResolveProgramFolder(), (qvtest::TestHome() / "missing").string()},
  };
  for (const RunRequest& request : requests) {
    qvtest::RecordingReporter reporter;
    const RunResult r = RunProgram(request, reporter);
    EXPECT_FALSE(r.Started) << request.CommandWord;
    EXPECT_FALSE(r.Succeeded()) << request.CommandWord;
    EXPECT_TRUE(reporter.messages.empty()) << request.CommandWord;
  }
}

TEST(RunProgram, ChildReadingStandardInputSeesItsEndAtOnce) {
  qvtest::RecordingReporter reporter;
  const RunResult r = RunProgram(Child({"stdin"}), reporter);
  EXPECT_TRUE(r.Succeeded());
  EXPECT_EQ(HomeFile("stdin.txt"), "0");
}

TEST(RunProgram, ArgumentsArriveWholeAndTheFolderIsTheGivenOne) {
  const std::vector<std::string> arguments = {"/home/an engineer/my model; rm -rf x.tmp", "$HOME", "a\"b'c",
                                              "", "*"};
  std::vector<std::string> request = {"args"};
  request.insert(request.end(), arguments.begin(), arguments.end());
  qvtest::RecordingReporter reporter;
  // A relative program folder is still found after the child has changed its folder.
  const std::string relativeFolder = fs::relative(ResolveProgramFolder(), fs::current_path()).string();
  const RunResult r = RunProgram({"RUNNER_CHILD.EXE", request, relativeFolder, qvtest::TestHome().string()}, reporter);
  ASSERT_TRUE(r.Succeeded());
  std::string expected;
  for (const std::string& argument : arguments) expected += argument + "\n";
  expected += "cwd=" + fs::canonical(qvtest::TestHome()).string() + "\n";
  EXPECT_EQ(HomeFile("args.txt"), expected);
}

TEST(RunProgram, WaitsForAGrandchildThatHoldsTheOutput) {
  qvtest::RecordingReporter reporter;
  const RunResult r = RunProgram(Child({"grandchild"}), reporter);
  EXPECT_TRUE(r.Succeeded());
  // The grandchild wrote its file 300 ms after the child ended, before it closed the pipe.
  EXPECT_EQ(HomeFile("grandchild.txt"), "done");
}

TEST(RunProgram, HookRunsWhileWaitingAndCancelEndsChildAndGrandchild) {
  qvtest::RecordingReporter reporter;
  int calls = 0;
  const auto started = std::chrono::steady_clock::now();
  const RunResult r = RunProgram(Child({"sleeper"}), reporter, [&] {
    ++calls;
    // Cancel once the sleeper has told the pid of its grandchild.
    return HomeFile("sleeper.pid").empty() && std::chrono::steady_clock::now() - started < std::chrono::seconds(10);
  });
  EXPECT_TRUE(r.Started);
  EXPECT_TRUE(r.Cancelled);
  EXPECT_FALSE(r.Succeeded());
  EXPECT_EQ(r.Signal, SIGTERM);
  EXPECT_GE(calls, 1);
  const pid_t grandchild = static_cast<pid_t>(std::stol(HomeFile("sleeper.pid")));
  bool ended = false;
  for (int i = 0; i < 200 && !ended; ++i) {
    ended = ProcessEnded(grandchild);
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(ended);
  if (!ended) ::kill(grandchild, SIGKILL);
}

TEST(RunProgram, HookIsCalledOftenDuringALongerRun) {
  qvtest::RecordingReporter reporter;
  int calls = 0;
  const RunResult r = RunProgram(Child({"grandchild"}), reporter, [&] {
    ++calls;
    return true;
  });
  EXPECT_TRUE(r.Succeeded());
  // 300 ms of waiting at one call per 40 ms at most.
  EXPECT_GE(calls, 3);
}

namespace {
ssize_t FailingRead(int, void*, std::size_t) {
  errno = EIO;
  return -1;
}
}  // namespace

TEST(RunProgram, ReadErrorIsReportedOnceAndEndsTheWait) {
  SetPipeReadFunctionForTesting(&FailingRead);
  qvtest::RecordingReporter reporter;
  const RunResult r = RunProgram(Child({"silent"}), reporter);
  SetPipeReadFunctionForTesting(nullptr);
  EXPECT_TRUE(r.Started);
  EXPECT_TRUE(r.PipeReadFailed);
  EXPECT_TRUE(r.Exited);
  EXPECT_EQ(r.ExitStatus, 0);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], PipeReadErrorText);
}
