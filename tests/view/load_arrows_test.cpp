// Load arrows, the point-load scale, joint loads and reactions on the recording canvas: arrow
// lengths and heads, labels, the scale rule, visibility, the reaction file and the load cases the
// layers refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "LayerScene.h"
#include "common/TestHome.h"
#include "core/ResultFiles.h"
#include "view/LoadArrows.h"
#include "view/RenderView.h"

namespace quorvat {
namespace {

// The scene's view: model Y right and Z up at 4 pixels a unit from (100, 300); X does not move.
struct ArrowScene : qvtest::LayerScene {
  ArrowScene() {
    model.LoadCaseCount = 1;
    model.DisplayScales.PointLoad = 1;
    model.ModelBaseName = (qvtest::TestHome() / "frame").string();
  }
  ViewPicture Picture() {
    ViewPicture picture(model, context, camera, colours, 400, 400, 1, canvas, nullptr);
    camera.UpdateScale(400, 400);
    picture.ProjectJoints();
    return picture;
  }
  void Arrow(TPoint3 tail, TPoint3 head, ArrowKind kind, double value) {
    ViewPicture picture = Picture();
    DrawArrow(picture, tail, head, kind, value);
  }
  std::vector<std::string> Lines() const { return canvas.CallsOf("line"); }
  std::vector<std::string> Texts() const { return canvas.CallsOf("text"); }
};

TEST(LoadArrows, ArrowShapes) {
  struct Case {
    const char* what;
    TPoint3 tail, head;
    ArrowKind kind;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // From 0.5 above down to a joint at the origin: 2 pixels, drawn 10 long with the head on the joint.
      {"a force ends at the joint", {0, 0, 0.5}, {0, 0, 0}, ArrowKind::Force,
       {"line 100 290 100 300", "line 98 290 100 300", "line 102 290 100 300"}},
      // 4 pixels long: lengthened to 10 behind the head, which stays on the joint.
      {"a short force grows backwards", {0, -1, 0}, {0, 0, 0}, ArrowKind::Force,
       {"line 90 300 100 300", "line 90 302 100 300", "line 90 298 100 300"}},
      // 8 pixels long: lengthened to 20 from the joint outward, heads at 20 and 10.
      {"a short moment grows outwards with two heads", {0, 0, 0}, {0, 2, 0}, ArrowKind::Moment,
       {"line 100 300 120 300", "line 110 302 120 300", "line 110 298 120 300", "line 100 302 110 300",
        "line 100 298 110 300"}},
      {"a load along the line of sight is an X", {0, 0, 0}, {1, 0, 0}, ArrowKind::Force,
       {"line 96 296 104 304", "line 96 304 104 296"}},
      {"an ordinate of no length draws nothing", {0, 0, 0}, {1, 0, 0}, ArrowKind::Ordinate, {}},
      {"a short ordinate keeps its length", {0, 0, 0}, {0, 1, 0}, ArrowKind::Ordinate,
       {"line 100 300 104 300", "line 94 302 104 300", "line 94 298 104 300"}},
  };
  for (const Case& c : cases) {
    ArrowScene s;
    s.Arrow(c.tail, c.head, c.kind, 1);
    EXPECT_EQ(s.Lines(), c.lines) << c.what;
  }
}

TEST(LoadArrows, LabelsBeyondTheArrowInShortestForm) {
  EXPECT_EQ(ArrowLabel(0.00005), "");
  EXPECT_EQ(ArrowLabel(1.236), "1.24");
  EXPECT_EQ(ArrowLabel(2.0), "2");
  EXPECT_EQ(ArrowLabel(-2.5), "-2.5");

  ArrowScene s;
  s.model.ShowLoadValues = true;
  s.Arrow({0, 0, 0.5}, {0, 0, 0}, ArrowKind::Force, -5);
  // 10 pixels above the tail (lengthened to 290), raised 3 more; "-5" is 12 pixels wide.
  EXPECT_EQ(s.Texts(), (std::vector<std::string>{"text 94 277 0 -5"}));
  ArrowScene t;
  t.model.ShowLoadValues = true;
  t.Arrow({0, 0, 0.5}, {0, 0, 0}, ArrowKind::Force, 0.00005);
  EXPECT_EQ(t.Lines().size(), 3u) << "the arrow is drawn";
  EXPECT_TRUE(t.Texts().empty()) << "but not labelled";
}

TEST(LoadArrows, PointLoadScale) {
  struct Case {
    const char* what;
    double jointLoad;
    double memberPointLoad;
    double expected;
  };
  const Case cases[] = {
      {"largest joint load 2 on a member of 6", 2, 0, 1},
      {"a member point load alone sets the scale", 0, 4, 0.5},
      {"no loads at all", 0, 0, 0},
  };
  for (const Case& c : cases) {
    ArrowScene s;
    s.model.DisplayScales.PointLoad = 1.5;
    s.build.Joint(1, 0, 0, 0);
    s.build.Joint(2, 0, 6, 0);
    s.build.Member(1, 1, 2);
    s.model.Nodes[1].JointLoads.Edit(1) = {0, 0, -c.jointLoad, 0, 0, 0};
    TMemberLoad point;
    point.Type = 2;
    point.Values = {3, c.memberPointLoad, 0, 0, 0, 0, 0, 0};
    s.model.Members[0].UserLoads.Edit(1).Add(point);
    ViewPicture picture = s.Picture();
    DrawNodalLoads(picture, 1);
    EXPECT_DOUBLE_EQ(s.context.PointLoadScale, c.expected * 1.5) << c.what;
    EXPECT_EQ(s.Lines().size(), c.jointLoad > 0 ? 3u : 0u) << c.what;
  }
}

TEST(LoadArrows, HiddenJointsGetNoArrowsButCountForTheScale) {
  ArrowScene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 6, 0);
  s.build.Member(1, 1, 2);
  s.model.Nodes[0].JointLoads.Edit(1) = {0, 0, -1, 0, 0, 0};
  s.model.Nodes[1].JointLoads.Edit(1) = {0, 0, -4, 0, 0, 0};
  s.model.Nodes[1].Visible = {0, 1};
  ViewPicture picture = s.Picture();
  DrawNodalLoads(picture, 1);
  EXPECT_DOUBLE_EQ(s.context.PointLoadScale, 0.5);
  // Only joint 1's arrow: 1 x 0.5 = 2 pixels, drawn 10 long.
  EXPECT_EQ(s.Lines(), (std::vector<std::string>{"line 100 290 100 300", "line 98 290 100 300",
                                                 "line 102 290 100 300"}));
}

TEST(LoadArrows, ReactionsFromTheSolverFile) {
  ArrowScene s;
  s.build.Joint(1, 0, 0, 0);
  s.build.Joint(2, 0, 6, 0);
  s.build.Member(1, 1, 2);
  const std::string file = ReactionFileName(s.model.ModelBaseName, 1);
  // Joint 9 is not in the model (a file of an older model): skipped, though its value counts.
  TJointResultRecord one{1, {0, 0, 3, 0, 0, 0}}, stranger{9, {0, 0, 6, 0, 0, 0}};
  ASSERT_TRUE(WriteJointResultFile(file, {one, stranger}));
  s.context.PointLoadScale = 7;
  ViewPicture picture = s.Picture();
  DrawReactions(picture, 1);
  EXPECT_DOUBLE_EQ(s.context.PointLoadScale, 6.0 / 3 / 6);
  // FZ 3 at scale 1/3: one unit (4 pixels) below the joint up to it, drawn clear of the support
  // symbol (0.4 units, 1.6 pixels) by a head's length: 11.6 long.
  EXPECT_EQ(s.Lines(), (std::vector<std::string>{"line 100 312 100 300", "line 102 310 100 300",
                                                 "line 98 310 100 300"}));

  ArrowScene zeros;
  zeros.build.Joint(1, 0, 0, 0);
  ASSERT_TRUE(WriteJointResultFile(ReactionFileName(zeros.model.ModelBaseName, 1), {TJointResultRecord{1, {}}}));
  ViewPicture zeroPicture = zeros.Picture();
  DrawReactions(zeroPicture, 1);
  EXPECT_TRUE(zeros.Lines().empty());
}

// At 40 pixels a unit the support symbol reaches 16 pixels from the joint. A plane frame's support
// moment (about the line of sight) is an X with its value beside it; a small vertical reaction
// reaches 10 pixels beyond the symbol with its value below that; an upward reaction at a support
// near the picture's bottom edge (as View > All leaves it) is drawn shorter, its value inside the
// picture, but never back under the symbol.
TEST(LoadArrows, ReactionsStandClearOfTheSupportAndInsideThePicture) {
  struct Case {
    const char* what;
    double z;  // the support's height: its pixel row is 300 - 40 z
    SixValues reaction;
    double tailY, labelTop;  // of the vertical force's arrow; -1: none expected
  };
  const Case cases[] = {
      {"small vertical reaction", 0, {0, 6, 0.1, 0, 0, 0}, 326, 333},
      {"upward reaction by the bottom edge", -1, {0, 0, 6, 0, 0, 0}, 374, 381},
      {"only a head beyond the symbol where the edge is nearer", -2.1, {0, 0, 6, 0, 0, 0}, 410, 417},
  };
  for (const Case& c : cases) {
    ArrowScene s;
    s.model.ShowLoadValues = true;
    s.camera.StoreZoom(10, 10);
    s.build.Joint(1, 0, 0, c.z);
    s.build.Joint(2, 0, 6, c.z);
    s.build.Member(1, 1, 2);
    ASSERT_TRUE(WriteJointResultFile(ReactionFileName(s.model.ModelBaseName, 1), {TJointResultRecord{1, c.reaction}}));
    ViewPicture picture = s.Picture();
    DrawReactions(picture, 1);
    const int jointY = static_cast<int>(300 - 40 * c.z);
    bool found = false;
    for (const std::string& line : s.Lines()) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      ASSERT_EQ(std::sscanf(line.c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2), 4);
      if (x1 != 100 || x2 != 100 || y2 != jointY) continue;
      EXPECT_NEAR(y1, c.tailY, 1) << c.what;
      EXPECT_GE(y1 - jointY, 16 + ArrowHeadLength - 1) << c.what << ": beyond the symbol";
      found = true;
    }
    EXPECT_TRUE(found) << c.what;
    const std::string label = ArrowLabel(c.reaction[2]);
    bool labelled = false;
    for (const std::string& text : s.Texts()) {
      if (text.substr(text.rfind(' ') + 1) != label) continue;
      double x = 0, y = 0;
      ASSERT_EQ(std::sscanf(text.c_str(), "text %lf %lf", &x, &y), 2);
      EXPECT_NEAR(y, c.labelTop, 1) << c.what;
      labelled = true;
    }
    EXPECT_TRUE(labelled) << c.what;
  }

