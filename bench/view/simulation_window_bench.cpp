// The 3D simulation window on the largest frame (27³: 61,992 members, 372,000 faces): from its
// creation to its first picture, and a picture after a turn. Mesa draws in software here, so run
// it with an X server to lend Mesa its context: xvfb-run -a bench/bench_view_simulation_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include "BenchMain.h"
#include "BenchPicture.h"
#include "LargeFrame.h"
#include "view/ui/TFrmMoPhong3D.h"

namespace quorvat {
namespace {

const Model& Frame() {
  static const Model model = bench::LargeFrame(27);
  return model;
}

bool OpenGLAvailable() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  return context.create() && context.makeCurrent(&surface);
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void BM_OpenSimulationWindow(benchmark::State& state) {
  if (!OpenGLAvailable()) return state.SkipWithError("no OpenGL context: run under xvfb-run");
  for (auto _ : state) {
    TFrmMoPhong3D form(Frame());
    form.show();
    const QImage first = form.Surface()->grabFramebuffer();
    bench::KeepPicture("simulation_window", first);
  }
}
BENCHMARK(BM_OpenSimulationWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TurnSimulationPicture(benchmark::State& state) {
  if (!OpenGLAvailable()) return state.SkipWithError("no OpenGL context: run under xvfb-run");
  TFrmMoPhong3D form(Frame());
  form.show();
  form.Surface()->grabFramebuffer();
  int x = 100;
  SendMouse(form.Surface(), QEvent::MouseButtonPress, {x, 100});
  for (auto _ : state) {
    x += 5;
    SendMouse(form.Surface(), QEvent::MouseMove, {x, 100});
    benchmark::DoNotOptimize(form.Surface()->grabFramebuffer());
  }
  SendMouse(form.Surface(), QEvent::MouseButtonRelease, {x, 100});
}
BENCHMARK(BM_TurnSimulationPicture)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace quorvat

QUORVAT_QT_BENCHMARK_MAIN(QApplication)
