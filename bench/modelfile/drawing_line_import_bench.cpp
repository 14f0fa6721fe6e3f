// Reading a DXF drawing of 20,000 lines and turning it into joints and members.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchMain.h"
#include "core/Bien.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "modelfile/DrawingLineImport.h"
#include "modelfile/DxfLineReader.h"

using namespace quorvat;

namespace {

// A space frame drawn as lines: columns and beams of a 100 x 100 plan grid on one storey, every
// end shared with its neighbours (about 10,000 joints), 20,000 lines.
std::string SpaceFrameDrawing() {
  std::string text = "0\nSECTION\n2\nENTITIES\n";
  auto line = [&text](double x1, double y1, double x2, double y2) {
    text += "0\nLINE\n8\n0\n10\n" + RealText(x1) + "\n20\n" + RealText(y1) + "\n30\n0\n11\n" + RealText(x2) +
            "\n21\n" + RealText(y2) + "\n31\n0\n";
  };
  for (int i = 0; i < 100; ++i)
    for (int j = 0; j < 100; ++j) {
      line(i * 6.0, j * 5.0, i * 6.0 + 6.0, j * 5.0);
      line(i * 6.0, j * 5.0, i * 6.0, j * 5.0 + 5.0);
    }
  return text + "0\nENDSEC\n0\nEOF\n";
}

void BM_ImportDrawingLines(benchmark::State& state) {
  const std::string drawing = SpaceFrameDrawing();
  StderrReporter reporter;  // the drawing drops no line, so nothing is said
  for (auto _ : state) {
    std::vector<DrawingLine> lines;
    std::string message;
    std::string note;
    ReadDxfLines(drawing, "frame.dxf", lines, message, note);
    Model model;
    ResetModel(model);
    benchmark::DoNotOptimize(ImportDwgLines(model, lines, VerticalAxis::Z, reporter));
  }
}
BENCHMARK(BM_ImportDrawingLines)->Unit(benchmark::kMillisecond);

}  // namespace
QUORVAT_BENCHMARK_MAIN()
