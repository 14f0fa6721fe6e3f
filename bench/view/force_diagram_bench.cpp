// The internal-force diagram of the largest frame (27³: 61,992 members, seven stations each) in a
// 1200 x 800 view: from the choice to the first picture (the forces read, the diagrams built and
// drawn), a full repaint with the diagram shown, and the repaint of a 10 x 10 corner of the view
// control (a tooltip or a menu gone).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <memory>

#include "BenchMain.h"
#include "BenchPicture.h"
#include "LargeFrame.h"
#include "view/ModelLayers.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ResultLayers.h"
#include "view/ViewCamera.h"
#include "view/ViewFit.h"
#include "view/ui/QPainterCanvas.h"
#include "view/ui/TGraph3D.h"

namespace quorvat {
namespace {

constexpr int Width = 1200;
constexpr int Height = 800;
constexpr int M3 = 6;

struct DiagramModel {
  Model model = bench::LargeFrame(27);
  bench::FrameResults results{model, "quorvat_force_diagram_bench"};
  DiagramModel() {
    model.ShowForceDiagram = true;
    model.ForceComponent = M3;
    model.DisplayScales.ForceDiagram = 1;
  }
};

DiagramModel& Frame() {
  static DiagramModel frame;
  return frame;
}

using bench::Picture;

void BM_ChooseForceDiagram(benchmark::State& state) {
  Model& model = Frame().model;
  Picture picture(model);
  for (auto _ : state) {
    // A view that has drawn no diagram yet: what OK in the chooser leads to.
    const ViewLayers layers = WithResultLayers(ModelLayers(), std::make_shared<ResultLayerState>());
    picture.Draw(model, layers);
  }
  state.counters["members"] = static_cast<double>(model.Members.size());
}
BENCHMARK(BM_ChooseForceDiagram)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RepaintWithForceDiagram(benchmark::State& state) {
  Model& model = Frame().model;
  Picture picture(model);
  const ViewLayers layers = WithResultLayers(ModelLayers(), std::make_shared<ResultLayerState>());
  picture.Draw(model, layers);  // the choice
  for (auto _ : state) picture.Draw(model, layers);
  bench::KeepPicture("force_diagram", picture.back);
}
BENCHMARK(BM_RepaintWithForceDiagram)->Unit(benchmark::kMillisecond)->Iterations(5);

// The view control itself: a paint of the whole control and of a 10 x 10 corner of it.
void BM_ViewControlPaint(benchmark::State& state) {
  Model& model = Frame().model;
  RenderContext context;
  SilentReporter reporter;
  ChangeChannel changes;
  ModelEdit edit(model, reporter, changes);
  TGraph3D view(edit, 1, context);
  view.resize(Width, Height);
  view.ZoomExtents(20);
  view.grab();  // the choice and the first picture
  const bool corner = state.range(0) == 1;
  const QRect region = corner ? QRect(0, 0, 10, 10) : QRect(0, 0, Width, Height);
  for (auto _ : state) benchmark::DoNotOptimize(view.grab(region));
  state.SetLabel(corner ? "10 x 10 corner" : "whole control");
}
BENCHMARK(BM_ViewControlPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace quorvat

QUORVAT_QT_BENCHMARK_MAIN(QApplication)
