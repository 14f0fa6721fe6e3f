// The analysis run: saved before every start, judged by start, exit status and Quorvat.err, locked
// only on success; a real run of the analysis program on a portal frame, through to the results
// view's work files and the unlock.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/AnalysisProgramRun.h"
#include "common/KilledRun.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "core/SolverExchange.h"
#include "modelfile/ModelFileTexts.h"
#include "shell/AnalysisCommand.h"
#include "shell/DisplacementWorkFile.h"
#include "shell/FileCommands.h"
#include "common/ScriptedFileHost.h"
#include "common/ModelBuilder.h"
#include "shell/ResultFileCleanup.h"
#include "shell/ResultLock.h"
#include "shell/ShellTexts.h"
#include "solver/ModelTestSupport.h"

using namespace quorvat;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;
namespace fs = std::filesystem;

namespace {

// A portal frame in tonnes and metres in the XZ plane: fixed feet, the solver tests' concrete
// section; load case 1 presses the left column's top down, load case 2 pushes it sideways.
void BuildPortal(Model& m) {
  m.LengthFactor = 1;
  m.ForceFactor = 1;
  m.StructureType = 1;
  m.StructureTypeText = "PHANG";
  m.OutputSwitches = {false, false, true, true, true, false};
  qvtest::ModelBuilder(m).Portal(6, 4);
  const int fixed = FindOrAddRestraintPattern(m, "111111");
  m.Nodes[0].Restraint = m.Nodes[3].Restraint = static_cast<std::uint8_t>(fixed);
  solver::test::AddConcreteBeamProperties(m, 2.65e6 /* T/m2 */, 2.5 /* T/m3 */, 5);
  m.LoadCaseCount = 2;
  m.LoadCaseNames[1] = "DUNG";
  m.LoadCaseNames[2] = "NGANG";
  m.Nodes[1].JointLoads.Edit(1) = {0, 0, -10, 0, 0, 0};
  m.Nodes[1].JointLoads.Edit(2) = {1.5, 0, 0, 0, 0, 0};
}

class AnalysisRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageVietnamese);
    ResetModel(model);
    model.WorkFolder = (TestHome() / "work").string();
    model.ProgramFolder = (TestHome() / "programs").string();
    fs::create_directories(model.WorkFolder);
    fs::create_directories(model.ProgramFolder);
    commands.emplace(program, host);
    steps.save = [this] { return commands->Save(); };
    steps.unselect = [this] { ++unselects; };
    steps.lock = [this] { lock.LockAfterRun(model); };
  }
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }

  // The stand-in solver as "analysis", doing what `mode` says (see runner_fake_solver).
  void UseFakeSolver(const std::string& mode) {
    fs::create_symlink(fs::path(ResolveProgramFolder()) / "runner_fake_solver", fs::path(model.ProgramFolder) / "analysis");
    WriteBytes(fs::path(model.WorkFolder) / "mode.txt", mode);
  }
  void UseRealSolver() {
    fs::create_symlink(fs::path(ResolveProgramFolder()) / "analysis", fs::path(model.ProgramFolder) / "analysis");
  }
  void NameModel(const std::string& relative) {
    model.ModelFileName = (TestHome() / relative).string();
    model.ModelBaseName = BaseName(model.ModelFileName);
    fs::create_directories(fs::path(model.ModelFileName).parent_path());
  }
  bool SolverStarted() const { return fs::exists(fs::path(model.WorkFolder) / "seen.txt"); }
  std::string SysFileLine() const {
    std::string path;
    ReadSysFile(model.WorkFolder, path);
    return path;
  }

  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program{model, reporter};
  qvtest::ScriptedFileHost host;
  std::optional<FileCommands> commands;
  ResultLock lock;
  AnalysisRunSteps steps;
  int unselects = 0;
};

}  // namespace

