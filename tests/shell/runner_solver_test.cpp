// The solver contract: markers cleared before the run, success judged by start, status and Quorvat.err.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Paths.h"
#include "core/SolverExchange.h"
#include "shell/SolverContract.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

// A program folder whose "analysis" is the fake solver, and a work folder beside it.
struct SolverFolders {
  fs::path programs = qvtest::TestHome() / "programs";
  fs::path work = qvtest::TestHome() / "work";
  SolverFolders() {
    fs::create_directories(programs);
    fs::create_directories(work);
    fs::create_symlink(fs::path(ResolveProgramFolder()) / "runner_fake_solver", programs / "analysis");
  }
  void Mode(const std::string& mode) const { qvtest::WriteBytes(work / "mode.txt", mode); }
  bool Has(const char* name) const { return fs::exists(work / name); }
};

}  // namespace

TEST(RunSolver, SuccessNeedsStatusZeroAndNoErrorFile) {
  struct Case {
    const char* mode;
    bool succeeded, exited, errorFile;
    int status;
  };
  const Case cases[] = {
      {"ok", true, true, false, 0},
      {"err", false, true, true, 1},
      {"status", false, true, false, 4},   // failed without saying why
      {"crash", false, false, false, -1},  // ended by a signal
  };
  for (const Case& c : cases) {
    SolverFolders folders;
    folders.Mode(c.mode);
    qvtest::RecordingReporter reporter;
    const SolverRunOutcome outcome = RunSolver(folders.programs.string(), folders.work.string(), reporter);
    EXPECT_TRUE(outcome.Run.Started) << c.mode;
    EXPECT_EQ(outcome.Succeeded(), c.succeeded) << c.mode;
    EXPECT_EQ(outcome.Run.Exited, c.exited) << c.mode;
    if (c.exited) {
      EXPECT_EQ(outcome.Run.ExitStatus, c.status) << c.mode;
    }
    EXPECT_EQ(outcome.ErrorFileLeft, c.errorFile) << c.mode;
    EXPECT_EQ(outcome.ErrorText, c.errorFile ? "Structure is unstable\nat joint 3" : "") << c.mode;
    // After a success neither marker is left; after a failure Quorvat.err stays for the message.
    EXPECT_EQ(folders.Has(SolverErrorFileName), c.errorFile) << c.mode;
    if (c.succeeded) {
      EXPECT_FALSE(folders.Has(SolverEndFileName));
    }
    EXPECT_TRUE(reporter.messages.empty());
    fs::remove_all(qvtest::TestHome() / "programs");
    fs::remove_all(qvtest::TestHome() / "work");
  }
}

TEST(RunSolver, ErrorFileOfAnEarlierRunIsDeletedBeforeTheStart) {
  SolverFolders folders;
  folders.Mode("ok");
  qvtest::WriteBytes(folders.work / "QUORVAT.ERR", "old failure");  // any spelling counts
  qvtest::WriteBytes(folders.work / "Quorvat.end", "");
  qvtest::RecordingReporter reporter;
  const SolverRunOutcome outcome = RunSolver(folders.programs.string(), folders.work.string(), reporter);
  EXPECT_TRUE(outcome.Succeeded());
  EXPECT_EQ(qvtest::ReadBytes(folders.work / "seen.txt"), "clean");
  EXPECT_FALSE(folders.Has("QUORVAT.ERR"));
}

TEST(RunSolver, MissingSolverIsNotStarted) {
  const fs::path empty = qvtest::TestHome() / "nothing";
  fs::create_directories(empty);
  qvtest::RecordingReporter reporter;
  const SolverRunOutcome outcome = RunSolver(empty.string(), qvtest::TestHome().string(), reporter);
  EXPECT_FALSE(outcome.Run.Started);
  EXPECT_FALSE(outcome.Succeeded());
  EXPECT_TRUE(reporter.messages.empty());
}
