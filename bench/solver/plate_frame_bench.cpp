// Speed of the solver on space frames with floor slabs: n x n bays, n storeys, every floor panel
// meshed 4 x 4 by shell plates that share the joints of the beams around them (the beams are cut
// at those joints); three load cases.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "core/HeapReuse.h"

#include "BenchMembers.h"
#include "solver/FrameSolver.h"
#include "solver/PlateAssembly.h"

namespace quorvat::solver {
namespace {

// Each bay's floor panel is split into 4 x 4 plates, so the plate grid has a spacing of 6 / 4 =
// 1.5 m along X and 5 / 4 = 1.25 m along Y.
constexpr int PanelCells = 4;

// Joints go into m.joints in a fixed order: the (n + 1)² feet first, then side² grid joints for
// each floor. For n = 3, side is 13, so there are 16 feet and then 169 joints on each of the 3
// floors.
FrameModel FrameWithSlabs(int n) {
  FrameModel m;
  m.kind = FrameKind::SpaceFrame;
  const int side = n * PanelCells + 1;  // joints along a floor's side
  // Gives a zero-based position in m.joints, not a joint number. Floor k starts after the feet and
  // the k - 1 floors below it. For n = 3, floorJoint(1, 0, 0) is 16, and that joint carries number
  // 17.
  const auto floorJoint = [&](int k, int i, int j) { return (n + 1) * (n + 1) + ((k - 1) * side + j) * side + i; };
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      FrameJoint foot;
      foot.number = static_cast<int>(m.joints.size()) + 1;
      foot.position = Vector3(6.0 * i, 5.0 * j, 0.0);
      // Every foot is held in every component.
      foot.restrained.fill(true);
      m.joints.push_back(foot);
    }
  for (int k = 1; k <= n; ++k)
    for (int j = 0; j < side; ++j)
      for (int i = 0; i < side; ++i) {
        FrameJoint joint;
        joint.number = static_cast<int>(m.joints.size()) + 1;
        joint.position = Vector3(6.0 * i / PanelCells, 5.0 * j / PanelCells, 3.5 * k);
        m.joints.push_back(joint);
      }
  const auto addMember = [&m](int a, int b) { AddConcreteMember(m, a, b); };
  for (int k = 1; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        // Columns stand only at bay corners, which is every PanelCells-th grid joint in each
        // direction.
        const int top = floorJoint(k, i * PanelCells, j * PanelCells);
        // First-storey columns start at a foot, using the same zero-based position j * (n + 1) +
        // i.
        addMember(k == 1 ? j * (n + 1) + i : floorJoint(k - 1, i * PanelCells, j * PanelCells), top);
      }
  for (int k = 1; k <= n; ++k)
    for (int line = 0; line <= n; ++line)
      for (int s = 0; s + 1 < side; ++s) {
        addMember(floorJoint(k, s, line * PanelCells), floorJoint(k, s + 1, line * PanelCells));
        addMember(floorJoint(k, line * PanelCells, s), floorJoint(k, line * PanelCells, s + 1));
      }
  // Each floor gets (side - 1)² plates. For n = 10 that is 40² = 1600 per floor and 16,000 in all.
  for (int k = 1; k <= n; ++k)
    for (int j = 0; j + 1 < side; ++j)
      for (int i = 0; i + 1 < side; ++i) {
        FramePlate plate;
        plate.number = static_cast<int>(m.plates.size()) + 1;
        plate.tablePosition = plate.number;
        plate.joints = {floorJoint(k, i, j), floorJoint(k, i + 1, j), floorJoint(k, i + 1, j + 1), floorJoint(k, i, j + 1)};
        plate.bendingThickness = plate.membraneThickness = 0.15;
        plate.E = 2.4e6;
        plate.poisson = 0.2;
        plate.unitWeight = 2.5;
        m.plates.push_back(plate);
      }
  // The three cases are: 0, plate self weight plus a line load on every member; 1, a uniform
  // downward plate load; 2, horizontal point loads.
  m.cases.resize(3);
  for (std::size_t p = 0; p < m.plates.size(); ++p) {
    m.cases[0].plateLoads.push_back({static_cast<int>(p), PlateLoadKind::SelfWeight, {0, 0, -1}});
    m.cases[1].plateLoads.push_back({static_cast<int>(p), PlateLoadKind::UniformGlobal, {0, 0, -0.4}});
  }
  for (std::size_t c = 0; c < m.members.size(); ++c)
    m.cases[0].linearLoads.push_back({static_cast<int>(c), LoadAxes::Global, 2, 0.0, 1.0, -0.5, -0.5});
  for (int k = 1; k <= n; ++k)
    for (int j = 0; j <= n; ++j) m.cases[2].jointLoads.push_back({floorJoint(k, 0, j * PanelCells), {1.0, 0, 0, 0, 0, 0}});
  return m;
}

void BM_AnalyseFrameWithSlabs(benchmark::State& state) {
  // The model is built once, outside the timed part.
  const FrameModel model = FrameWithSlabs(static_cast<int>(state.range(0)));
  AnalyseEachIteration(state, model);
  state.counters["plates"] = static_cast<double>(model.plates.size());
}
// There is a single iteration because the n = 10 frame is large.
BENCHMARK(BM_AnalyseFrameWithSlabs)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// The plates' own share: every plate's stiffness and the corner forces of its loads.
void BM_PreparePlates(benchmark::State& state) {
  const FrameModel model = FrameWithSlabs(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A fresh PlateAssembly in each iteration makes every Prepare start from nothing.
    PlateAssembly plates;
    SolverError error;
    if (!plates.Prepare(model, error)) state.SkipWithError(error.english.c_str());
    benchmark::DoNotOptimize(plates);
  }
  state.counters["plates"] = static_cast<double>(model.plates.size());
}
BENCHMARK(BM_PreparePlates)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvat::solver

// As the analysis program does before it analyses.
int main(int argc, char** argv) {
  quorvat::KeepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  // Arguments the benchmark library does not recognise end the run with exit code 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  return quorvat::bench::RunBenchmarks(argc, argv);
}
