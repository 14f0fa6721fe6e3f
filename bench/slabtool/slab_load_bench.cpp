// The slab-load tool on a large building: a floor plan of 50 x 50 panels on 10 levels with
// 3 load cases, from the exchange file to the two output files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "BenchMain.h"
#include "core/Numbers.h"
#include "core/TextFile.h"
#include "slabtool/SlabToolRun.h"

namespace {

constexpr int PanelsX = 50, PanelsY = 50, Levels = 10;
constexpr double SpanX = 6, SpanY = 4, StoreyHeight = 3.3;

// Joints are numbered from 1 across each row, then each row of a level, then level by level; each
// level holds 51 x 51 = 2,601 joints, so (0, 0, level 1) is 1 + 51 x 51 = 2,602.
int NodeNumber(int i, int j, int level) { return 1 + i + (PanelsX + 1) * (j + (PanelsY + 1) * level); }

// The exchange file as the main program lays it out: joints, beams and the columns between the
// levels, then three load cases whose regions cover every floor, and the end line.
std::string BuildingExchangeText() {
  std::string text = "\r\nNUT\r\n";
  char line[128];
  for (int level = 0; level < Levels; ++level) {
    for (int j = 0; j <= PanelsY; ++j) {
      for (int i = 0; i <= PanelsX; ++i) {
        // The z value is (level + 1) x 3.3, so the lowest level of joints stands at 3.3, not at 0.
        std::snprintf(line, sizeof line, "%8d%12s%12s%12s\r\n", NodeNumber(i, j, level),
                      quorvat::FixedText(i * SpanX, 3).c_str(), quorvat::FixedText(j * SpanY, 3).c_str(),
                      quorvat::FixedText((level + 1) * StoreyHeight, 3).c_str());
        text += line;
      }
    }
  }
  text += "\r\nPTTHANH\r\n";
  // Pre-incremented in add, so members are numbered 1, 2, ... in the order they are written.
  int member = 0;
  auto add = [&](int a, int b) {
    std::snprintf(line, sizeof line, "%8d%10d%10d\r\n", ++member, a, b);
    text += line;
  };
  for (int level = 0; level < Levels; ++level) {
    for (int j = 0; j <= PanelsY; ++j) {
      for (int i = 0; i < PanelsX; ++i) add(NodeNumber(i, j, level), NodeNumber(i + 1, j, level));
    }
    for (int i = 0; i <= PanelsX; ++i) {
      for (int j = 0; j < PanelsY; ++j) add(NodeNumber(i, j, level), NodeNumber(i, j + 1, level));
    }
    // Level 0 has no level below it, so columns start at level 1. The total is 10 x 5,100 beams +
    // 9 x 2,601 columns = 74,409 members.
    if (level > 0) {
      for (int j = 0; j <= PanelsY; ++j) {
        for (int i = 0; i <= PanelsX; ++i) add(NodeNumber(i, j, level - 1), NodeNumber(i, j, level));
      }
    }
  }
  const std::string box = "0," + quorvat::RealText(PanelsX * SpanX) + "," + quorvat::RealText(PanelsY * SpanY);
  text += "\r\nTAITRONG 3\r\n";
  const double loads[3] = {-0.45, -0.2, -0.15};
  for (int k = 0; k < 3; ++k) {
    text += "THTAI " + std::to_string(k + 1) + " CASE\r\n  TRUYENTAISAN\r\n";
    // CD spans 0 to 11 x 3.3 = 36.3, above the top level's 33.0, so the one region of each case
    // reaches every level.
    text += "    CD=0," + quorvat::RealText((Levels + 1) * StoreyHeight) + " VUNG=0," + box +
            " QS=" + quorvat::RealText(loads[k]) + "\r\n";
  }
  return text + "KETTHUC\r\n";
}

void BM_SlabToolRun_50x50Panels_10Levels_3Cases(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "qvtsan-bench-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX of folder in place to make a fresh folder.
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = folder + "/building.tmp";
  // The exchange file is written once, before the loop, so only RunSlabTool is timed and each
  // iteration reads the same input.
  quorvat::WriteFileAtomically(path, BuildingExchangeText());
  quorvat::StderrReporter reporter;
  quorvat::NullSlabProgress progress;
  for (auto _ : state) {
    if (quorvat::RunSlabTool("/" + path, reporter, progress) != quorvat::SlabToolSucceeded) {
      state.SkipWithError("run failed");
      break;
    }
  }
  std::error_code ec;
  // With the error_code overload, a missing building.ts does not throw; file_size then reports its
  // error value instead of a size.
  state.counters["ts_bytes"] = static_cast<double>(std::filesystem::file_size(folder + "/building.ts", ec));
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SlabToolRun_50x50Panels_10Levels_3Cases)->Unit(benchmark::kMillisecond);

}  // namespace

QUORVAT_BENCHMARK_MAIN()
