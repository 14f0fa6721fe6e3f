// Line input with either line end, CR LF output, and the safe write.
#include <gtest/gtest.h>

#include <sys/stat.h>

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
