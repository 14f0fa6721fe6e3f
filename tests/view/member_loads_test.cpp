// The member-load layer on the recording canvas with small models: the distributed-load scale,
// uniform, point and trapezoidal loads, wind by its zone and units, self-weight labels, hidden
// members, the point-load scale of a picture without joint loads, slab-derived loads, the cases it
// refuses, and a DXF picture read by an outside reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "LayerScene.h"
#include "common/TestHome.h"
#include "core/DxfWriter.h"
#include "view/MemberLoads.h"
#include "view/MemberOffsetPoint.h"
#include "view/RenderView.h"
#include "view/ResultLayers.h"
#include "view/ViewDxfFile.h"

namespace quorvat {
namespace {

TMemberLoad Load(int type, std::array<double, 8> values) { return {static_cast<std::uint8_t>(type), values}; }

// The view looks along X: model Y to the right, Z up, 20 pixels a unit from (100, 300). A beam of
// 6 along Y (local axis 2 up), or a column of 6 up Z (local axis 3 along +Y).
struct LoadScene : qvtest::LayerScene {
  explicit LoadScene(bool column = false) {
    camera.SetZoomX(5, context);
    camera.SetZoomY(5, context);
    model.LoadCaseCount = 1;
    model.DisplayScales.DistributedLoad = 1;
    model.DisplayScales.PointLoad = 1;
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 0, column ? 0 : 6, column ? 6 : 0);
    build.Member(1, 1, 2);
  }
  void Add(const TMemberLoad& load, int member = 0) { model.Members[static_cast<std::size_t>(member)].UserLoads.Edit(1).Add(load); }
  std::vector<std::string> Draw(int loadCase = 1, bool pointScaleGiven = false, const SlabLoadReader& reader = {}) {
    ViewPicture picture(model, context, camera, colours, 400, 400, 1, canvas, nullptr);
    camera.UpdateScale(400, 400);
    picture.ProjectJoints();
    DrawMemberLoads(picture, loadCase, pointScaleGiven, reader);
    return canvas.CallsOf("line");
  }
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A point on the member takes the pixel of the joint the picture projected only where it is the
// joint: end I + the span may miss end J by a rounding, and then the point itself is projected.
TEST(MemberOffsets, PointsOnTheMemberHaveThePixelOfTheirOwnProjection) {
  qvtest::LayerScene scene;
  scene.camera.SetTheta(60);
  scene.camera.SetPhi(330);
  scene.camera.SetZoomX(7.3f, scene.context);
  const double ends[][6] = {{0, 0, 0, 0, 6, 0}, {0.1, 0.2, 0.3, 0.7, 0.1, 0.6}, {1e-3, 3.3, 0.3, 123.456, -7.77, 0.9}};
  for (const auto& e : ends) {
    const int i = static_cast<int>(scene.model.Nodes.size()) + 1;
    scene.build.Joint(i, e[0], e[1], e[2]);
    scene.build.Joint(i + 1, e[3], e[4], e[5]);
    scene.build.Member(static_cast<int>(scene.model.Members.size()) + 1, i, i + 1);
  }
  ViewPicture picture(scene.model, scene.context, scene.camera, scene.colours, 400, 400, 1, scene.canvas, nullptr);
  scene.camera.UpdateScale(400, 400);
  picture.ProjectJoints();
  for (int m = 0; m < static_cast<int>(scene.model.Members.size()); ++m) {
    const std::optional<MemberOffsets> member = MemberOffsets::Of(picture, m);
    ASSERT_TRUE(member);
    for (const double t : {-0.5, 0.0, 0.25, 0.5, 1.0, 1.5}) {
      const TPoint3 p = member->At(t, OffsetAxis::X, 0.0);
      EXPECT_EQ(member->PixelOnMember(picture, t), scene.camera.WorldToScreen(p.X, p.Y, p.Z)) << m << " " << t;
    }
  }
}

TEST(MemberLoads, UniformLoadScaledToASixthOfTheLongestMember) {
  LoadScene s(true);
  s.Add(Load(13, {0, 0, 1, 0, 0, -2, 0, 0}));
  const std::vector<std::string> lines = s.Draw();
  // DS = 6 / 6 / 2 = 0.5: each arrow one unit (20 pixels) along +Y, at heights 0, 3 and 6.
  for (const char* shaft : {"line 120 300 100 300", "line 120 240 100 240", "line 120 180 100 180"}) {
    EXPECT_TRUE(Has(lines, shaft)) << shaft;
  }
  EXPECT_TRUE(Has(lines, "line 120 300 120 240"));
  EXPECT_TRUE(Has(lines, "line 120 240 120 180"));
  EXPECT_EQ(lines.size(), 3u * 3u + 2u) << "three arrows, their tails joined by two lines";
}

TEST(MemberLoads, PointForceOneArrowAtItsPoint) {
  LoadScene s;
  s.Add(Load(2, {0.5, 3, 0, 0, 0, 0, 0, 0}));
  const std::vector<std::string> lines = s.Draw();
  // No joint loads: the point scale is computed here, 6 / 3 / 3: two units below the beam, upwards.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "line 160 340 160 300");
  // With a scale given by the joint-load layer of the picture, that one is used.
  LoadScene t;
  t.Add(Load(2, {0.5, 3, 0, 0, 0, 0, 0, 0}));
  t.context.PointLoadScale = 1;
  EXPECT_EQ(t.Draw(1, true)[0], "line 160 360 160 300");
}

TEST(MemberLoads, TrapezoidSegmentsFollowTheDrawnMark) {
  struct Case {
    const char* what;
    std::array<double, 8> points;
    std::size_t lines;
  };
  const Case cases[] = {
      {"rise, plateau, fall: arrows at 0.25 and 0.75 once, three joins", {0, 0, 0.25, 2, 0.75, 2, 1, 0}, 3 + 1 + 3 + 1 + 1},
      {"only the fourth value: the last segment", {0, 0, 0.25, 0, 0.75, 0, 1, 5}, 3 + 1},
      {"p2 = p1: the arrow at p2 comes with the second segment", {0.25, 2, 0.25, 2, 0.75, 2, 1, 0}, 3 + 3 + 1 + 1},
      {"p3 = p2 after a drawn segment: no second arrow at p3", {0, 1, 0.5, 2, 0.5, 2, 1, 1}, 3 + 3 + 1 + 3 + 1},
      {"all zero: nothing", {0, 0, 0.25, 0, 0.75, 0, 1, 0}, 0},
      {"a segment running backwards is empty", {0.5, 1, 0.25, 1, 0.75, 1, 1, 1}, 3 + 3 + 1 + 3 + 1},
  };
  for (const Case& c : cases) {
    LoadScene s;
    s.Add(Load(16, c.points));
    EXPECT_EQ(s.Draw().size(), c.lines) << c.what;
  }
}

TEST(MemberLoads, WindStartsAtTheEmbedmentLevelInAnyLengthUnit) {
  const auto windy = [](Model& m, double metre) {
    m.LengthFactor = static_cast<int>(metre);
    m.WindZone = "II,B";
    m.WindTerrain = 2;
    m.WindFactor = 1;
    m.EmbedDepth = 1 * metre;
  };
  // A column from 1 below to 3 above the embedment level, exposed 3 m wide.
  TMemberLoad wind = Load(27, {0, 1, 0, 3, 0, 0, 0, 0});
  Model metres;
  windy(metres, 1);
  MemberWindShape inMetres;
  ASSERT_TRUE(WindShapeOf(metres, 0, 4, wind, inMetres));
  EXPECT_DOUBLE_EQ(inMetres.startPosition, 0.25);
  EXPECT_DOUBLE_EQ(inMetres.endPosition, 1.0);
  // Up to 3 m the height factor is held at its value of 3 m: the same pressure at both ends.
  EXPECT_DOUBLE_EQ(inMetres.endValue, inMetres.startValue);
  EXPECT_GT(inMetres.endValue, 0.0);
  Model centimetres;
  windy(centimetres, 100);
  wind.Values[3] = 300;
  MemberWindShape inCentimetres;
  ASSERT_TRUE(WindShapeOf(centimetres, 0, 400, wind, inCentimetres));
  EXPECT_DOUBLE_EQ(inCentimetres.startPosition, 0.25);
  EXPECT_NEAR(inCentimetres.endValue * 100, inMetres.endValue, 1e-12) << "tonnes per centimetre";
  Model calm;
  EXPECT_FALSE(WindShapeOf(calm, 0, 4, wind, inMetres)) << "no wind data";

  // The same column in metres and in centimetres draws the same picture.
  std::vector<std::string> pictures[2];
  for (int unit = 0; unit < 2; ++unit) {
    const double metre = unit == 0 ? 1 : 100;
    LoadScene s;
    s.camera.SetZoomX(unit == 0 ? 25 : 0.25f, s.context);
    s.camera.SetZoomY(unit == 0 ? 25 : 0.25f, s.context);
    windy(s.model, metre);
    s.model.Nodes[1].Y = 0;
    s.model.Nodes[1].Z = 4 * metre;
    s.Add(Load(28, {0, 1, 0, 3 * metre, 0, 0, 0, 0}));  // along local axis 3: +Y, across the view
    pictures[unit] = s.Draw();
  }
  EXPECT_EQ(pictures[0].size(), 3u + 3u + 1u);
  EXPECT_EQ(pictures[0], pictures[1]);

  // Wholly below the embedment level: nothing.
  LoadScene below(true);
  windy(below.model, 1);
  below.model.EmbedDepth = 10;
  below.Add(Load(27, {0, 1, 0, 3, 0, 0, 0, 0}));
  EXPECT_TRUE(below.Draw().empty());
}

TEST(MemberLoads, SelfWeightWritesOnlyItsLabelAlongTheMember) {
  EXPECT_EQ(SelfWeightLabel(Load(25, {0, 0, 0, 0, 0, -1.1, 0, 0})), "Z=-1.1");
  EXPECT_EQ(SelfWeightLabel(Load(25, {0, 1, 0, 0.5, 0, 0, 0, 0})), "X=1 Y=0.5");
  EXPECT_EQ(SelfWeightLabel(Load(25, {})), "");
  LoadScene s(true);
  s.model.ShowLoadValues = false;
  s.Add(Load(25, {0, 0, 0, 0, 0, -1.1, 0, 0}));
  EXPECT_TRUE(s.Draw().empty());
  // At the column's mid-point, turned by its angle (900): "Z=-1.1" is 36 pixels wide.
  EXPECT_EQ(s.canvas.CallsOf("text"), (std::vector<std::string>{"text 100 258 900 Z=-1.1"}));
}

TEST(MemberLoads, HiddenMembersNeitherDrawnNorCountedForTheScale) {
  LoadScene s;
  s.build.Joint(3, 0, 0, 12);
  s.build.Member(2, 1, 3);
  s.model.Members[1].Visible = {0, 1};
  s.Add(Load(13, {0, 0, 1, -8, 0, 0, 0, 0}), 1);  // on the hidden column: ignored
  s.Add(Load(13, {0, 0, 1, 2, 0, 0, 0, 0}), 0);
  const std::vector<std::string> lines = s.Draw();
  // DS = 6 / 6 / 2: the beam's arrows one unit long, from below up to it.
  EXPECT_TRUE(Has(lines, "line 100 320 100 300"));
  EXPECT_EQ(lines.size(), 11u);
}

TEST(MemberLoads, SlabDerivedLoadsDrawOnlyPointUniformAndTrapezoidalLoads) {
  LoadScene s;
  TMemberLoadBlock slab;
  slab.Add(Load(13, {0, 0, 1, 2, 0, 0, 0, 0}));
  slab.Add(Load(25, {0, 0, 0, 0, 0, -1, 0, 0}));
  slab.Add(Load(27, {0, 1, 0, 3, 0, 0, 0, 0}));
  s.model.WindZone = "II,B";
  s.model.WindTerrain = 2;
  int reads = 0;
  const std::vector<std::string> lines =
      s.Draw(1, false, [&](Model& model) {
        ++reads;
        model.Members[0].SlabLoads.Edit(1) = slab;
      });
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(lines.size(), 11u) << "the uniform load only";
  EXPECT_TRUE(s.canvas.CallsOf("text").empty()) << "no self-weight label";
  // A reader that finds no file leaves the loads there as they are.
  s.canvas = RecordingCanvas{};
  EXPECT_EQ(s.Draw(1, false, [](Model&) {}).size(), 11u);
}

TEST(MemberLoads, CasesOutsideTheModelAndUnusableMembersDrawNothing) {
  for (const int loadCase : {0, 2}) {
    LoadScene s;
    s.Add(Load(13, {0, 0, 1, 2, 0, 0, 0, 0}));
    EXPECT_TRUE(s.Draw(loadCase).empty()) << loadCase;
  }
  LoadScene s;
  s.model.Nodes[1].Y = 0;           // member 1 of no length
  s.build.Member(2, 1, 9);          // member 2 names a missing joint
  s.Add(Load(13, {0, 0, 1, 2, 0, 0, 0, 0}), 0);
  s.Add(Load(13, {0, 0, 1, 2, 0, 0, 0, 0}), 1);
  EXPECT_TRUE(s.Draw().empty());
}

// The calls with those that set the pen or brush as it already is left out.
std::vector<std::string> Effective(const std::vector<std::string>& calls) {
  std::vector<std::string> kept;
  std::string colour, width, brush;
  for (const std::string& call : calls) {
    const auto same = [&call](std::string& state, std::size_t from) {
      const std::string value = call.substr(from);
      if (value == state) return true;
      state = value;
      return false;
    };
    if (call.rfind("pencolour ", 0) == 0 && same(colour, 10)) continue;
    if (call.rfind("penwidth ", 0) == 0 && same(width, 9)) continue;
    if (call.rfind("brush ", 0) == 0 && same(brush, 6)) continue;
    kept.push_back(call);
  }
  return kept;
}

// A frame of many members seen turned, with every kind of load and their values, draws the same
// on several threads as on one: each member's steps in the members' order.
TEST(MemberLoads, ManyMembersDrawTheSameOnSeveralThreadsAsOnOne) {
  qvtest::LayerScene scene;
  scene.camera.SetTheta(60);
  scene.camera.SetPhi(330);
  Model& model = scene.model;
  model.LoadCaseCount = 1;
  model.ShowLoadValues = true;
  model.DisplayScales.DistributedLoad = 1;
  model.DisplayScales.PointLoad = 1;
  model.WindZone = "II,B";
  model.WindTerrain = 2;
  model.WindFactor = 1;
  model.LengthFactor = 1;
  const TMemberLoad loads[] = {Load(13, {0, 0, 1, -2, 0.5, 0, 0, 0}), Load(14, {0, 0, 1, 0, 0, -1.5, 0, 0}),
                               Load(2, {0.3, 4, 0.7, -1, 0, 0, 0, 0}),  Load(5, {0.5, 2, 0, 0, 0, 0, 0, 0}),
                               Load(16, {0, 0, 0.25, 2, 0.75, 3, 1, 0}), Load(26, {0, 1, 0, 3, 0, 0, 0, 0}),
                               Load(25, {0, 0, 0, 0, 0, -1.1, 0, 0})};
  const int side = 12;
  for (int k = 0; k <= 2; ++k)
    for (int j = 0; j <= side; ++j)
      for (int i = 0; i <= side; ++i) scene.build.Joint((k * (side + 1) + j) * (side + 1) + i + 1, 6.0 * i, 5.0 * j, 3.5 * k);
  int number = 0;
  for (std::size_t j = 0; j + 1 < model.Nodes.size(); ++j) {
    const int a = model.Nodes[j].Number;
    for (const int b : {a + 1, a + side + 1, a + (side + 1) * (side + 1)}) {
      if (b > static_cast<int>(model.Nodes.size()) || (b == a + 1 && a % (side + 1) == 0)) continue;
      scene.build.Member(++number, a, b);
      // Every member a load or two, in turns; some none.
      if (number % 9 != 0) model.Members.back().UserLoads.Edit(1).Add(loads[number % 7]);
      if (number % 4 == 0) model.Members.back().UserLoads.Edit(1).Add(loads[(number / 4) % 7]);
    }
  }
  ASSERT_GT(model.Members.size(), 1000u) << "enough members for three shares";
  const auto draw = [&](int threads) {
    scene.canvas = RecordingCanvas();
    ViewPicture picture(model, scene.context, scene.camera, scene.colours, 1200, 800, 1, scene.canvas, nullptr);
    scene.camera.UpdateScale(1200, 800);
    picture.ProjectJoints();
    DrawMemberLoads(picture, 1, false, {}, threads);
    return Effective(scene.canvas.Calls());
  };
  const std::vector<std::string> one = draw(1);
  ASSERT_GT(std::count_if(one.begin(), one.end(), [](const std::string& c) { return c.rfind("text", 0) == 0; }), 1000);
  for (const int threads : {2, 3, 4}) EXPECT_EQ(draw(threads), one) << threads << " threads";
}

TEST(MemberLoads, DxfPictureHasArrowsOnTheDiagramLayerAndValuesOnItsValueLayer) {
  LoadScene s(true);
  s.model.ShowLoadValues = true;
  s.model.ShowLoadDiagram = true;
  s.model.DisplayFlags.ShowJointLoads = false;
  s.model.CurrentLoadCase = 1;
  s.Add(Load(13, {0, 0, 1, 0, 0, -2, 0, 0}));
  const std::string path = (qvtest::TestHome() / "loads.dxf").string();
  DxfWriter file(path);
  s.context.OutputTarget = OutputDxf;
  s.context.Dxf = &file;
  BeginViewDxfFile(file);
  ViewPicture picture(s.model, s.context, s.camera, s.colours, 400, 400, 1, s.canvas, nullptr);
  auto state = std::make_shared<ResultLayerState>();
  RenderView(picture, WithResultLayers(ViewLayers{}, state));
  EndViewDxfFile(file);
  ASSERT_TRUE(file.Commit());

  const std::string report = (qvtest::TestHome() / "layers.txt").string();
  const std::string command = "/usr/bin/python3 -c \"import sys, ezdxf, collections; d = ezdxf.readfile(sys.argv[1]); "
                              "c = collections.Counter((e.dxftype(), e.dxf.layer) for e in d.modelspace()); "
                              "print(c[('LINE', 'Bieudo')], c[('TEXT', 'Giatribieudo')], len(c))\" '" +
                              path + "' > '" + report + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << qvtest::ReadBytes(report);
  // Three arrows of three lines and two joins; three values; nothing on any other layer.
  EXPECT_EQ(qvtest::ReadBytes(report), "11 3 2\n");
}

}  // namespace
}  // namespace quorvat
