// Speed of one full screen picture of a large model in 3D: every joint projected once, every
// member, joint and grid point drawn through the output primitives onto the back buffer, also with
// the member loads of a load diagram; and of a click and a whole-view window selection on the
// same model.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <fstream>
#include <functional>

#include "BenchMain.h"
#include "BenchPicture.h"
#include "LargeFrame.h"
#include "core/Bien.h"
#include "view/RenderContext.h"
#include "view/AnnotationLayers.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"
#include "view/ViewFit.h"
#include "view/ViewSelection.h"
#include "view/ModelLayers.h"
#include "view/ui/QPainterCanvas.h"
#include "modelfile/SlabExchange.h"
#include "view/ResultLayers.h"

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

// Times screen pictures of the whole model in the 3D view (Theta 60, Phi 330) of a 1200 x 800 view.
// The last picture is kept under `name` when asked (bench::KeepPicture). `magnified` times closer,
// the view shows the middle of the model.
void RepaintWholeModel(benchmark::State& state, Model& model, const ViewLayers& layers, const std::string& name,
                       int magnified = 1) {
  const int width = 1200, height = 800;
  RenderContext context;
  ViewCamera camera;
  ZoomExtents(camera, PointsToFit(model, 1), width, height, 20);
  // The middle of the view stays where it is.
  const ScreenPixel origin = camera.Origin();
  camera.StoreZoom(camera.ZoomX() * static_cast<float>(magnified), camera.ZoomY() * static_cast<float>(magnified));
  camera.RestoreOrigin({width / 2 - magnified * (width / 2 - origin.x), height / 2 + magnified * (origin.y - height / 2)},
                       camera.OriginReference());
  const ViewColours colours;
  QImage back(width, height, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&back);
    QPainterCanvas canvas(painter, width, height);
    ViewPicture picture(model, context, camera, colours, width, height, 1, canvas, nullptr);
    RenderView(picture, layers);
  }
  bench::KeepPicture(name, back);
}

void BM_FullRepaint3D(benchmark::State& state) {
  const std::size_t members = static_cast<std::size_t>(state.range(0));
  Model model = SpaceFrame(20, 22, members);
  RepaintWholeModel(state, model, ModelLayers(), "full_repaint");
  state.counters["members"] = static_cast<double>(model.Members.size());
  state.counters["joints"] = static_cast<double>(model.Nodes.size());
}
BENCHMARK(BM_FullRepaint3D)->Arg(26000)->Unit(benchmark::kMillisecond);

// The load diagram of the same model: three user loads on every member (uniform, point,
// trapezoidal) and a slab tool result of one load on every member, read again by the picture;
// without and with the values written beside the arrows.
void BM_RepaintWithMemberLoads(benchmark::State& state) {
  Model model = SpaceFrame(20, 22, static_cast<std::size_t>(state.range(0)));
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvat_member_loads_bench";
  std::filesystem::create_directories(folder);
  model.ModelBaseName = (folder / "frame").string();
  model.LoadCaseCount = 1;
  model.CurrentLoadCase = 1;
  model.ShowLoadDiagram = true;
  // 0: arrows, 1: values, 2: values seen 16 times closer.
  model.ShowLoadValues = state.range(1) >= 1;
  model.DisplayScales.DistributedLoad = 1;
  model.DisplayScales.PointLoad = 1;
  {
    std::ofstream slab(model.ModelBaseName + ".ts", std::ios::binary);
    slab << "TAITRONG 1\r\nTHTAI 1\r\nTAITHANH\r\n";
    for (const TGraphLine& member : model.Members) slab << "  " << member.Number << " QT=0,1,0,0,-1\r\n";
  }
  for (TGraphLine& member : model.Members) {
    TMemberLoadBlock& loads = member.UserLoads.Edit(1);
    loads.Add({13, {0, 0, 1, 0, 0, -2, 0, 0}});
    loads.Add({2, {0.5, 3, 0, 0, 0, 0, 0, 0}});
    loads.Add({16, {0, 0, 0.25, 2, 0.75, 2, 1, 0}});
  }
  auto results = std::make_shared<ResultLayerState>();
  results->readSlabLoads = [](Model& m) {
    SilentReporter quiet;
    ReadSlabTransferResult(m, quiet);
  };
  const int magnified = state.range(1) == 2 ? 16 : 1;
  RepaintWholeModel(state, model, WithResultLayers(ModelLayers(), results),
                    "member_loads" + std::string(model.ShowLoadValues ? "_values" : "") +
                        (magnified > 1 ? "_closer" : ""),
                    magnified);
  state.counters["members"] = static_cast<double>(model.Members.size());
  state.SetLabel(magnified > 1 ? "values, 16x closer" : model.ShowLoadValues ? "values" : "arrows");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RepaintWithMemberLoads)
    ->Args({26000, 0})
    ->Args({26000, 1})
    ->Args({26000, 2})
    ->Unit(benchmark::kMillisecond);

