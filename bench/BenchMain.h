// The benchmarks' run: the benchmarks chosen on the command line, shown as the library shows them,
// and an exit status of 1 when any of them stopped with an error, so that a broken benchmark fails
// the script that runs it rather than passing for a run.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "core/HeapReuse.h"

namespace quorvat::bench {

// Passes every report on to the display the command line chose and counts the runs that stopped
// with an error.
class ErrorCountingReporter final : public benchmark::BenchmarkReporter {
 public:
  explicit ErrorCountingReporter(benchmark::BenchmarkReporter& shown) : shown_(shown) {}
  bool ReportContext(const Context& context) override { return shown_.ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) errors_ += run.error_occurred ? 1 : 0;
    shown_.ReportRuns(runs);
  }
  void Finalize() override { shown_.Finalize(); }
  int Errors() const { return errors_; }

 private:
  benchmark::BenchmarkReporter& shown_;
  int errors_ = 0;
};

// After benchmark::Initialize: runs the chosen benchmarks, shuts the library down and answers the
// exit status, 1 when a benchmark reported an error or an argument was not understood.
inline int RunBenchmarks(int argc, char** argv) {
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The library's own display (console, JSON or CSV as asked); it keeps it for the program's life.
  ErrorCountingReporter counting(*benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&counting);
  benchmark::Shutdown();
  return counting.Errors() > 0 ? 1 : 0;
}

}  // namespace quorvat::bench

// BENCHMARK_MAIN with the exit status of RunBenchmarks.
#define QUORVAT_BENCHMARK_MAIN()                      \
  int main(int argc, char** argv) {                   \
    benchmark::Initialize(&argc, argv);               \
    return quorvat::bench::RunBenchmarks(argc, argv); \
  }

// The same for the benchmarks of pictures and windows: first the heap kept as the main program
// keeps it, then an `Application` (QGuiApplication for pictures, whose text needs a font database;
// QApplication for widgets) on the offscreen platform.
#define QUORVAT_QT_BENCHMARK_MAIN(Application)        \
  int main(int argc, char** argv) {                   \
    quorvat::KeepFreedMemoryForReuse();               \
    qputenv("QT_QPA_PLATFORM", "offscreen");          \
    Application application(argc, argv);              \
    benchmark::Initialize(&argc, argv);               \
    return quorvat::bench::RunBenchmarks(argc, argv); \
  }
