// Lines of a drawing becoming joints and members: the shared ends, the merge tolerance and its
// chains, the vertical axis, and the lines that make no member.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "modelfile/DrawingLineImport.h"

using namespace quorvat;

namespace {

// Tests ImportDwgLines by passing it drawing lines and checking the joints and members it leaves
// in the model. The fixture resets the model before each test. Import forwards the lines, a
// vertical axis and the recording reporter. ExpectJoints and ExpectMembers then compare the result
// in order, and they require numbers to run 1, 2, 3 in the order the vectors list them. The cases
// cover merging of close ends (including chains), axis remapping, degenerate and repeated lines, a
// large drawing, a joint count too large to number, and an empty input.
struct Joint {
  double x, y, z;
};

class DrawingLineImportTest : public ::testing::Test {
 protected:
  // Each test starts from an empty model; tests that run several cases also call ResetModel
  // themselves before each case.
  void SetUp() override { ResetModel(model); }

  // The vertical axis defaults to Z, which the axis test shows passes a drawing point through
  // unchanged.
  DrawingImportResult Import(const std::vector<DrawingLine>& lines, VerticalAxis vertical = VerticalAxis::Z) {
    return ImportDwgLines(model, lines, vertical, reporter);
  }
  // The count is checked with ASSERT first, so the loop never indexes past the model's nodes.
  // Joint k must carry number k+1, so joints are expected to be numbered densely in the order
  // their ends first appear.
  void ExpectJoints(const std::vector<Joint>& joints, const std::string& what) {
    ASSERT_EQ(model.Nodes.size(), joints.size()) << what;
    for (std::size_t k = 0; k < joints.size(); ++k) {
      const TGraphNode& n = model.Nodes[k];
      EXPECT_EQ(n.Number, k + 1) << what;
      EXPECT_DOUBLE_EQ(n.X, joints[k].x) << what << " joint " << k + 1;
      EXPECT_DOUBLE_EQ(n.Y, joints[k].y) << what << " joint " << k + 1;
      EXPECT_DOUBLE_EQ(n.Z, joints[k].z) << what << " joint " << k + 1;
    }
  }
  // Member k+1 runs between the joints numbered ends[k].
  void ExpectMembers(const std::vector<std::pair<int, int>>& ends, const std::string& what) {
    // ASSERT stops this helper before it indexes a short member list. NodeI and NodeJ are compared
    // with their direction, so a member stored with its ends swapped fails.
    ASSERT_EQ(model.Members.size(), ends.size()) << what;
    for (std::size_t k = 0; k < ends.size(); ++k) {
      const TGraphLine& m = model.Members[k];
      EXPECT_EQ(m.Number, k + 1) << what;
      EXPECT_EQ(m.NodeI, ends[k].first) << what << " member " << k + 1;
      EXPECT_EQ(m.NodeJ, ends[k].second) << what << " member " << k + 1;
    }
  }

