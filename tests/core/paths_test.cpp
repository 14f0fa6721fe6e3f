// Base names, program words and the work folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/TestHome.h"
#include "core/Paths.h"

using namespace quorvat;

TEST(Paths, BaseName) {
  struct Case { const char* path; const char* base; };
  const Case cases[] = {
      {"/home/u/proj.v2/a.QVM", "/home/u/proj.v2/a"},
      {"~/.local/m.qvm", "~/.local/m"},
      {"/home/u/model", "/home/u/model"},
      {"/x/.qvm", "/x/.qvm"},
      {"a.b.QVM", "a.b"},
      {"P1.QVM", "P1"},
      {"/proj.v2/noext", "/proj.v2/noext"},
  };
  for (const auto& c : cases) EXPECT_EQ(BaseName(c.path), c.base) << c.path;
}

TEST(Paths, CommandWordNamesAnExecutableInTheProgramFolder) {
  EXPECT_EQ(ExecutableForCommandWord("ANALYSIS.EXE", "/opt/q"), "/opt/q/analysis");
  EXPECT_EQ(ExecutableForCommandWord("QvtDXF.EXE", "/opt/q/"), "/opt/q/qvtdxf");
  EXPECT_EQ(ExecutableForCommandWord("QVTSAN", "/opt/q"), "/opt/q/qvtsan");
  EXPECT_EQ(ExecutableForCommandWord("../bin/sh", "/opt/q"), "");
  EXPECT_EQ(ExecutableForCommandWord("..", "/opt/q"), "");
  EXPECT_EQ(ExecutableForCommandWord("", "/opt/q"), "");
}

TEST(Paths, WorkFolderFollowsTheEnvironment) {
  EXPECT_EQ(ResolveWorkFolder(), qvtest::TestHome().string());
  const std::string saved = std::getenv("QUORVAT_HOME");
  ::unsetenv("QUORVAT_HOME");
  ::setenv("XDG_DATA_HOME", (qvtest::TestHome() / "xdg").c_str(), 1);
  EXPECT_EQ(ResolveWorkFolder(), (qvtest::TestHome() / "xdg" / "quorvat").string());
  EXPECT_TRUE(std::filesystem::is_directory(qvtest::TestHome() / "xdg" / "quorvat"));
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("QUORVAT_HOME", saved.c_str(), 1);
}

TEST(Paths, FindsAFileWithoutRegardToCase) {
  qvtest::WriteBytes(qvtest::TestHome() / "VLBETONG.DAT", "x");
  EXPECT_EQ(FindFileIgnoringCase(qvtest::TestHome().string(), "vlbetong.dat"),
            (qvtest::TestHome() / "VLBETONG.DAT").string());
  EXPECT_EQ(FindFileIgnoringCase(qvtest::TestHome().string(), "vlthep.dat"), "");
}
