// Copying the selected members by repeated translation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeometryChecks.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "geometry/GeometryTexts.h"
#include "geometry/MemberCopying.h"

namespace quorvat {
namespace {

// The exact message expected when a copy of the given member is refused.
std::string Refusal(int member) {
  return GetText(GeometryText::CopyRefusedBefore) + std::to_string(member) + GetText(GeometryText::CopyRefusedAfter);
}

// Member 1 from joint 1 (0,0,0) to joint 2 (6,0,0), selected, with the attributes a copy takes
// and a load it does not; joint 2 has a support.
struct Beam {
  Model model;
  qvtest::RecordingReporter reporter;
  Beam() {
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 6, 0, 0);
    b.Member(1, 1, 2);
    TGraphLine& m = model.Members[0];
    m.Selected = 1;
    m.SectionName = "D30";
    m.MaterialName = "BT";
    m.EndCodeJ = "111110";
    m.DesignName = "DAM1";
    m.OutputStations = 7;
    m.RigidZoneI = 0.2;
    m.EndOffsets = {0, 0, -0.1, 0, 0, -0.1};
    m.AxisMode = 1;
    m.AxisData = {3, 5, 0};
    // The user load in case 1 must not reach any copy.
    m.UserLoads.Edit(1).Add({MemberLoadType::UniformLocal, {0, 1, 1, 0, 0, 0, 0, 0}});
    // The support on joint 2 must not be given to the joints the copies create.
    model.Nodes[1].Restraint = 1;
  }
};

TEST(MemberCopying, CopiesReuseJointsAtTheirTargets) {
  Beam beam;
  ASSERT_EQ(CopyMembers(beam.model, 2, 6, 0, 0, beam.reporter), GeometryOutcome::Changed);
  EXPECT_EQ(qvtest::Spans(beam.model), (std::vector<std::string>{"1:0-6", "2:6-12", "3:12-18"}));
  EXPECT_EQ(beam.model.Nodes.size(), 4u);
  EXPECT_EQ(beam.model.LastNodeNo, 4);
  EXPECT_TRUE(beam.reporter.messages.empty());
  // Indices 1 and 2 hold copies 1 and 2, so copy m is shifted by 6*m, which is why the axis
  // point's x is 3 + 6m.
  for (std::size_t m : {1u, 2u}) {
    const TGraphLine& copy = beam.model.Members[m];
    EXPECT_EQ(copy.SectionName, "D30");
    EXPECT_EQ(copy.MaterialName, "BT");
    EXPECT_EQ(copy.DesignName, "DAM1");
    EXPECT_EQ(copy.EndCodeJ.str(), "111110");
    EXPECT_EQ(copy.OutputStations, 7);
    EXPECT_EQ(copy.RigidZoneI, 0.2);
    EXPECT_EQ(copy.EndOffsets[5], -0.1);
    // The axis reference point moves with the copy: (3,5,0) shifted by 6 or 12 along X.
    EXPECT_EQ(copy.AxisMode, 1);
    EXPECT_EQ(copy.AxisData[0], 3 + 6.0 * static_cast<double>(m));
    EXPECT_EQ(copy.AxisData[1], 5);
    EXPECT_TRUE(copy.UserLoads.IsEmpty());
    EXPECT_EQ(copy.Selected, 0);
  }
  // Indices 2 and 3 are the joints the copies created; only these are checked for having no
  // support.
  for (std::size_t j : {2u, 3u}) EXPECT_EQ(beam.model.Nodes[j].Restraint, 0);
}

TEST(MemberCopying, CopiesOntoExistingMembersAreRefused) {
  struct Case {
    const char* name;
    int copies;
    double dx, dy;
    bool oppositeMember;  // a member from (6,3) back to (0,3) exists
    std::vector<std::string> spans;
    int refusals;
  };
  // Zero displacement puts each pass's copy on member 1 itself, so each of the two passes is
  // refused. A copy onto member 2 is refused even though member 2 runs in the other direction.
  // Zero passes change nothing and report nothing.
  const Case cases[] = {
      {"zero displacement, two passes", 2, 0, 0, false, {"1:0-6"}, 2},
      {"onto a member running the other way", 1, 0, 3, true, {"1:0-6", "2:6-0"}, 1},
      {"no copies", 0, 6, 0, false, {"1:0-6"}, 0},
  };
  for (const Case& c : cases) {
    Beam beam;
    if (c.oppositeMember) {
      qvtest::ModelBuilder b(beam.model);
      b.Joint(3, 0, 3, 0);
      b.Joint(4, 6, 3, 0);
      b.Member(2, 4, 3);
    }
    const std::size_t joints = beam.model.Nodes.size();
    EXPECT_EQ(CopyMembers(beam.model, c.copies, c.dx, c.dy, 0, beam.reporter), GeometryOutcome::Unchanged) << c.name;
    EXPECT_EQ(qvtest::Spans(beam.model), c.spans) << c.name;
    // A refused copy must leave no new joints behind.
    EXPECT_EQ(beam.model.Nodes.size(), joints) << c.name;
    EXPECT_EQ(beam.reporter.messages, std::vector<std::string>(static_cast<std::size_t>(c.refusals), Refusal(1)))
        << c.name;
  }
}

TEST(MemberCopying, TheLaterOfTwoNearJointsIsUsed) {
  Beam beam;
  qvtest::ModelBuilder b(beam.model);
  b.Joint(3, 0, 5 + 3e-6, 0);
  b.Joint(4, 0, 5 - 3e-6, 0);
  ASSERT_EQ(CopyMembers(beam.model, 1, 0, 5, 0, beam.reporter), GeometryOutcome::Changed);
  EXPECT_EQ(beam.model.Members.back().NodeI, 4);
  EXPECT_EQ(beam.model.Members.back().NodeJ, 5);
}

// The second argument of Spans picks the coordinate shown; the expected values bear out 2 as z and
// 0 as x. Member 3 is not selected and is never copied. Each pass of 4 along Z copies members 1
// and 2 as a pair, so pass 1 gives 4 and 5 and pass 2 gives 6 and 7.
TEST(MemberCopying, PassesNumberCopiesInOrder) {
  // Two selected members and one not: pass 1 copies both in table order, then pass 2.
  Model model;
  qvtest::RecordingReporter reporter;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 1, 0, 0);
  b.Joint(3, 2, 0, 0);
  b.Member(1, 1, 2);
  b.Member(2, 2, 3);
  b.Member(3, 1, 3);
  model.Members[0].Selected = 1;
  model.Members[1].Selected = 1;
  ASSERT_EQ(CopyMembers(model, 2, 0, 0, 4, reporter), GeometryOutcome::Changed);
  EXPECT_EQ(qvtest::Spans(model, 2), (std::vector<std::string>{"1:0-0", "2:0-0", "3:0-0", "4:4-4", "5:4-4", "6:8-8",
                                                                 "7:8-8"}));
  EXPECT_EQ(qvtest::Spans(model, 0), (std::vector<std::string>{"1:0-1", "2:1-2", "3:0-2", "4:0-1", "5:1-2", "6:0-1",
                                                                 "7:1-2"}));
  // Three original joints plus three per pass; the copies of members 1 and 2 share the copy of
  // joint 2.
  EXPECT_EQ(model.Nodes.size(), 9u);
}