TEST_F(AnalysisRunTest, UnnamedModelWhoseSaveAsIsCancelledIsNotRun) {
  UseFakeSolver("ok");
  BuildPortal(model);
  host.files.push_back(std::nullopt);
  EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::NotSaved);
  EXPECT_FALSE(SolverStarted());
  EXPECT_FALSE(model.ResultsLocked);
  EXPECT_EQ(unselects, 0);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(AnalysisRunTest, UnnamedModelIsNamedThroughSaveAsAndRun) {
  UseFakeSolver("ok");
  BuildPortal(model);
  model.ModelModified = true;
  host.files.push_back((TestHome() / "jobs" / "portal").string());
  fs::create_directories(TestHome() / "jobs");
  EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Locked);
  EXPECT_EQ(model.ModelFileName, (TestHome() / "jobs" / "portal.qvm").string());
  EXPECT_TRUE(fs::exists(model.ModelFileName));
  EXPECT_EQ(SysFileLine(), model.ModelFileName);
  EXPECT_TRUE(model.ResultsLocked);
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(unselects, 1);
  // The run ends by saying where the results went.
  ASSERT_FALSE(reporter.statusTexts.empty());
  EXPECT_EQ(reporter.statusTexts.back(), FormatText(AnalysisFinishedText, {model.ModelBaseName}));
}

TEST_F(AnalysisRunTest, StaleMarkersAndFilesNeverReachTheSolver) {
  UseFakeSolver("ok");
  BuildPortal(model);
  NameModel("job/frame.QVM");
  // Not marked modified, yet the file on disk is another model's and Quorvat.sys names an imported
  // data file; a failure marker of an earlier run is left.
  model.ModelModified = false;
  WriteBytes(model.ModelFileName, "HETHONG\r\nKETTHUC\r\n");
  ASSERT_TRUE(WriteSysFile(model.WorkFolder, (TestHome() / "job" / "frame.GRX").string()));
  WriteBytes(fs::path(model.WorkFolder) / "Quorvat.err", "old failure");
  WriteBytes(fs::path(model.WorkFolder) / "Quorvat.end", "");

  EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Locked);
  EXPECT_EQ(ReadBytes(fs::path(model.WorkFolder) / "seen.txt"), "clean");
  EXPECT_EQ(SysFileLine(), model.ModelFileName);
  EXPECT_NE(ReadBytes(model.ModelFileName).find("PTTHANH"), std::string::npos);
  EXPECT_FALSE(fs::exists(fs::path(model.WorkFolder) / "Quorvat.err"));
  EXPECT_FALSE(fs::exists(fs::path(model.WorkFolder) / "Quorvat.end"));
  EXPECT_TRUE(model.ResultsLocked);
  EXPECT_TRUE(reporter.messages.empty());
}

// Floor loads that a command could not carry go to the file with the out-of-date mark in the run's
// save, and the run names them when it is done, as Open does.
TEST_F(AnalysisRunTest, ARunNamesFloorLoadsOutOfDate) {
  UseFakeSolver("ok");
  BuildPortal(model);
  NameModel("job/frame.QVM");
  model.FloorLoadFile.Read = true;
  model.FloorLoadFile.Carried = true;
  model.FloorLoadFile.NotCarried = {2, 3};

  EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Locked);
  EXPECT_EQ(ReadBytes(model.ModelBaseName + ".ts"), "LOITHOI 2 3\r\nTAITRONG 2\r\n   THTAI 1\r\n   THTAI 2\r\n");
  EXPECT_EQ(reporter.messages,
            (std::vector<std::string>{FormatText(TextId::FloorLoadsOutOfDate, {model.ModelBaseName + ".ts", "2, 3"})}));
}

// The solver is told the interface language, so that its reports and messages speak it alone.
TEST_F(AnalysisRunTest, TheSolverIsToldTheInterfaceLanguage) {
  UseFakeSolver("ok");
  BuildPortal(model);
  NameModel("job/frame.QVM");
  struct Case {
    int language;
    const char* arguments;  // as the solver received them, one a line
  };
  for (const Case c : {Case{LanguageEnglish, "--language=en\n"}, Case{LanguageVietnamese, "--language=vi\n"}}) {
    SetCurrentLanguage(c.language);
    fs::remove(fs::path(model.WorkFolder) / "arguments.txt");
    model.ResultsLocked = false;
    EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Locked) << c.language;
    EXPECT_EQ(ReadBytes(fs::path(model.WorkFolder) / "arguments.txt"), c.arguments);
  }
}

