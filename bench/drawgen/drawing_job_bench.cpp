// The drawing generator's whole run, as Export starts it, on the job of a large frame: the 100 beam
// lines and 100 column lines of bench::DetailedFrame arranged by Arrange, the job written by Export's
// own writer with its beams three times over (300 beams in three sheets, 100 columns in one).
// QUORVAT_BENCH_DRAWINGS names a folder to keep the job and the last run's sheets in, so that the
// drawings of two builds can be compared byte for byte and the job drawn by the program itself.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "core/TextFile.h"
#include "drawgen/DrawingRun.h"
#include "drawgen/passes/ProgramPasses.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/DetailedFrame.h"

using namespace quorvat;

namespace {

constexpr int BeamCopies = 3;

// The frame arranged and its job in the frame's folder beside Quorvat.sys, as Export leaves them.
struct ArrangedJob {
  ArrangedJob() : frame("drawing_job_bench") {
    bench::QuietReporter reporter;
    if (ArrangeReinforcement(frame.model, reporter) != bench::DetailedFrame::BeamLines + bench::DetailedFrame::ColumnLines) {
      throw std::runtime_error("the frame's members were not all arranged: " + reporter.last.substr(0, 2000));
    }
    frame.model.BarsArranged = true;
    std::ostringstream out;
    std::vector<std::string> notes, overCapacity;
    const int written = WriteDrawingJob(frame.model, out, DefaultStockLength, &notes, &overCapacity);
    const std::string job = out.str();
    // The job's header, its beams, its columns and the materials after them; the beams go in three times.
    const std::size_t beamsStart = job.find('\n', job.find('\n') + 1) + 1;
    const std::size_t columnsStart = job.find("\r\nC1\r\n") + 2;
    if (written != bench::DetailedFrame::BeamLines + bench::DetailedFrame::ColumnLines || columnsStart < beamsStart + 2) {
      throw std::runtime_error("the frame's job holds " + std::to_string(written) + " members: " +
                               (overCapacity.empty() ? notes.empty() ? "" : notes[0] : overCapacity[0]));
    }
    std::string tripled = std::string(DrawingJobTitle) + "\r\n" +
                          std::to_string(BeamCopies * bench::DetailedFrame::BeamLines) + "  " +
                          std::to_string(bench::DetailedFrame::ColumnLines) + "  0\r\n";
    for (int copy = 0; copy < BeamCopies; ++copy) tripled += job.substr(beamsStart, columnsStart - beamsStart);
    tripled += job.substr(columnsStart);
    if (!WriteFileAtomically(frame.model.ModelBaseName + ".dlt", tripled) ||
        !WriteFileAtomically((frame.folder / drawgen::PathFileName).string(), frame.model.ModelFileName + "\r\n")) {
      throw std::runtime_error("the frame's job could not be written");
    }
  }
  bench::DetailedFrame frame;
};

ArrangedJob& Shared() {
  static ArrangedJob job;
  return job;
}

}  // namespace

static void BM_DrawFrameJob(benchmark::State& state) {
  ArrangedJob& job = Shared();
  drawgen::ProgramPasses passes;
  bench::QuietReporter reporter;
  for (auto _ : state) {
    if (!drawgen::RunDrawingGenerator(job.frame.folder.string(), passes.Passes(), reporter)) {
      state.SkipWithError("the generator did not write the drawings");
      return;
    }
  }
  std::uintmax_t bytes = 0;
  const std::string keep = std::getenv("QUORVAT_BENCH_DRAWINGS") ? std::getenv("QUORVAT_BENCH_DRAWINGS") : "";
  for (const auto& entry : std::filesystem::directory_iterator(job.frame.folder)) {
    const bool drawing = entry.path().extension() == ".dxf";
    if (drawing) bytes += entry.file_size();
    if (!keep.empty() && (drawing || entry.path().extension() == ".dlt")) {
      std::filesystem::copy_file(entry.path(), std::filesystem::path(keep) / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_DrawFrameJob)->Unit(benchmark::kMillisecond);

QUORVAT_BENCHMARK_MAIN()
