// The displaced shape and its animation: the frame count of a period, the order of the frames, the
// scale of the translations by unit and CHVI, and the cases and files that draw nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "LayerScene.h"
#include "common/TestHome.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "view/DisplacedShape.h"
#include "view/RenderView.h"

namespace quorvat {
namespace {

TEST(DisplacedShape, FrameCountOfThePeriodIsKeptWithinOneTo255) {
  const std::pair<int, int> cases[] = {{0, 1}, {23, 1}, {46, 1}, {69, 2}, {300, 7}, {1000, 22}, {20000, 255}};
  for (const auto& [period, frames] : cases) EXPECT_EQ(AnimationFrameCount(period), frames) << period;
  // The frames of a quarter oscillation share the period.
  EXPECT_EQ(AnimationFrameInterval(300), 43);
  EXPECT_EQ(AnimationFrameInterval(0), 1);
}

TEST(DisplacedShape, AnimationOscillatesOneFrameATickAndKeepsItsDirection) {
  Model model;
  model.AnimationPeriod = 92;  // two frames
  AnimationClock clock;
  clock.Start(model);
  std::vector<int> frames;
  for (int tick = 0; tick < 10; ++tick) frames.push_back(clock.Tick(model));
  EXPECT_EQ(frames, (std::vector<int>{2, 1, 0, -1, -2, -1, 0, 1, 2, 1}));
  // With the default period of 300 ms one oscillation takes 28 frames.
  model.AnimationPeriod = 300;
  clock.Start(model);
  std::vector<int> oscillation;
  for (int tick = 0; tick < 29; ++tick) oscillation.push_back(clock.Tick(model));
  EXPECT_EQ(oscillation.front(), 7);
  EXPECT_EQ(oscillation.back(), 7);
  EXPECT_EQ(std::count(oscillation.begin(), oscillation.end(), 7), 2);
  EXPECT_EQ(std::count(oscillation.begin(), oscillation.end(), -7), 1);
}

// A beam of 6 along Y with its right end moving 1 cm up; the view shows Y right and Z up at 4
// pixels a unit from (100, 300).
struct ShapeScene : qvtest::LayerScene {
  ShapeScene(int lengthFactor, double chvi) {
    model.LengthFactor = lengthFactor;
    model.DisplayScales.Displacement = chvi;
    model.LoadCaseCount = 1;
    model.ShowDisplacement = true;
    model.WorkFolder = qvtest::TestHome().string();
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 0, 6, 0);
    build.Member(1, 1, 2);
    TDisplacementWorkRecord record;
    record.EndJ = {0, 6, 0};
    record.TranslationJ = {0, 0, 1};
    EXPECT_TRUE(WriteDisplacementWorkFile(JoinPath(model.WorkFolder, DisplacementWorkFileName(1)), {record}));
  }
  // The displaced member: the last line drawn.
  std::string Shape(int loadCase) {
    ViewPicture picture(model, context, camera, colours, 400, 400, 1, canvas, nullptr);
    camera.UpdateScale(400, 400);
    picture.ProjectJoints();
    DrawDeformed(picture, loadCase);
    const std::vector<std::string> lines = canvas.CallsOf("line");
    return lines.empty() ? std::string() : lines.back();
  }
};

TEST(DisplacedShape, TranslationsInCentimetresScaledByUnitAndChvi) {
  struct Case {
    const char* what;
    int lengthFactor;
    double chvi;
    std::string shape;
  };
  const Case cases[] = {
      {"metres: 1 cm is 0.01 m, times 100", 1, 100, "line 100 300 124 296"},
      {"millimetres: 1 cm is 10 mm, times CHVI 0.1", 1000, 0.1, "line 100 300 124 296"},
      {"CHVI 0: the undeformed position", 1, 0, "line 100 300 124 300"},
  };
  for (const Case& c : cases) {
    ShapeScene s(c.lengthFactor, c.chvi);
    EXPECT_EQ(s.Shape(1), c.shape) << c.what;
    EXPECT_EQ(s.model.AnimationSteps, AnimationFrameCount(s.model.AnimationPeriod));
  }
}

TEST(DisplacedShape, FrameIsDrawnOnBlackWithMembersAndJoints) {
  ShapeScene s(1, 100);
  s.model.Animate = true;
  s.model.AnimationPeriod = 92;
  s.model.AnimationStep = -1;  // half the displacement, the other way
  EXPECT_EQ(s.Shape(1), "line 100 300 124 302");
  const std::vector<std::string>& calls = s.canvas.Calls();
  EXPECT_EQ(s.canvas.CallsOf("rect").front(), "rect 0 0 400 400");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "brush 0"), calls.end());
  EXPECT_EQ(s.canvas.CallsOf("line").size(), 2u) << "the member, then its displaced shape";
}

