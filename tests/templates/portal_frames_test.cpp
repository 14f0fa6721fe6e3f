// The two portal-frame templates: joints, members, supports and what the model keeps.
#include <gtest/gtest.h>

#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "FrameChecks.h"
#include "templates/PortalFrames.h"
#include "templates/TemplateTexts.h"

namespace quorvat {
namespace {

using qvtest::MemberEndList;

// Bays is overridden by the tests that need more than one; the other values stay as listed.
const PortalFrame1Dimensions kSideBays{1, 18, 6, 4, 5, 7, 9};

// One bay gives 2 + 9 = 11 joints across x = 0 to 30. Joints are checked by number, and the member
// list checks both the ends and the order.
TEST(PortalFrame1, OneBay) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(GeneratePortalFrame1(model, kSideBays, reporter));
  ASSERT_EQ(model.Nodes.size(), 11u);
  qvtest::ExpectJoints(model, {{1, 0, 0}, {2, 0, 4}, {3, 6, 0}, {4, 6, 5}, {5, 6, 7}, {6, 15, 9},
                               {7, 24, 0}, {8, 24, 5}, {9, 24, 7}, {10, 30, 0}, {11, 30, 4}});
  EXPECT_EQ(qvtest::MemberEnds(model), (MemberEndList{{1, 2}, {2, 4}, {3, 4}, {4, 5}, {5, 6}, {6, 9}, {7, 8}, {8, 9},
                                                      {8, 11}, {10, 11}}));
  qvtest::ExpectNumberedInOrder(model);
}

// The second bay adds 9 joints (20 in all) and 9 members (19) and is shifted by 30, so its ridge
// is at x = 45. It starts at x = 30, where the first bay's last column stands. Its member 11 runs
// from joint 11 on that column to joint 13 of the new bay.
TEST(PortalFrame1, SecondBaySharesTheOuterColumn) {
  Model model;
  qvtest::RecordingReporter reporter;
  PortalFrame1Dimensions two = kSideBays;
  two.Bays = 2;
  ASSERT_TRUE(GeneratePortalFrame1(model, two, reporter));
  ASSERT_EQ(model.Nodes.size(), 20u);
  ASSERT_EQ(model.Members.size(), 19u);
  qvtest::ExpectJoints(model, {{10, 30, 0}, {11, 30, 4}, {12, 36, 0}, {15, 45, 9}, {19, 60, 0}, {20, 60, 4}});
  EXPECT_EQ(qvtest::MemberEnds(model)[10], std::make_pair(11, 13));
  EXPECT_EQ(qvtest::MemberEnds(model)[18], std::make_pair(19, 20));
  qvtest::ExpectNumberedInOrder(model);
}

// Two spans of 12 give feet and eaves at x = 0, 12 and 24, with eaves at height 5 and ridges at x
// = 6 and 18 at height 7.
TEST(PortalFrame2, TwoSpans) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(GeneratePortalFrame2(model, {2, 12, 5, 7}, reporter));
  ASSERT_EQ(model.Nodes.size(), 8u);
  qvtest::ExpectJoints(model, {{1, 0, 0}, {2, 0, 5}, {3, 6, 7}, {4, 12, 0}, {5, 12, 5}, {6, 18, 7}, {7, 24, 0}, {8, 24, 5}});
  EXPECT_EQ(qvtest::MemberEnds(model), (MemberEndList{{1, 2}, {2, 3}, {3, 5}, {4, 5}, {5, 6}, {6, 8}, {7, 8}}));
  qvtest::ExpectNumberedInOrder(model);
}

// For every bay count from 1 to 20 and both templates, the model starts with load cases, a
// material, a section and grid points. It must come back emptied of them, holding only restraint
// pattern 1 (111111).
TEST(PortalFrames, CountsFeetAndAnEmptiedModel) {
  for (int bays = 1; bays <= 20; ++bays) {
    for (int kind = 1; kind <= 2; ++kind) {
      Model model;
      model.LoadCaseCount = 3;
      model.Materials.Add(TVlThanh{});
      model.Sections.Add(TTDThanh{});
      model.GridCount = {1, 1, 0};
      model.GridSpacing[0][1] = model.GridSpacing[1][1] = 2;
      RebuildGridPoints(model);
      qvtest::RecordingReporter reporter;
      PortalFrame1Dimensions one = kSideBays;
      one.Bays = bays;
      const bool built = kind == 1 ? GeneratePortalFrame1(model, one, reporter)
                                   : GeneratePortalFrame2(model, {bays, 12, 5, 7}, reporter);
      ASSERT_TRUE(built);
      EXPECT_EQ(static_cast<long long>(model.Nodes.size()),
                kind == 1 ? PortalFrame1JointCount(bays) : PortalFrame2JointCount(bays));
      EXPECT_EQ(static_cast<long long>(model.Members.size()),
                kind == 1 ? PortalFrame1MemberCount(bays) : PortalFrame2MemberCount(bays));
      // Also pins the formulas themselves: two bays give 2 + 18 = 20 joints for the first template
      // and 1 + 6 = 7 members for the second.
      EXPECT_EQ(PortalFrame1JointCount(bays), 2 + 9 * bays);
      EXPECT_EQ(PortalFrame2MemberCount(bays), 1 + 3 * bays);
      EXPECT_EQ(model.LoadCaseCount, 0);
      EXPECT_EQ(model.Materials.Count(), 0);
      EXPECT_EQ(model.Sections.Count(), 0);
      EXPECT_TRUE(model.GridPoints.empty());
      EXPECT_FALSE(model.ModelModified) << "the edit door that runs the template marks the model";
      ASSERT_EQ(model.RestraintPatterns.Count(), 1);
      EXPECT_EQ(model.RestraintPatterns[1], "111111");
      // Every column foot is fixed, nothing above ground is.
      int feet = 0;
      for (const TGraphNode& node : model.Nodes) {
        // Restraint holds a pattern number: 1 for a joint at ground level and 0 for any other
        // joint.
        EXPECT_EQ(node.Restraint, node.Z == 0.0 ? 1 : 0);
        feet += node.Z == 0.0;
      }
      // One bay of the first template has 4 feet (x = 0, 6, 24 and 30); each further bay adds 3,
      // and each span of the second adds 1.
      EXPECT_EQ(feet, kind == 1 ? 1 + 3 * bays : 1 + bays);
    }
  }
}

// Both oversized requests are refused before the model is emptied, so LoadCaseCount stays 2 and
// the reporter gets one TemplateTooLarge message for each refusal.
TEST(PortalFrames, TooManyBaysAreRefusedBeforeTheModelIsEmptied) {
  Model model;
  model.LoadCaseCount = 2;
  qvtest::RecordingReporter reporter;
  PortalFrame1Dimensions many = kSideBays;
  many.Bays = 7282;  // 2 + 9 · 7282 = 65540 joints
  EXPECT_FALSE(GeneratePortalFrame1(model, many, reporter));
  EXPECT_FALSE(GeneratePortalFrame2(model, {21845, 12, 5, 7}, reporter));  // 65536 members
  EXPECT_EQ(reporter.messages,
            (std::vector<std::string>{GetText(TextId::TemplateTooLarge), GetText(TextId::TemplateTooLarge)}));
  EXPECT_EQ(model.LoadCaseCount, 2);
  // The largest frame that fits is built.
  EXPECT_TRUE(GeneratePortalFrame2(model, {21844, 12, 5, 7}, reporter));
  // 1 + 3·21844 = 65533 members; one more bay would give the 65536 refused above.
  EXPECT_EQ(model.LastMemberNo, 65533);
}

}  // namespace
}  // namespace quorvat