TEST_F(AnalysisRunTest, FailedSolverLeavesTheModelUnlockedAndSaysWhy) {
  struct Case {
    const char* mode;  // nullptr: no solver in the program folder
    const char* saying;
  };
  const Case cases[] = {
      {"err", "Chương trình tính báo lỗi:\nStructure is unstable\nat joint 3"},
      {"status", "Chương trình tính kết thúc với mã lỗi 4."},
      {"crash", "Chương trình tính bị dừng đột ngột (tín hiệu 6)."},
      {nullptr, "Không chạy được chương trình tính:\n"},
  };
  BuildPortal(model);
  NameModel("job/frame.QVM");
  for (const Case& c : cases) {
    const std::string name = c.mode ? c.mode : "missing";
    fs::remove_all(model.ProgramFolder);
    fs::create_directories(model.ProgramFolder);
    fs::remove(fs::path(model.WorkFolder) / "seen.txt");
    if (c.mode) UseFakeSolver(c.mode);
    reporter.messages.clear();
    bool locked = false;
    steps.lock = [&] { locked = true; };

    EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Failed) << name;
    EXPECT_FALSE(locked) << name;
    EXPECT_FALSE(model.ResultsLocked) << name;
    for (const std::string& text : reporter.statusTexts)
      EXPECT_NE(text, FormatText(AnalysisFinishedText, {model.ModelBaseName})) << name;
    EXPECT_EQ(SolverStarted(), c.mode != nullptr) << name;
    ASSERT_EQ(reporter.messages.size(), 1u) << name;
    EXPECT_EQ(reporter.messages[0].rfind(c.saying, 0), 0u) << name << ": " << reporter.messages[0];
  }
  EXPECT_NE(reporter.messages[0].find(JoinPath(model.ProgramFolder, "analysis")), std::string::npos);
}

// A run that fails or is cancelled never leaves the model locked on results that are not there: a
// solver that never started leaves the earlier set whole, and the lock with it; one cancelled
// after it removed the earlier set (as every run does first) unlocks the model and says so.
TEST_F(AnalysisRunTest, AFailedOrCancelledRunNeverLeavesALockOnResultsThatAreGone) {
  UseRealSolver();
  BuildPortal(model);
  NameModel("job/portal.QVM");
  steps.unlockLostResults = [this] { return lock.UnlockIfResultsGone(model); };
  ASSERT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Locked)
      << (reporter.messages.empty() ? "" : reporter.messages.back());
  ASSERT_TRUE(ResultsOnDiskAreCurrent(model));

  fs::remove(fs::path(model.ProgramFolder) / "analysis");
  EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Failed);
  EXPECT_TRUE(model.ResultsLocked);
  EXPECT_TRUE(ResultsOnDiskAreCurrent(model));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0].find(GetText(TextId::EarlierResultsRemoved)), std::string::npos);

  UseFakeSolver("clear");
  steps.waitFor = [this](const SolverStart& start) {
    return start([this] { return !fs::exists(fs::path(model.WorkFolder) / "cleared.txt"); });
  };
  reporter.messages.clear();
  EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Failed);
  EXPECT_FALSE(model.ResultsLocked);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], GetText(TextId::SolverCancelled) + "\n" + GetText(TextId::EarlierResultsRemoved));
  // What the solver had not removed yet went with the lock: nothing of the set is left.
  for (const std::string& path : ResultFilePaths(model)) EXPECT_FALSE(fs::exists(path)) << path;
  EXPECT_FALSE(fs::exists(ResultSetMarkFileName(model.ModelBaseName)));
}

TEST(SolverFailureMessage, SaysWhatHappenedInTheInterfaceLanguage) {
  SetCurrentLanguage(LanguageEnglish);
  SolverRunOutcome cancelled;
  cancelled.Run.Started = true;
  cancelled.Run.Cancelled = true;
  EXPECT_EQ(SolverFailureMessage(cancelled, "/p"), "The analysis was cancelled; there are no new results.");
  SolverRunOutcome silent;
  silent.Run.Started = silent.Run.Exited = true;
  silent.Run.ExitStatus = 1;
  silent.ErrorFileLeft = true;
  EXPECT_EQ(SolverFailureMessage(silent, "/p"), "The analysis program reported a failure without a reason.");
  SolverRunOutcome missing;
  EXPECT_EQ(SolverFailureMessage(missing, "/p"), "The analysis program could not be started:\n/p/analysis");
  SetCurrentLanguage(LanguageVietnamese);
}

