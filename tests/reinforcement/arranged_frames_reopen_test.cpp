// What Arrange decides is what Open and Export take: every frame of the arrangement tests (and a
// beam whose bottom bars, lapped, run on past a soffit step into a deeper cantilever) analysed,
// arranged, saved, opened again and drawn, with no decision line refused and no member left out
// for its decisions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFrame.h"
#include "common/TestHome.h"
#include "core/DrawingDecisionsFit.h"
#include "modelfile/DetailingSideFiles.h"

using namespace quorvat;

namespace {

struct Member {
  const char* name;
  int kind;  // 1 a beam, 0 a column line
  std::vector<int> members;
};

struct Case {
  const char* model;
  std::string text;
  std::vector<Member> members;
};

std::string FrameFile(const char* name) {
  return qvtest::ReadBytes(std::string(QUORVAT_TEST_DATA_DIR) + "/frames/" + name + ".QVM");
}

// Four spans of 6 m, 30 x 60, and a cantilever of 2 m 50 mm deeper (a soffit step at the last
// column), on 30 x 30 columns of 3.5 m: the bottom bars of the spans run on into the cantilever at
// the level of the span they come from, and are lapped on the way (26 m of bar).
std::string SteppedCantilever() {
  std::vector<qvtest::Joint> joints;
  std::vector<qvtest::Bar> bars;
  for (int n = 0; n < 5; ++n) {
    joints.push_back({n + 1, 6.0 * n, 0, 0});
    joints.push_back({n + 6, 6.0 * n, 0, 3.5});
    bars.push_back({n + 1, n + 1, n + 6});
  }
  joints.push_back({11, 26.0, 0, 3.5});
  for (int n = 0; n < 4; ++n) bars.push_back({n + 6, n + 6, n + 7});
  bars.push_back({10, 10, 11});
  return qvtest::ModelFile("T,M", "PHANG", joints, bars,
                           {{"C30X30", "CN,0.3,0.3"}, {"D30X60", "CN,0.3,0.6"}, {"D30X65", "CN,0.3,0.65"}},
                           {{"C30X30", qvtest::Range(1, 5)}, {"D30X60", {6, 7, 8, 9}}, {"D30X65", {10}}},
                           {6, 7, 8, 9, 10}, qvtest::Range(1, 5), qvtest::Range(1, 5), 2.65e6, 2.5, 2.0,
                           {{6, 1.0}});
}

TEST(ArrangedFrames, OpenAndExportTakeWhatArrangeDecidedOnEveryFrame) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  SwitchLanguage(LanguageEnglish);
  const Case cases[] = {
      {"STEP", SteppedCantilever(), {{"D1", 1, {6, 7, 8, 9, 10}}, {"C5", 0, {5}}}},
      {"HS2H",
       FrameFile("HS2H"),
       {{"CA1", 0, {1, 2}},
        {"CB2", 0, {9, 10}},
        {"DA-T1", 1, {13, 14, 15}},
        {"DB-T1", 1, {16, 17, 18}},
        {"DA-T2", 1, {22, 23}},
        {"D1-T1", 1, {19}},
        {"D3-T2", 1, {28}}}},
      {"PK4", FrameFile("PK4"), {{"K1", 0, {1, 2, 3, 4}}, {"K2", 0, {5, 6, 7, 8}}, {"DK-T1", 1, {17, 18, 19}}}},
      {"DLT", FrameFile("DLT"), {{"D1", 1, {21, 22, 23, 24}}, {"D2", 1, {25, 26, 27, 28}}, {"C3", 0, {3, 8, 13, 18}}}},
      {"FWK", FrameFile("FWK"), {{"D1", 1, {13, 14, 15}}, {"D3", 1, {19, 20, 21}}, {"C2", 0, {2, 6, 10}}}},
      {"WLK", FrameFile("WLK"), {{"D1", 1, {7, 8, 9, 10, 11}}, {"C2", 0, {2}}}},
      {"CVK", FrameFile("CVK"), {{"D1", 1, {13, 14, 15}}, {"C2", 0, {2, 6, 10}}}},
      {"CBX", FrameFile("CBX"), {{"D1", 1, {19, 20}}, {"C3", 0, {3, 9, 15}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    qvtest::Frame frame(c.model, c.text);
    ASSERT_TRUE(frame.Open()) << frame.Messages();
    for (const Member& m : c.members) frame.Detail(m.name, m.kind, m.members);
    frame.AnalyseAndArrange();
    // Arrange keeps no decision its own rule refuses.
    const double metre = frame.model.LengthFactor > 0 ? frame.model.LengthFactor : 1.0;
    for (const TDetailingMember& d : frame.model.DetailingMembers) {
      ASSERT_TRUE(d.Decisions.has_value()) << d.Name.str();
      const std::optional<DecisionMisfit> misfit = DecisionMisfitOf(d, *d.Decisions, metre);
      EXPECT_FALSE(misfit.has_value()) << d.Name.str() << ": " << (misfit ? DecisionMisfitText(*misfit, d, 0) : "");
    }
    // Saved, opened again: every line read back.
    ASSERT_TRUE(frame.commands->Save()) << frame.Messages();
    frame.reporter.messages.clear();
    ASSERT_TRUE(frame.Open()) << frame.Messages();
    EXPECT_EQ(frame.Messages(), "");
    // And drawn, every member in the job.
    frame.Draw();
    EXPECT_EQ(frame.exported.find("Arrange again"), std::string::npos) << frame.exported;
    for (const Member& m : c.members) {
      if (m.kind == 1) frame.Beam(m.name);
      else frame.Column(m.name);
    }
  }
  ::unsetenv("QUORVAT_BATCH");
}

}  // namespace
