// Memory and build time of a large model: 10,000 joints and 20,000 members with a few loads.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "core/Bien.h"

using namespace quorvat;

static void BM_BuildLargeModel(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const int joints = members / 2;
  std::size_t bytes = 0;
  for (auto _ : state) {
    Model model;
    for (int i = 0; i < joints; ++i) AddNode(model, i % 100, i / 100, 0);
    for (int i = 0; i < members; ++i) AddMember(model, 1 + i % joints, 1 + (i + 1) % joints);
    for (int i = 0; i < members / 100; ++i) {
      model.Members[static_cast<std::size_t>(i)].UserLoads.Edit(1 + i % 20).Add(TMemberLoad{14, {0, 0, -1}});
      model.Nodes[static_cast<std::size_t>(i)].JointLoads.Edit(2)[2] = -1;
    }
    bytes = ApproximateModelBytes(model);
    benchmark::DoNotOptimize(model.Members.data());
  }
  state.counters["model_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.counters["bytes_per_member"] = static_cast<double>(bytes) / members;
}
BENCHMARK(BM_BuildLargeModel)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

QUORVAT_BENCHMARK_MAIN()