TEST(AnalysisOptionsCommand, AChangeMarksTheModelModified) {
  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program(model, reporter);
  model.StructureTypeText = "PHANG";
  // OK's edit with the dialog's state.
  const auto ok = [&program](const AnalysisOptionsState& state) {
    return program.edit().Apply(ChangeAnalysisOptions,
                                [&state](Model& m) { return ApplyAnalysisOptionsChange(state, m); });
  };
  AnalysisOptionsState state = AnalysisOptionsOnActivation(model);
  EXPECT_FALSE(ok(state));  // OK without a change
  EXPECT_FALSE(model.ModelModified);
  state.Checked[2] = true;
  EXPECT_TRUE(ok(state));
  EXPECT_TRUE(model.OutputSwitches[2]);
  EXPECT_TRUE(model.ModelModified);
  model.ModelModified = false;
  state.StructureIndex = 1;
  EXPECT_TRUE(ok(state));
  EXPECT_EQ(model.StructureTypeText, "KHONGGIAN");
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(AnalysisRunTest, RealRunOfAPortalLocksAndFeedsTheResultsView) {
  UseRealSolver();
  BuildPortal(model);
  NameModel("job.v1/portal.QVM");
  // The file on disk is unreadable garbage and the model is not marked modified: only a run that
  // saves first can succeed.
  WriteBytes(model.ModelFileName, "garbage");
  model.ModelModified = false;
  WriteBytes(fs::path(model.WorkFolder) / "Quorvat.err", "old failure");

  ASSERT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Locked)
      << (reporter.messages.empty() ? "" : reporter.messages.back());
  EXPECT_TRUE(model.ResultsLocked);
  EXPECT_TRUE(lock.StaleResultFiles(model).empty());
  EXPECT_FALSE(SolverErrorFileExists(model.WorkFolder));
  EXPECT_FALSE(fs::exists(fs::path(model.WorkFolder) / SolverEndFileName));

  // Entering results: one work file per case, a record per member in member order, holding the
  // end joints' coordinates and the translations the solver wrote for them.
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    EXPECT_EQ(BuildDisplacementFile(model, k, model.LoadCaseCount, reporter), DisplacementBuild::Written);
  }
  ASSERT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    std::vector<TJointResultRecord> joints;
    ASSERT_TRUE(ReadJointResultFile(JointDisplacementFileName(model.ModelBaseName, k), joints).Opened);
    const auto translation = [&](int number) {
      for (const auto& j : joints)
        if (j.JointNumber == number) return std::array<double, 3>{j.Values[0], j.Values[1], j.Values[2]};
      ADD_FAILURE() << "joint " << number << " has no record";
      return std::array<double, 3>{};
    };
    std::vector<TDisplacementWorkRecord> work;
    ASSERT_TRUE(ReadDisplacementWorkFile(JoinPath(model.WorkFolder, "chuyenvi.c" + std::to_string(k)), work).Opened);
    ASSERT_EQ(work.size(), model.Members.size());
    for (std::size_t i = 0; i < work.size(); ++i) {
      const TGraphLine& member = model.Members[i];
      const TGraphNode& a = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, member.NodeI))];
      const TGraphNode& b = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, member.NodeJ))];
      EXPECT_EQ(work[i].EndI, (std::array<double, 3>{a.X, a.Y, a.Z}));
      EXPECT_EQ(work[i].EndJ, (std::array<double, 3>{b.X, b.Y, b.Z}));
      EXPECT_EQ(work[i].TranslationI, translation(member.NodeI));
      EXPECT_EQ(work[i].TranslationJ, translation(member.NodeJ));
    }
    if (k == 1) {
      EXPECT_LT(translation(2)[2], 0.0);  // pressed down
    } else {
      EXPECT_GT(translation(2)[0], 0.0);  // pushed along +X, the beam carrying the other column along
      EXPECT_GT(translation(3)[0], 0.0);
    }
    EXPECT_EQ(translation(1), (std::array<double, 3>{0, 0, 0}));  // a fixed foot
  }

  // Unlocking: "no" keeps every result and work file, "yes" deletes them.
  std::vector<std::string> files = ResultFilePaths(model);
  files.push_back(JoinPath(model.WorkFolder, "chuyenvi.c1"));
  files.push_back(JoinPath(model.WorkFolder, "chuyenvi.c2"));
  reporter.answers = {false, true};
  EXPECT_FALSE(lock.Unlock(model, reporter));
  EXPECT_TRUE(model.ResultsLocked);
  for (const auto& file : files) {
    const std::string name = fs::path(file).filename().string();
    if (name == "portal.n3" || name == "portal.tkt") continue;  // no combinations, no design
    EXPECT_TRUE(fs::exists(file)) << file;
  }
  EXPECT_TRUE(lock.Unlock(model, reporter));
  for (const auto& file : files) EXPECT_FALSE(fs::exists(file)) << file;
}

