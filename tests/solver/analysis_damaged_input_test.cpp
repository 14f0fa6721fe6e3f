// The analysis program on damaged input: a cut model file, numbers it cannot compute with, a slab
// result that is not one. Each run fails with its message, a non-zero status, and no result file
// of the model's base name (also none that an earlier run with more load cases left).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/AnalysisProgramRun.h"
#include "common/TestHome.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/SolverExchange.h"
#include "core/Tcvn3.h"

namespace quorvat {
namespace {

namespace fs = std::filesystem;
using qvtest::TestHome;
using qvtest::RunAnalysisProgram;
using qvtest::WriteBytes;

// A fixed portal with one load case, in tonnes and metres.
std::string Portal(const std::string& coordinate = "6", const std::string& material = "BT E=2.65E6 P=0.2") {
  return "HETHONG\r\nDONVI=T,M BAITOAN=PHANG PHANTICH=TH BAOCAO=CV\r\n\r\nNUT\r\n  1 0 0 0\r\n  2 0 0 4\r\n"
         "  3 " + coordinate + " 0 4\r\n  4 6 0 0\r\n\r\nPTTHANH\r\n  1 1 2\r\n  2 2 3\r\n  3 4 3\r\n\r\n"
         "DNVATLIEU\r\n  " + material + "\r\n\r\nDNTIETDIEN\r\n  C CN,0.3,0.3\r\n\r\nVLTHANH\r\n  1,2,3 VL=BT\r\n\r\n"
         "TDTHANH\r\n  1,2,3 TD=C\r\n\r\nDKBIEN\r\n  1,4 BIENC=111111\r\n\r\nTAITRONG 1\r\nTHTAI 1 A\r\n"
         "TAINUT\r\n  2 F=1,0,0,0,0,0\r\n\r\nKETTHUC\r\n";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST(AnalysisDamagedInput, FailsByNameAndLeavesNoResultOfTheBaseName) {
  const fs::path home = TestHome();
  const std::string path = (home / "frame.QVM").string();
  const std::string base = BaseName(path);
  ASSERT_TRUE(WriteSysFile(home.string(), path));

  // The whole model runs: its result files are there.
  WriteBytes(path, Portal());
  ASSERT_EQ(RunAnalysisProgram(home), 0) << ReadSolverErrorText(home.string());
  ASSERT_TRUE(fs::exists(JointDisplacementFileName(base, 1)));

  const std::string whole = Portal();
  struct Case {
    const char* what;
    std::string model;
    std::string slabResult;  // <base>.ts, when not empty
    std::string fragment;    // in Quorvat.err
  };
  const Case cases[] = {
      {"cut at a line end", whole.substr(0, whole.find("TAITRONG")), "", "KETTHUC"},
      {"coordinate 1E308", Portal("1E308"), "", "1E308"},
      {"modulus 1E308", Portal("6", "BT E=1E308 P=0.2"), "", "1E308"},
      {"Poisson -1", Portal("6", "BT E=2.65E6 P=-1"), "", "P=-1"},
      {"slab result of junk", whole, "\x7f" "ELF junk\r\n", "TAITRONG"},
      {"a slab load reaching off its member", whole,
       "TAITRONG 1\r\n   THTAI 1\r\n      TAITHANH\r\n         2  QZ=0.2,-1,1.5,-1\r\n", "frame.ts: "},
      // Lines no save writes, each named by its line; a model with nothing to analyse by its file.
      {"cut inside the loads", whole.substr(0, whole.find("\r\nKETTHUC")), "", "KETTHUC"},
      {"unknown load key", Replaced(whole, "F=1,0,0,0,0,0", "WZ=1,0,0,0,0,0"), "", "frame.QVM:33: "},
      {"output stations above 23", Replaced(whole, "TAITRONG", "MCTHANH\r\n  1,2,3 MATCAT=99\r\n\r\nTAITRONG"),
       "", "frame.QVM:31: "},
      {"a joint load without its values", Replaced(whole, "F=1,0,0,0,0,0", "F="), "", "frame.QVM:33: "},
      {"a combination kind no save writes", Replaced(whole, "\r\nKETTHUC", "\r\nTOHOPTAI\r\nKTH=4\r\n\r\nKETTHUC"),
       "", "frame.QVM:36: "},
      {"no members", "HETHONG\r\nDONVI=T,M\r\n\r\nNUT\r\n  1 0 0 0\r\n\r\nKETTHUC\r\n", "",
       "frame.QVM: "},
  };
  for (const Case& c : cases) {
    // Results of an earlier run with more load cases than this model has.
    for (int k = 1; k <= 3; ++k) {
      WriteBytes(MemberForceFileName(base, k), "old");
      WriteBytes(JointDisplacementFileName(base, k), "old");
      WriteBytes(ReactionFileName(base, k), "old");
    }
    WriteBytes(EnvelopeFileName(base, 3), "old");
    WriteBytes(DesignResultFileName(base), "old");
    WriteBytes(base + ".cvi", "old");
    WriteBytes(path, c.model);
    fs::remove(base + ".ts");
    if (!c.slabResult.empty()) WriteBytes(base + ".ts", c.slabResult);

    EXPECT_NE(RunAnalysisProgram(home), 0) << c.what;
    EXPECT_FALSE(fs::exists(home / SolverEndFileName)) << c.what;
    const std::string message = Tcvn3ToUtf8(ReadSolverErrorText(home.string()));
    EXPECT_NE(message.find(c.fragment), std::string::npos) << c.what << ": " << message;
    for (const auto& entry : fs::directory_iterator(home)) {
      const std::string name = entry.path().filename().string();
      const bool result = name.starts_with("frame.") && name != "frame.QVM" && name != "frame.ts";
      EXPECT_FALSE(result) << c.what << " left " << name;
    }
  }
}

}  // namespace
}  // namespace quorvat
