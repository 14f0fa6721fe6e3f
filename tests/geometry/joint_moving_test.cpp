// Moving the selected joints as one body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "geometry/GeometryTexts.h"
#include "geometry/JointMoving.h"

namespace quorvat {
namespace {

// Builds the exact refusal message for one joint: its number placed between the two fixed texts,
// so a whole message list can be compared in order.
std::string Refusal(int joint) {
  return GetText(GeometryText::MoveRefusedBefore) + std::to_string(joint) + GetText(GeometryText::MoveRefusedAfter);
}

// One joint of a test row: y and z are always built as 0, so only x and the selection vary.
struct At {
  int number;
  double x;
  bool selected;
};

TEST(JointMoving, RowsAndNeighbours) {
  struct Case {
    const char* name;
    std::vector<At> joints;
    double dx;
    std::vector<double> after;  // x of every joint, table order
    // Joint numbers whose refusal messages must appear, in this order.
    std::vector<int> refused;
  };
  // The cases pin the tolerance between 1e-6 and 2e-5: a target 1e-6 from an unselected joint
  // counts as occupied, one 2e-5 away is free. In the blocking case joint 2 is refused because
  // unselected joint 3 sits at x 2, and joint 1 is then refused as well, since joint 2 stays at
  // its target x 1. A move by zero refuses every selected joint.
  const Case cases[] = {
      {"a row moved along itself", {{1, 0, true}, {2, 1, true}, {3, 2, true}}, 1, {1, 2, 3}, {}},
      {"the same row in the reverse order", {{3, 2, true}, {2, 1, true}, {1, 0, true}}, 1, {3, 2, 1}, {}},
      {"onto a joint not selected", {{1, 0, true}, {2, 1, false}}, 1, {0, 1}, {1}},
      {"a refused joint blocks the one behind it", {{1, 0, true}, {2, 1, true}, {3, 2, false}}, 1, {0, 1, 2}, {1, 2}},
      {"a target 1e-6 from a joint", {{1, 0, true}, {2, 1.000001, false}}, 1, {0, 1.000001}, {1}},
      {"a move by nothing", {{1, 0, true}, {2, 5, true}}, 0, {0, 5}, {1, 2}},
      {"a free target", {{1, 0, true}, {2, 1.00002, false}}, 1, {1, 1.00002}, {}},
  };
  for (const Case& c : cases) {
    Model model;
    qvtest::RecordingReporter reporter;
    qvtest::ModelBuilder b(model);
    for (const At& a : c.joints) {
      b.Joint(a.number, a.x, 0, 0);
      model.Nodes.back().Selected = a.selected ? 1 : 0;
    }
    const GeometryOutcome outcome = MoveNodes(model, c.dx, 0, 0, reporter);
    std::vector<double> after;
    for (const TGraphNode& n : model.Nodes) after.push_back(n.X);
    EXPECT_EQ(after, c.after) << c.name;
    std::vector<std::string> expected;
    for (int j : c.refused) expected.push_back(Refusal(j));
    EXPECT_EQ(reporter.messages, expected) << c.name;
    // Changed is expected exactly when some x differs from its starting value; the refusal list
    // plays no part in this.
    const bool anyMoved = after != [&] {
      std::vector<double> xs;
      for (const At& a : c.joints) xs.push_back(a.x);
      return xs;
    }();
    EXPECT_EQ(outcome, anyMoved ? GeometryOutcome::Changed : GeometryOutcome::Unchanged) << c.name;
  }
}

TEST(JointMoving, MembersFollowTheirJoints) {
  Model model;
  qvtest::RecordingReporter reporter;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 0, 0, 3);
  b.Member(1, 1, 2);
  model.Nodes[1].Selected = 1;
  // Joint 2 at (0,0,3) moved by (0.5,-1,2) must end at (0.5,-1,5); the member still names joint 2
  // and unselected joint 1 stays put.
  ASSERT_EQ(MoveNodes(model, 0.5, -1, 2, reporter), GeometryOutcome::Changed);
  EXPECT_DOUBLE_EQ(model.Nodes[1].X, 0.5);
  EXPECT_DOUBLE_EQ(model.Nodes[1].Y, -1);
  EXPECT_DOUBLE_EQ(model.Nodes[1].Z, 5);
  EXPECT_EQ(model.Members[0].NodeJ, 2);
  EXPECT_EQ(model.Nodes[0].X, 0);
}

}  // namespace
}  // namespace quorvat
