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

// A beam of 6 along Y with its right end moving 1 unit up; the view shows Y right and Z up at 4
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

// The solver writes translations in the model's length unit (its joint displacement report says
// so), and CHVI is a plain magnification in every unit.
TEST(DisplacedShape, TranslationsInTheModelUnitScaledByChvi) {
  struct Case {
    const char* what;
    int lengthFactor;
    double chvi;
    std::string shape;
  };
  const Case cases[] = {
      {"metres: 1 m times 1 is 4 pixels", 1, 1.5, "line 100 300 124 294"},
      {"millimetres: the same numbers, the same picture", 1000, 1.5, "line 100 300 124 294"},
      {"CHVI 0: the undeformed position", 1, 0, "line 100 300 124 300"},
  };
  for (const Case& c : cases) {
    ShapeScene s(c.lengthFactor, c.chvi);
    EXPECT_EQ(s.Shape(1), c.shape) << c.what;
    EXPECT_EQ(s.model.AnimationSteps, AnimationFrameCount(s.model.AnimationPeriod));
  }
}

TEST(DisplacedShape, FrameIsDrawnOnBlackWithMembersAndJoints) {
  ShapeScene s(1, 1.5);
  s.model.Animate = true;
  s.model.AnimationPeriod = 92;
  s.model.AnimationStep = -1;  // half the displacement, the other way: 0.75 unit = 3 pixels down
  EXPECT_EQ(s.Shape(1), "line 100 300 124 303");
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
    double translation;  // model units, the largest
    double scale;
  };
  const Case cases[] = {
      // 5 % of 6 m is 0.3 m; 0.01 m is drawn 0.3 m: 0.3 / 0.01 = 30.
      {"metres", 1, 1.0, 6.0, 0.01, 30.0},
      // 5 % of 6000 mm is 300 mm; 10 mm: 300 / 10 = 30, the same picture.
      {"millimetres", 1000, 1.0, 6000.0, 10.0, 30.0},
      // 5 % of 18 m is 0.9 m; 1.75 mm sway: 0.9 / 0.00175 = 514.2857.
      {"a small sway", 1, 1.0, 18.0, 0.00175, 0.9 / 0.00175},
      {"the user's scale", 1, 3000.0, 18.0, 0.00175, 3000.0},
      {"the user's 0: undeformed", 1, 0.0, 18.0, 0.00175, 0.0},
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

// An elevation (XZ) of a one-bay space frame 18 m long, 6 m deep and 9 m high, swaying 1.75 mm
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
  const std::array<double, 3> sway{0.00175, 0, 0}, fixed{0, 0, 0};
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

// A plane view of one level shows that frame's displaced shape alone, as it shows its members and
// their force diagrams: the frame behind it is not drawn over it.
TEST(DisplacedShape, PlaneViewOfOneLevelDrawsTheMembersItShows) {
  qvtest::LayerScene s;
  s.camera.SetTheta(90);
  s.model.LengthFactor = 1;
  s.model.DisplayScales.Displacement = 1.0;
  s.model.LoadCaseCount = 1;
  s.model.ShowDisplacement = true;
  s.model.WorkFolder = qvtest::TestHome().string();
  std::vector<TDisplacementWorkRecord> records(2);
  for (std::size_t m = 0; m < 2; ++m) {
    const double y = m == 0 ? 0.0 : 6.0;
    records[m].EndI = {0, y, 0};
    records[m].EndJ = {0, y, 9};
    records[m].TranslationJ = {0.00175, 0, 0};
  }
  s.model.Members.resize(2);
  const std::size_t slot = ActiveViewSlot(s.model);
  s.model.Members[0].Visible[slot] = 1;  // the level shown
  s.model.Members[1].Visible[slot] = 0;  // the frame behind it
  ASSERT_TRUE(WriteDisplacementWorkFile(JoinPath(s.model.WorkFolder, DisplacementWorkFileName(1)), records));
  s.Draw([](ViewPicture& picture) { DrawDeformed(picture, 1); });
  const std::vector<std::string> lines = s.canvas.CallsOf("line");
  ASSERT_EQ(lines.size(), 1u) << "only the member the view shows";
  EXPECT_EQ(lines[0].rfind("line 100 300 ", 0), 0u) << lines[0] << ": the column at y = 0, from its foot";
}

// The shape of one member 4 long along Y, end I held still, between its end motions. For a member
// along Y local axis 2 is Z and axis 3 is X; a rotation about X turns the member's line towards Z
// (slope dz/dy = rx), one about Z towards -X (slope dx/dy = -rz).
// Hand values, delta the tip translation, s the fraction of the length:
// - a cantilever with an end load P: v = P x^2 (3L - x) / 6EI, tip slope 3 delta / 2L, so
//   v / delta = s^2 (3 - s) / 2: 11/128, 5/16 (mid-length), 81/128;
// - both ends fixed against turning, one swaying: v / delta = 3 s^2 - 2 s^3: 5/32, 1/2, 27/32, the S;
// - pinned at the still end, fixed at the swaying one: v'' = 0 at s = 0, v'(1) = 0:
//   v / delta = (3 s - s^3) / 2: 47/128, 11/16, 117/128;
// - a truss member or both ends pinned: the chord, s.
TEST(DisplacedShape, MembersBendBetweenTheirEndsAsBeamsDo) {
  constexpr double L = 4.0, delta = 0.8;
  struct Case {
    const char* what;
    const char* codeI;
    const char* codeJ;
    int structureType;
    EndMotion atI;
    EndMotion atJ;
    std::array<double, 3> direction;  // of the displacements checked
    std::array<double, 3> share;      // of delta at s = 1/4, 1/2, 3/4
  };
  const double tipSlope = 3 * delta / (2 * L);
  const Case cases[] = {
      {"cantilever, end load across Z", "111111", "111111", 2, {}, {{0, 0, delta}, {tipSlope, 0, 0}}, {0, 0, 1},
       {11.0 / 128, 5.0 / 16, 81.0 / 128}},
      {"the same curve with M3 released at the tip, whatever its joint turns", "111111", "111110", 2, {},
       {{0, 0, delta}, {0.9, 0, 0}}, {0, 0, 1}, {11.0 / 128, 5.0 / 16, 81.0 / 128}},
      {"cantilever across X: the tip turns about -Z", "111111", "111111", 2, {}, {{delta, 0, 0}, {0, 0, -tipSlope}},
       {1, 0, 0}, {11.0 / 128, 5.0 / 16, 81.0 / 128}},
      {"fixed-fixed sway: the S", "111111", "111111", 2, {}, {{0, 0, delta}, {}}, {0, 0, 1},
       {5.0 / 32, 1.0 / 2, 27.0 / 32}},
      {"pinned at the still end, its joint's turn ignored", "111100", "111111", 2, {{}, {0.5, 0.5, 0.5}},
       {{0, 0, delta}, {}}, {0, 0, 1}, {47.0 / 128, 11.0 / 16, 117.0 / 128}},
      {"M3 released at I frees the bending across axis 2 only: across X still the S", "111110", "111111", 2, {},
       {{delta, 0, 0}, {}}, {1, 0, 0}, {5.0 / 32, 1.0 / 2, 27.0 / 32}},
      {"M2 released at I frees the bending across X", "111101", "111111", 2, {}, {{delta, 0, 0}, {}}, {1, 0, 0},
       {47.0 / 128, 11.0 / 16, 117.0 / 128}},
      {"a truss member stays straight", "2", "2", 2, {}, {{0, 0, delta}, {tipSlope, 0, 0}}, {0, 0, 1},
       {0.25, 0.5, 0.75}},
      {"every member of a truss structure stays straight", "111111", "111111", 3, {},
       {{0, 0, delta}, {tipSlope, 0, 0}}, {0, 0, 1}, {0.25, 0.5, 0.75}},
      {"along the member the stretch is spread evenly", "111111", "111111", 2, {}, {{0, delta, 0}, {}}, {0, 1, 0},
       {0.25, 0.5, 0.75}},
  };
  for (const Case& c : cases) {
    Model model;
    model.StructureType = c.structureType;
    TGraphLine member;
    member.EndCodeI = c.codeI;
    member.EndCodeJ = c.codeJ;
    EndBending bendingI, bendingJ;
    MemberEndBending(model, member, bendingI, bendingJ);
    MemberLocalAxes axes;
    const double none[3] = {0, 0, 0};
    ASSERT_TRUE(ComputeMemberLocalAxes({0, 0, 0}, {0, L, 0}, AxisModeAngle, none, axes));
    const std::vector<std::array<double, 3>> along =
        BentMemberDisplacements({0, 0, 0}, {0, L, 0}, axes, c.atI, c.atJ, bendingI, bendingJ, 4);
    ASSERT_EQ(along.size(), 5u) << c.what;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(along.front()[k], c.atI.translation[k], 1e-12) << c.what;
      EXPECT_NEAR(along.back()[k], c.atJ.translation[k], 1e-12) << c.what;
      for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(along[i][k], delta * c.share[i - 1] * c.direction[k], 1e-12) << c.what << ", s = " << i / 4.0;
      }
    }
  }
}