  ArrowScene m;
  m.model.ShowLoadValues = true;
  m.build.Joint(1, 0, 0, 0);
  ASSERT_TRUE(WriteJointResultFile(ReactionFileName(m.model.ModelBaseName, 1), {TJointResultRecord{1, {0, 0, 0, 5, 0, 0}}}));
  ViewPicture picture = m.Picture();
  DrawReactions(picture, 1);
  EXPECT_EQ(m.Lines(), (std::vector<std::string>{"line 96 296 104 304", "line 96 304 104 296"}));
  // The X reaches 4 pixels from the joint; "5" stands to the right of it, its foot at the X's top.
  EXPECT_EQ(m.Texts(), (std::vector<std::string>{"text 107 285 0 5"}));

  // A kN, cm model's reactions read in tonnes and tonne-metres, as Details lists them; the arrows
  // keep their lengths.
  ArrowScene kn;
  kn.model.ShowLoadValues = true;
  kn.model.ForceFactor = 10;
  kn.model.LengthFactor = 100;
  kn.build.Joint(1, 0, 0, 0);
  ASSERT_TRUE(WriteJointResultFile(ReactionFileName(kn.model.ModelBaseName, 1),
                                   {TJointResultRecord{1, {0, 0, 98.07, 500, 0, 0}}}));
  ViewPicture knPicture = kn.Picture();
  DrawReactions(knPicture, 1);
  std::vector<std::string> labels;
  for (const std::string& text : kn.Texts()) labels.push_back(text.substr(text.rfind(' ') + 1));
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels, (std::vector<std::string>{"0.5", "9.81"}));
}

