// Renumbering joints and members 1..N in the order of their positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Renumbering.h"

namespace quorvat {
namespace {

std::vector<int> Order(const std::vector<TPoint3>& points) { return OrderByPosition(points); }

TEST(OrderByPosition, ZThenYThenXWithinTheTolerance) {
  // z within 1e-5 counts as equal, so x decides between the first two.
  EXPECT_EQ(Order({{5, 0, 1e-6}, {1, 0, 0}, {0, 0, 2e-5}}), (std::vector<int>{1, 0, 2}));
  // y within 1e-5 counts as equal, so x decides.
  EXPECT_EQ(Order({{3, 8e-6, 0}, {2, 0, 0}}), (std::vector<int>{1, 0}));
  // A level begins at its lowest value: 0 and 8e-6 share one, 1.6e-5 begins the next, so x does
  // not decide between the first and the last.
  EXPECT_EQ(Order({{9, 0, 1.6e-5}, {5, 0, 8e-6}, {7, 0, 0}}), (std::vector<int>{1, 2, 0}));
  // Coincident points keep their order in the list.
  EXPECT_EQ(Order({{1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1 + 5e-6}}), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_TRUE(Order({}).empty());
}

TPoint3 PointOf(const Model& model, int joint) {
  const int index = FindNodeIndex(model, joint);
  EXPECT_GE(index, 0) << joint;
  if (index < 0) return {-99, -99, -99};
  const TGraphNode& node = model.Nodes[static_cast<std::size_t>(index)];
  return {node.X, node.Y, node.Z};
}

void ExpectSamePoint(const TPoint3& a, const TPoint3& b, const std::string& what) {
  EXPECT_EQ(a.X, b.X) << what;
  EXPECT_EQ(a.Y, b.Y) << what;
  EXPECT_EQ(a.Z, b.Z) << what;
}

// A joint or member of a given number: added the ordinary way, then renumbered.
void AddJoint(Model& model, int number, double x, double y, double z) {
  AddNode(model, x, y, z);
  model.Nodes.back().Number = static_cast<std::uint16_t>(number);
  model.LastNodeNo = std::max(model.LastNodeNo, number);
}

void AddLine(Model& model, int number, int nodeI, int nodeJ) {
  AddMember(model, nodeI, nodeJ);
  model.Members.back().Number = static_cast<std::uint16_t>(number);
  model.LastMemberNo = std::max(model.LastMemberNo, number);
}

// Joints at z 0 and 3, in no order of array or number, and everything that names a joint.
Model TwoStoreys() {
  Model model;
  AddJoint(model, 7, 2, 0, 3);
  AddJoint(model, 3, 0, 0, 0);
  AddJoint(model, 9, 1, 0, 0);
  AddJoint(model, 1, 0, 1, 0);
  AddJoint(model, 4, 0, 0, 3);
  AddJoint(model, 2, 1, 1, 3);
  model.LastNodeNo = 12;
  AddLine(model, 1, 7, 3);
  AddLine(model, 2, 9, 1);
  AddLine(model, 3, 4, 2);
  TGraphShell plate;
  plate.Number = 1;
  plate.Corners = {3, 9, 2, 4};
  model.Shells.push_back(plate);
  TDetailingMember detailing;
  detailing.SupportCount = 2;
  detailing.Supports[0].Node = 9;
  detailing.Supports[1].Node = 7;
  detailing.Supports[2].Node = 9;  // beyond the count: not a support, left alone
  model.DetailingMembers.Add(detailing);
  detailing.Supports[0].Node = 2;
  model.EditedDetailingMembers.Add(detailing);
  model.Dimensions.Add({1, 2});
  model.Dimensions.Add({7, 4});
  model.SelectionKind = 1;
  model.SelectionList = {1, 7};
  return model;
}

TEST(RenumberNodes, ByCoordinatesAndEveryReferenceNamesTheSamePoint) {
  Model model = TwoStoreys();
  const Model before = model;
  EXPECT_TRUE(RenumberNodes(model));

  // z 0 first, by y and then x; then z 3.
  const TPoint3 expected[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 3}, {2, 0, 3}, {1, 1, 3}};
  for (int k = 1; k <= 6; ++k) ExpectSamePoint(PointOf(model, k), expected[k - 1], "joint " + std::to_string(k));
  // The array order stays; the last number is kept.
  for (std::size_t i = 0; i < model.Nodes.size(); ++i) EXPECT_EQ(model.Nodes[i].X, before.Nodes[i].X);
  EXPECT_EQ(model.LastNodeNo, 12);
  EXPECT_FALSE(model.ModelModified) << "the edit door that runs it marks the model";

  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    ExpectSamePoint(PointOf(model, model.Members[m].NodeI), PointOf(before, before.Members[m].NodeI), "end I");
    ExpectSamePoint(PointOf(model, model.Members[m].NodeJ), PointOf(before, before.Members[m].NodeJ), "end J");
  }
  for (std::size_t c = 0; c < 4; ++c)
    ExpectSamePoint(PointOf(model, model.Shells[0].Corners[c]), PointOf(before, before.Shells[0].Corners[c]), "corner");
  for (int s = 0; s < 2; ++s) {
    const auto i = static_cast<std::size_t>(s);
    ExpectSamePoint(PointOf(model, model.DetailingMembers[1].Supports[i].Node),
                    PointOf(before, before.DetailingMembers[1].Supports[i].Node), "support");
    ExpectSamePoint(PointOf(model, model.EditedDetailingMembers[1].Supports[i].Node),
                    PointOf(before, before.EditedDetailingMembers[1].Supports[i].Node), "edited support");
  }
  EXPECT_EQ(model.DetailingMembers[1].Supports[2].Node, 9);
  for (int d = 1; d <= 2; ++d) {
    ExpectSamePoint(PointOf(model, model.Dimensions[d].NodeA), PointOf(before, before.Dimensions[d].NodeA), "dim A");
    ExpectSamePoint(PointOf(model, model.Dimensions[d].NodeB), PointOf(before, before.Dimensions[d].NodeB), "dim B");
  }
  EXPECT_EQ(model.SelectionList, (std::vector<std::uint16_t>{3, 5}));
}

TEST(RenumberNodes, PermutationIsAppliedOnce) {
  // 3 -> 1, 1 -> 2, 2 -> 3: renaming one after another would rename a renamed end again.
  Model model;
  AddJoint(model, 1, 1, 0, 0);
  AddJoint(model, 2, 2, 0, 0);
  AddJoint(model, 3, 0, 0, 0);
  AddLine(model, 1, 1, 3);
  AddLine(model, 2, 2, 3);
  TGraphShell plate;
  plate.Corners = {1, 2, 3, 1};
  model.Shells.push_back(plate);
  model.SelectionKind = 2;  // members: joint renumbering leaves the selection alone
  model.SelectionList = {1, 2};
  RenumberNodes(model);
  EXPECT_EQ(model.Nodes[0].Number, 2);
  EXPECT_EQ(model.Nodes[1].Number, 3);
  EXPECT_EQ(model.Nodes[2].Number, 1);
  EXPECT_EQ(model.Members[0].NodeI, 2);
  EXPECT_EQ(model.Members[0].NodeJ, 1);
  EXPECT_EQ(model.Members[1].NodeI, 3);
  EXPECT_EQ(model.Members[1].NodeJ, 1);
  EXPECT_EQ(model.Shells[0].Corners, (std::array<std::uint16_t, 4>{2, 3, 1, 2}));
  EXPECT_EQ(model.SelectionList, (std::vector<std::uint16_t>{1, 2}));
}

TEST(RenumberNodes, AlreadyInOrderChangesNothing) {
  Model model;
  AddJoint(model, 1, 0, 0, 0);
  AddJoint(model, 2, 1, 0, 0);
  EXPECT_FALSE(RenumberNodes(model));
  EXPECT_EQ(model.Nodes[0].Number, 1);
  EXPECT_EQ(model.Nodes[1].Number, 2);
  EXPECT_FALSE(model.ModelModified);
}

TEST(RenumberMembers, ByMidpointAndEveryReferenceNamesTheSameMember) {
  Model model;
  AddJoint(model, 1, 0, 0, 0);
  AddJoint(model, 2, 4, 0, 0);
  AddJoint(model, 3, 0, 0, 3);
  AddJoint(model, 4, 4, 0, 3);
  AddLine(model, 1, 3, 4);  // beam at z 3: midpoint (2, 0, 3)
  AddLine(model, 2, 2, 4);  // column: midpoint (4, 0, 1.5)
  AddLine(model, 3, 1, 3);  // column: midpoint (0, 0, 1.5)
  AddLine(model, 4, 1, 2);  // beam at z 0: midpoint (2, 0, 0)
  AddLine(model, 5, 1, 99);  // names a missing joint: no midpoint, last
  model.LastMemberNo = 20;
  TTrucKT axis;
  axis.MemberText = "3";
  model.ArchAxes.Add(axis);
  axis.MemberText = "A";  // not a number: kept
  model.ArchAxes.Add(axis);
  TDetailingMember detailing;
  detailing.SpanCount = 1;
  detailing.Spans[0].MemberCount = 2;
  detailing.Spans[0].SpanMembers = {};
  detailing.Spans[0].SpanMembers[0] = 1;
  detailing.Spans[0].SpanMembers[1] = 2;
  detailing.Spans[0].SpanMembers[2] = 2;  // beyond the count
  model.DetailingMembers.Add(detailing);
  model.EditedDetailingMembers.Add(detailing);
  model.SelectionKind = 2;
  model.SelectionList = {1, 4};

  RenumberMembers(model);
  const std::vector<int> numbers{model.Members[0].Number, model.Members[1].Number, model.Members[2].Number,
                                 model.Members[3].Number, model.Members[4].Number};
  EXPECT_EQ(numbers, (std::vector<int>{4, 3, 2, 1, 5}));
  EXPECT_EQ(model.LastMemberNo, 20);
  EXPECT_EQ(model.ArchAxes[1].MemberText, "2");
  EXPECT_EQ(model.ArchAxes[2].MemberText, "A");
  for (const auto* list : {&model.DetailingMembers, &model.EditedDetailingMembers}) {
    EXPECT_EQ((*list)[1].Spans[0].SpanMembers[0], 4);
    EXPECT_EQ((*list)[1].Spans[0].SpanMembers[1], 3);
    EXPECT_EQ((*list)[1].Spans[0].SpanMembers[2], 2);
  }
  EXPECT_EQ(model.SelectionList, (std::vector<std::uint16_t>{4, 1}));
  // Joint numbers are not touched.
  EXPECT_EQ(model.Members[0].NodeI, 3);
}

}  // namespace
}  // namespace quorvat
