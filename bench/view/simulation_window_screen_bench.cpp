// The 3D simulation window on the largest frame (27³: 61,992 members, 372,000 faces) as an engineer
// opens it: on an X server, from the window's creation to its first frame on the screen. The
// offscreen platform of the other window benchmarks cannot put a frame on a screen (its window
// makes the OpenGL context twice), so this one runs on the X platform:
//   xvfb-run -a -s '-screen 0 1600x1000x24' bench/bench_view_simulation_window_screen_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>

#include "BenchMain.h"
#include "BenchPicture.h"
#include "LargeFrame.h"
#include "view/ui/TFrmMoPhong3D.h"

namespace quorvat {
namespace {

// Longer than any first frame: a window that never shows one stops the run with an error.
constexpr int FrameWaitMs = 60000;

const Model& Frame() {
  static const Model model = bench::LargeFrame(27);
  return model;
}

void BM_FirstFrameOnScreen(benchmark::State& state) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    return state.SkipWithError("needs an X server: run under xvfb-run");
  for (auto _ : state) {
    TFrmMoPhong3D form(Frame());
    bool shown = false;
    QEventLoop wait;
    QObject::connect(form.Surface(), &QOpenGLWidget::frameSwapped, &wait, [&] {
      shown = true;
      wait.quit();
    });
    QTimer::singleShot(FrameWaitMs, &wait, &QEventLoop::quit);
    form.show();
    if (!shown) wait.exec();
    if (!shown) return state.SkipWithError("the window showed no frame");
    state.PauseTiming();
    bench::KeepPicture("simulation_window_screen", form.Surface()->grabFramebuffer());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstFrameOnScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quorvat

// The platform the environment names (X under xvfb-run), not the offscreen one.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  return quorvat::bench::RunBenchmarks(argc, argv);
}
