// The exchange files of a solver run: Quorvat.sys, Quorvat.err, Quorvat.end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// What a program stopped while writing Quorvat.sys or a material library leaves in the work folder
// goes with the next run or Open: only temporary files of those names' own pattern that the
// program made, only regular files, and never one a live writer holds nor an engineer's file of the
// same pattern.
TEST(WorkFolderTemporaries, OnlyUnheldTemporaryFilesOfTheWorkFoldersOwnFilesGo) {
  const fs::path folder = qvtest::TestHome() / "work-temporaries";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const struct {
    const char* name;
    bool goes;
  } files[] = {
      {".vlbetong.dat.Ab12Cd", true},     {".vlbetong356.dat.x9Y8z7", true}, {".vlthep.dat.000000", true},
      {".Quorvat.sys.qWeRtY", true},      {".vlthep.dat.abc1234", false},    {".vlthep.dat.ab-123", false},
      {"vlthep.dat", false},              {".vlthep.dat", false},            {".other.dat.Ab12Cd", false},
      {".M.QVM.Ab12Cd", false},           {"Quorvat.sys", false},
  };
  for (const auto& file : files) ASSERT_TRUE(qvtest::LeaveKilledWritersTemporary(folder / file.name, "12345"));
  // Of the right names but not ours to remove: a live writer's, a link, a pipe, the engineer's.
  const fs::path held = folder / ".vlbetong.dat.Held01";
  ASSERT_TRUE(qvtest::LeaveKilledWritersTemporary(held, "being written"));
  qvtest::WriteBytes(folder / ".Quorvat.sys.keep01", "the engineer's");
  const int fd = ::open(held.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  fs::create_symlink("vlthep.dat", folder / ".vlthep.dat.Link01");
  ASSERT_EQ(::mkfifo((folder / ".Quorvat.sys.Pipe01").c_str(), 0644), 0);

  std::uintmax_t bytes = 0;
  EXPECT_EQ(RemoveStaleWorkFolderTemporaries(folder.string(), &bytes), 4);
  EXPECT_EQ(bytes, 20u);
  for (const auto& file : files) EXPECT_EQ(fs::exists(folder / file.name), !file.goes) << file.name;
  EXPECT_TRUE(fs::exists(held));
  EXPECT_TRUE(fs::is_symlink(folder / ".vlthep.dat.Link01"));
  EXPECT_TRUE(fs::exists(fs::symlink_status(folder / ".Quorvat.sys.Pipe01")));
  EXPECT_EQ(qvtest::ReadBytes(folder / ".Quorvat.sys.keep01"), "the engineer's");
  ::close(fd);
  // Once its writer is gone, it goes too.
  EXPECT_EQ(RemoveStaleWorkFolderTemporaries(folder.string()), 1);
  EXPECT_FALSE(fs::exists(held));
}
