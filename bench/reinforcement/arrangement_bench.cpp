// Arranging 200 detailing members of five spans each from a design-result file of 20,000 records
// (about 144 MB), against one plain read of that file: the run reads the file once. And Arrange on
// a frame of 25,620 members that details 200 of them (bench::DetailedFrame): 100 column lines and
// 100 beam lines of 20 spans on those columns. And the model as it stands compared with what the
// frame's members were arranged from, as Export compares them.
// QUORVAT_BENCH_ARRANGED names a folder to keep each Arrange's last run in: the side files the
// model then saves (<benchmark>.dnv, .dam) and Arrange's message (<benchmark>.txt), so that two
// builds' decisions can be compared byte for byte.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchMain.h"
#include "core/Bien.h"
#include "core/Reporter.h"
#include "core/ResultFiles.h"
#include "modelfile/DetailingSideFiles.h"
#include "reinforcement/ArrangedInputs.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/StockLengthSetting.h"
#include "reinforcement/DetailedFrame.h"

using namespace quorvat;

namespace {

constexpr int ModelMembers = 20000;
constexpr int DetailingCount = 200;
constexpr int SpansEach = 5;
constexpr double MemberLength = 6.0;

// Where QUORVAT_BENCH_ARRANGED asks, the model's side files and the message of its last Arrange,
// under the benchmark's name.
void KeepArranged(const Model& model, const std::string& name, const std::string& message) {
  const char* folder = std::getenv("QUORVAT_BENCH_ARRANGED");
  if (folder == nullptr || *folder == '\0') return;
  std::filesystem::create_directories(folder);
  const std::string base = (std::filesystem::path(folder) / name).string();
  bench::QuietReporter reporter;
  WriteDetailingSideFiles(model, base, reporter);
  std::ofstream(base + ".txt", std::ios::binary) << message;
}

struct Fixture {
  Fixture() {
    folder = std::filesystem::temp_directory_path() / ("quorvat_arrangement_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    model.ModelBaseName = (folder / "frame").string();
    TTKeBT setting;
    setting.Name = "BT";
    setting.MinBarDiameter = 12;
    setting.MaxBarDiameter = 25;
    setting.StirrupDiameter = 8;
    model.ConcreteDesigns.Add(setting);
    for (int i = 0; i <= ModelMembers; ++i) AddNode(model, MemberLength * i, 0.0, 0.0);
    for (int i = 1; i <= ModelMembers; ++i) AddMember(model, i, i + 1);

    ResultFileWriter writer(DesignResultFileName(model.ModelBaseName), FileSync::Later);
    for (int i = 1; i <= ModelMembers; ++i) {
      TFrameDesignRecord record;
      record.MemberNumber = i;
      record.StationCount = 7;
      record.ReportedStationCount = 2;
      record.DesignSettingIndex = 1;
      record.MemberDesignKind = DesignKindBeam;
      record.MemberPosition = i;
      for (int k = 0; k < 7; ++k) {
        record.StationPositions[static_cast<std::size_t>(k)] = MemberLength * k / 6.0;
        TDesignStation& station = record.Stations[static_cast<std::size_t>(k)];
        station.Status = 1;
        station.RequiredArea1 = 2.0 + (k % 3);
        station.RequiredArea2 = k == 0 || k == 6 ? 6.0 : 1.0;
        station.RequiredStirrupSpacing = 15.0;
      }
      writer.Append(record);
    }
    writer.Commit();

    for (int d = 0; d < DetailingCount; ++d) {
      TDetailingMember member;
      member.Name = "B" + std::to_string(d + 1);
      member.Kind = 1;
      member.SupportCount = SpansEach + 1;
      member.SpanCount = SpansEach;
      for (int s = 0; s <= SpansEach; ++s) {
        member.Supports[static_cast<std::size_t>(s)].Node = static_cast<std::uint16_t>(d * SpansEach + s + 1);
      }
      for (int s = 0; s < SpansEach; ++s) {
        TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s)];
        span.MemberCount = 1;
        span.SpanMembers[0] = static_cast<std::uint16_t>(d * SpansEach + s + 1);
        span.SectionB = 0.3;
        span.SectionH = 0.6;
        span.TypeHS = 1.0;
      }
      model.DetailingMembers.Add(member);
    }
  }
  ~Fixture() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  Model model;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

}  // namespace

static void BM_ReadDesignFileOnce(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    int records = 0;
    VisitFrameDesignFile(DesignResultFileName(f.model.ModelBaseName), ModelMembers, [&records](const TFrameDesignRecord&) {
      ++records;
      return true;
    });
    benchmark::DoNotOptimize(records);
  }
}
BENCHMARK(BM_ReadDesignFileOnce)->Unit(benchmark::kMillisecond);

static void BM_ArrangeTwoHundredBeams(benchmark::State& state) {
  Fixture& f = Shared();
  bench::QuietReporter reporter;
  int arranged = 0;
  for (auto _ : state) arranged = ArrangeReinforcement(f.model, reporter);
  state.counters["arranged"] = arranged;
  KeepArranged(f.model, "two_hundred_beams", reporter.last);
}
BENCHMARK(BM_ArrangeTwoHundredBeams)->Unit(benchmark::kMillisecond);

static void BM_ArrangeFrameMembers(benchmark::State& state) {
  static bench::DetailedFrame frame("arrangement_bench_frame");
  bench::QuietReporter reporter;
  int arranged = 0;
  for (auto _ : state) arranged = ArrangeReinforcement(frame.model, reporter);
  state.counters["arranged"] = arranged;
  if (arranged != bench::DetailedFrame::BeamLines + bench::DetailedFrame::ColumnLines) {
    state.SkipWithError("the frame's members were not all arranged");
  }
  KeepArranged(frame.model, "frame_members", reporter.last);
}
BENCHMARK(BM_ArrangeFrameMembers)->Unit(benchmark::kMillisecond);

// The frame's members, arranged once, against the model as it stands: nothing changed since.
static void BM_CompareFrameWithModel(benchmark::State& state) {
  static bench::DetailedFrame frame("arrangement_bench_compared");
  static const int arranged = [] {
    bench::QuietReporter reporter;
    return ArrangeReinforcement(frame.model, reporter);
  }();
  std::size_t leftOut = 0;
  for (auto _ : state) {
    const std::vector<SinceArrange> compared = CompareWithModel(frame.model, ReadStockLength(frame.model.WorkFolder));
    leftOut = static_cast<std::size_t>(std::count_if(compared.begin(), compared.end(),
                                                     [](const SinceArrange& since) { return since.LeavesOut(); }));
  }
  state.counters["left_out"] = static_cast<double>(leftOut);
  if (arranged != bench::DetailedFrame::BeamLines + bench::DetailedFrame::ColumnLines || leftOut != 0) {
    state.SkipWithError("the frame's members were not all arranged, or not all drawn as arranged");
  }
}
BENCHMARK(BM_CompareFrameWithModel)->Unit(benchmark::kMillisecond);

QUORVAT_BENCHMARK_MAIN()
