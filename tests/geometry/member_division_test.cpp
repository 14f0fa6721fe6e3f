// Dividing the selected members into equal segments or segments of given lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeometryChecks.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "geometry/GeometryTexts.h"
#include "geometry/MemberDivision.h"

namespace quorvat {
namespace {

// Equal segments: n is the segment count and no lengths are given.
DivisionRequest Automatic(int n) { return {DivisionMode::Automatic, n, {}}; }
// Given lengths: the expectations show they set the first n-1 segments, while the last segment
// takes what is left.
DivisionRequest UserDefined(int n, std::array<double, 4> lengths) { return {DivisionMode::UserDefined, n, lengths}; }

std::vector<double> JointXs(const Model& model) {
  std::vector<double> xs;
  for (const TGraphNode& n : model.Nodes) xs.push_back(n.X);
  return xs;
}

TEST(MemberDivision, DivisionPointsAndSegments) {
  struct Case {
    const char* name;
    double length;
    DivisionRequest request;
    std::vector<double> joints;       // x of every joint afterwards, in table order
    std::vector<std::string> spans;   // every member afterwards
  };
  // New division joints are appended after joint 2 in table order. With lengths 2 and 3 on a
  // member of length 10, the points fall at 2 and 5 and the last segment is 5 long. Four lengths
  // of 1 leave 6 for the fifth segment.
  const Case cases[] = {
      {"automatic 2", 6, Automatic(2), {0, 6, 3}, {"1:0-3", "2:3-6"}},
      {"automatic 3", 9, Automatic(3), {0, 9, 3, 6}, {"1:0-3", "2:3-6", "3:6-9"}},
      {"user 3 of 2 and 3", 10, UserDefined(3, {2, 3, 0, 0}), {0, 10, 2, 5}, {"1:0-2", "2:2-5", "3:5-10"}},
      {"user 5", 10, UserDefined(5, {1, 1, 1, 1}), {0, 10, 1, 2, 3, 4},
       {"1:0-1", "2:1-2", "3:2-3", "4:3-4", "5:4-10"}},
  };
  for (const Case& c : cases) {
    Model model;
    qvtest::RecordingReporter reporter;
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, c.length, 0, 0);
    b.Member(1, 1, 2);
    model.Members[0].Selected = 1;
    EXPECT_EQ(DivideMembers(model, c.request, reporter), GeometryOutcome::Changed) << c.name;
    EXPECT_EQ(JointXs(model), c.joints) << c.name;
    EXPECT_EQ(qvtest::Spans(model), c.spans) << c.name;
    EXPECT_TRUE(reporter.messages.empty()) << c.name;
    // Joints are numbered consecutively from 1, so the last joint number equals the joint count.
    EXPECT_EQ(model.LastNodeNo, static_cast<int>(c.joints.size()));
  }
}

// Both members run between the same two joints in opposite directions. Their midpoints coincide,
// so exactly one new joint (3) is created and shared, and the two second pieces are appended as
// members 3 and 4.
TEST(MemberDivision, OppositeMembersShareTheirDivisionJoint) {
  Model model;
  qvtest::RecordingReporter reporter;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 6, 0, 0);
  b.Member(1, 1, 2);
  b.Member(2, 2, 1);
  for (TGraphLine& m : model.Members) m.Selected = 1;
  ASSERT_EQ(DivideMembers(model, Automatic(2), reporter), GeometryOutcome::Changed);
  EXPECT_EQ(model.Nodes.size(), 3u);
  EXPECT_EQ(qvtest::Spans(model), (std::vector<std::string>{"1:0-3", "2:6-3", "3:3-6", "4:3-0"}));
}

// Joint 5 lies away from every division point, so the matching joint is not simply the last joint
// in the table.
TEST(MemberDivision, PointNearAJointUsesTheLatestSuchJoint) {
  // Joints 3 and 4 both lie within the tolerance of the point at 1/3; the later one is used.
  Model model;
  qvtest::RecordingReporter reporter;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 1, 0, 0);
  b.Joint(3, 1.0 / 3 + 4e-6, 0, 0);
  b.Joint(4, 1.0 / 3 - 4e-6, 0, 0);
  b.Joint(5, 7, 7, 7);  // the last joint lies elsewhere
  b.Member(1, 1, 2);
  model.Members[0].Selected = 1;
  ASSERT_EQ(DivideMembers(model, Automatic(3), reporter), GeometryOutcome::Changed);
  EXPECT_EQ(model.Nodes.size(), 6u);  // only the point at 2/3 is new
  EXPECT_EQ(model.Members[0].NodeJ, 4);
  EXPECT_EQ(model.Members[1].NodeI, 4);
}

