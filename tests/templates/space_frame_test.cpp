// The space-frame template: joint numbering and coordinates, member order, what survives, refusals.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/TextIds.h"
#include "templates/SpaceFrame.h"
#include "templates/TemplateTexts.h"

namespace quorvat {
namespace {

using Ends = std::vector<std::pair<int, int>>;

// Builds a template from one spacing list per axis. Each axis's count is its list's length, and
// spacings are stored from index 1.
SpaceFrameTemplate Frame(const std::vector<double>& xs, const std::vector<double>& ys, const std::vector<double>& zs) {
  SpaceFrameTemplate frame;
  const std::vector<double>* axes[3] = {&xs, &ys, &zs};
  for (std::size_t a = 0; a < 3; ++a) {
    frame.SpaceFrameLineCount[a] = static_cast<int>(axes[a]->size());
    for (std::size_t i = 0; i < axes[a]->size(); ++i) frame.SpaceFrameSpacing[a][i + 1] = (*axes[a])[i];
  }
  return frame;
}

// Ends in table order, so comparisons check member order too.
Ends MemberEnds(const Model& model) {
  Ends ends;
  for (const TGraphLine& m : model.Members) ends.emplace_back(m.NodeI, m.NodeJ);
  return ends;
}

// Two X spacings, one Y spacing and one storey give 3·2 = 6 plan positions on each of 2 levels.
// The 12 joints are numbered X fastest, then Y, then level. Base joints 1–6 get pattern 1 and
// joints 7–12 none. Members come as the X beams row by row, then the Y beams, then a column from
// each base joint to the joint 6 numbers above it.
TEST(SpaceFrame, TwoBaysOneRowOneStorey) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(GenerateSpaceFrame(model, Frame({6, 6}, {5}, {3.6}), reporter));
  ASSERT_EQ(model.Nodes.size(), 12u);
  EXPECT_EQ(model.LastNodeNo, 12);
  struct Joint {
    int number;
    double x, y, z;
    int restraint;
  };
  const Joint joints[] = {{1, 0, 0, 0, 1}, {3, 12, 0, 0, 1}, {4, 0, 5, 0, 1},   {6, 12, 5, 0, 1},
                          {7, 0, 0, 3.6, 0}, {8, 6, 0, 3.6, 0}, {12, 12, 5, 3.6, 0}};
  for (const Joint& j : joints) {
    const TGraphNode& node = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, j.number))];
    EXPECT_DOUBLE_EQ(node.X, j.x) << j.number;
    EXPECT_DOUBLE_EQ(node.Y, j.y) << j.number;
    EXPECT_DOUBLE_EQ(node.Z, j.z) << j.number;
    EXPECT_EQ(node.Restraint, j.restraint) << j.number;
  }
  ASSERT_EQ(model.RestraintPatterns.Count(), 1);
  EXPECT_EQ(model.RestraintPatterns[1], "111111");
  EXPECT_EQ(MemberEnds(model), (Ends{{7, 8}, {8, 9}, {10, 11}, {11, 12}, {7, 10}, {8, 11}, {9, 12},
                                     {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}}));
  EXPECT_EQ(model.LastMemberNo, 13);
  EXPECT_EQ(model.Members[12].Number, 13);
  EXPECT_EQ(model.Members[0].EndCodeI, "111111");
  EXPECT_FALSE(model.ModelModified) << "the edit door that runs the template marks the model";
}

// Cases include axes with no lines. Besides the count formulas, every member must be parallel to
// one axis, i.e. its ends differ in exactly one coordinate.
TEST(SpaceFrame, CountsFollowTheFormulas) {
  struct Case {
    std::vector<double> xs, ys, zs;
  };
  const std::vector<Case> cases = {{{1}, {}, {}}, {{1, 2, 3}, {4, 5}, {3, 3, 3}}, {{}, {}, {2}}, {{1}, {1}, {}}};
  for (const Case& c : cases) {
    Model model;
    qvtest::RecordingReporter reporter;
    ASSERT_TRUE(GenerateSpaceFrame(model, Frame(c.xs, c.ys, c.zs), reporter));
    const int nx = static_cast<int>(c.xs.size()), ny = static_cast<int>(c.ys.size()), nz = static_cast<int>(c.zs.size());
    EXPECT_EQ(static_cast<long long>(model.Nodes.size()), SpaceFrameJointCount(nx, ny, nz));
    EXPECT_EQ(static_cast<long long>(model.Members.size()), SpaceFrameMemberCount(nx, ny, nz));
    // Every member joins two joints one spacing apart along one axis.
    for (const TGraphLine& m : model.Members) {
      const TGraphNode& a = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, m.NodeI))];
      const TGraphNode& b = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, m.NodeJ))];
      // Coordinates are compared exactly, so joints on one line must carry the very same value.
      const int differing = (a.X != b.X) + (a.Y != b.Y) + (a.Z != b.Z);
      EXPECT_EQ(differing, 1) << m.Number;
    }
  }
}

// s = 2 joints per level. The column at plan position p runs p → p+s → p+2s, and both pieces of
// one position come one after the other.
TEST(SpaceFrame, ColumnsOfOnePlanPositionFollowEachOther) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(GenerateSpaceFrame(model, Frame({4}, {}, {3, 3}), reporter));
  const int s = 2;
  // Two levels of one beam each, then the columns.
  const Ends all = MemberEnds(model);
  EXPECT_EQ(Ends(all.begin() + 2, all.end()), (Ends{{1, 1 + s}, {1 + s, 1 + 2 * s}, {2, 2 + s}, {2 + s, 2 + 2 * s}}));
}