// A member of no length cannot bend: its points move with its ends.
TEST(DisplacedShape, MemberOfNoLengthMovesStraight) {
  const MemberLocalAxes axes{};
  const std::vector<std::array<double, 3>> along =
      BentMemberDisplacements({1, 1, 1}, {1, 1, 1}, axes, {{0, 0, 0}, {1, 1, 1}}, {{2, 0, 0}, {1, 1, 1}}, {}, {}, 2);
  ASSERT_EQ(along.size(), 3u);
  EXPECT_EQ(along[1], (std::array<double, 3>{1, 0, 0}));
}

// The layer draws the cantilever bent with the rotations of the solver's joint displacement file:
// a beam 8 long along Y (Y right, Z up, 4 pixels a unit from (100, 300)) fixed at joint 1, its tip
// joint 2 moving 1.6 up and turning 3 x 1.6 / (2 x 8) = 0.3 about X, drawn 10 times: the tip
// 64 pixels up, the mid-length point 5/16 of that, 20 pixels.
TEST(DisplacedShape, LayerDrawsTheCantileverBentWithTheSolversRotations) {
  TJointResultRecord fixed, tip;
  fixed.JointNumber = 1;
  tip.JointNumber = 2;
  tip.Values = {0, 0, 1.6, 0.3, 0, 0};
  const auto draw = [&](const std::vector<TJointResultRecord>& joints) {
    ShapeScene s(1, 10.0);
    s.model.Nodes[1].Y = 8;
    TDisplacementWorkRecord record;
    record.EndJ = {0, 8, 0};
    record.TranslationJ = {0, 0, 1.6};
    EXPECT_TRUE(WriteDisplacementWorkFile(JoinPath(s.model.WorkFolder, DisplacementWorkFileName(1)), {record}));
    s.model.ModelBaseName = JoinPath(s.model.WorkFolder, "cantilever");
    EXPECT_TRUE(WriteJointResultFile(JointDisplacementFileName(s.model.ModelBaseName, 1), joints));
    s.Shape(1);
    return s.canvas.CallsOf("line");
  };
  const std::vector<std::string> lines = draw({fixed, tip});
  ASSERT_EQ(lines.size(), 1u + BentMemberSegments) << "the member, then its displaced shape in pieces";
  EXPECT_EQ(lines[1], "line 100 300 102 300") << "it leaves the fixed end level";
  EXPECT_EQ(lines[BentMemberSegments / 2], "line 114 284 116 280") << "mid-length: 5/16 of the tip";
  // s = 15/16: (225/256)(3 - 15/16)/2 = 0.9064 of 64 pixels, 58 up.
  EXPECT_EQ(lines.back(), "line 130 242 132 236") << "the tip";
  // Without the tip joint's record the member is drawn straight between its displaced ends.
  EXPECT_EQ(draw({fixed}), (std::vector<std::string>{"line 100 300 132 300", "line 100 300 132 236"}));
}

TEST(DisplacedShape, NothingWithoutTheWorkFileOrForACaseOutsideTheModel) {
  // Case 2 is the model's but has no work file; 0 and 21 are none of its cases.
  for (const int loadCase : {0, 2, 21}) {
    ShapeScene s(1, 1.5);
    s.model.LoadCaseCount = 2;
    EXPECT_EQ(s.Shape(loadCase), "") << loadCase;
  }
  ShapeScene s(1, 1.5);
  s.model.ShowDisplacement = false;
  EXPECT_EQ(s.Shape(1), "");
}

}  // namespace
}  // namespace quorvat
