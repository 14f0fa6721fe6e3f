// Speed of the drawing generator's reading and writing: a large job file and many dimensions.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchMain.h"
#include "core/DxfWriter.h"
#include "core/Reporter.h"
#include "core/TextFile.h"
#include "drawgen/DimensionWriter.h"
#include "drawgen/DrawingData.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/NumberList.h"

using namespace quorvat;
using namespace quorvat::drawgen;

namespace {

// A job of `beams` beams of 50 spans with 90 bar lines and 100 stirrup lines each.
std::string LargeBeamJob(int beams) {
  // The title line, then the beam count followed by two zeros; every line of the job ends in \r\n.
  std::string job = "Tep tin so lieu ve\r\n" + std::to_string(beams) + "  0  0\r\n";
  for (int i = 1; i <= beams; ++i) {
    // The 50 that opens each beam's second line matches the 50 span lines written below it.
    job += "D" + std::to_string(i) + "\r\n50      3.600  1\r\n";
    for (int j = 0; j < 50; ++j) {
      // The first four numbers are 6j, 4, 6j + 6 and 4. For j = 2 they are 12.000, 4.000, 18.000
      // and 4.000, so each span line's third number equals the next line's first.
      job += "     " + std::to_string(6 * j) + ".000     4.000     " + std::to_string(6 * j + 6) +
             ".000     4.000     0.300     0.300         0     0.220     0.500     0.100     0.100     0.080     0.080\r\n";
    }
    // The counts after TCL and TD match the 90 and 100 lines that follow each of them.
    job += "TCL 90\r\n";
    for (int k = 0; k < 90; ++k) job += "        20    4    2     0.000         1     4.000         2\r\n";
    job += "TD 100\r\n";
    for (int t = 0; t < 100; ++t) job += "    8   150.000     0.000  1     1.980  1\r\n";
    job += "TRUCKT    0\r\n";
  }
  return job;
}

// Drops every message and answers no to every question, so no benchmark waits for a reply.
class QuietReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
};

}  // namespace

static void BM_ParseSpanLine(benchmark::State& state) {
  QuietReporter reporter;
  const std::string line =
      "     0.000     4.000     6.000     4.000     0.300     0.300         0     0.220     0.500     0.100     0.100 "
      "    0.080     0.080";
  // DoNotOptimize keeps the parse result live, so the call is not optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(ParseNumberList(line, reporter));
}
BENCHMARK(BM_ParseSpanLine);

static void BM_ReadHundredBeams(benchmark::State& state) {
  QuietReporter reporter;
  JobFile job;
  job.path = "large.dlt";
  // The 100-beam job is built and split once, outside the loop; each pass times only ReadBeams
  // into a fresh DrawingData.
  job.lines = SplitLines(LargeBeamJob(100));
  for (auto _ : state) {
    DrawingData data;
    benchmark::DoNotOptimize(ReadBeams(job, data, reporter));
  }
}
BENCHMARK(BM_ReadHundredBeams)->Unit(benchmark::kMillisecond);

static void BM_TenThousandDimensions(benchmark::State& state) {
  DrawingData data;
  // The default tables are filled once, before timing, and every dimension call reuses them.
  SetDefaultTables(data);
  for (auto _ : state) {
    // A fresh writer each pass, so its bytes hold only that pass's 20,000 calls.
    DxfWriter file("unused.dxf");
    for (int n = 1; n <= 10000; ++n) {
      DimensionBlock(file, data, n, 40, n, 0, n + 30, 5, "0", "text", "1200-%%c8a150");
      DimensionEntity(file, data, n, 40, n, 0, n + 30, 5, "0", "text", "1200-%%c8a150");
    }
    // Reading the byte count keeps the writer's output live.
    benchmark::DoNotOptimize(file.Bytes().size());
  }
}
BENCHMARK(BM_TenThousandDimensions)->Unit(benchmark::kMillisecond);

QUORVAT_BENCHMARK_MAIN()