  Model model;
  // Collects every message the import reports, so a test can require a clean import to say
  // nothing.
  qvtest::RecordingReporter reporter;
};

TEST_F(DrawingLineImportTest, SharedEndsBecomeOneJointAndMembersTakeTheirDefaults) {
  // Three nodes are already present, so the check below for exactly three joints shows the old
  // nodes were replaced and not appended to.
  model.Nodes.resize(3);  // whatever was there is replaced
  const DrawingImportResult result = Import({{0, 0, 0, 6, 0, 0}, {6, 0, 0, 6, 0, 3.5}});
  EXPECT_TRUE(result.imported);
  ExpectJoints({{0, 0, 0}, {6, 0, 0}, {6, 0, 3.5}}, "two lines");
  ExpectMembers({{1, 2}, {2, 3}}, "two lines");
  EXPECT_EQ(model.LastNodeNo, 3);
  EXPECT_EQ(model.LastMemberNo, 2);
  // These are the defaults a new member receives: end codes of six ones at both ends, and a
  // visibility flag of 1 on its joints.
  EXPECT_EQ(std::string(model.Members[1].EndCodeI.str()), "111111");
  EXPECT_EQ(std::string(model.Members[1].EndCodeJ.str()), "111111");
  EXPECT_EQ(model.Nodes[2].Visible[0], 1);
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(DrawingLineImportTest, EndsMergeWithinTheToleranceAndTheFirstKeepsItsPlace) {
  // The first and third cases bracket the tolerance from both sides: ends 0.005 apart on every
  // axis merge, and ends 0.02 apart do not. In the chain case, an end 0.016 from joint 1 joins it
  // only because an earlier end 0.008 away already did.
  struct Case {
    const char* what;
    std::vector<DrawingLine> lines;
    std::vector<Joint> joints;
    std::vector<std::pair<int, int>> members;
  } cases[] = {
      {"0.005 apart: merged, first kept", {{0, 0, 0, 5, 0, 0}, {5.005, 0, 0, 5, 4, 0}},
       {{0, 0, 0}, {5, 0, 0}, {5, 4, 0}}, {{1, 2}, {2, 3}}},
      {"0.005 apart in every axis", {{0, 0, 0, 5, 0, 0}, {4.995, 0.005, -0.005, 5, 4, 0}},
       {{0, 0, 0}, {5, 0, 0}, {5, 4, 0}}, {{1, 2}, {2, 3}}},
      {"0.02 apart: two joints", {{0, 0, 0, 5, 0, 0}, {5.02, 0, 0, 5, 4, 0}},
       {{0, 0, 0}, {5, 0, 0}, {5.02, 0, 0}, {5, 4, 0}}, {{1, 2}, {3, 4}}},
      // 0.008 steps: the third end is not near the first joint, yet it lands on it through the second
      {"chain of close ends", {{0, 0, 0, 0, 0, 5}, {0.008, 0, 0, 10, 0, 0}, {0.016, 0, 0, 0, 10, 0}},
       {{0, 0, 0}, {0, 0, 5}, {10, 0, 0}, {0, 10, 0}}, {{1, 2}, {1, 3}, {1, 4}}},
  };
  for (const Case& c : cases) {
    // Each case starts from a freshly reset model, independent of the one before.
    ResetModel(model);
    EXPECT_TRUE(Import(c.lines).imported) << c.what;
    ExpectJoints(c.joints, c.what);
    ExpectMembers(c.members, c.what);
  }
}

TEST_F(DrawingLineImportTest, VerticalAxisChoiceMapsTheDrawingOntoTheModel) {
  struct Case {
    VerticalAxis vertical;
    DrawingLine line;
    Joint end;
  } cases[] = {
      {VerticalAxis::Z, {0, 0, 0, 1, 2, 3}, {1, 2, 3}},
      {VerticalAxis::Y, {0, 0, 0, 0, 3, 0}, {0, 0, 3}},  // a drawing's Y-up column stands up
      {VerticalAxis::Y, {0, 0, 0, 1, 2, 3}, {1, 3, 2}},
      {VerticalAxis::X, {0, 0, 0, 1, 2, 3}, {3, 2, 1}},
  };
  // With Y vertical the drawing's Y and Z swap, so (1,2,3) becomes (1,3,2); with X vertical, X and
  // Z swap, giving (3,2,1); Z leaves the point as drawn.
  for (const Case& c : cases) {
    ResetModel(model);
    Import({c.line}, c.vertical);
    // The line's start at the origin maps to joint 1 at the origin under every swap, so only the
    // far end varies; the enum's integer value labels the failure.
    ExpectJoints({{0, 0, 0}, c.end}, "axis " + std::to_string(static_cast<int>(c.vertical)));
  }
}

TEST_F(DrawingLineImportTest, DegenerateAndRepeatedLinesMakeNoMemberAndAreCounted) {
  // Only the first and last lines make members. The second line's ends, 0.004 apart, merge into
  // one joint; the third line is the first reversed; the fourth matches the first within
  // tolerance. The degenerate line still creates joint 3 at (2,2,0), so (4,3,0) becomes joint 4
  // and the last member runs 2-4.
  const DrawingImportResult result = Import({
      {0, 0, 0, 4, 0, 0},
      {2, 2, 0, 2.004, 2, 0},  // both ends on one joint
      {4, 0, 0, 0, 0, 0},      // the first line reversed
      {0, 0, 0, 4, 0.003, 0},  // the first line again, within the tolerance
      {4, 0, 0, 4, 3, 0},
  });
  EXPECT_EQ(result.degenerate, 1);
  EXPECT_EQ(result.duplicates, 2);
  ExpectJoints({{0, 0, 0}, {4, 0, 0}, {2, 2, 0}, {4, 3, 0}}, "dropped");
  ExpectMembers({{1, 2}, {2, 4}}, "dropped");
  // Both counts come in one message, which must contain the digits 1 and 2.
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find('1'), std::string::npos);
  EXPECT_NE(reporter.messages[0].find('2'), std::string::npos);
}

TEST_F(DrawingLineImportTest, EveryLineOfALargeDrawingIsAMember) {
  std::vector<DrawingLine> lines;
  // The 1500 vertical lines share no ends, so they give 3000 joints. Member k+1 runs from joint
  // 2k+1 to joint 2k+2, so the last member ends at 3000.
  for (int k = 0; k < 1500; ++k) lines.push_back({double(k), 0, 0, double(k), 3, 0});
  EXPECT_EQ(Import(lines).members, 1500);
  EXPECT_EQ(model.Members.back().Number, 1500);
  EXPECT_EQ(model.Members.back().NodeJ, 3000);
}

TEST_F(DrawingLineImportTest, MoreJointsThanNumbersCanNameLeavesTheModelAlone) {
  std::vector<DrawingLine> lines;
  // 33000 separate lines need 66000 joints. The import must refuse them, keep the one node added
  // beforehand, and report once.
  for (int k = 0; k < 33000; ++k) lines.push_back({double(k), 0, 0, double(k), 3, 0});
  AddNode(model, 1, 1, 1);
  EXPECT_FALSE(Import(lines).imported);
  EXPECT_EQ(model.Nodes.size(), 1u);
  EXPECT_EQ(reporter.messages.size(), 1u);
}

TEST_F(DrawingLineImportTest, NoLinesGiveAnEmptyModel) {
  // This node must be gone afterwards: an empty line list still succeeds and leaves an empty
  // model.
  AddNode(model, 1, 1, 1);
  EXPECT_TRUE(Import({}).imported);
  EXPECT_TRUE(model.Nodes.empty());
  EXPECT_TRUE(model.Members.empty());
}

}  // namespace
