// Reading and writing a large model file: 10,000 joints and 20,000 members, and twice that;
// reading the loaded frame of the view benchmarks as the main program opens it; and reading the
// detailing side files of as many detailing members as a model holds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "BenchMain.h"
#include "core/Bien.h"
#include "core/Reporter.h"
#include "modelfile/DetailingSideFiles.h"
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

// A detailing member of 20 spans (a beam of a 20-bay row, or a column line of 20 storeys) with two
// runs of bars in every third of both faces, its stirrups and its bar marks.
TDetailingMember DetailingMemberOf(int n) {
  TDetailingMember member;
  const bool beam = n % 2 == 0;
  member.Name = (beam ? "DX" : "C") + std::to_string(n);
  member.Kind = beam ? 1 : 0;
  member.Arranged = 1;
  constexpr int Spans = 20;
  member.SpanCount = Spans;
  member.SupportCount = Spans + 1;
  for (int k = 0; k <= Spans; ++k) {
    TDetailingSupport& support = member.Supports[static_cast<std::size_t>(k)];
    support.Node = static_cast<std::uint16_t>(1 + n * 21 + k);
    support.Position = k * (beam ? 6.0 : 3.6);
    support.AxisPosition = support.Position;
    support.Width = 0.4;
    support.SupportKind = 1;
    support.AxisLabel = std::to_string(k + 1);
  }
  for (int j = 0; j < Spans; ++j) {
    TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j)];
    span.MemberCount = 1;
    span.SpanMembers[0] = static_cast<std::uint16_t>(1 + n * 20 + j);
    span.Elevation = beam ? 3.6 : 3.6 * j;
    span.SectionB = beam ? 0.25 : 0.4;
    span.SectionH = beam ? 0.55 : 0.4;
    span.Length = beam ? 6.0 : 3.6;
    for (std::array<TSpanThird, 3>* face : {&span.Face1, &span.Face2}) {
      for (TSpanThird& third : *face) {
        third.Pattern = 1;
        third.RunCount = 2;
        third.Runs[0] = {1, 1, 2, 6, static_cast<std::uint8_t>(j + 1), 0.0, static_cast<std::uint8_t>(j + 1), 1.0};
        third.Runs[1] = {2, 2, 1, 5, static_cast<std::uint8_t>(j + 1), 0.0, static_cast<std::uint8_t>(j + 1), 0.3};
        third.RequiredArea = 4.02;
      }
    }
    for (TStirrups& stirrups : span.Stirrups) stirrups = {8, 15.0};
  }
  member.MarkCount = 40;
  for (std::uint8_t k = 0; k < member.MarkCount; ++k) member.Marks[k] = {1, 1, 2, 6, 1, 0.0, Spans, 1.0};
  return member;
}

// The side files of `count` detailing members (28 MB of records for 200), written once; each read
// starts from an empty model, as opening a model does.
void BM_ReadDetailingSideFiles(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string base = BenchPath(("detailing" + std::to_string(count)).c_str());
  SilentReporter reporter;
  {
    auto model = std::make_unique<Model>();
    ResetModel(*model);
    for (int n = 1; n <= count; ++n) model->DetailingMembers.Add(DetailingMemberOf(n));
    if (!WriteDetailingSideFiles(*model, base, reporter)) {
      state.SkipWithError("the side files cannot be written");
      return;
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto model = std::make_unique<Model>();
    ResetModel(*model);
    state.ResumeTiming();
    if (!ReadDetailingSideFiles(*model, base, reporter) || model->DetailingMembers.Count() != count)
      state.SkipWithError("read failed");
    state.PauseTiming();
    model.reset();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(base + ".dam"));
}

}  // namespace

BENCHMARK(BM_ReadDetailingSideFiles)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLoadedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteModelFile)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadModelFile)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const int status = quorvat::bench::RunBenchmarks(argc, argv);
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("quorvat-bench-" + std::to_string(::getpid())));
  return status;
}