// The loaded frame of 27³ (LargeFrame.h: 61,992 members, the self weight of every member and
// 2 T/m on every beam, fixed feet) with the layers of the program's view: the loads of load case 1
// as the view shows them when the model opens (the self weight written along every member, three
// arrows on every beam), which the load diagram of the results shows alike (the same layers and
// flags: the model view and the load diagram are one picture here); /0 without and /1 with the
// values written beside the arrows; its unloaded twin (the same frame, the same layers, no loads in
// case 1), /2 without and /3 with the values asked for, which the loaded pictures compare with; and
// the frame with one of its two loads, /4 the self weight alone (a label on every member) and /5
// the beams' 2 T/m alone (three arrows on every beam): what each kind of symbol needs.
Model FrameWithLoads(const Model& loaded, const std::function<bool(const TMemberLoad&)>& kept) {
  Model frame = loaded;
  for (TGraphLine& member : frame.Members) {
    TMemberLoadBlock block;
    for (const TMemberLoad& load : member.UserLoads.Get(1).Loads)
      if (kept(load)) block.Add(load);
    member.UserLoads = {};
    if (!block.Loads.empty()) member.UserLoads.Edit(1) = block;
  }
  return frame;
}

void BM_RepaintLoadedFrame(benchmark::State& state) {
  static Model model = [] {
    Model frame = bench::LargeFrame(27);
    bench::FixFeet(frame);
    frame.CurrentLoadCase = 1;
    frame.ShowLoadDiagram = true;
    frame.DisplayScales.DistributedLoad = 1;
    frame.DisplayScales.PointLoad = 1;
    return frame;
  }();
  const auto isSelfWeight = [](const TMemberLoad& load) { return load.Type == MemberLoadType::SelfWeight; };
  static Model unloaded = FrameWithLoads(model, [](const TMemberLoad&) { return false; });
  static Model selfWeight = FrameWithLoads(model, isSelfWeight);
  static Model beamLoads = FrameWithLoads(model, [&](const TMemberLoad& load) { return !isSelfWeight(load); });
  const std::int64_t which = state.range(0);
  Model& shown = which <= 1 ? model : which <= 3 ? unloaded : which == 4 ? selfWeight : beamLoads;
  shown.ShowLoadValues = which <= 3 && which % 2 == 1;
  const std::string name = which <= 1 ? "loaded_frame" : which <= 3 ? "unloaded_frame" : which == 4 ? "self_weight_frame"
                                                                                                     : "beam_loads_frame";
  const std::string values = shown.ShowLoadValues ? "_values" : "";
  RepaintWholeModel(state, shown, WithResultLayers(WithAnnotationLayers(ModelLayers()), std::make_shared<ResultLayerState>()),
                    name + values);
  state.counters["members"] = static_cast<double>(shown.Members.size());
  const char* const labels[] = {"loads", "loads, values", "unloaded", "unloaded, values", "self weight", "beam loads"};
  state.SetLabel(labels[which]);
}
BENCHMARK(BM_RepaintLoadedFrame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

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

QUORVAT_QT_BENCHMARK_MAIN(QGuiApplication)
