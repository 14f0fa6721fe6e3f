// The program itself in batch mode: started in the work folder, exit status 0 only when it drew.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "DrawgenTestSupport.h"
#include "common/TestHome.h"
#include "core/Paths.h"

namespace fs = std::filesystem;

namespace {

// Runs qvtdxf with the test home as its current folder; returns its exit status.
int RunProgram(const fs::path& errors) {
  const std::string program = quorvat::JoinPath(quorvat::ResolveProgramFolder(), "qvtdxf");
  const std::string command = "cd '" + qvtest::TestHome().string() + "' && QUORVAT_BATCH=1 '" + program + "' 2>'" +
                              errors.string() + "'";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(QvtdxfProgram, DrawsTheJobNamedInThePathFileAndEndsWithZero) {
  const fs::path model = qvtest::TestHome() / "work" / "frame.qvm";
  qvtest::WriteBytes(model.parent_path() / "frame.dlt", drawgentest::Fixture("beams_only.dlt"));
  qvtest::WriteBytes(qvtest::TestHome() / "Quorvat.sys", model.string() + "\r\n");
  EXPECT_EQ(RunProgram(qvtest::TestHome() / "errors.txt"), 0);
  EXPECT_TRUE(fs::exists(model.parent_path() / "frame.dxf"));
  EXPECT_EQ(qvtest::ReadBytes(qvtest::TestHome() / "errors.txt"), "");
}

TEST(QvtdxfProgram, EndsNonZeroWithItsMessageOnStandardError) {
  EXPECT_NE(RunProgram(qvtest::TestHome() / "errors.txt"), 0);
  EXPECT_NE(qvtest::ReadBytes(qvtest::TestHome() / "errors.txt").find("Quorvat.sys"), std::string::npos);
}
