// The force diagrams a view keeps between pictures: built when chosen and again only when what
// they come from changes, drawn in each picture's projection, and written to the work file only
// when the member force popup asks.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LayerScene.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/ResultFiles.h"
#include "modelfile/SlabExchange.h"
#include "view/ForceDiagrams.h"
#include "view/RenderView.h"
#include "view/ResultLayers.h"

namespace quorvat {
namespace {

constexpr int M3 = 6;

// A beam of 6 along Y and a column of 4 up from its end I (the scene's view: Y right, Z up, 4 pixels
// a unit from (100, 300)), with the moments of two load cases written by the codecs.
struct Scene : qvtest::LayerScene {
  qvtest::RecordingReporter reporter;
  std::shared_ptr<ResultLayerState> state = std::make_shared<ResultLayerState>();
  ViewLayers layers = WithResultLayers(ViewLayers{}, state);
  int builds = 0;  // pictures that began with a build (its progress starts at 0)

  Scene() {
    model.ModelBaseName = (qvtest::TestHome() / "frame").string();
    model.WorkFolder = qvtest::TestHome().string();
    model.LoadCaseCount = 2;
    model.CurrentLoadCase = 1;
    model.ForceComponent = M3;
    model.DisplayScales.ForceDiagram = 1;
    model.ShowForceDiagram = true;
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 0, 6, 0);
    build.Joint(3, 0, 0, 4);
    build.Member(1, 1, 2);
    build.Member(2, 1, 3);
    WriteForces(1, 9.0);
    WriteForces(2, -9.0);
    state->reporter = &reporter;
  }
  // Moments 0, `middle`, 0 on the beam and 1, 1 on the column.
  void WriteForces(int loadCase, double middle) {
    std::vector<TMemberForceRecord> records(2);
    const double positions[2][3] = {{0, 3, 6}, {0, 4, 0}};
    const double moments[2][3] = {{0, middle, 0}, {1, 1, 0}};
    for (std::size_t r = 0; r < 2; ++r) {
      records[r].MemberNumber = records[r].MemberPosition = static_cast<int>(r + 1);
      records[r].StationCount = r == 0 ? 3 : 2;
      for (std::size_t i = 0; i < 3; ++i) {
        records[r].StationPositions[i] = positions[r][i];
        records[r].Forces[M3 - 1][i] = moments[r][i];
      }
    }
    ASSERT_TRUE(WriteMemberForceFile(MemberForceFileName(model.ModelBaseName, loadCase), records));
  }
  // One picture; answers the tips of the beam's ordinates as drawn.
  std::vector<std::string> Paint() {
    canvas = RecordingCanvas{};
    const std::size_t progressBefore = reporter.progress.size();
    ViewPicture picture(model, context, camera, colours, 400, 400, 1, canvas, nullptr);
    RenderView(picture, layers);
    if (reporter.progress.size() != progressBefore) ++builds;
    return canvas.CallsOf("line");
  }
  std::string WorkFile() const { return (qvtest::TestHome() / ForceDiagramWorkFileName).string(); }
};

TEST(ResultLayers, DiagramsAreBuiltOnceAndAgainOnlyWhenTheirSourceChanges) {
  struct Case {
    const char* change;
    std::function<void(Scene&)> apply;
    bool rebuilt;
  };
  const Case cases[] = {
      {"another picture", [](Scene&) {}, false},
      {"a turn of the view", [](Scene& s) { s.camera.SetTheta(30); }, false},
      {"a selection", [](Scene& s) { s.model.Members[0].Selected = 1; }, false},
      {"the values written", [](Scene& s) { s.model.ShowLoadValues = true; }, false},
      {"the diagram switched off and on", [](Scene& s) {
         s.model.ShowForceDiagram = false;
         s.Paint();
         s.model.ShowForceDiagram = true;
       }, false},
      {"the scale", [](Scene& s) { s.model.DisplayScales.ForceDiagram = 2; }, true},
      {"the component", [](Scene& s) { s.model.ForceComponent = 5; }, true},
      {"the load case", [](Scene& s) { s.model.CurrentLoadCase = 2; }, true},
      {"the envelope", [](Scene& s) {
         ASSERT_TRUE(WriteMemberEnvelopeFile(EnvelopeFileName(s.model.ModelBaseName, 2), {}));
         s.model.CurrentLoadCase = 3;
       }, true},
      {"a new analysis", [](Scene& s) { s.WriteForces(1, 12.0); }, true},
      {"a joint moved", [](Scene& s) { s.model.Nodes[1].Y = 7; }, true},
      {"a member's axis turned", [](Scene& s) { s.model.Members[0].AxisData[0] = 90; }, true},
  };
  for (const Case& c : cases) {
    Scene s;
    const std::vector<std::string> first = s.Paint();
    ASSERT_EQ(s.builds, 1) << c.change;
    ASSERT_EQ(first.size(), 5u + 3u) << "the beam's three ordinates and two outlines, the column's two and one";
    c.apply(s);
    const std::vector<std::string> second = s.Paint();
    EXPECT_EQ(s.builds, c.rebuilt ? 2 : 1) << c.change;
    EXPECT_TRUE(s.reporter.messages.empty()) << c.change;
    EXPECT_TRUE(s.model.ShowForceDiagram) << c.change;
    EXPECT_FALSE(std::filesystem::exists(s.WorkFile())) << c.change << ": a picture writes no work file";
  }
}

// The slab tool's result is read into the model for the first picture of the member loads, and
// again only when reading it could give other loads: a new result, another number of load cases,
// other members, or slab loads changed in the model since.
TEST(ResultLayers, SlabLoadsAreReadAgainOnlyWhenTheirSourceChanges) {
  struct Case {
    const char* change;
    std::function<void(Scene&)> apply;
    bool readAgain;
  };
  const auto writeResult = [](Scene& s, const char* text) {
    std::ofstream(s.model.ModelBaseName + ".ts", std::ios::binary | std::ios::trunc) << text;
  };
  const Case cases[] = {
      {"another picture", [](Scene&) {}, false},
      {"a turn of the view", [](Scene& s) { s.camera.SetTheta(30); }, false},
      // Of another size: a file written again at once may keep its time.
      {"a new result",
       [&](Scene& s) { writeResult(s, "TAITRONG 1\r\nTHTAI 1\r\nTAITHANH\r\n  1 QT=0,2.5,0,0,-2.5\r\n"); }, true},
      {"the result removed", [](Scene& s) { std::filesystem::remove(s.model.ModelBaseName + ".ts"); }, true},
      {"another load case", [](Scene& s) { s.model.LoadCaseCount = 3; }, true},
      {"a member renumbered", [](Scene& s) { s.model.Members[1].Number = 7; }, true},
      {"the slab loads cleared", [](Scene& s) { s.model.Members[0].SlabLoads = {}; }, true},
  };
  for (const Case& c : cases) {
    Scene s;
    s.model.ShowForceDiagram = false;
    s.model.ShowLoadDiagram = true;
    writeResult(s, "TAITRONG 1\r\nTHTAI 1\r\nTAITHANH\r\n  1 QT=0,1,0,0,-1\r\n");
    int reads = 0;
    s.state->readSlabLoads = [&reads](Model& m) {
      ++reads;
      SilentReporter quiet;
      ReadSlabTransferResult(m, quiet);
    };
    s.Paint();
    ASSERT_EQ(reads, 1) << c.change;
    ASSERT_TRUE(s.model.Members[0].SlabLoads.Has(1)) << c.change;
    c.apply(s);
    s.Paint();
    EXPECT_EQ(reads, c.readAgain ? 2 : 1) << c.change;
  }
}

TEST(ResultLayers, APictureAfterATurnProjectsTheKeptDiagramsAfresh) {
  Scene s;
  s.Paint();
  s.camera.SetTheta(90);  // now looking along Y: the beam stands on end
  const std::vector<std::string> turned = s.Paint();
  Scene fresh;
  fresh.camera.SetTheta(90);
  EXPECT_EQ(turned, fresh.Paint()) << "the kept set draws what a new build would";
}

TEST(ResultLayers, AMissingFileIsReportedOnceAndTriedAgainAtTheNextChoice) {
  Scene s;
  std::filesystem::remove(MemberForceFileName(s.model.ModelBaseName, 1));
  EXPECT_TRUE(s.Paint().empty());
  EXPECT_EQ(s.reporter.messages.size(), 1u);
  EXPECT_FALSE(s.model.ShowForceDiagram);
  s.Paint();
  EXPECT_EQ(s.reporter.messages.size(), 1u) << "switched off: not reported again";
  s.model.ShowForceDiagram = true;  // chosen again
  s.Paint();
  EXPECT_EQ(s.reporter.messages.size(), 2u);
}

TEST(ResultLayers, TheWorkFileIsWrittenForThePopupOncePerSet) {
  Scene s;
  EXPECT_FALSE(WriteForceDiagramWorkFile(*s.state, s.model)) << "nothing drawn yet";
  s.Paint();
  ASSERT_TRUE(WriteForceDiagramWorkFile(*s.state, s.model));
  ForceDiagrams stored;
  ASSERT_EQ(ReadDiagramWorkFile(s.WorkFile(), 2, false, stored).Accepted, 2);
  // The same records a build for this picture writes.
  Scene direct;
  ViewPicture picture(direct.model, direct.context, direct.camera, direct.colours, 400, 400, 1, direct.canvas,
                      nullptr);
  direct.camera.UpdateScale(400, 400);
  picture.ProjectJoints();
  const std::optional<ForceDiagrams> built = BuildForceDiagrams(picture, 1, M3, direct.reporter);
  ASSERT_TRUE(built.has_value());
  std::string expected, written;
  for (const ForceDiagram& d : *built) EncodeDiagramRecord(d, expected);
  for (const ForceDiagram& d : stored) EncodeDiagramRecord(d, written);
  EXPECT_EQ(written, expected);

  // Asked again for the same set: not written again, unless the file has gone.
  const auto time = std::filesystem::last_write_time(s.WorkFile());
  std::filesystem::last_write_time(s.WorkFile(), time - std::chrono::hours(1));
  ASSERT_TRUE(WriteForceDiagramWorkFile(*s.state, s.model));
  EXPECT_EQ(std::filesystem::last_write_time(s.WorkFile()), time - std::chrono::hours(1));
  std::filesystem::remove(s.WorkFile());
  ASSERT_TRUE(WriteForceDiagramWorkFile(*s.state, s.model));
  EXPECT_TRUE(std::filesystem::exists(s.WorkFile()));
  // A new set is written anew.
  s.model.CurrentLoadCase = 2;
  s.Paint();
  ASSERT_TRUE(WriteForceDiagramWorkFile(*s.state, s.model));
  stored.clear();
  ASSERT_EQ(ReadDiagramWorkFile(s.WorkFile(), 2, false, stored).Accepted, 2);
  EXPECT_EQ(stored[0].curveA[1].value, -9.0);
}

}  // namespace
}  // namespace quorvat
