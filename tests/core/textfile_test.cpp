// Line input with either line end, CR LF output, and the safe write.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TestHome.h"
#include "core/TextFile.h"

using namespace quorvat;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;

TEST(TextFile, SplitsLinesWithEitherEnd) {
  struct Case { std::string bytes; std::vector<std::string> lines; };
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
      {"a\rb\n", {"a\rb"}},  // a lone CR inside a line is kept
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
}

TEST(TextFile, WritesCrLfAndReadsBack) {
  const std::string path = (TestHome() / "a.txt").string();
  ASSERT_TRUE(WriteTextLines(path, {"one", "", "three"}));
  EXPECT_EQ(ReadBytes(path), "one\r\n\r\nthree\r\n");
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(path, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "three"}));
}

TEST(TextFile, SafeWriteReplacesWholeFileAndLeavesNoTemporary) {
  const auto path = TestHome() / "model.qvm";
  WriteBytes(path, "old content");
  ASSERT_TRUE(WriteFileAtomically(path.string(), "new"));
  EXPECT_EQ(ReadBytes(path), "new");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(TestHome())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(TextFile, FailedSafeWriteKeepsTheOldFile) {
  if (::geteuid() == 0) {
    // root ignores folder permissions; a missing folder still fails the write.
    std::string error;
    EXPECT_FALSE(WriteFileAtomically((TestHome() / "no-such-folder" / "x.qvm").string(), "new", &error));
    EXPECT_NE(error.find("x.qvm"), std::string::npos);
  }
  const auto folder = TestHome() / "ro";
  std::filesystem::create_directories(folder);
  const auto path = folder / "model.qvm";
  WriteBytes(path, "old content");
  // A target that is a folder cannot be replaced: the rename fails after the temporary was written.
  const auto blocked = folder / "blocked";
  std::filesystem::create_directories(blocked / "inside");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(blocked.string(), "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(path), "old content");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 2);  // model.qvm and blocked/, no temporary left behind
}

TEST(TextFile, SafeTextWriterCommitsOnlyAtTheEnd) {
  const std::string path = (TestHome() / "w.txt").string();
  SafeTextWriter writer(path);
  writer.WriteLine("HETHONG");
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(ReadBytes(path), "HETHONG\r\n");
}

TEST(TextFile, AStreamAppearsWholeAtCommitAndNotAtAllWithout) {
  // Whether the file is flushed to disk before its rename or later, it appears only complete.
  for (const FileSync sync : {FileSync::BeforeRename, FileSync::Later}) {
    SCOPED_TRACE(sync == FileSync::Later ? "flushed later" : "flushed before the rename");
    const auto path = TestHome() / "big.n3";
    WriteBytes(path, "old content");
    // Pieces that cross the stream's buffer, one of them larger than it.
    std::string expected;
    {
      SafeFileStream stream(path.string(), sync);
      for (int piece = 0; piece < 40; ++piece) {
        const std::string bytes(piece == 20 ? 3'000'000 : 70'001, static_cast<char>('a' + piece % 26));
        stream.Write(bytes);
        expected += bytes;
      }
      stream.WriteLine("end");
      expected += "end\r\n";
      EXPECT_EQ(ReadBytes(path), "old content");
      ASSERT_TRUE(stream.Commit());
    }
    EXPECT_EQ(ReadBytes(path), expected);
    {
      SafeFileStream dropped(path.string(), sync);
      dropped.Write("never committed");
    }
    EXPECT_EQ(ReadBytes(path), expected);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(TestHome())) ++entries;
    EXPECT_EQ(entries, 1);  // no temporary left behind
  }
}

TEST(TextFile, SyncFilesPassesOverMissingFilesAndSaysWhichOneFails) {
  const auto written = TestHome() / "a.n1";
  ASSERT_TRUE(WriteFileAtomically(written.string(), "bytes", nullptr, FileSync::Later));
  std::string error;
  EXPECT_TRUE(SyncFiles({written.string(), (TestHome() / "not-written.n2").string()}, &error)) << error;
  // A path through a file, not a folder, cannot be opened at all.
  const std::string through = (written / "inside").string();
  EXPECT_FALSE(SyncFiles({written.string(), through}, &error));
  EXPECT_NE(error.find(through), std::string::npos) << error;
}

// A writer killed before its rename leaves its temporary; the next safe write of the same target
// removes it, but never the temporary of a writer still at work (held locked), nor a file of
// another name, nor an engineer's file of the same pattern (no mark of the program's).
TEST(TextFile, ASafeWriteRemovesTheStaleTemporariesOfItsTarget) {
  namespace fs = std::filesystem;
  const fs::path folder = TestHome() / "stale";
  fs::create_directories(folder);
  const std::string target = (folder / "m.QVM").string();
  struct Case {
    const char* name;
    bool made;  // by the program (a killed writer's), else the engineer's
    bool removed;
  };
  const Case cases[] = {
      {".m.QVM.a1B2c3", true, true},    // what a killed writer leaves
      {".m.QVM.a1B2c", true, false},    // not what the writer names
      {".m.QVM.a1B2c34", true, false},
      {".m.QVM.a1-2c3", true, false},
      {"m.QVM.a1B2c3", true, false},    // the database export's naming, not this writer's
      {".n.QVM.a1B2c3", true, false},   // another target
      {".m.QVM.backup", false, false},  // the engineer's, of the pattern's name
      {".m.QVM.Old123", false, false},
  };
  for (const Case& c : cases) {
    if (c.made) ASSERT_TRUE(qvtest::LeaveKilledWritersTemporary(folder / c.name, "left")) << c.name;
    else WriteBytes(folder / c.name, "the engineer's");
  }
  std::string heldName = (folder / ".m.QVM.XXXXXX").string();
  const int held = CreateLockedTemporary(heldName);  // a writer at work
  ASSERT_GE(held, 0);

  ASSERT_TRUE(WriteFileAtomically(target, "new"));
  for (const Case& c : cases) EXPECT_EQ(!fs::exists(folder / c.name), c.removed) << c.name;
  EXPECT_TRUE(fs::exists(heldName));
  ::close(held);
  // Once its writer is gone, it is stale too; the export's own naming is cleaned by its prefix.
  EXPECT_EQ(RemoveStaleTemporaries(target, "."), 1);
  EXPECT_FALSE(fs::exists(heldName));
  EXPECT_EQ(RemoveStaleTemporaries(target, ""), 1);
  EXPECT_FALSE(fs::exists(folder / "m.QVM.a1B2c3"));
  EXPECT_EQ(ReadBytes(folder / ".m.QVM.backup"), "the engineer's");
  EXPECT_EQ(ReadBytes(folder / ".m.QVM.Old123"), "the engineer's");
  EXPECT_EQ(ReadBytes(target), "new");
}

// A temporary file is locked before its name can be seen, whichever way the file system lets it be
// made: no remover of left-over files can take a live writer's file. A first name of the way
// without O_TMPFILE ("~") that a killed writer left is removed with the others.
TEST(TextFile, ATemporaryFileIsLockedFromTheMomentItsNameIsSeen) {
  namespace fs = std::filesystem;
  const fs::path folder = TestHome() / "locked";
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const bool anonymous : {true, false}) {
    UseAnonymousTemporariesForTesting(anonymous);
    std::string name = (folder / ".m.QVM.XXXXXX").string();
    const int fd = CreateLockedTemporary(name);
    ASSERT_GE(fd, 0) << anonymous;
    EXPECT_FALSE(name.ends_with("XXXXXX")) << anonymous;
    // Another open of the file finds it held (flock conflicts between open files, in one process too).
    const int other = ::open(name.c_str(), O_RDONLY);
    ASSERT_GE(other, 0) << anonymous;
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << anonymous;
    ::close(other);
    EXPECT_EQ(RemoveStaleTemporaries((folder / "m.QVM").string(), "."), 0) << anonymous;
    // Nothing else was left beside it.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().string());
    EXPECT_EQ(names, std::vector<std::string>{name}) << anonymous;
    ::close(fd);
    EXPECT_EQ(RemoveStaleTemporaries((folder / "m.QVM").string(), "."), 1) << anonymous;
  }
  UseAnonymousTemporariesForTesting(true);
  ASSERT_TRUE(qvtest::LeaveKilledWritersTemporary(folder / ".m.QVM.a1B2c3~", "left"));
  EXPECT_EQ(RemoveStaleTemporaries((folder / "m.QVM").string(), "."), 1);
}

// A temporary file written piece by piece is held locked from the start and handed over whole;
// one that cannot be made or written fails with the reason and where, and leaves nothing behind.
TEST(TextFile, ALockedTemporaryStreamHandsOverItsFileWholeOrLeavesNothing) {
  namespace fs = std::filesystem;
  const fs::path folder = TestHome() / "stream";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string target = (folder / "t.dxf").string();
  const auto nothingLeft = [&folder] { return fs::is_empty(folder); };
  std::string temporary;
  TemporaryStage stage{};
  int failure = 0;
  {
    LockedTemporaryStream stream(target);
    std::string expected;
    for (int piece = 0; piece < 5; ++piece) {
      const std::string bytes(300'000 + piece, static_cast<char>('a' + piece));
      stream.Write(bytes);
      expected += bytes;
    }
    const int fd = stream.Finish(temporary, stage, failure);
    ASSERT_GE(fd, 0) << failure;
    EXPECT_EQ(fs::path(temporary).parent_path(), folder);
    EXPECT_TRUE(fs::path(temporary).filename().string().starts_with(".t.dxf."));
    EXPECT_EQ(ReadBytes(temporary), expected);
    const int other = ::open(temporary.c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);  // still held: the caller's now
    ::close(other);
    ::close(fd);
  }
  EXPECT_TRUE(fs::exists(temporary));  // handed over: the stream no longer removes it
  fs::remove(temporary);
  {
    LockedTemporaryStream dropped(target);
    dropped.Write("never finished");
    EXPECT_FALSE(nothingLeft());
  }
  EXPECT_TRUE(nothingLeft());

  // Its folder missing: made at no stage.
  LockedTemporaryStream nowhere((folder / "gone" / "t.dxf").string());
  nowhere.Write("bytes");
  EXPECT_EQ(nowhere.Finish(temporary, stage, failure), -1);
  EXPECT_EQ(stage, TemporaryStage::Create);
  EXPECT_EQ(failure, ENOENT);
  EXPECT_TRUE(temporary.empty());

  // A write past what the disk takes (a file size limit here): nothing after it is written.
  {
    LockedTemporaryStream full(target);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    small.rlim_cur = 500'000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int piece = 0; piece < 3; ++piece) full.Write(std::string(300'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
    full.Write("after the failure");
    EXPECT_EQ(full.Finish(temporary, stage, failure), -1);
    EXPECT_EQ(stage, TemporaryStage::Write);
    EXPECT_EQ(failure, EFBIG);
    EXPECT_TRUE(nothingLeft());
  }
  EXPECT_TRUE(nothingLeft());
}
