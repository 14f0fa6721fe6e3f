// Reading and writing a large model file: 10,000 joints and 20,000 members, and twice that; and
// reading the loaded frame of the view benchmarks as the main program opens it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "BenchMain.h"
#include "core/Bien.h"
#include "core/Reporter.h"
#include "modelfile/ModelFile.h"
#include "view/LargeFrame.h"

using namespace quorvat;

namespace {

class SilentReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
};

// A space frame of `joints` joints on a 3D lattice and twice as many members between them.
Model GenerateModel(int joints) {
  Model model;
  ResetModel(model);
  model.LengthFactor = 100;
  for (int i = 0; i < joints; ++i) AddNode(model, (i % 50) * 600.125, ((i / 50) % 20) * 450.5, (i / 1000) * 360.0);
  for (int i = 0; i < 2 * joints; ++i) AddMember(model, 1 + i % joints, 1 + (i + 1 + i % 7) % joints);
  AddGridSpacing(model, Axis::X, 600, "B");
  AddGridSpacing(model, Axis::Z, 360, "1");
  RebuildGridPoints(model);
  return model;
}

std::string BenchPath(const char* name) {
  auto folder = std::filesystem::temp_directory_path() / ("quorvat-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

void BM_WriteModelFile(benchmark::State& state) {
  Model model = GenerateModel(static_cast<int>(state.range(0)));
  const std::string path = BenchPath("write.QVM");
  SilentReporter reporter;
  for (auto _ : state)
    if (!WriteModelFile(model, path, reporter)) state.SkipWithError("write failed");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void BM_ReadModelFile(benchmark::State& state) {
  Model source = GenerateModel(static_cast<int>(state.range(0)));
  const std::string path = BenchPath("read.QVM");
  SilentReporter reporter;
  WriteModelFile(source, path, reporter);
  for (auto _ : state) {
    Model model;
    ResetModel(model);
    model.ModelFileName = path;
    if (!ReadModelFile(model, reporter) || model.Members.size() != source.Members.size())
      state.SkipWithError("read failed");
  }
}

// The loaded 27³ frame (view/LargeFrame.h: 21,952 joints, 61,992 members, the self weight of every
// member and 2 T/m on every beam, fixed feet), written once; each read starts from an empty model.
void BM_ReadLoadedFrame(benchmark::State& state) {
  static const std::string path = [] {
    Model frame = bench::LargeFrame(27);
    bench::FixFeet(frame);
    const std::string file = BenchPath("frame.QVM");
    SilentReporter reporter;
    if (!WriteModelFile(frame, file, reporter)) return std::string();
    return file;
  }();
  if (path.empty()) {
    state.SkipWithError("the frame cannot be written");
    return;
  }
  SilentReporter reporter;
  std::size_t loads = 0;
  for (auto _ : state) {
    // Only the read is timed: the empty model made before it, the model freed after it.
    state.PauseTiming();
    auto model = std::make_unique<Model>();
    ResetModel(*model);
    model->ModelFileName = path;
    state.ResumeTiming();
    if (!ReadModelFile(*model, reporter) || model->Members.size() != 61992) state.SkipWithError("read failed");
    state.PauseTiming();
    loads = 0;
    for (const TGraphLine& member : model->Members) loads += member.UserLoads.Get(1).Loads.size();
    model.reset();
    state.ResumeTiming();
  }
  state.counters["loads"] = static_cast<double>(loads);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

}  // namespace

BENCHMARK(BM_ReadLoadedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteModelFile)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadModelFile)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const int status = quorvat::bench::RunBenchmarks(argc, argv);
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("quorvat-bench-" + std::to_string(::getpid())));
  return status;
}