// Without a storey only the base level exists: 3·2 = 6 fixed joints and no member.
TEST(SpaceFrame, NoStoreyGivesTheFixedBaseOnly) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(GenerateSpaceFrame(model, Frame({3, 3}, {4}, {}), reporter));
  EXPECT_EQ(model.Nodes.size(), 6u);
  EXPECT_TRUE(model.Members.empty());
  for (const TGraphNode& node : model.Nodes) EXPECT_EQ(node.Restraint, 1);
}

// Joints, members and plates are replaced and the selection is cleared, while load cases,
// materials, grid points and stored restraint patterns stay.
TEST(SpaceFrame, KeepsLoadCasesPropertiesAndGridButNotPlates) {
  Model model;
  qvtest::ModelBuilder build(model);
  for (int j = 1; j <= 4; ++j) build.Joint(j, j, 0, 0);
  build.Member(1, 1, 2);
  build.Plate(1, {1, 2, 3, 4});
  model.LoadCaseCount = 2;
  model.Materials.Add(TVlThanh{});
  model.RestraintPatterns.Add(ShortText<6>("111000"));
  model.GridCount[0] = 1;
  model.GridSpacing[0][1] = 7;
  RebuildGridPoints(model);
  model.SelectionList = {1};
  model.SelectionKind = 2;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(GenerateSpaceFrame(model, Frame({6}, {}, {3}), reporter));
  EXPECT_EQ(model.LoadCaseCount, 2);
  EXPECT_EQ(model.Materials.Count(), 1);
  // One X grid line gives 2 points, kept as they were.
  EXPECT_EQ(model.GridPoints.size(), 2u);
  EXPECT_TRUE(model.Shells.empty());
  EXPECT_EQ(model.LastShellNo, 0);
  EXPECT_TRUE(model.SelectionList.empty());
  // The fixed pattern joins the stored one.
  EXPECT_EQ(model.RestraintPatterns.Count(), 2);
  // The appended fixed pattern is number 2, so base joints use it.
  EXPECT_EQ(model.Nodes[0].Restraint, 2);
}

// A refusal reports exactly one message and leaves the single existing joint in place. In the
// second case, MaxRestraintPatterns entries fill the table, so the fixed pattern cannot be added.
TEST(SpaceFrame, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    SpaceFrameTemplate frame;
    bool fullRestraints;
    int message;
  };
  SpaceFrameTemplate huge = Frame({}, {}, {});
  huge.SpaceFrameLineCount = {200, 200, 1};  // 201 × 201 × 2 joints
  const std::vector<Case> cases = {{"too many joints", huge, false, TextId::TemplateTooLarge},
                                   {"restraint table full", Frame({1}, {}, {1}), true, TextId::RestraintTableFull}};
  for (const Case& c : cases) {
    Model model;
    qvtest::ModelBuilder(model).Joint(1, 0, 0, 0);
    if (c.fullRestraints)
      for (int i = 0; i < MaxRestraintPatterns; ++i) model.RestraintPatterns.Add(ShortText<6>("100000"));
    qvtest::RecordingReporter reporter;
    EXPECT_FALSE(GenerateSpaceFrame(model, c.frame, reporter)) << c.what;
    EXPECT_EQ(reporter.messages, (std::vector<std::string>{GetText(c.message)})) << c.what;
    EXPECT_EQ(model.Nodes.size(), 1u) << c.what;
  }
}

// The axes are copied into both the template and the model grid, and the grid points (3·1·2 = 6)
// are rebuilt. The frame is generated with 6 joints, while the model plane stays as it was.
TEST(ApplySpaceFrame, StoresTheLinesIntoTemplateAndGrid) {
  Model model;
  model.ModelPlane = "XY";
  SpaceFrameTemplate frame;
  GridAxes axes;
  axes[0].Count = 2;
  axes[0].Spacing[1] = axes[0].Spacing[2] = 6;
  axes[0].Names[1] = "B";
  axes[2].Count = 1;
  axes[2].Spacing[1] = 3.6;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ApplySpaceFrame(model, frame, axes, reporter));
  EXPECT_EQ(frame.SpaceFrameLineCount, (std::array<int, 3>{2, 0, 1}));
  EXPECT_EQ(frame.SpaceFrameSpacing[2][1], 3.6);
  EXPECT_EQ(model.GridCount, (std::array<int, 3>{2, 0, 1}));
  EXPECT_EQ(model.GridNames[0][1], "B");
  EXPECT_EQ(model.GridPoints.size(), 6u);
  EXPECT_EQ(model.ModelPlane, "XY");  // left as it was
  EXPECT_EQ(model.Nodes.size(), 6u);
  // The next opening shows this template, with the grid's names.
  const GridAxes shown = SpaceFrameAxesOf(frame, model);
  EXPECT_EQ(shown[0].Count, 2);
  EXPECT_EQ(shown[0].Names[1], "B");
  // A frame refused leaves template and grid as they were.
  GridAxes huge;
  huge[0].Count = huge[1].Count = 200;
  huge[2].Count = 1;
  // 200 by 200 lines with one storey is past the joint limit, as in the refusals above, so nothing
  // is stored.
  EXPECT_FALSE(ApplySpaceFrame(model, frame, huge, reporter));
  EXPECT_EQ(frame.SpaceFrameLineCount, (std::array<int, 3>{2, 0, 1}));
  EXPECT_EQ(model.GridCount, (std::array<int, 3>{2, 0, 1}));
}

}  // namespace
}  // namespace quorvat
