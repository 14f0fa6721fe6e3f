// The loaded frame of the view benchmarks (LargeFrame.h) as a model file that the main program
// opens: n x n bays and n storeys, 27 unless told (21,952 joints, 61,992 members), fixed feet, and
// the solver's start file beside it, so that the analysis program run in the folder writes the
// results the force diagrams are drawn from. force_diagram_screen.sh makes its model with it.
//   bench_view_large_frame_model FOLDER [BAYS]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "LargeFrame.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "core/SolverExchange.h"
#include "modelfile/ModelFile.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace quorvat;
  const int bays = argc == 3 ? std::atoi(argv[2]) : 27;
  // The model file numbers joints and members in fields that hold the 27³ frame and no larger one.
  if (argc < 2 || argc > 3 || bays < 1 || bays > 27) {
    std::fprintf(stderr, "usage: %s FOLDER [BAYS, 1 to 27]\n", argv[0]);
    return 2;
  }
  const fs::path folder = fs::absolute(argv[1]);
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::string path = (folder / "frame.QVM").string();

  Model model = bench::LargeFrame(bays);
  model.ModelFileName = path;
  model.ModelBaseName = BaseName(path);
  model.StructureType = 2;
  model.StructureTypeText = "KHONGGIAN";
  bench::FixFeet(model);
  model.LoadCaseNames[1] = "TINH TAI";

  StderrReporter reporter;
  if (!WriteModelFile(model, path, reporter) || !WriteSysFile(folder.string(), path)) {
    std::fprintf(stderr, "the model cannot be written in %s\n", folder.c_str());
    return 1;
  }
  std::printf("%s: %zu joints, %zu members\n", path.c_str(), model.Nodes.size(), model.Members.size());
  return 0;
}
