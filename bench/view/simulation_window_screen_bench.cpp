// The 3D simulation window on the largest frame (27³: 61,992 members, 372,000 faces) as an engineer
// opens it: on an X server, from the command's check for an OpenGL context to the window's first
// frame on the screen. The first opening in a program loads the OpenGL driver and compiles its
// shaders; later ones find both done, so the two are measured apart: each first opening in a
// program of its own, started afresh for every repetition (so that a median over repetitions is a
// median of first openings), the later ones in this program after one opening that is not timed.
// The offscreen platform of the other window benchmarks cannot put a frame on a screen (its window
// makes the OpenGL context twice), so this one runs on the X platform:
//   xvfb-run -a -s '-screen 0 1600x1000x24' bench/bench_view_simulation_window_screen_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "BenchMain.h"
#include "BenchPicture.h"
#include "LargeFrame.h"
#include "core/HeapReuse.h"
#include "view/ui/TFrmMoPhong3D.h"

namespace quorvat {
namespace {

// Longer than any first frame: a window that never shows one stops the run with an error.
constexpr int FrameWaitMs = 60000;
// The argument that makes the program one first opening, whose time it writes on its output.
constexpr const char* FirstOpeningArgument = "--one-first-opening";

const Model& Frame() {
  static const Model model = bench::LargeFrame(27);
  return model;
}

// From the command's check to the frame on the screen, the model open before the window is: the
// seconds it took, or the reason it failed.
struct Opening {
  double seconds = 0.0;
  const char* error = nullptr;
};
Opening OpenToFirstFrame(const Model& model, bool keepPicture) {
  QElapsedTimer clock;
  clock.start();
  // What the command does before it opens the window.
  QOpenGLContext probe;
  if (!probe.create()) return {0.0, "no OpenGL context"};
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
  const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
  if (!shown) return {0.0, "the window showed no frame"};
  if (keepPicture) bench::KeepPicture("simulation_window_screen", form.Surface()->grabFramebuffer());
  return {seconds, nullptr};
}

bool OnX(benchmark::State& state) {
  if (QGuiApplication::platformName() == QStringLiteral("xcb")) return true;
  state.SkipWithError("needs an X server: run under xvfb-run");
  return false;
}

// The first opening in a program: each iteration starts this program afresh for one opening and
// takes the time it reports (the start of the program and the making of the model are not in it).
void BM_FirstFrameOnScreen(benchmark::State& state) {
  if (!OnX(state)) return;
  for (auto _ : state) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(FirstOpeningArgument)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
      return state.SkipWithError("the program of one first opening failed");
    bool read = false;
    const double seconds = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&read);
    if (!read) return state.SkipWithError("the program of one first opening gave no time");
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_FirstFrameOnScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Later openings in one program, after one that loads the driver and compiles the shaders.
void BM_FirstFrameOnScreenAgain(benchmark::State& state) {
  if (!OnX(state)) return;
  const Model& model = Frame();
  if (const Opening first = OpenToFirstFrame(model, false); first.error != nullptr)
    return state.SkipWithError(first.error);
  for (auto _ : state) {
    const Opening opening = OpenToFirstFrame(model, false);
    if (opening.error != nullptr) return state.SkipWithError(opening.error);
    state.SetIterationTime(opening.seconds);
  }
}
BENCHMARK(BM_FirstFrameOnScreenAgain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The program of one first opening: the model made, then the window opened once; its time in
// seconds on the output.
int OneFirstOpening() {
  const Model& model = Frame();
  const Opening opening = OpenToFirstFrame(model, true);
  if (opening.error != nullptr) {
    std::fprintf(stderr, "%s\n", opening.error);
    return 1;
  }
  std::printf("%.9f\n", opening.seconds);
  return 0;
}

}  // namespace
}  // namespace quorvat

// The platform the environment names (X under xvfb-run), not the offscreen one; the heap kept as
// the main program keeps it.
int main(int argc, char** argv) {
  quorvat::KeepFreedMemoryForReuse();
  QApplication application(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], quorvat::FirstOpeningArgument) == 0) return quorvat::OneFirstOpening();
  benchmark::Initialize(&argc, argv);
  return quorvat::bench::RunBenchmarks(argc, argv);
}