// Killed at each of its renames in turn, the solver never leaves a set that the next opening takes
// for a finished run's (the model opens unlocked), and the next run writes a whole set again and
// leaves no temporary file behind.
TEST_F(AnalysisRunTest, ARunKilledAtAnyRenameNeverPassesForAFinishedOne) {
  BuildPortal(model);
  model.OutputSwitches = {false, true, true, true, true, true};  // design and every report
  model.ConcreteCode = 1;
  model.Members[1].DesignName = "DAM1";
  NameModel("job/portal.QVM");
  ASSERT_TRUE(commands->Save());
  ASSERT_TRUE(WriteSysFile(model.WorkFolder, model.ModelFileName));
  const std::string solver = JoinPath(ResolveProgramFolder(), "analysis");
  const fs::path folder = fs::path(model.ModelFileName).parent_path();
  int kills = 0;
  std::vector<int> marked;  // the kills after which the set stood whole
  for (int k = 1; k < 100; ++k) {
    const int status = qvtest::RunKilledAtRename(solver, model.WorkFolder, k);
    if (status == -2) GTEST_SKIP() << "strace is not installed";
    if (status == 0) break;  // the run had fewer renames: it finished
    ASSERT_EQ(status, -1) << "rename " << k << ": " << ReadSolverErrorText(model.WorkFolder);
    ++kills;
    if (ResultsOnDiskAreCurrent(model)) marked.push_back(k);
    ASSERT_EQ(qvtest::RunAnalysisProgram(model.WorkFolder), 0) << "after the kill at rename " << k;
    EXPECT_TRUE(ResultsOnDiskAreCurrent(model)) << "the run after the kill at rename " << k;
    EXPECT_EQ(qvtest::HiddenFilesIn(folder), std::vector<std::string>{}) << "the run after the kill at rename " << k;
  }
  // Every file of the set, its mark and the end marker each come with a rename; only a kill at
  // the last, the end marker's, finds the set whole (and the main program still takes the run
  // for a failed one).
  EXPECT_GE(kills, 3 * model.LoadCaseCount + 8);
  EXPECT_EQ(marked, std::vector<int>{kills});
  EXPECT_TRUE(ResultsOnDiskAreCurrent(model));
}

// A first run cancelled on its way leaves neither its partial results nor the temporary files of
// the results (and material libraries) it was writing: Cancel removes them and says how much went; the model's own files and
// another model's files stay.
TEST_F(AnalysisRunTest, ACancelledRunLeavesNothingItWrote) {
  fs::remove_all(TestHome() / "cancelled");
  BuildPortal(model);
  NameModel("cancelled/frame.QVM");
  UseFakeSolver("partial");
  const fs::path folder = fs::path(model.ModelFileName).parent_path();
  ASSERT_TRUE(qvtest::LeaveKilledWritersTemporary(folder / ".other.n2.Ab12Cd", "another model's"));
  // A material library the solver was writing when it was stopped; the engineer's hidden files
  // of the same pattern stay.
  ASSERT_TRUE(qvtest::LeaveKilledWritersTemporary(fs::path(model.WorkFolder) / ".vlthep.dat.Zq81Lm", "THEP AI"));
  WriteBytes(fs::path(model.WorkFolder) / ".Quorvat.sys.keep01", "the engineer's");
  WriteBytes(folder / ".frame.n1.abc123", "the engineer's");
  steps.waitFor = [this](const SolverStart& start) {
    return start([this] { return !fs::exists(fs::path(model.WorkFolder) / "cleared.txt"); });
  };
  EXPECT_EQ(RunAnalysisCommand(model, reporter, steps), AnalysisRunEnd::Failed);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0],
            GetText(TextId::SolverCancelled) + "\n" + FormatText(TextId::CancelledRunFilesRemoved, {"5", "1.0"}));
  EXPECT_FALSE(fs::exists(fs::path(model.WorkFolder) / ".vlthep.dat.Zq81Lm"));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".frame.n1.abc123", ".other.n2.Ab12Cd", "frame.QVM", "frame.dam", "frame.dnv"}));
  EXPECT_TRUE(fs::exists(fs::path(model.WorkFolder) / ".Quorvat.sys.keep01"));
}