TEST(MemberCopying, NoNumbersLeftRefusesTheWholeCommand) {
  Beam beam;
  // Only one member number is left, and two copies are needed, so the whole command is refused:
  // nothing is added and the last member number stays unchanged.
  beam.model.LastMemberNo = MaxElementNumber - 1;
  EXPECT_EQ(CopyMembers(beam.model, 2, 6, 0, 0, beam.reporter), GeometryOutcome::Refused);
  EXPECT_EQ(beam.model.Members.size(), 1u);
  EXPECT_EQ(beam.model.Nodes.size(), 2u);
  EXPECT_EQ(beam.model.LastMemberNo, MaxElementNumber - 1);
  EXPECT_EQ(beam.reporter.messages, std::vector<std::string>{GetText(TextId::GeometryTooManyElements)});

  // A count of passes no model can take is refused before the first pass.
  Beam many;
  // MaxElementNumber + 1 passes are refused up front, even with zero displacement, and only the
  // single number-limit message is reported.
  EXPECT_EQ(CopyMembers(many.model, MaxElementNumber + 1, 0, 0, 0, many.reporter), GeometryOutcome::Refused);
  EXPECT_EQ(many.reporter.messages, std::vector<std::string>{GetText(TextId::GeometryTooManyElements)});
}

}  // namespace
}  // namespace quorvat
