// Joining collinear members into one member spanning their outermost ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/FloorLoadTotals.h"
#include "common/RecordingReporter.h"
#include "core/Bien.h"
#include "core/Language.h"
#include "core/CoreTexts.h"
#include "core/MemberJoining.h"

namespace quorvat {
namespace {

const char* const NotOnOneLine =
    "Bạn không thể gộp các thanh không nằm trên một đường thẳng thành một phần tử thanh được!";

TGraphLine& Member(Model& model, int number) {
  const int index = FindMemberIndex(model, number);
  EXPECT_GE(index, 0) << number;
  return model.Members[static_cast<std::size_t>(index)];
}

// Joints 1..4 on a sloped line in order of position, and three members between them, two of them
// drawn against the line's direction. LastMemberNo stands above the members in use.
Model SlopedLine() {
  Model model;
  for (int k = 0; k < 4; ++k) AddNode(model, 1.0 + 2.0 * k, -0.5 * k, 0.25 * k);
  AddMember(model, 2, 1);
  AddMember(model, 2, 3);
  AddMember(model, 4, 3);
  model.LastMemberNo = 10;
  return model;
}

TEST(JoinMembers, ThreeCollinearMembersInEveryOrder) {
  std::vector<int> order{1, 2, 3};
  do {
    Model model = SlopedLine();
    qvtest::RecordingReporter reporter;
    const std::string list =
        std::to_string(order[0]) + "," + std::to_string(order[1]) + "," + std::to_string(order[2]);
    ASSERT_TRUE(JoinMembers(model, list, reporter)) << list;
    EXPECT_TRUE(reporter.messages.empty()) << list;
    ASSERT_EQ(model.Members.size(), 4u) << list;  // the joined members are the command's to delete
    const TGraphLine& joined = model.Members.back();
    EXPECT_EQ(joined.Number, 11) << list;
    EXPECT_EQ(model.LastMemberNo, 11) << list;
    // Sums x + y + z: 1, 2.75, 4.5, 6.25: from joint 1 to joint 4.
    EXPECT_EQ(joined.NodeI, 1) << list;
    EXPECT_EQ(joined.NodeJ, 4) << list;
    EXPECT_TRUE(joined.UserLoads.IsEmpty()) << list;
    EXPECT_FALSE(model.ModelModified) << "the edit door that runs the join marks the model";
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(JoinMembers, ParallelOffsetMemberIsRefused) {
  Model model;
  AddNode(model, 0, 0, 0);
  AddNode(model, 4, 0, 0);
  AddNode(model, 4, 0.5, 0);
  AddNode(model, 8, 0.5, 0);
  AddMember(model, 1, 2);
  AddMember(model, 3, 4);
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(JoinMembers(model, "1,2", reporter));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], NotOnOneLine);
  EXPECT_EQ(model.Members.size(), 2u);
  EXPECT_EQ(model.LastMemberNo, 2);
  EXPECT_FALSE(model.ModelModified);
}

// Along a direction in which x + y + z does not change, the outer ends are still the two ends of
// the line, node I the one with the smaller z, then y, then x.
TEST(JoinMembers, LineAlongWhichTheCoordinateSumIsConstant) {
  struct Case {
    const char* what;
    TPoint3 step;
    int expectedI;  // joint number of the outer end that becomes node I
  };
  const Case cases[] = {
      {"(1, -1, 0): y decides", {1, -1, 0}, 3},
      {"(0, -1, 1): z decides", {0, -1, 1}, 1},
      {"(1, 0, -1): z decides", {1, 0, -1}, 3},
  };
  for (const Case& c : cases) {
    Model model;
    for (int k = 0; k < 3; ++k) AddNode(model, 0.1 + c.step.X * k, 0.2 + c.step.Y * k, 0.3 + c.step.Z * k);
    AddMember(model, 2, 1);
    AddMember(model, 2, 3);
    qvtest::RecordingReporter reporter;
    ASSERT_TRUE(JoinMembers(model, "1,2", reporter)) << c.what;
    const TGraphLine& joined = model.Members.back();
    EXPECT_EQ(joined.NodeI, c.expectedI) << c.what;
    EXPECT_EQ(joined.NodeJ, 4 - c.expectedI) << c.what;
  }
}

TEST(JoinMembers, TakesWhatTheMembersShareAndTheOuterReleases) {
  Model model = SlopedLine();
  for (TGraphLine& m : model.Members) {
    m.MaterialName = "THEP";
    m.DesignName = "TK1";
    m.OutputStations = 5;
  }
  Member(model, 1).SectionName = "I200";
  Member(model, 2).SectionName = "I200";
  Member(model, 3).SectionName = "I300";
  Member(model, 2).OutputStations = 3;
  // Member 1 runs from joint 2 to the outer joint 1 (its end J); member 3 from the outer joint 4
  // (its end I). The inner ends' releases are dropped with the inner joints.
  Member(model, 1).EndCodeJ = "111110";
  Member(model, 1).EndCodeI = "111101";
  Member(model, 3).EndCodeI = "111100";
  Member(model, 3).EndCodeJ = "111011";
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(JoinMembers(model, "2,1,3", reporter));
  const TGraphLine& joined = model.Members.back();
  EXPECT_EQ(joined.MaterialName, "THEP");
  EXPECT_EQ(joined.DesignName, "TK1");
  EXPECT_EQ(joined.SectionName, "");
  EXPECT_EQ(joined.OutputStations, 0);  // not shared
  EXPECT_EQ(joined.EndCodeI, "111110");
  EXPECT_EQ(joined.EndCodeJ, "111100");
  EXPECT_EQ(joined.RigidZoneFactor, 0.0);
}

// The outer ends keep their rigid zones and end offsets with their releases, whichever end of its
// member each was; the inner ends' go with the inner joints; the rigid-zone factor is taken when
// all share it. Copying and splitting carry the same fields (core/MemberFields.h).
TEST(JoinMembers, OuterEndsKeepTheirRigidZonesAndOffsets) {
  Model model = SlopedLine();
  for (TGraphLine& m : model.Members) {
    m.RigidZoneFactor = 0.5;
    m.RigidZoneI = m.RigidZoneJ = 0.05;  // inner ends: dropped
    m.EndOffsets = {9, 9, 9, 9, 9, 9};
  }
  // The outer joint 1 is end J of member 1, the outer joint 4 end I of member 3.
  Member(model, 1).RigidZoneJ = 0.3;
  Member(model, 1).EndOffsets = {9, 9, 9, 0.1, 0.2, 0.3};
  Member(model, 3).RigidZoneI = 0.4;
  Member(model, 3).EndOffsets = {-0.1, -0.2, -0.3, 9, 9, 9};
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(JoinMembers(model, "1,2,3", reporter));
  const TGraphLine& joined = model.Members.back();
  ASSERT_EQ(joined.NodeI, 1);
  ASSERT_EQ(joined.NodeJ, 4);
  EXPECT_EQ(joined.RigidZoneI, 0.3);
  EXPECT_EQ(joined.RigidZoneJ, 0.4);
  EXPECT_EQ(joined.EndOffsets, (std::array<double, 6>{0.1, 0.2, 0.3, -0.1, -0.2, -0.3}));
  EXPECT_EQ(joined.RigidZoneFactor, 0.5);
}

// Members 1 and 3 of the sloped line run against the new member's direction, member 2 along it:
// the same section orientation is the opposite angle on them.
TEST(JoinMembers, LocalAxisWhenAllMembersShareIt) {
  struct Case {
    const char* what;
    int modes[3];
    double first[3];  // the first local-axis value of members 1, 2, 3
    int mode;
    double angle;
  };
  const Case cases[] = {
      {"opposite angles on the reversed members", {0, 0, 0}, {-30, 30, 330}, 0, 30},
      {"one angle on members of both directions", {0, 0, 0}, {30, 30, 30}, 0, 0},
      {"no angle at all", {0, 0, 0}, {0, 0, -0.0}, 0, 0},
      {"one reference point", {1, 1, 1}, {5, 5, 5}, 1, 5},
      {"a reference point and angles", {1, 0, 0}, {5, 5, 5}, 0, 0},
  };
  for (const Case& c : cases) {
    Model model = SlopedLine();
    for (int k = 0; k < 3; ++k) {
      TGraphLine& member = Member(model, k + 1);
      member.AxisMode = static_cast<std::uint8_t>(c.modes[k]);
      member.AxisData = {c.first[k], 0, c.modes[k] == 1 ? 7.0 : 0.0};
    }
    qvtest::RecordingReporter reporter;
    ASSERT_TRUE(JoinMembers(model, "1,2,3", reporter)) << c.what;
    const TGraphLine& joined = model.Members.back();
    EXPECT_EQ(joined.AxisMode, c.mode) << c.what;
    EXPECT_EQ(joined.AxisData[0], c.angle) << c.what;
    EXPECT_EQ(joined.AxisData[2], c.mode == 1 ? 7.0 : 0.0) << c.what;
  }
}

TEST(JoinMembers, MemberKindOnlyWhenAllShareIt) {
  for (const bool allTruss : {true, false}) {
    Model model = SlopedLine();
    Member(model, 1).EndCodeI = "2";
    Member(model, 2).EndCodeI = "2";
    Member(model, 3).EndCodeI = allTruss ? "2" : "3";
    qvtest::RecordingReporter reporter;
    ASSERT_TRUE(JoinMembers(model, "1,2,3", reporter));
    const TGraphLine& joined = model.Members.back();
    // Joint 1 is end J of member 1: its end-J pattern, not a kind.
    EXPECT_EQ(joined.EndCodeI, allTruss ? "2" : "111111");
    // Joint 4 is end I of member 3, whose end-I code is a kind and no release of that end.
    EXPECT_EQ(joined.EndCodeJ, "111111");
  }
}

TEST(JoinMembers, AsksBeforeDroppingLoads) {
  for (const bool answer : {false, true}) {
    Model model = SlopedLine();
    Member(model, 1).UserLoads.Edit(1).Add(TMemberLoad{14, {0, 0, -1}});
    Member(model, 1).UserLoads.Edit(1).Add(TMemberLoad{14, {0, 0, -2}});
    Member(model, 3).UserLoads.Edit(4).Add(TMemberLoad{1, {0.5, -3}});
    qvtest::RecordingReporter reporter;
    reporter.answers.push_back(answer);
    EXPECT_EQ(JoinMembers(model, "1,2,3", reporter), answer);
    ASSERT_EQ(reporter.questions.size(), 1u);
    EXPECT_NE(reporter.questions[0].find(" 3 "), std::string::npos) << reporter.questions[0];
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(model.Members.size(), answer ? 4u : 3u);
    EXPECT_EQ(model.LastMemberNo, answer ? 11 : 10);
    EXPECT_FALSE(model.ModelModified);  // the edit door marks it on the answer
    if (answer) {
      EXPECT_TRUE(model.Members.back().UserLoads.IsEmpty());
    }
    EXPECT_EQ(Member(model, 1).UserLoads.Get(1).Count(), 2);  // the joined members are untouched
  }
}

// Pieces lying end to end, one drawn against the joined member's direction: their floor loads go
// onto the joined member at their places along it, and the case totals stay those of the pieces:
// case 1 a triangle of 1 over 4 m (2), 3 at a point and a triangle of 2 over 6 m (6); case 2 0.5
// over 6 m (3).
TEST(JoinMembers, FloorLoadsFollowPiecesLyingEndToEnd) {
  Model model;
  AddNode(model, 0, 0, 3);
  AddNode(model, 4, 0, 3);
  AddNode(model, 10, 0, 3);
  AddMember(model, 1, 2);
  AddMember(model, 3, 2);
  Member(model, 1).SlabLoads.Edit(1).Add(TMemberLoad{20, {0, 0, 0.5, -1, 1, 0, 0, 0}});
  Member(model, 1).SlabLoads.Edit(1).Add(TMemberLoad{9, {0.5, -3}});
  Member(model, 2).SlabLoads.Edit(1).Add(TMemberLoad{20, {0, -2, 1, 0, 0, 0, 0, 0}});
  Member(model, 2).SlabLoads.Edit(2).Add(TMemberLoad{14, {0, 0, 1, 0, 0, -0.5, 0, 0}});
  model.FloorLoadFile.Read = true;
  qvtest::RecordingReporter reporter;

  ASSERT_TRUE(JoinMembers(model, "1,2", reporter));

  EXPECT_TRUE(reporter.questions.empty());  // no load goes
  EXPECT_TRUE(reporter.messages.empty());
  const TGraphLine& joined = model.Members.back();
  ASSERT_EQ(joined.NodeI, 1);
  ASSERT_EQ(joined.SlabLoads.Get(1).Count(), 3);
  EXPECT_EQ(joined.SlabLoads.Get(1).Loads[0].Values, (std::array<double, 8>{0, 0, 0.2, -1, 0.4, 0, 0, 0}));
  EXPECT_EQ(joined.SlabLoads.Get(1).Loads[1].Values, (std::array<double, 8>{0.2, -3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(joined.SlabLoads.Get(1).Loads[2].Values, (std::array<double, 8>{0.4, 0, 1, -2, 0, 0, 0, 0}));
  EXPECT_NEAR(qvtest::FloorLoadTotal(model, joined, 1), -11.0, 1e-12);
  EXPECT_NEAR(qvtest::FloorLoadTotal(model, joined, 2), -3.0, 1e-12);
  EXPECT_TRUE(model.FloorLoadFile.Carried);
  EXPECT_TRUE(model.FloorLoadFile.NotCarried.empty());
}

// Pieces with a gap or an overlap between them cannot carry their floor loads: the question counts
// them with the members' own loads, and after the join they are marked out of date and said so.
TEST(JoinMembers, FloorLoadsOfPiecesNotEndToEndAreCountedAndMarkedOutOfDate) {
  for (const double secondFrom : {5.0, 3.0}) {  // a gap of 1 m, an overlap of 1 m
    SCOPED_TRACE(secondFrom);
    Model model;
    AddNode(model, 0, 0, 3);
    AddNode(model, 4, 0, 3);
    AddNode(model, secondFrom, 0, 3);
    AddNode(model, 6, 0, 3);
    AddMember(model, 1, 2);
    AddMember(model, 3, 4);
    Member(model, 1).SlabLoads.Edit(1).Add(TMemberLoad{14, {0, 0, 1, 0, 0, -1, 0, 0}});
    Member(model, 1).SlabLoads.Edit(2).Add(TMemberLoad{14, {0, 0, 1, 0, 0, -1, 0, 0}});
    Member(model, 2).SlabLoads.Edit(1).Add(TMemberLoad{14, {0, 0, 1, 0, 0, -1, 0, 0}});
    Member(model, 2).UserLoads.Edit(1).Add(TMemberLoad{14, {0, 0, 1, 0, 0, -2, 0, 0}});
    model.FloorLoadFile.Read = true;
    qvtest::RecordingReporter reporter;
    reporter.answers.push_back(true);

    ASSERT_TRUE(JoinMembers(model, "1,2", reporter));

    ASSERT_EQ(reporter.questions.size(), 1u);
    EXPECT_EQ(reporter.questions[0], FormatText(TextId::JoinDropLoadsWithFloorQuestion, {"4", "3"}));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0],
              FormatText(TextId::FloorLoadsNotCarried, {"1, 2", GetText(TextId::FloorLoadsNotEndToEnd)}));
    EXPECT_TRUE(model.Members.back().SlabLoads.IsEmpty());
    EXPECT_TRUE(model.FloorLoadFile.Carried);
    EXPECT_EQ(model.FloorLoadFile.NotCarried, (std::vector<int>{1, 2}));
  }
}

TEST(JoinMembers, BadListsChangeNothing) {
  struct Case { const char* list; const char* named; };
  const Case cases[] = {
      {"", nullptr},
      {"2", nullptr},
      {"1,1", "1"},
      {"2,3,2", "2"},
      {"1,99", "99"},
      {"1,x", "x"},
      {"1,,2", nullptr},
      {"5,1", "5"},  // member 5 has zero length
      {"6,1", "6"},  // member 6 names a joint that does not exist
  };
  for (const Case& c : cases) {
    Model model = SlopedLine();
    AddNode(model, 1, 0, 0);  // joint 5 coincides with joint 1
    model.Members.push_back(model.Members.front());
    model.Members.back().Number = 5;
    model.Members.back().NodeI = 1;
    model.Members.back().NodeJ = 5;
    model.Members.push_back(model.Members.back());
    model.Members.back().Number = 6;
    model.Members.back().NodeJ = 77;
    const std::size_t before = model.Members.size();
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(JoinMembers(model, c.list, reporter)) << c.list;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.list;
    if (c.named != nullptr) {
      EXPECT_NE(reporter.messages[0].find(c.named), std::string::npos) << c.list << ": " << reporter.messages[0];
    }
    EXPECT_EQ(model.Members.size(), before) << c.list;
    EXPECT_FALSE(model.ModelModified) << c.list;
    EXPECT_EQ(model.LastMemberNo, 10) << c.list;
  }
}

TEST(JoinMembers, MessagesFollowTheInterfaceLanguage) {
  const int saved = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  Model model = SlopedLine();
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(JoinMembers(model, "1,42", reporter));
  SetCurrentLanguage(saved);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], "There is no member \"42\"; the members were not joined.");
}

TEST(JoinMembers, NoMemberNumberLeft) {
  Model model = SlopedLine();
  model.LastMemberNo = MaxElementNumber;
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(JoinMembers(model, "1,2", reporter));
  EXPECT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(model.Members.size(), 3u);
}

}  // namespace
}  // namespace quorvat