// Member 1 is 10 long and member 2 is 4 long. Any refusal must leave both members undivided. The
// sum of given lengths must be below the length of each selected member: 4 equal to member 2's
// length is refused, and 2+4=6 fits member 1 but not member 2, so the whole command is refused. N
// = 0 is refused without a message.
TEST(MemberDivision, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    DivisionRequest request;
    int message;  // 0: none
  };
  const Case cases[] = {
      {"N = 1", Automatic(1), GeometryText::SegmentCountOne},
      {"N = 0", Automatic(0), 0},
      {"user N = 6", UserDefined(6, {1, 1, 1, 1}), GeometryText::SegmentCountAboveFive},
      {"sum equal to a length", UserDefined(2, {4, 0, 0, 0}), GeometryText::SegmentLengthsTooLong},
      {"2 + 4 against lengths 10 and 4", UserDefined(3, {2, 4, 0, 0}), GeometryText::SegmentLengthsTooLong},
  };
  for (const Case& c : cases) {
    Model model;
    qvtest::RecordingReporter reporter;
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 10, 0, 0);
    b.Joint(3, 0, 4, 0);
    b.Member(1, 1, 2);
    b.Member(2, 1, 3);
    for (TGraphLine& m : model.Members) m.Selected = 1;
    EXPECT_EQ(DivideMembers(model, c.request, reporter), GeometryOutcome::Refused) << c.name;
    EXPECT_EQ(model.Nodes.size(), 3u) << c.name;
    EXPECT_EQ(model.Members.size(), 2u) << c.name;
    EXPECT_EQ(model.Members[0].NodeJ, 2);
    if (c.message == 0) {
      EXPECT_TRUE(reporter.messages.empty()) << c.name;
    } else {
      EXPECT_EQ(reporter.messages, std::vector<std::string>{GetText(c.message)}) << c.name;
    }
  }
}

// With nothing selected the result is Unchanged, and the single message in the final check shows
// this first call reported nothing.
TEST(MemberDivision, NothingSelectedOrNoNumbersLeft) {
  Model model;
  qvtest::RecordingReporter reporter;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 6, 0, 0);
  b.Joint(3, 0, 6, 0);
  b.Member(1, 1, 2);
  b.Member(2, 1, 3);
  EXPECT_EQ(DivideMembers(model, Automatic(2), reporter), GeometryOutcome::Unchanged);
  EXPECT_EQ(model.Members.size(), 2u);

  // The second member's division would pass the last joint number: the first stays whole too.
  for (TGraphLine& m : model.Members) m.Selected = 1;
  // One joint number is left. Member 1's midpoint would take it and member 2's would pass the
  // limit, so neither member is divided.
  model.LastNodeNo = MaxElementNumber - 1;
  EXPECT_EQ(DivideMembers(model, Automatic(2), reporter), GeometryOutcome::Refused);
  EXPECT_EQ(model.Nodes.size(), 3u);
  // Member 2 runs from (0,0) to (0,6), so its x span is 0-0.
  EXPECT_EQ(qvtest::Spans(model, 0), (std::vector<std::string>{"1:0-6", "2:0-0"}));
  EXPECT_EQ(model.LastNodeNo, MaxElementNumber - 1);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{GetText(TextId::GeometryTooManyElements)});
}

// In Automatic mode no length field is enabled. In UserDefined mode a count of N enables N-1
// length fields (2 gives 1, 5 gives 4). Empty or non-numeric text gives no field and no message; 0
// and 1 are invalid, and 6 is above five.
TEST(MemberDivision, DialogFieldRules) {
  struct FieldCase {
    DivisionMode mode;
    const char* text;
    int enabled;
    int message;
  };
  const FieldCase fields[] = {
      {DivisionMode::Automatic, "3", 0, 0},
      {DivisionMode::UserDefined, "", 0, 0},
      {DivisionMode::UserDefined, "x", 0, 0},
      {DivisionMode::UserDefined, "1", 0, GeometryText::SegmentCountInvalid},
      {DivisionMode::UserDefined, "0", 0, GeometryText::SegmentCountInvalid},
      {DivisionMode::UserDefined, "2", 1, 0},
      {DivisionMode::UserDefined, "5", 4, 0},
      {DivisionMode::UserDefined, "6", 0, GeometryText::SegmentCountAboveFive},
  };
  for (const FieldCase& f : fields) {
    const SegmentFieldState state = SegmentFields(f.mode, f.text);
    EXPECT_EQ(state.enabledFields, f.enabled) << f.text;
    EXPECT_EQ(state.messageId, f.message) << f.text;
  }
  struct LengthCase {
    const char* text;
    int message;
  };
  // Blank text counts as empty. Text that is not a number, zero or negative is invalid. Only a
  // positive number returns 0.
  const LengthCase lengths[] = {{"", GeometryText::SegmentLengthEmpty}, {"  ", GeometryText::SegmentLengthEmpty},
                                {"abc", GeometryText::SegmentLengthInvalid}, {"0", GeometryText::SegmentLengthInvalid},
                                {"-2", GeometryText::SegmentLengthInvalid}, {"2.5", 0}};
  for (const LengthCase& l : lengths) {
    // Set to -1 so that a successful read is shown to have written 2.5.
    double value = -1;
    EXPECT_EQ(ReadSegmentLength(l.text, value), l.message) << l.text;
    if (l.message == 0) {
      EXPECT_EQ(value, 2.5);
    }
  }
}

}  // namespace
}  // namespace quorvat
