// The analysis program run as the main program runs it: in the work folder, without arguments.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/TestHome.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/SolverExchange.h"

namespace quorvat::solver {
namespace {

namespace fs = std::filesystem;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;

// Starts the program in `folder` with no arguments; its exit status, or -1.
int RunAnalysisProgram(const fs::path& folder) {
  const std::string program = JoinPath(ResolveProgramFolder(), "analysis");
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void ExpectFailureSaying(const fs::path& home, const std::string& english) {
  EXPECT_NE(RunAnalysisProgram(home), 0);
  EXPECT_FALSE(fs::exists(home / SolverEndFileName));
  ASSERT_TRUE(SolverErrorFileExists(home.string()));
  const std::string message = ReadSolverErrorText(home.string());
  EXPECT_NE(message.find(english), std::string::npos) << message;
}

// A portal in tonnes and centimetres.
const char* const kFrame =
    "HETHONG\r\n"
    "DONVI=T,CM BAITOAN=PHANG PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\r\n"
    "\r\n"
    "NUT\r\n"
    "  1 0 0 0\r\n"
    "  2 0 0 400\r\n"
    "  3 600 0 400\r\n"
    "  4 600 0 0\r\n"
    "\r\n"
    "PTTHANH\r\n"
    "  1 1 2\r\n"
    "  2 2 3\r\n"
    "  3 4 3\r\n";

TEST(AnalysisProgram, FailuresLeaveQuorvatErrAndAnExitStatus) {
  const fs::path home = TestHome();
  // No Quorvat.sys at all; an old Quorvat.end is removed first.
  WriteBytes(home / SolverEndFileName, "");
  ExpectFailureSaying(home, "No model path in Quorvat.sys");

  // A model file that is not there.
  ASSERT_TRUE(WriteSysFile(home.string(), (home / "none.QVM").string()));
  ExpectFailureSaying(home, "cannot be read");

  // A model without load cases.
  ASSERT_TRUE(WriteSysFile(home.string(), (home / "p1.QVM").string()));
  WriteBytes(home / "p1.QVM", std::string(kFrame) + "\r\nKETTHUC\r\n");
  ExpectFailureSaying(home, "The model has no load case.");

  // Plates are refused by name.
  WriteBytes(home / "p1.QVM", std::string(kFrame) + "\r\nPTTAM\r\n  1 1 2 3 4\r\n\r\nKETTHUC\r\n");
  ExpectFailureSaying(home, "Plate elements cannot be analysed yet");
}

}  // namespace
}  // namespace quorvat::solver
