// Speed of the steel check's judgement of what holds each member on a 20³ frame of steel members
// (n x n bays of 6 x 5 m, n storeys of 3.5 m, tube columns and IDH beams, every member checked,
// every beam loaded): the design of all members, with the frame rigid both ways (every joint of a
// column a floor of a frame: no stiffness to work out) and with the beams along Y pinned and the
// two end bays along Y braced by crossed ties at every storey (each column joint held along Y
// only through the pin-jointed frame, factorised once and loaded with every joint's need).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchMain.h"
#include "core/Bien.h"
#include "core/Reporter.h"
#include "modelfile/ModelFile.h"
#include "solver/Combinations.h"
#include "solver/FrameSolver.h"
#include "solver/MemberDesign.h"
#include "solver/ModelConversion.h"

namespace quorvat::solver {
namespace {

namespace fs = std::filesystem;

std::string SteelFrameText(int n, bool braced) {
  const auto number = [n](int i, int j, int k) { return (k * (n + 1) + j) * (n + 1) + i + 1; };
  std::string joints, members, pinned, loads, supports;
  int member = 0;
  const auto add = [&](int a, int b) {
    members += "  " + std::to_string(++member) + " " + std::to_string(a) + " " + std::to_string(b) + "\n";
    return member;
  };
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i)
        joints += "  " + std::to_string(number(i, j, k)) + " " + std::to_string(6.0 * i) + " " +
                  std::to_string(5.0 * j) + " " + std::to_string(3.5 * k) + "\n";
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) supports += (supports.empty() ? "  " : ",") + std::to_string(number(i, j, 0));
  std::string columns, beams;
  const auto list = [](std::string& l, int m) { l += (l.empty() ? "" : ",") + std::to_string(m); };
  for (int k = 1; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        list(columns, add(number(i, j, k - 1), number(i, j, k)));
        if (i < n) list(beams, add(number(i, j, k), number(i + 1, j, k)));
        if (j < n) {
          const int b = add(number(i, j, k), number(i, j + 1, k));
          list(beams, b);
          if (braced) list(pinned, b);
        }
        if (braced && (j == 0 || j == n - 1) && i < n && j < n) {
          list(pinned, add(number(i, j, k - 1), number(i, j + 1, k)));
          list(pinned, add(number(i, j + 1, k - 1), number(i, j, k)));
        }
      }
  return "HETHONG\nDONVI=T,M BAITOAN=KHONGGIAN PHANTICH=TH,TK BAOCAO=TK NGAM=0\n\nNUT\n" + joints + "\nPTTHANH\n" +
         members +
         "\nDNVATLIEU\n  THEP E=21000000 P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  COL TR,0.4,0.38\n  BEAM IDH,30\n"
         "  TIE TR,0.06,0.05\n\nDNTHIETKE\nTKTHEP TCVN338-2005\n"
         "  C KIEU=COT GM=1 MUY=1,1 AGY=0 LDG=120,400 R=21500 RC=0 FY=24000 PX=0.3 E=21000000\n"
         "  B KIEU=DAM GM=1 MUY=1,1 AGY=0 LDG=120,400 R=21500 RC=0 FY=24000 PX=0.3 E=21000000\n"
         "\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n  TC TD=TIE\n  " + columns + " TD=COL\n  " + beams + " TD=BEAM\n\nDKBIEN\n" +
         supports + " BIENC=111111\n\nMCTHANH\n  TC MATCAT=3\n\n" + (pinned.empty() ? "" : "DBTHANH\n  " + pinned + " DB=DAN\n\n") +
         "TAITRONG 1\nTHTAI 1 Q\nTAITHANH\n  " + beams + " QT=0,1,0,0,-2\n\nTKTHANH\n  " + columns + " TK=C\n  " + beams +
         " TK=B\n\nKETTHUC\n";
}

void BM_DesignSteelFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool braced = state.range(1) != 0;
  const fs::path folder = fs::temp_directory_path() / "quorvat_steel_bracing_bench";
  fs::create_directories(folder);
  const std::string path = (folder / "STEEL.QVM").string();
  std::ofstream(path, std::ios::binary) << SteelFrameText(n, braced);
  Model model;
  ResetModel(model);
  model.ModelFileName = path;
  StderrReporter reporter;
  FrameModel frame;
  FrameResults results;
  SolverError error;
  if (!ReadModelFile(model, reporter, {}, ModelReader::Analysis) || !BuildFrameModel(model, frame, error) ||
      !AnalyseFrame(frame, results, error)) {
    state.SkipWithError(("the frame: " + error.english).c_str());
    return;
  }
  const std::vector<LoadCombination> combinations = BuildCombinations(model);
  for (auto _ : state) {
    DesignOutput out;
    if (!DesignMembers(model, frame, results, combinations, out, error)) state.SkipWithError(error.english.c_str());
    benchmark::DoNotOptimize(out);
  }
  state.counters["members"] = static_cast<double>(frame.members.size());
  fs::remove_all(folder);
}
BENCHMARK(BM_DesignSteelFrame)->ArgNames({"n", "braced"})->Args({20, 0})->Args({20, 1})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quorvat::solver

QUORVAT_BENCHMARK_MAIN()
