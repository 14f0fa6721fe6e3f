// Selecting the exposed face of a large space frame: 20 x 20 bays on 20 storeys (about 26,000
// members), columns only and with the beams option.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "core/Bien.h"
#include "loads/WindLoads.h"

namespace {

constexpr int Bays = 20, Storeys = 20;

quorvat::Model SpaceFrame() {
  quorvat::Model model;
  // Joints are numbered with i fastest, then j, then k, starting at 1, in the same order the loop
  // below adds them. joint(1,0,0) = 2, joint(0,1,0) = 22 and joint(0,0,1) = 442.
  auto joint = [](int i, int j, int k) { return 1 + i + (Bays + 1) * (j + (Bays + 1) * k); };
  for (int k = 0; k <= Storeys; ++k)
    for (int j = 0; j <= Bays; ++j)
      for (int i = 0; i <= Bays; ++i) quorvat::AddNode(model, i * 6.0, j * 4.0, k * 3.3);
  for (int k = 0; k <= Storeys; ++k) {
    for (int j = 0; j <= Bays; ++j) {
      for (int i = 0; i <= Bays; ++i) {
        // A column rises from every storey below the top; beams along x and y are added only on
        // floors above the foot (k > 0).
        if (k < Storeys) quorvat::AddMember(model, joint(i, j, k), joint(i, j, k + 1));
        if (k > 0 && i < Bays) quorvat::AddMember(model, joint(i, j, k), joint(i + 1, j, k));
        if (k > 0 && j < Bays) quorvat::AddMember(model, joint(i, j, k), joint(i, j + 1, k));
      }
    }
  }
  return model;
}

void BM_SelectExposedFace(benchmark::State& state) {
  quorvat::Model model = SpaceFrame();
  const bool beams = state.range(0) != 0;
  for (auto _ : state) {
    // The same model is reselected on each pass. Arg 0 selects columns only, and Arg 1 turns on
    // the beams option.
    quorvat::SelectExposedFace(model, quorvat::XzMin, beams);
    benchmark::DoNotOptimize(model.Members.data());
  }
  state.counters["members"] = static_cast<double>(model.Members.size());
}
BENCHMARK(BM_SelectExposedFace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
QUORVAT_BENCHMARK_MAIN()
