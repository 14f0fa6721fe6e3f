// Renumbering the joints and members of a large frame: a 21 x 21 x 21 grid of 9,261 joints and
// 26,000 of its members, numbered in a shuffled order so that every reference is renamed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "BenchMain.h"
#include "core/Bien.h"
#include "core/Renumbering.h"

using namespace quorvat;

namespace {

constexpr int GridLines = 21;
constexpr int FrameMembers = 26000;

int JointAt(int i, int j, int k) { return 1 + i + GridLines * (j + GridLines * k); }

Model ShuffledFrame() {
  Model model;
  for (int k = 0; k < GridLines; ++k)
    for (int j = 0; j < GridLines; ++j)
      for (int i = 0; i < GridLines; ++i) AddNode(model, 3.0 * i, 4.0 * j, 3.3 * k);
  for (int k = 0; k < GridLines; ++k)
    for (int j = 0; j < GridLines; ++j)
      for (int i = 0; i < GridLines; ++i) {
        if (i + 1 < GridLines) AddMember(model, JointAt(i, j, k), JointAt(i + 1, j, k));
        if (j + 1 < GridLines) AddMember(model, JointAt(i, j, k), JointAt(i, j + 1, k));
        if (k + 1 < GridLines) AddMember(model, JointAt(i, j, k), JointAt(i, j, k + 1));
      }
  model.Members.resize(FrameMembers);
  // Shuffled numbers: a permutation of the joint numbers, applied to the joints and their users.
  std::mt19937 random(33);
  std::vector<std::uint16_t> jointNumbers(model.Nodes.size());
  std::iota(jointNumbers.begin(), jointNumbers.end(), std::uint16_t{1});
  std::shuffle(jointNumbers.begin(), jointNumbers.end(), random);
  for (std::size_t n = 0; n < model.Nodes.size(); ++n) model.Nodes[n].Number = jointNumbers[n];
  for (TGraphLine& member : model.Members) {
    member.NodeI = jointNumbers[member.NodeI - 1u];
    member.NodeJ = jointNumbers[member.NodeJ - 1u];
  }
  std::vector<std::uint16_t> memberNumbers(model.Members.size());
  std::iota(memberNumbers.begin(), memberNumbers.end(), std::uint16_t{1});
  std::shuffle(memberNumbers.begin(), memberNumbers.end(), random);
  for (std::size_t m = 0; m < model.Members.size(); ++m) model.Members[m].Number = memberNumbers[m];
  return model;
}

}  // namespace

static void BM_RenumberJointsAndMembers(benchmark::State& state) {
  const Model frame = ShuffledFrame();
  for (auto _ : state) {
    state.PauseTiming();
    Model model = frame;
    state.ResumeTiming();
    RenumberNodes(model);
    RenumberMembers(model);
    benchmark::DoNotOptimize(model.Members.data());
  }
  state.counters["joints"] = static_cast<double>(frame.Nodes.size());
  state.counters["members"] = static_cast<double>(frame.Members.size());
}
BENCHMARK(BM_RenumberJointsAndMembers)->Unit(benchmark::kMillisecond);

QUORVAT_BENCHMARK_MAIN()