// A scale left at the options file's default 1 is not the user's: the largest translation is drawn
// as 5 % of the model's largest extent. Any other scale is the user's and kept, 0 included.
TEST(DisplacedShape, DefaultScaleShowsTheLargestTranslationAsFivePercentOfTheExtent) {
  struct Case {
    const char* what;
    int lengthFactor;
    double chvi;
    double extent;       // model units, along X
    double translation;  // centimetres, the largest
    double scale;
  };
  const Case cases[] = {
      // 5 % of 6 m is 0.3 m; 1 cm is 0.01 m: 0.3 / 0.01 = 30.
      {"metres", 1, 1.0, 6.0, 1.0, 30.0},
      // 5 % of 6000 mm is 300 mm; 1 cm is 10 mm: 300 / 10 = 30, the same picture.
      {"millimetres", 1000, 1.0, 6000.0, 1.0, 30.0},
      // 5 % of 18 m is 0.9 m; 0.175 cm is 0.00175 m: 0.9 / 0.00175 = 514.2857.
      {"a small sway", 1, 1.0, 18.0, 0.175, 0.9 / 0.00175},
      {"the user's scale", 1, 3000.0, 18.0, 0.175, 3000.0},
      {"the user's 0: undeformed", 1, 0.0, 18.0, 0.175, 0.0},
      {"nothing moves: the default", 1, 1.0, 18.0, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    Model model;
    model.LengthFactor = c.lengthFactor;
    model.DisplayScales.Displacement = c.chvi;
    TDisplacementWorkRecord record;
    record.EndJ = {c.extent, 0, 0};
    record.TranslationJ = {0, c.translation * 0.6, -c.translation * 0.8};  // |t| = translation
    EXPECT_NEAR(DisplacementDrawScale(model, {record}), c.scale, 1e-9 * c.scale) << c.what;
  }
  Model model;
  model.DisplayScales.Displacement = 1.0;
  EXPECT_EQ(DisplacementDrawScale(model, {}), 1.0) << "no records";
}

// An elevation (XZ) of a one-bay space frame 18 m long, 6 m deep and 9 m high, swaying 0.175 cm
// along X at the top: the two frames lie on each other and their tops move right.
// Hand check: scale 0.9 / 0.00175 (above), so the top moves 0.9 m = 3.6 pixels at 4 a unit.
TEST(DisplacedShape, ElevationOfASpaceFrameShowsTheSway) {
  qvtest::LayerScene s;
  s.camera.SetTheta(90);  // the XZ elevation: X right, Z up
  s.model.LengthFactor = 1;
  s.model.DisplayScales.Displacement = 1.0;
  s.model.LoadCaseCount = 1;
  s.model.ShowDisplacement = true;
  s.model.WorkFolder = qvtest::TestHome().string();
  const std::array<double, 3> sway{0.175, 0, 0}, fixed{0, 0, 0};
  std::vector<TDisplacementWorkRecord> records;
  const auto member = [&](std::array<double, 3> i, std::array<double, 3> j, bool iTop, bool jTop) {
    TDisplacementWorkRecord r;
    r.EndI = i;
    r.EndJ = j;
    r.TranslationI = iTop ? sway : fixed;
    r.TranslationJ = jTop ? sway : fixed;
    records.push_back(r);
  };
  for (const double y : {0.0, 6.0}) {
    member({0, y, 0}, {0, y, 9}, false, true);
    member({18, y, 0}, {18, y, 9}, false, true);
    member({0, y, 9}, {18, y, 9}, true, true);
  }
  member({0, 0, 9}, {0, 6, 9}, true, true);
  ASSERT_TRUE(WriteDisplacementWorkFile(JoinPath(s.model.WorkFolder, DisplacementWorkFileName(1)), records));
  s.Draw([](ViewPicture& picture) { DrawDeformed(picture, 1); });
  const std::vector<std::string> lines = s.canvas.CallsOf("line");
  ASSERT_EQ(lines.size(), records.size());
  EXPECT_EQ(lines[0], "line 100 300 104 264") << "the left column leans right";
  EXPECT_EQ(lines[1], "line 172 300 176 264");
  EXPECT_EQ(lines[2], "line 104 264 176 264") << "the top beam moves right, not drawn undeformed";
  EXPECT_EQ(lines[3], lines[0]) << "the frame behind lies on the front one";
  EXPECT_EQ(lines[6], "line 104 264 104 264") << "a beam across the view shows as its displaced point";
}

TEST(DisplacedShape, NothingWithoutTheWorkFileOrForACaseOutsideTheModel) {
  // Case 2 is the model's but has no work file; 0 and 21 are none of its cases.
  for (const int loadCase : {0, 2, 21}) {
    ShapeScene s(1, 100);
    s.model.LoadCaseCount = 2;
    EXPECT_EQ(s.Shape(loadCase), "") << loadCase;
  }
  ShapeScene s(1, 100);
  s.model.ShowDisplacement = false;
  EXPECT_EQ(s.Shape(1), "");
}

}  // namespace
}  // namespace quorvat
