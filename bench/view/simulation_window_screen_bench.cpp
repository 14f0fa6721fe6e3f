// The 3D simulation window on the largest frame (27³: 61,992 members, 372,000 faces) as an engineer
// opens it: on an X server, from the command's check for an OpenGL context to the window's first
// frame on the screen. The first opening in a program loads the OpenGL driver and compiles its
// shaders; later ones find both done, so the two are measured apart. The offscreen platform of the
// other window benchmarks cannot put a frame on a screen (its window makes the OpenGL context
// twice), so this one runs on the X platform:
//   xvfb-run -a -s '-screen 0 1600x1000x24' bench/bench_view_simulation_window_screen_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QTimer>

#include "BenchMain.h"
#include "BenchPicture.h"
#include "LargeFrame.h"
#include "core/HeapReuse.h"
#include "view/ui/TFrmMoPhong3D.h"

namespace quorvat {
namespace {

// Longer than any first frame: a window that never shows one stops the run with an error.
constexpr int FrameWaitMs = 60000;

const Model& Frame() {
  static const Model model = bench::LargeFrame(27);
  return model;
}

// From the command's check to the frame on the screen, the model open before the window is.
void OpenToFirstFrame(benchmark::State& state) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    return state.SkipWithError("needs an X server: run under xvfb-run");
  const Model& model = Frame();
  for (auto _ : state) {
    // What the command does before it opens the window.
    QOpenGLContext probe;
    if (!probe.create()) return state.SkipWithError("no OpenGL context");
    TFrmMoPhong3D form(model);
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

// The first opening in the program: registered first, so that it runs before any other.
void BM_FirstFrameOnScreen(benchmark::State& state) { OpenToFirstFrame(state); }
BENCHMARK(BM_FirstFrameOnScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FirstFrameOnScreenAgain(benchmark::State& state) { OpenToFirstFrame(state); }
BENCHMARK(BM_FirstFrameOnScreenAgain)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quorvat

// The platform the environment names (X under xvfb-run), not the offscreen one; the heap kept as
// the main program keeps it.
int main(int argc, char** argv) {
  quorvat::KeepFreedMemoryForReuse();
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  return quorvat::bench::RunBenchmarks(argc, argv);
}
