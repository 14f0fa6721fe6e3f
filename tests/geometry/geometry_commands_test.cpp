// The Geometry menu's enabling, joining the selected members and renumbering by position with
// every reference kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeometryChecks.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "geometry/GeometryCommands.h"

namespace quorvat {
namespace {

TEST(GeometryMenu, EnablingBySelection) {
  struct Case {
    bool joint, member;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    Model model;
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 1, 0, 0);
    b.Member(1, 1, 2);
    b.Plate(1, {1, 2, 2, 1});
    model.Shells[0].Selected = 1;  // plates enable nothing here
    model.Nodes[1].Selected = c.joint;
    model.Members[0].Selected = c.member;
    const GeometryMenuEnabling enabling = GeometryMenuOpening(model);
    EXPECT_EQ(enabling.Joints, c.joint);
    EXPECT_EQ(enabling.Members, c.member);
  }
}

// Members 1..3 along X from 0 to 3 (member 2 drawn backwards), member 4 up from the origin.
struct Row {
  Model model;
  qvtest::RecordingReporter reporter;
  Row() {
    qvtest::ModelBuilder b(model);
    for (int k = 0; k <= 3; ++k) b.Joint(k + 1, k, 0, 0);
    b.Joint(5, 0, 0, 3);
    b.Member(1, 1, 2);
    b.Member(2, 3, 2);
    b.Member(3, 3, 4);
    b.Member(4, 1, 5);
  }
};

TEST(JoinSelected, CollinearMembersBecomeOne) {
  Row row;
  for (int m : {0, 1, 2}) row.model.Members[static_cast<std::size_t>(m)].Selected = 1;
  EXPECT_EQ(SelectedMemberList(row.model), "1,2,3");
  ASSERT_TRUE(JoinSelectedMembers(row.model, row.reporter));
  // The deletion moves the last member into a freed place.
  EXPECT_EQ(qvtest::Spans(row.model), (std::vector<std::string>{"5:0-3", "4:0-0"}));
  EXPECT_TRUE(row.reporter.messages.empty());
}

TEST(JoinSelected, OneOrUnjoinableMembersStay) {
  Row one;
  one.model.Members[0].Selected = 1;
  EXPECT_FALSE(JoinSelectedMembers(one.model, one.reporter));
  EXPECT_EQ(one.model.Members.size(), 4u);
  EXPECT_TRUE(one.reporter.messages.empty());

  Row bent;
  bent.model.Members[0].Selected = 1;
  bent.model.Members[3].Selected = 1;
  EXPECT_FALSE(JoinSelectedMembers(bent.model, bent.reporter));
  EXPECT_EQ(bent.model.Members.size(), 4u);
  EXPECT_EQ(bent.reporter.messages.size(), 1u);
}

TEST(Renumbering, EveryReferenceFollowsItsElement) {
  // Joints and members numbered against their positions, with a plate, loads and a detailing
  // member naming them.
  Model model;
  qvtest::ModelBuilder b(model);
  b.Joint(7, 1, 0, 3);
  b.Joint(3, 0, 0, 0);
  b.Joint(9, 1, 0, 0);
  b.Joint(4, 0, 0, 3);
  b.Member(8, 4, 7);  // the beam at z 3
  b.Member(2, 3, 4);  // the left column
  b.Member(5, 9, 7);  // the right column
  b.Plate(1, {3, 9, 7, 4});
  model.Nodes[0].JointLoads.Edit(1) = {5, 0, 0, 0, 0, 0};
  model.Members[0].UserLoads.Edit(1).Add({MemberLoadType::UniformLocal, {0, 2, 1, 0, 0, 0, 0, 0}});
  TDetailingMember detail;
  detail.SupportCount = 2;
  detail.Supports[0].Node = 4;
  detail.Supports[1].Node = 7;
  detail.SpanCount = 1;
  detail.Spans[0].MemberCount = 1;
  detail.Spans[0].SpanMembers[0] = 8;
  model.DetailingMembers.Add(detail);

  ASSERT_TRUE(RenumberJoints(model));
  ASSERT_TRUE(RenumberMembersByPosition(model));
  EXPECT_EQ(std::vector<int>({model.Nodes[0].Number, model.Nodes[1].Number, model.Nodes[2].Number,
                              model.Nodes[3].Number}),
            (std::vector<int>{4, 1, 2, 3}));
  EXPECT_EQ(qvtest::Spans(model, 2), (std::vector<std::string>{"3:3-3", "1:0-3", "2:0-3"}));
  EXPECT_EQ(qvtest::Spans(model, 0), (std::vector<std::string>{"3:0-1", "1:0-0", "2:1-1"}));
  EXPECT_EQ(model.Shells[0].Corners, (std::array<std::uint16_t, 4>{1, 2, 4, 3}));
  EXPECT_EQ(qvtest::JointOf(model, 4).JointLoads.Get(1)[0], 5);
  EXPECT_EQ(model.Members[0].UserLoads.Get(1).Count(), 1);  // the beam, now member 3
  EXPECT_EQ(model.DetailingMembers[1].Supports[0].Node, 3);
  EXPECT_EQ(model.DetailingMembers[1].Supports[1].Node, 4);
  EXPECT_EQ(model.DetailingMembers[1].Spans[0].SpanMembers[0], 3);

  // A second renumbering finds every number in place.
  EXPECT_FALSE(RenumberJoints(model));
  EXPECT_FALSE(RenumberMembersByPosition(model));
}

}  // namespace
}  // namespace quorvat
