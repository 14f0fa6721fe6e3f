// Speed of the geometry commands on large selections: breaking a crossing grid of members,
// dividing many members, copying many members in a large model.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "core/Bien.h"
#include "core/Reporter.h"
#include "geometry/IntersectionBreaking.h"
#include "geometry/MemberCopying.h"
#include "geometry/MemberDivision.h"

namespace quorvat {
namespace {

class SilentReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
  void SetStatusText(const std::string&) override {}
  void SetProgress(int) override {}
};

// `lines` members along X and as many along Y, each reaching past the others: lines² crossings.
Model CrossingGrid(int lines) {
  Model model;
  for (int k = 0; k < lines; ++k) {
    const int a = model.LastNodeNo + 1;
    AddNode(model, -1, k, 0);
    AddNode(model, lines, k, 0);
    AddMember(model, a, a + 1);
    AddNode(model, k, -1, 0);
    AddNode(model, k, lines, 0);
    AddMember(model, a + 2, a + 3);
  }
  for (TGraphLine& member : model.Members) member.Selected = 1;
  return model;
}

void BM_BreakCrossingGrid(benchmark::State& state) {
  const Model grid = CrossingGrid(static_cast<int>(state.range(0)));
  SilentReporter reporter;
  for (auto _ : state) {
    state.PauseTiming();
    Model model = grid;
    state.ResumeTiming();
    benchmark::DoNotOptimize(BreakAtIntersections(model, reporter));
  }
}
BENCHMARK(BM_BreakCrossingGrid)->Arg(50)->Unit(benchmark::kMillisecond);

// A row of `count` selected members of length 4, each with joints of its own, in lines of 100.
Model MemberRows(int count) {
  Model model;
  for (int k = 0; k < count; ++k) {
    const int a = model.LastNodeNo + 1;
    AddNode(model, 5.0 * (k % 100), 6.0 * (k / 100), 0);
    AddNode(model, 5.0 * (k % 100) + 4, 6.0 * (k / 100), 0);
    AddMember(model, a, a + 1);
    model.Members.back().Selected = 1;
  }
  return model;
}

void BM_DivideMembers(benchmark::State& state) {
  const Model rows = MemberRows(static_cast<int>(state.range(0)));
  SilentReporter reporter;
  for (auto _ : state) {
    state.PauseTiming();
    Model model = rows;
    state.ResumeTiming();
    benchmark::DoNotOptimize(DivideMembers(model, {DivisionMode::Automatic, 4, {}}, reporter));
  }
}
BENCHMARK(BM_DivideMembers)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CopyMembers(benchmark::State& state) {
  // 5,000 members on 10,000 joints, of which the first 2,000 are selected.
  Model base = MemberRows(5000);
  for (std::size_t m = 2000; m < base.Members.size(); ++m) base.Members[m].Selected = 0;
  SilentReporter reporter;
  for (auto _ : state) {
    state.PauseTiming();
    Model model = base;
    state.ResumeTiming();
    benchmark::DoNotOptimize(CopyMembers(model, 5, 0, 0, 3, reporter));
  }
}
BENCHMARK(BM_CopyMembers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvat

QUORVAT_BENCHMARK_MAIN()
