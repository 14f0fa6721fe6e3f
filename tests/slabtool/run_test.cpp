// The whole run: command line, output files beside the exchange file, failures and stale results.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "ExchangeFixture.h"
#include "slabtool/SlabToolRun.h"
#include "TransferResultReader.h"

namespace quorvat {
namespace {

namespace fs = std::filesystem;

std::string OnePanelFile() {
  slabtest::ExchangeFile file;
  slabtest::AddFloorGrid(file, 1, 1, 6, 4, 3.5);
  file.AddCase({"TINH TAI", {{3.5, 3.5, 0, 0, 6, 4, 5}}});
  return file.Text();
}

struct RunResult {
  int status;
  std::vector<std::string> messages;
};

RunResult RunTool(const std::string& commandLine) {
  qvtest::RecordingReporter reporter;
  NullSlabProgress progress;
  const int status = RunSlabTool(commandLine, reporter, progress);
  return {status, reporter.messages};
}

TEST(SlabToolRun, WritesBothFilesBesideTheExchangeFile) {
  // The folder's name holds a point: the base name is the path less the file's own extension.
  const fs::path folder = qvtest::TestHome() / "job.v2";
  qvtest::WriteBytes(folder / "M.tmp", OnePanelFile());
  for (const std::string& commandLine :
       {"/" + (folder / "M.tmp").string(), "/  " + (folder / "M.tmp").string() + "  ", "x/" + (folder / "M.tmp").string()}) {
    fs::remove(folder / "M.ts");
    const RunResult result = RunTool(commandLine);
    EXPECT_EQ(result.status, SlabToolSucceeded) << commandLine;
    EXPECT_TRUE(result.messages.empty()) << commandLine;
    EXPECT_TRUE(fs::exists(folder / "M.osa")) << commandLine;
    const std::string ts = qvtest::ReadBytes(folder / "M.ts");
    EXPECT_EQ(ts.rfind("TAITRONG 1\r\n   THTAI 1\r\n      TAITHANH\r\n", 0), 0u) << ts;
    EXPECT_EQ(ts.substr(ts.size() - 4), "\r\n\r\n");  // the last load line is followed by an empty line
    EXPECT_EQ(slabtest::ReadTransferResult(ts, 1).at(1).size(), 4u);
  }
  EXPECT_FALSE(fs::exists(qvtest::TestHome() / "job.osa"));
}

TEST(SlabToolRun, CommandLineErrors) {
  const std::string missing = (qvtest::TestHome() / "none.tmp").string();
  struct Case {
    std::string commandLine;
    std::string message;
  };
  const Case cases[] = {
      {"", SlabNoCommandText},
      {"M.tmp", SlabNoFileNameText},
      {"/" + missing, "Tệp " + missing + " không tồn tại, hãy kiểm tra lại!"},
      {"/", "Tệp  không tồn tại, hãy kiểm tra lại!"},
      {"/" + qvtest::TestHome().string(), "Tệp " + qvtest::TestHome().string() + " không tồn tại, hãy kiểm tra lại!"},
  };
  for (const Case& c : cases) {
    const RunResult result = RunTool(c.commandLine);
    EXPECT_EQ(result.status, SlabToolFailed) << c.commandLine;
    EXPECT_EQ(result.messages, std::vector<std::string>{c.message}) << c.commandLine;
  }
  EXPECT_EQ(SlabCommandLine({"/home/u/a", "b.tmp"}), "/home/u/a b.tmp");
}

TEST(SlabToolRun, AFailedRunLeavesNoEarlierResult) {
  const fs::path tmp = qvtest::TestHome() / "M.tmp";
  qvtest::WriteBytes(qvtest::TestHome() / "M.ts", "TAITRONG 1\r\n   THTAI 1\r\n      TAITHANH\r\n         1  QT=0,1,0,0,9\r\n\r\n");
  qvtest::WriteBytes(tmp, "\r\nNUT\r\n       1       0.000       0.000       3.500\r\n\r\nTAITRONG 1\r\nTHTAI 7 X\r\n");
  const RunResult result = RunTool("/" + tmp.string());
  EXPECT_EQ(result.status, SlabToolFailed);
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0], std::string(SlabDataErrorText) + "\n" + tmp.string() + ", dòng 6: THTAI 7 X");
  EXPECT_FALSE(fs::exists(qvtest::TestHome() / "M.ts"));
  EXPECT_FALSE(fs::exists(qvtest::TestHome() / "M.osa"));
}

TEST(SlabToolRun, AnExchangeFileNamedLikeAnOutputIsNotReplaced) {
  for (const char* name : {"M.ts", "M.osa"}) {
    const fs::path input = qvtest::TestHome() / name;
    qvtest::WriteBytes(input, OnePanelFile());
    const RunResult result = RunTool("/" + input.string());
    EXPECT_EQ(result.status, SlabToolFailed) << name;
    EXPECT_EQ(qvtest::ReadBytes(input), OnePanelFile()) << name;
  }
}

TEST(SlabToolRun, NothingToLoadIsAValidEmptyResult) {
  struct Case {
    std::string exchange;
    std::string ts;
  };
  slabtest::ExchangeFile noRegions;
  slabtest::AddFloorGrid(noRegions, 1, 1, 6, 4, 3.5);
  noRegions.AddCase({"A", {}});
  slabtest::ExchangeFile noBeams;
  noBeams.AddCase({"A", {{0, 10, 0, 0, 5, 5, 1}}});
  const Case cases[] = {
      {noRegions.Text(), "TAITRONG 1\r\n   THTAI 1\r\n\r\n"},
      {noBeams.Text(), "TAITRONG 1\r\n   THTAI 1\r\n      TAITHANH\r\n\r\n"},
      // A file without TAITRONG is no exchange file the main program writes: it is refused (see
      // the program's table of damaged files).
  };
  for (const Case& c : cases) {
    const fs::path tmp = qvtest::TestHome() / "M.tmp";
    qvtest::WriteBytes(tmp, c.exchange);
    qvtest::WriteBytes(qvtest::TestHome() / "M.ts", "stale");
    const RunResult result = RunTool("/" + tmp.string());
    EXPECT_EQ(result.status, SlabToolSucceeded) << c.exchange;
    EXPECT_EQ(qvtest::ReadBytes(qvtest::TestHome() / "M.ts"), c.ts);
    EXPECT_EQ(qvtest::ReadBytes(qvtest::TestHome() / "M.osa").rfind("OSAN\r\n", 0), 0u);
  }
}

TEST(SlabToolRun, AnOutputThatCannotBeWrittenFailsTheRun) {
  const fs::path tmp = qvtest::TestHome() / "M.tmp";
  qvtest::WriteBytes(tmp, OnePanelFile());
  fs::create_directory(qvtest::TestHome() / "M.osa");  // a folder where the panel file should go
  const RunResult result = RunTool("/" + tmp.string());
  EXPECT_EQ(result.status, SlabToolFailed);
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].rfind(SlabDataErrorText, 0), 0u);
  EXPECT_FALSE(fs::exists(qvtest::TestHome() / "M.ts"));
}

}  // namespace
}  // namespace quorvat
