// The displaced shape of the largest frame (27³: 61,992 members, each bent in 16 pieces) in a
// 1200 x 800 view: the first picture (the files read and the shape built) and a repaint with the
// shape shown, as a turn, a zoom or each frame of the animation draws it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <memory>

#include "BenchMain.h"
#include "BenchPicture.h"
#include "LargeFrame.h"
#include "core/Paths.h"
#include "view/DisplacedShape.h"
#include "view/ModelLayers.h"
#include "view/ResultLayers.h"

namespace quorvat {
namespace {

// The frame swaying along X with the height, its joints turning a little about Y: the work file of
// load case 1 and the solver's joint displacements with their rotations.
struct DisplacedFrame {
  Model model = bench::LargeFrame(27);
  bench::FrameResults results{model, "quorvat_displaced_shape_bench"};
  DisplacedFrame() {
    model.ShowDisplacement = true;
    const ElementIndex joints = ElementIndex::Build(model.Nodes);
    const auto sway = [](double z) { return std::array<double, 3>{0.002 * z, 0.0005 * z, -0.0001 * z}; };
    std::vector<TDisplacementWorkRecord> work;
    for (const TGraphLine& member : model.Members) {
      const TGraphNode& i = model.Nodes[static_cast<std::size_t>(joints.Find(member.NodeI))];
      const TGraphNode& j = model.Nodes[static_cast<std::size_t>(joints.Find(member.NodeJ))];
      work.push_back({{i.X, i.Y, i.Z}, {j.X, j.Y, j.Z}, sway(i.Z), sway(j.Z)});
    }
    std::vector<TJointResultRecord> rotations;
    for (const TGraphNode& joint : model.Nodes) {
      const std::array<double, 3> t = sway(joint.Z);
      rotations.push_back({joint.Number, {t[0], t[1], t[2], 0.0001 * std::sin(joint.X), 0.0003, 0.0}});
    }
    if (!WriteDisplacementWorkFile(JoinPath(model.WorkFolder, DisplacementWorkFileName(1)), work) ||
        !WriteJointResultFile(JointDisplacementFileName(model.ModelBaseName, 1), rotations)) {
      std::abort();
    }
  }
};

DisplacedFrame& Frame() {
  static DisplacedFrame frame;
  return frame;
}

using bench::Picture;

void BM_ChooseDisplacedShape(benchmark::State& state) {
  Model& model = Frame().model;
  Picture picture(model);
  for (auto _ : state) {
    // A view that has drawn no shape yet: what the choice of the displacement diagram leads to.
    picture.Draw(model, WithResultLayers(ModelLayers(), std::make_shared<ResultLayerState>()));
  }
  state.counters["members"] = static_cast<double>(model.Members.size());
}
BENCHMARK(BM_ChooseDisplacedShape)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RepaintWithDisplacedShape(benchmark::State& state) {
  Model& model = Frame().model;
  Picture picture(model);
  const ViewLayers layers = WithResultLayers(ModelLayers(), std::make_shared<ResultLayerState>());
  picture.Draw(model, layers);  // the choice
  for (auto _ : state) picture.Draw(model, layers);
  bench::KeepPicture("displaced_shape", picture.back);
}
BENCHMARK(BM_RepaintWithDisplacedShape)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace quorvat

QUORVAT_QT_BENCHMARK_MAIN(QGuiApplication)
