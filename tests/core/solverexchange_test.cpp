// The exchange files of a solver run: Quorvat.sys, Quorvat.err, Quorvat.end.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/TestHome.h"
#include "core/SolverExchange.h"

using namespace quorvat;
namespace fs = std::filesystem;

TEST(SysFile, HoldsTheModelPathOnItsFirstLine) {
  const std::string folder = qvtest::TestHome().string();
  const std::string model = "/home/an engineer/du an;1/Nhà A.QVM";
  ASSERT_TRUE(WriteSysFile(folder, model));
  EXPECT_EQ(qvtest::ReadBytes(qvtest::TestHome() / "Quorvat.sys"), model + "\r\n");
  std::string back;
  ASSERT_TRUE(ReadSysFile(folder, back));
  EXPECT_EQ(back, model);

  // Read by any spelling, the first line only, with LF ends too.
  fs::remove(qvtest::TestHome() / "Quorvat.sys");
  qvtest::WriteBytes(qvtest::TestHome() / "quorvat.sys", "/m/a.QVM  \nsecond line\n");
  ASSERT_TRUE(ReadSysFile(folder, back));
  EXPECT_EQ(back, "/m/a.QVM");

  std::string error;
  qvtest::WriteBytes(qvtest::TestHome() / "quorvat.sys", "\r\n");
  EXPECT_FALSE(ReadSysFile(folder, back, &error));
  EXPECT_FALSE(error.empty());
  fs::remove(qvtest::TestHome() / "quorvat.sys");
  EXPECT_FALSE(ReadSysFile(folder, back, &error));
}

TEST(SolverMarkers, ErrorTextRoundTripsThroughTcvn3AndMarkersAreDeleted) {
  const std::string folder = qvtest::TestHome().string();
  EXPECT_FALSE(SolverErrorFileExists(folder));
  EXPECT_EQ(ReadSolverErrorText(folder), "");
  ASSERT_TRUE(WriteSolverErrorFile(folder, "Kết cấu không ổn định\nStructure is unstable"));
  EXPECT_TRUE(SolverErrorFileExists(folder));
  EXPECT_EQ(ReadSolverErrorText(folder), "Kết cấu không ổn định\nStructure is unstable");
  // The file holds single-byte TCVN3 text with CR LF ends.
  const std::string bytes = qvtest::ReadBytes(qvtest::TestHome() / "Quorvat.err");
  EXPECT_EQ(bytes.size(), std::string("Ket cau khong on dinh\r\nStructure is unstable\r\n").size());

  ASSERT_TRUE(WriteSolverEndFile(folder));
  ASSERT_TRUE(WriteSysFile(folder, "/m/a.QVM"));
  qvtest::WriteBytes(qvtest::TestHome() / "QUORVAT.END", "");
  DeleteSolverResultMarkers(folder);
  EXPECT_FALSE(SolverErrorFileExists(folder));
  EXPECT_FALSE(fs::exists(qvtest::TestHome() / "Quorvat.end"));
  EXPECT_FALSE(fs::exists(qvtest::TestHome() / "QUORVAT.END"));
  EXPECT_TRUE(fs::exists(qvtest::TestHome() / "Quorvat.sys"));
  DeleteSolverExchangeFiles(folder);
  EXPECT_FALSE(fs::exists(qvtest::TestHome() / "Quorvat.sys"));
}
