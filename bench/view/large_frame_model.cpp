// The loaded frame of the view benchmarks (LargeFrame.h) as a model file that the main program
// opens: n x n bays and n storeys, 27 unless told (21,952 joints, 61,992 members), fixed feet, and
// the solver's start file beside it, so that the analysis program run in the folder writes the
// results the force diagrams are drawn from. force_diagram_screen.sh makes its model with it.
// With `unloaded` the frame's twin without loads (render_view_bench's BM_RepaintLoadedFrame/2): the
// program's pictures of the two side by side.
//   bench_view_large_frame_model FOLDER [BAYS] [unloaded]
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
  const int bays = argc >= 3 ? std::atoi(argv[2]) : 27;
  const bool unloaded = argc == 4 && std::string(argv[3]) == "unloaded";
  // The model file numbers joints and members in fields that hold the 27³ frame and no larger one.
  if (argc < 2 || argc > 4 || bays < 1 || bays > 27 || (argc == 4 && !unloaded)) {
    std::fprintf(stderr, "usage: %s FOLDER [BAYS, 1 to 27] [unloaded]\n", argv[0]);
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
  if (unloaded)
    for (TGraphLine& member : model.Members) member.UserLoads = {};

  StderrReporter reporter;
  if (!WriteModelFile(model, path, reporter) || !WriteSysFile(folder.string(), path)) {
    std::fprintf(stderr, "the model cannot be written in %s\n", folder.c_str());
    return 1;
  }
  std::printf("%s: %zu joints, %zu members\n", path.c_str(), model.Nodes.size(), model.Members.size());
  return 0;
}