TEST(LoadArrows, MissingFileAndCasesOutsideTheModelDrawNothing) {
  for (const int loadCase : {0, 1, 2, 21}) {
    ArrowScene s;
    s.build.Joint(1, 0, 0, 0);
    if (loadCase != 1) s.model.Nodes[0].JointLoads.Edit(1) = {0, 0, 1, 0, 0, 0};
    s.context.PointLoadScale = 7;
    ViewPicture picture = s.Picture();
    DrawReactions(picture, loadCase);  // case 1: no reaction file
    DrawNodalLoads(picture, loadCase);
    EXPECT_TRUE(s.Lines().empty()) << loadCase;
    EXPECT_EQ(s.context.PointLoadScale, loadCase == 1 ? 0.0 : 7.0) << loadCase;
  }
}

TEST(LoadArrows, ReactionsShowWithoutTheLoadDiagramJointLoadsOnlyWithIt) {
  struct Case {
    bool loadDiagram;
    bool reactions;
    std::vector<std::string> layers;
  };
  const Case cases[] = {
      {true, false, {"joint loads", "member loads"}},
      {false, true, {"reactions"}},
      {false, false, {}},
  };
  for (const Case& c : cases) {
    ArrowScene s;
    s.model.ShowLoadDiagram = c.loadDiagram;
    s.model.ShowReactions = c.reactions;
    std::vector<std::string> ran;
    ViewLayers layers;
    layers.JointLoads = [&](ViewPicture&) { ran.push_back("joint loads"); };
    layers.Reactions = [&](ViewPicture&) { ran.push_back("reactions"); };
    layers.MemberLoads = [&](ViewPicture&) { ran.push_back("member loads"); };
    ViewPicture picture = s.Picture();
    RenderView(picture, layers);
    EXPECT_EQ(ran, c.layers);
  }
}

}  // namespace
}  // namespace quorvat
