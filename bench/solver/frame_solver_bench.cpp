// Speed of the frame solver on regular space frames: n x n bays, n storeys, three load cases.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchMain.h"
#include "BenchMembers.h"
#include "solver/FrameSolver.h"
#include "solver/ResultWriting.h"

namespace quorvat::solver {
namespace {

FrameModel RegularFrame(int n) {
  FrameModel m;
  m.kind = FrameKind::SpaceFrame;
  const auto index = [n](int i, int j, int k) { return (k * (n + 1) + j) * (n + 1) + i; };
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        FrameJoint joint;
        joint.number = index(i, j, k) + 1;
        joint.position = Vector3(6.0 * i, 5.0 * j, 3.5 * k);
        if (k == 0) joint.restrained.fill(true);
        m.joints.push_back(joint);
      }
  const auto add = [&m](int a, int b) { AddConcreteMember(m, a, b); };
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        if (k > 0) add(index(i, j, k - 1), index(i, j, k));
        if (k > 0 && i < n) add(index(i, j, k), index(i + 1, j, k));
        if (k > 0 && j < n) add(index(i, j, k), index(i, j + 1, k));
      }
  m.cases.resize(3);
  for (std::size_t c = 0; c < m.members.size(); ++c) {
    m.cases[0].linearLoads.push_back({static_cast<int>(c), LoadAxes::Global, 2, 0.0, 1.0, -2.0, -2.0});
    m.cases[1].pointLoads.push_back({static_cast<int>(c), false, LoadAxes::Local, 1, 0.5, -1.0});
  }
  for (int k = 1; k <= n; ++k)
    for (int j = 0; j <= n; ++j) m.cases[2].jointLoads.push_back({index(0, j, k), {1.0, 0, 0, 0, 0, 0}});
  return m;
}

void BM_AnalyseRegularFrame(benchmark::State& state) {
  const FrameModel model = RegularFrame(static_cast<int>(state.range(0)));
  AnalyseEachIteration(state, model);
}
BENCHMARK(BM_AnalyseRegularFrame)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// The 10³ frame with 200 braces across the bays of its faces (crossed pairs, truss members of
// the columns' section): ordinary braces (0), or braces that take tension only (1), which drop
// out as each load case shortens them and so take a few more factorisations.
void BM_AnalyseBracedFrame(benchmark::State& state) {
  const int n = 10;
  FrameModel model = RegularFrame(n);
  const auto index = [n](int i, int j, int k) { return (k * (n + 1) + j) * (n + 1) + i; };
  const MemberBehaviour behaviour = state.range(0) != 0 ? MemberBehaviour::TensionOnly : MemberBehaviour::Truss;
  const auto brace = [&](int a, int b) {
    AddConcreteMember(model, a, b);
    model.members.back().behaviour = behaviour;
  };
  // The faces y = 0 and y = n, bays i = 0..4, every storey: 2 x 5 x 10 pairs.
  for (const int j : {0, n})
    for (int k = 1; k <= n; ++k)
      for (int i = 0; i < 5; ++i) {
        brace(index(i, j, k - 1), index(i + 1, j, k));
        brace(index(i + 1, j, k - 1), index(i, j, k));
      }
  AnalyseEachIteration(state, model);
}
BENCHMARK(BM_AnalyseBracedFrame)->ArgName("tensionOnly")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// A plane tower of n X-braced panels 4 m wide and 3 m high whose diagonals take tension only,
// pinned at its feet: its own weight on the top joints shortens every diagonal, so each panel is
// free to sway until the wind puts back the diagonals it stretches (case 1 from the left, case 2
// from the right).
void BM_AnalyseBracedTower(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  FrameModel model;
  model.kind = FrameKind::Truss;
  model.plane = FramePlane::XZ;
  for (int k = 0; k <= n; ++k)
    for (int side = 0; side < 2; ++side) {
      FrameJoint joint;
      joint.number = 2 * k + side + 1;
      joint.position = Vector3(4.0 * side, 0.0, 3.0 * k);
      if (k == 0) joint.restrained = {true, true, true, false, false, false};
      model.joints.push_back(joint);
    }
  const auto bar = [&](int a, int b, MemberBehaviour behaviour) {
    AddConcreteMember(model, a, b);
    model.members.back().behaviour = behaviour;
  };
  for (int k = 0; k < n; ++k) {
    bar(2 * k, 2 * k + 2, MemberBehaviour::Truss);
    bar(2 * k + 1, 2 * k + 3, MemberBehaviour::Truss);
    bar(2 * k + 2, 2 * k + 3, MemberBehaviour::Truss);
    bar(2 * k, 2 * k + 3, MemberBehaviour::TensionOnly);
    bar(2 * k + 1, 2 * k + 2, MemberBehaviour::TensionOnly);
  }
  model.cases.resize(2);
  for (int c = 0; c < 2; ++c) {
    for (const int top : {2 * n, 2 * n + 1}) model.cases[c].jointLoads.push_back({top, {0, 0, -50.0, 0, 0, 0}});
    for (int k = 1; k <= n; ++k)
      model.cases[c].jointLoads.push_back({2 * k + c, {c == 0 ? 0.5 : -0.5, 0, 0, 0, 0, 0}});
  }
  AnalyseEachIteration(state, model);
}
BENCHMARK(BM_AnalyseBracedTower)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(5);

// The analysis and every result file of the three load cases.
void BM_AnalyseAndWriteResults(benchmark::State& state) {
  const FrameModel model = RegularFrame(static_cast<int>(state.range(0)));
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvat_solver_bench";
  std::filesystem::create_directories(folder);
  const std::string base = (folder / "frame").string();
  for (auto _ : state) {
    FrameResults results;
    SolverError error;
    if (!AnalyseFrame(model, results, error)) state.SkipWithError(error.english.c_str());
    for (std::size_t c = 0; c < results.cases.size(); ++c) {
      std::string writeError;
      if (!WriteCaseResults(base, static_cast<int>(c) + 1, model, results.cases[c], &writeError))
        state.SkipWithError(writeError.c_str());
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AnalyseAndWriteResults)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorvat::solver

QUORVAT_BENCHMARK_MAIN()
