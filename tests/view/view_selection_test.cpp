// Selection in a model view by click and window over a small model seen square on, and the
// double-click dispatch against a recording opener.
#include <gtest/gtest.h>

#include <vector>

#include "common/ModelBuilder.h"
#include "view/ViewCamera.h"
#include "view/ViewSelection.h"

namespace quorvat {
namespace {

// Looking along X at one pixel per model unit: a joint at pixel (px, py) lies at Y = px, Z = -py,
// its X only a depth.
struct View {
  // Each test fills this model through build. Members are constructed in declaration order, and
  // build is constructed from model, so model must stay declared above it.
  Model model;
  qvtest::ModelBuilder build{model};
  ViewCamera camera;

  // Every pixel position the tests use depends on this fixed camera, so changing any of these
  // three calls moves every joint on screen.
  View() {
    camera.SetTheta(0);
    camera.SetPhi(0);
    camera.UpdateScale(100, 100);
  }
  // Only depth changes X, so joints that differ only in depth land on the same pixels, as the
  // overlapping-member test needs.
  int Joint(int number, int px, int py, double depth = 0.0) { return build.Joint(number, depth, px, -py); }
  void Select(TMouseControl mode, ScreenPixel down, ScreenPixel up) { SelectInView(model, camera, mode, down, up); }
  // A click is a drag of zero length. The test below shows that any drag up to 4 pixels in each
  // axis is still handled as a click.
  void Click(TMouseControl mode, ScreenPixel at) { Select(mode, at, at); }
  // The elements are copied in list order, so a test's comparison also checks that order.
  std::vector<int> List() const { return {model.SelectionList.begin(), model.SelectionList.end()}; }
};

TEST(ViewSelection, ShortDragIsAClickThatTogglesLongerOneAWindowThatKeeps) {
  struct Case {
    int dx, dy;
    bool stillSelected;
  };
  // For example, {4, 4} presses at (96, 96) and releases on the joint, so it counts as a click and
  // toggles the joint off. {5, 0} spans 95..100 across, so it is a window containing the joint,
  // which leaves the joint selected.
  const Case cases[] = {{4, 4, false}, {-4, -4, false}, {4, -4, false}, {5, 0, true}, {0, 5, true}, {-5, -5, true}};
  for (const Case& c : cases) {
    View v;
    v.Joint(1, 100, 100);
    v.model.Nodes[0].Selected = 1;
    v.Select(mcSelectPoi, {100 - c.dx, 100 - c.dy}, {100, 100});
    EXPECT_EQ(v.model.Nodes[0].Selected == 1, c.stillSelected) << c.dx << "," << c.dy;
  }
}

TEST(ViewSelection, JointClickTogglesFirstNearJointWindowSelectsInside) {
  View v;
  v.Joint(7, 100, 100);
  v.Joint(8, 105, 100);  // within reach of the same click, later in the table
  v.Joint(9, 300, 300);
  // Joint 7 is 9 pixels off in each axis and joint 8 only 4 across, yet only the earlier joint in
  // the table toggles.
  v.Click(mcSelectPoi, {109, 109});
  EXPECT_EQ(v.List(), std::vector<int>{7});
  EXPECT_EQ(v.model.SelectionKind, 1);
  v.Click(mcSelectPoi, {100, 100});
  EXPECT_TRUE(v.List().empty()) << "a second click deselects";
  v.Click(mcSelectPoi, {110, 100});
  EXPECT_EQ(v.List(), std::vector<int>{8}) << "10 pixels off is out of reach of joint 7";
  // The window spans 100..300 across and 90..300 down, so joints 7 and 9 lie on its edges.
  v.Select(mcSelectPoi, {300, 300}, {100, 90});  // edges included, either direction
  EXPECT_EQ(v.List(), (std::vector<int>{7, 8, 9}));
  v.Select(mcSelectPoi, {0, 0}, {400, 400});
  EXPECT_EQ(v.List(), (std::vector<int>{7, 8, 9})) << "a window never deselects";
}

TEST(ViewSelection, MemberClickIsAcrossWithinFivePixelsAndStrictlyBetweenTheEnds) {
  struct Case {
    ScreenPixel at;
    bool hit;
  };
  // The member runs from (100, 100) to (300, 100). A point 4 pixels off its line hits and 5
  // misses. Its two end pixels miss as well.
  const Case cases[] = {{{200, 104}, true}, {{200, 96}, true}, {{200, 105}, false}, {{100, 100}, false}, {{300, 100}, false}};
  for (const Case& c : cases) {
    View v;
    v.Joint(1, 100, 100);
    v.Joint(2, 300, 100);
    v.build.Member(5, 1, 2);
    v.Click(mcSelectFra, c.at);
    EXPECT_EQ(v.model.Members[0].Selected == 1, c.hit) << c.at.x << "," << c.at.y;
    // The selection kind is members even when the click misses.
    EXPECT_EQ(v.model.SelectionKind, 2);
  }
}

TEST(ViewSelection, OverlappingMembersOnlyTheEarlierToggles) {
  View v;
  v.Joint(1, 100, 100);
  v.Joint(2, 300, 100);
  v.Joint(3, 100, 100, 5.0);  // the same pixels further back
  v.Joint(4, 300, 100, 5.0);
  // Member 2 is added first, so it comes first in the member table.
  v.build.Member(2, 3, 4);
  v.build.Member(1, 1, 2);
  v.Click(mcSelectFra, {200, 100});
  EXPECT_EQ(v.List(), std::vector<int>{2});
  // Members[0] is member 2, the first one added. Index 0 of Visible is view 1.
  v.model.Members[0].Visible[0] = 0;  // hidden ones take no part
  v.Click(mcSelectFra, {200, 100});
  // The click now reaches member 1, and member 2 keeps its earlier selection.
  EXPECT_EQ(v.List(), (std::vector<int>{2, 1}));
}

TEST(ViewSelection, CrossingWindowTakesAMemberThroughItEnclosingOnlyAWholeOne) {
  View v;
  v.Joint(1, 100, 100);
  v.Joint(2, 300, 100);
  v.build.Member(1, 1, 2);
  // The direction of the drag picks the rule. Rightwards, the window must enclose both ends.
  // Leftwards, it only has to be crossed.
  v.Select(mcSelectFra, {150, 90}, {250, 110});
  EXPECT_TRUE(v.List().empty()) << "dragged rightwards: the ends lie outside";
  v.Select(mcSelectFra, {250, 90}, {150, 110});
  EXPECT_EQ(v.List(), std::vector<int>{1}) << "dragged leftwards: the member crosses the sides";
  v.model.Members[0].Selected = 0;
  // The far end (300, 100) lies on both the right and the bottom edge.
  v.Select(mcSelectFra, {90, 90}, {300, 100});
  EXPECT_EQ(v.List(), std::vector<int>{1}) << "enclosing, the end on the edge counts";
}

TEST(ViewSelection, PlateByClickInsideAndByWindows) {
  struct Case {
    ScreenPixel down, up;
    bool selected;
  };
  // The plate covers 100..200 in each axis. Leftward windows cross and rightward ones enclose, as
  // for members.
  const Case cases[] = {
      {{150, 150}, {150, 150}, true},   // click inside
      {{205, 150}, {205, 150}, false},  // click just outside
      {{90, 90}, {210, 210}, true},     // enclosing all four corners
      {{90, 90}, {150, 210}, false},    // enclosing two
      {{150, 90}, {90, 210}, true},     // crossing its sides
      {{160, 140}, {140, 160}, true},   // crossing, wholly inside it
      {{260, 90}, {220, 210}, false},   // crossing beside it
  };
  for (const Case& c : cases) {
    View v;
    v.Joint(1, 100, 100);
    v.Joint(2, 200, 100);
    v.Joint(3, 200, 200);
    v.Joint(4, 100, 200);
    v.build.Plate(1, {1, 2, 3, 4});
    v.Select(mcSelectShe, c.down, c.up);
    EXPECT_EQ(v.model.Shells[0].Selected == 1, c.selected) << c.down.x << "," << c.down.y << " " << c.up.x;
    EXPECT_EQ(v.model.SelectionKind, 3);
  }
}

// A straight beam of three spans 1..3, a member 4 on the same line beyond a gap, a hidden member 6
// on it too, and a column 5.
struct Beam : View {
  Beam() {
    for (int k = 0; k < 6; ++k) Joint(k + 1, 100 + 100 * k, 100);
    Joint(7, 100, 200);
    build.Member(1, 1, 2);
    build.Member(2, 2, 3);
    build.Member(3, 3, 4);
    build.Member(4, 5, 6);
    build.Member(5, 1, 7);
    build.Member(6, 4, 5);
    // Members are indexed in the order they were added, so index 5 is member 6, which lies between
    // joints 4 and 5.
    model.Members[5].Visible[0] = 0;
  }
};

TEST(ViewSelection, StraightLineClickTakesTheWholeLineSecondClickOneSpan) {
  Beam v;
  v.Click(mcSelectCKien, {250, 100});
  // Member 4 lies beyond the hidden member 6 on the same line, and it is still taken. Member 6
  // itself is not.
  EXPECT_EQ(v.List(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(v.model.SelectionKind, 2);
  // Once the whole line is selected, a second click on member 2 toggles only that span.
  v.Click(mcSelectCKien, {250, 100});
  EXPECT_EQ(v.List(), (std::vector<int>{1, 3, 4}));
  v.Select(mcSelectCKien, {0, 0}, {700, 300});
  EXPECT_EQ(v.List(), (std::vector<int>{1, 3, 4})) << "a window selects nothing here";
  v.Click(mcSelectCKien, {100, 150});
  EXPECT_EQ(v.List(), (std::vector<int>{1, 3, 4, 5})) << "the column's line holds no other member";
}

TEST(ViewSelection, ElementsNamingAMissingJointTakeNoPart) {
  View v;
  v.Joint(1, 100, 100);
  v.Joint(2, 300, 100);
  // Member 1 names joint 99, which was never added.
  v.build.Member(1, 1, 99);
  v.build.Member(2, 1, 2);
  v.build.Plate(1, {1, 2, 99, 98});
  v.Click(mcSelectFra, {200, 100});
  EXPECT_EQ(v.List(), std::vector<int>{2});
  // A leftward window this large crosses every drawable member, yet member 1 stays out.
  v.Select(mcSelectFra, {1000, 1000}, {-1000, -1000});
  EXPECT_EQ(v.List(), std::vector<int>{2});
  v.Select(mcSelectShe, {1000, 1000}, {-1000, -1000});
  EXPECT_TRUE(v.List().empty());
  v.Click(mcSelectCKien, {200, 100});
  EXPECT_EQ(v.model.Members[0].Selected, 0);
}

TEST(ViewSelection, DoubleClickOpensTheFormOfWhatIsShown) {
  // These are bit values, so a case can show several results at once with |.
  enum Shown { None = 0, Forces = 1, Design = 2, Displacement = 4, Reactions = 8 };
  struct Case {
    int shown;
    TMouseControl mode;
    ScreenPixel at;
    // The number is the QueriedElement expected afterwards. It is 0 where no form opens.
    int form;  // -1 none
    int number;
  };
  const Case cases[] = {
      {Forces, mcSelectFra, {200, 102}, int(QueryForm::MemberForces), 1},
      {Forces | Design, mcNone, {200, 100}, int(QueryForm::MemberForces), 1},
      {Design, mcZoom, {200, 100}, int(QueryForm::MemberDesign), 1},
      {Forces, mcNone, {500, 500}, -1, 0},  // a joint near no member
      {Displacement, mcSelectPoi, {505, 495}, int(QueryForm::JointDisplacements), 3},
      {Displacement | Reactions, mcNone, {506, 500}, -1, 0},
      {Reactions, mcNone, {500, 500}, int(QueryForm::JointReactions), 3},
      {Displacement, mcSelectFra, {200, 100}, -1, 0},  // no joint near, a mode on
      {Displacement, mcNone, {200, 100}, int(QueryForm::MemberInformation), 1},
      {None, mcNone, {200, 100}, int(QueryForm::MemberInformation), 1},
      {None, mcSelectFra, {200, 100}, -1, 0},
  };
  for (const Case& c : cases) {
    View v;
    v.Joint(1, 100, 100);
    v.Joint(2, 300, 100);
    v.Joint(3, 500, 500);
    v.build.Member(1, 1, 2);
    v.model.ShowForceDiagram = (c.shown & Forces) != 0;
    v.model.ShowDesignResults = (c.shown & Design) != 0;
    v.model.ShowDisplacement = (c.shown & Displacement) != 0;
    v.model.ShowReactions = (c.shown & Reactions) != 0;
    std::vector<int> opened;
    // The opener records each form it is asked for. It also checks that QueriedElement is already
    // set when the form opens.
    const bool any = DispatchDoubleClick(v.model, v.camera, c.mode, c.at, [&](QueryForm form) {
      opened.push_back(int(form));
      EXPECT_EQ(v.model.QueriedElement, c.number) << "set before the form opens";
    });
    // The return value is true exactly when a form was opened.
    EXPECT_EQ(any, c.form >= 0);
    EXPECT_EQ(opened, c.form >= 0 ? std::vector<int>{c.form} : std::vector<int>{})
        << "shown " << c.shown << " at " << c.at.x << "," << c.at.y;
    EXPECT_EQ(v.model.QueriedElement, c.number);
    // Opening a form by double-click must leave the model unmodified.
    EXPECT_FALSE(v.model.ModelModified);
  }
}

}  // namespace
}  // namespace quorvat
