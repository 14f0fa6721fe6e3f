// Speed of one full screen picture of a large model in 3D: every joint projected once, every
// member, joint and grid point drawn through the output primitives onto the back buffer; and of a
// click and a whole-view window selection on the same model.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/Bien.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"
#include "view/ViewFit.h"
#include "view/ViewSelection.h"
#include "view/ModelLayers.h"
#include "view/ui/QPainterCanvas.h"

namespace quorvat {
namespace {

// A space frame of bays x bays x storeys with `members` members (columns and beams, storey by storey).
Model SpaceFrame(int bays, int storeys, std::size_t members) {
  Model model;
  const auto number = [bays](int i, int j, int k) { return (k * (bays + 1) + j) * (bays + 1) + i + 1; };
  for (int k = 0; k <= storeys; ++k)
    for (int j = 0; j <= bays; ++j)
      for (int i = 0; i <= bays; ++i) AddNode(model, 6.0 * i, 5.0 * j, 3.5 * k);
  for (int k = 1; k <= storeys && model.Members.size() < members; ++k)
    for (int j = 0; j <= bays; ++j)
      for (int i = 0; i <= bays; ++i) {
        if (model.Members.size() < members) AddMember(model, number(i, j, k - 1), number(i, j, k));
        if (i < bays && model.Members.size() < members) AddMember(model, number(i, j, k), number(i + 1, j, k));
        if (j < bays && model.Members.size() < members) AddMember(model, number(i, j, k), number(i, j + 1, k));
      }
  return model;
}

void BM_FullRepaint3D(benchmark::State& state) {
  const std::size_t members = static_cast<std::size_t>(state.range(0));
  Model model = SpaceFrame(20, 22, members);
  const int width = 1200, height = 800;
  RenderContext context;
  ViewCamera camera;  // Theta 60, Phi 330: the 3D view
  ZoomExtents(camera, PointsToFit(model, 1), width, height, 20);
  const ViewLayers layers = ModelLayers();
  const ViewColours colours;
  QImage back(width, height, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&back);
    QPainterCanvas canvas(painter, width, height);
    ViewPicture picture(model, context, camera, colours, width, height, 1, canvas, nullptr);
    RenderView(picture, layers);
  }
  state.counters["members"] = static_cast<double>(model.Members.size());
  state.counters["joints"] = static_cast<double>(model.Nodes.size());
}
BENCHMARK(BM_FullRepaint3D)->Arg(26000)->Unit(benchmark::kMillisecond);

// A click that hits no member (every member is tried) and a crossing window over the whole view.
void BM_Selection(benchmark::State& state) {
  Model model = SpaceFrame(20, 22, 26000);
  const int width = 1200, height = 800;
  ViewCamera camera;
  ZoomExtents(camera, PointsToFit(model, 1), width, height, 20);
  const bool window = state.range(0) == 1;
  const ScreenPixel down = window ? ScreenPixel{width, height} : ScreenPixel{1, 1};
  const ScreenPixel up = window ? ScreenPixel{0, 0} : ScreenPixel{1, 1};
  for (auto _ : state) {
    SelectInView(model, camera, mcSelectFra, down, up);
    benchmark::DoNotOptimize(model.SelectionList.data());
  }
  state.counters["members"] = static_cast<double>(model.Members.size());
  state.SetLabel(window ? "window" : "click");
}
BENCHMARK(BM_Selection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvat

int main(int argc, char** argv) {
  // Text needs a font database: a GUI application on the offscreen platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
