// Generated frames are sound structures: given a material, a section and a load, the analysis
// program solves them without finding a mechanism.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/AnalysisProgramRun.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Paths.h"
#include "core/SolverExchange.h"
#include "modelfile/ModelFile.h"
#include "solver/ModelTestSupport.h"
#include "templates/PortalFrames.h"
#include "templates/SpaceFrame.h"

namespace quorvat {
namespace {

namespace fs = std::filesystem;

// Concrete members in tonnes and metres, one load case pressing down and sideways on joint `loaded`.
void MakeAnalysable(Model& m, const std::string& type, int loaded) {
  m.LengthFactor = 1;
  m.ForceFactor = 1;
  m.StructureTypeText = type;
  // StructureType follows the text: 1 for PHANG and 2 for any other text; the cases below pass
  // only PHANG and KHONGGIAN.
  m.StructureType = type == "PHANG" ? 1 : 2;
  m.OutputSwitches = {false, false, true, true, true, false};
  solver::test::AddConcreteBeamProperties(m, 2.65e6, 2.5, 3);
  m.LoadCaseCount = 1;
  // Load cases are numbered from 1, so the single case's name goes at index 1.
  m.LoadCaseNames[1] = "TAI";
  // Joint `loaded` must exist in the generated model. The load sits in case 1 with 1.5 along X and
  // -10 along Z, e.g. on the ridge joint 6 at (15, 9) of the two-bay side-bay frame.
  m.Nodes[static_cast<std::size_t>(FindNodeIndex(m, loaded))].JointLoads.Edit(1) = {1.5, 0, -10, 0, 0, 0};
}

// Each case generates a frame, makes it analysable, and writes the model file and the sys file
// into its own folder under the test home. The external analysis program then runs there; it
// passes only with exit code 0 and no solver error file left behind.
TEST(GeneratedFrames, AreAnalysedWithoutAMechanism) {
  struct Case {
    const char* name;
    std::function<bool(Model&, Reporter&)> generate;
    const char* type;
    int loaded;
  };
  SpaceFrameTemplate frame;
  // Two X lines, one Y line and two storeys give 3·2·3 = 18 joints, so loaded joint 14 exists.
  // Index 0 of each spacing array is set to 0 because spacings are read from index 1.
  frame.SpaceFrameLineCount = {2, 1, 2};
  frame.SpaceFrameSpacing[0] = {0, 6, 6};
  frame.SpaceFrameSpacing[1] = {0, 5};
  frame.SpaceFrameSpacing[2] = {0, 3.6, 3.3};
  const std::vector<Case> cases = {
      {"side bays", [](Model& m, Reporter& r) { return GeneratePortalFrame1(m, {2, 18, 6, 4, 5, 7, 9}, r); }, "PHANG", 6},
      {"gables", [](Model& m, Reporter& r) { return GeneratePortalFrame2(m, {3, 12, 5, 7}, r); }, "PHANG", 3},
      {"space frame", [frame](Model& m, Reporter& r) { return GenerateSpaceFrame(m, frame, r); }, "KHONGGIAN", 14},
  };
  for (const Case& c : cases) {
    Model model;
    qvtest::RecordingReporter reporter;
    ASSERT_TRUE(c.generate(model, reporter)) << c.name;
    MakeAnalysable(model, c.type, c.loaded);
    // Each case gets a folder named after it, so one run never reads the files of another.
    const fs::path folder = qvtest::TestHome() / c.name;
    fs::create_directories(folder);
    const std::string path = (folder / "frame.QVM").string();
    ASSERT_TRUE(WriteModelFile(model, path, reporter)) << c.name;
    ASSERT_TRUE(WriteSysFile(folder.string(), path)) << c.name;
    // On a non-zero exit the solver's error text is printed next to the case name.
    EXPECT_EQ(qvtest::RunAnalysisProgram(folder), 0) << c.name << ": " << ReadSolverErrorText(folder.string());
    EXPECT_FALSE(SolverErrorFileExists(folder.string())) << c.name;
  }
}

}  // namespace
}  // namespace quorvat
