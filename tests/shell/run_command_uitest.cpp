// The analysis commands in the main window, wired as the program wires them: the Run button saves,
// waits for the solver and locks; results mode then builds the displacement work files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <filesystem>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/ui/MessageBox.h"
#include "shell/DisplacementWorkFile.h"
#include "shell/ui/AnalysisCommandUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ShellInstall.h"
#include "shell/ui/RunWaitDialog.h"

using namespace quorvat;
using qvtest::TestHome;
namespace fs = std::filesystem;

namespace {

class RunCommandUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageVietnamese);
    SetBoxRedirect(&reporter);
    window = std::make_unique<MainWindow>(model);
    // The shell's own install, as the program makes it.
    InstallFileCommands(window->program());
    InstallAnalysisCommands(window->program());
    files = window->findChild<FileCommandsUi*>();
    analysis = window->findChild<AnalysisCommandUi*>();

    // A named two-member frame with one load case, and the stand-in solver as the analysis program.
    model.ProgramFolder = (TestHome() / "programs").string();
    fs::create_directories(model.ProgramFolder);
    fs::create_symlink(fs::path(ResolveProgramFolder()) / "runner_fake_solver", fs::path(model.ProgramFolder) / "analysis");
    AddNode(model, 0, 0, 0);
    AddNode(model, 0, 0, 3);
    AddNode(model, 4, 0, 3);
    AddMember(model, 1, 2);
    AddMember(model, 2, 3);
    model.Members[0].Selected = 1;
    model.LoadCaseCount = 1;
    model.ModelFileName = (TestHome() / "frame.QVM").string();
    model.ModelBaseName = BaseName(model.ModelFileName);
    window->EnableModelCommands();
  }
  void TearDown() override {
    window.reset();  // with the command units it owns
    SetBoxRedirect(nullptr);
  }
  void SolverMode(const char* mode) { qvtest::WriteBytes(TestHome() / "mode.txt", mode); }
  int LockImage() const { return window->Action(QStringLiteral("BtKhoa"))->property("lockImage").toInt(); }

  qvtest::RecordingReporter reporter;
  Model model;
  std::unique_ptr<MainWindow> window;
  FileCommandsUi* files = nullptr;
  AnalysisCommandUi* analysis = nullptr;
};

}  // namespace

TEST_F(RunCommandUiTest, RunButtonLocksAndResultsModeBuildsTheWorkFiles) {
  SolverMode("ok");
  window->Action(QStringLiteral("BtTinhToan"))->trigger();
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  EXPECT_TRUE(model.ResultsLocked);
  EXPECT_EQ(LockImage(), 32);
  EXPECT_TRUE(window->Menu(QStringLiteral("MnKetqua"))->menuAction()->isEnabled());
  EXPECT_EQ(model.Members[0].Selected, 0);                      // unselected before the start
  EXPECT_TRUE(fs::exists(model.ModelFileName));                  // saved before the start
  EXPECT_TRUE(window->findChildren<RunWaitDialog*>().empty());  // the wait is gone

  // The solver's joint displacements, then results mode.
  ASSERT_TRUE(WriteJointResultFile(JointDisplacementFileName(model.ModelBaseName, 1),
                                   {{1, {0, 0, 0, 0, 0, 0}}, {2, {0.01, 0, -0.002, 0, 0, 0}}, {3, {0.01, 0, -0.03, 0, 0, 0}}}));
  window->MnKQNoilucClick();
  EXPECT_EQ(window->Mode(), ShellMode::Results);
  std::vector<TDisplacementWorkRecord> work;
  ASSERT_TRUE(ReadDisplacementWorkFile((TestHome() / "chuyenvi.c1").string(), work).Opened);
  ASSERT_EQ(work.size(), 2u);
  EXPECT_EQ(work[1].TranslationJ, (std::array<double, 3>{0.01, 0, -0.03}));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(RunCommandUiTest, NoLoadCaseBuildsNoWorkFile) {
  SolverMode("ok");
  model.LoadCaseCount = 0;
  analysis->MnTinhtoanClick();
  ASSERT_TRUE(model.ResultsLocked);
  window->MnKQNoilucClick();
  EXPECT_EQ(window->Mode(), ShellMode::Results);
  for (const auto& entry : fs::directory_iterator(TestHome())) {
    EXPECT_NE(entry.path().filename().string().rfind("chuyenvi", 0), 0u) << entry.path();
  }
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(RunCommandUiTest, FailedRunShowsTheSolversMessageAndStaysUnlocked) {
  SolverMode("err");
  EXPECT_EQ(analysis->MnTinhtoanClick(), AnalysisRunEnd::Failed);
  EXPECT_FALSE(model.ResultsLocked);
  EXPECT_EQ(LockImage(), 31);
  EXPECT_FALSE(window->Menu(QStringLiteral("MnKetqua"))->menuAction()->isEnabled());
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], "Chương trình tính báo lỗi:\nStructure is unstable\nat joint 3");
}
