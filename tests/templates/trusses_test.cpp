// The three truss templates: joints, members, counts, chord shapes and what the model keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "FrameChecks.h"
#include "templates/Trusses.h"

namespace quorvat {
namespace {

using qvtest::MemberEndList;

// EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning void.
Model Triangular(double l, int n, double h) {
  Model model;
  qvtest::RecordingReporter reporter;
  EXPECT_TRUE(GenerateTriangularTruss(model, {l, n, h, 0.0}, reporter));
  return model;
}

TEST(TriangularTruss, Defaults) {
  const Model model = Triangular(12, 6, 3);
  EXPECT_EQ(model.Nodes.size(), 18u);
  EXPECT_EQ(model.Members.size(), 33u);
  // With L = 12 and n = 6 the top chord has 2n+1 = 13 joints, 1 apart, rising 3/6 = 0.5 per step
  // to the apex at x = 6. The n−1 = 5 bottom joints, 14 to 18, sit at x = 2, 4, … 10.
  qvtest::ExpectJoints(model, {{1, 0, 0}, {2, 1, 0.5}, {7, 6, 3}, {12, 11, 0.5}, {13, 12, 0}, {14, 2, 0}, {18, 10, 0}});
  // Compared exactly, not with a tolerance: the last top joint must land on Z = 0 with no rounding
  // left over.
  EXPECT_EQ(model.Nodes[12].Z, 0.0);  // the right end lies on the ground line exactly
  // Members start with the 2n = 12 top-chord members, so index 12 is the first bottom-chord
  // member, from the left end (1) to the first bottom joint (14).
  EXPECT_EQ(qvtest::MemberEnds(model)[12], std::make_pair(1, 14));
  qvtest::ExpectNumberedInOrder(model);
}

TEST(TriangularTruss, TwoPanels) {
  const Model model = Triangular(8, 2, 2);
  // With L = 8, n = 2 and h = 2 the step is 2 and the rise 1. The single bottom joint 6 lies under
  // the apex. The members list the top chord, then the bottom chord, then the webs.
  qvtest::ExpectJoints(model, {{1, 0, 0}, {2, 2, 1}, {3, 4, 2}, {4, 6, 1}, {5, 8, 0}, {6, 4, 0}});
  EXPECT_EQ(qvtest::MemberEnds(model),
            (MemberEndList{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 6}, {6, 5}, {3, 6}, {2, 6}, {6, 4}}));
}

TEST(TrapezoidTruss1, OnePanel) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(GenerateTrapezoidTruss1(model, {16, 1, 1, 3.6}, reporter));
  // The ends stand at h = 1 and mid-span at h1 = 3.6. Top joints are 16/2 = 8 apart; each has a
  // bottom joint beneath it. The members list the chords, the three verticals, then the two
  // diagonals.
  qvtest::ExpectJoints(model, {{1, 0, 1}, {2, 8, 3.6}, {3, 16, 1}, {4, 0, 0}, {5, 8, 0}, {6, 16, 0}});
  EXPECT_EQ(qvtest::MemberEnds(model),
            (MemberEndList{{1, 2}, {2, 3}, {4, 5}, {5, 6}, {1, 4}, {2, 5}, {3, 6}, {1, 5}, {5, 3}}));
  qvtest::ExpectNumberedInOrder(model);
}

TEST(TrapezoidTruss1, BottomJointsUnderTheEvenTopJoints) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(GenerateTrapezoidTruss1(model, {12, 3, 1, 2.5}, reporter));
  // dx = 2: top joints 1..7 at 0, 2, .., 12; bottom 8..12 at 0, 2, 6, 10, 12.
  qvtest::ExpectJoints(model, {{4, 6, 2.5}, {8, 0, 0}, {9, 2, 0}, {10, 6, 0}, {11, 10, 0}, {12, 12, 0}});
}

TEST(TrapezoidTruss, PlainWebOnePanel) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(GenerateTrapezoidTruss(model, {16, 1, 2.2, 3.6}, false, reporter));
  EXPECT_EQ(model.Nodes.size(), 7u);
  // The plain web has bottom joints only at the ends (4, 5). Two web joints, 6 and 7, stand off
  // both chords at L/4 and 3L/4.
  qvtest::ExpectJoints(model, {{1, 0, 2.2}, {2, 8, 3.6}, {3, 16, 2.2}, {4, 0, 0}, {5, 16, 0}, {6, 4, 1.8}, {7, 12, 1.8}});
  EXPECT_EQ(qvtest::MemberEnds(model), (MemberEndList{{1, 2}, {2, 3}, {4, 5}, {1, 4}, {3, 5}, {1, 6}, {4, 6}, {6, 2},
                                                      {2, 7}, {7, 3}, {7, 5}}));
  qvtest::ExpectNumberedInOrder(model);
}

TEST(TrapezoidTruss, SubdividedWebOnePanel) {
  Model model;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(GenerateTrapezoidTruss(model, {16, 1, 2.2, 3.6}, true, reporter));
  EXPECT_EQ(model.Nodes.size(), 9u);
  EXPECT_EQ(model.Members.size(), 15u);
  // Sub-dividing halves the top-chord step to 4 and adds joints 2 and 4 at 2.9, midway between 2.2
  // and 3.6. That turns 7 joints and 11 members into 9 and 15.
  qvtest::ExpectJoints(model, {{1, 0, 2.2}, {2, 4, 2.9}, {3, 8, 3.6}, {4, 12, 2.9}, {5, 16, 2.2}, {6, 0, 0}, {7, 16, 0},
                               {8, 4, 1.8}, {9, 12, 1.8}});
  EXPECT_EQ(qvtest::MemberEnds(model), (MemberEndList{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 7}, {1, 6}, {5, 7}, {2, 8},
                                                      {4, 9}, {1, 8}, {6, 8}, {8, 3}, {3, 9}, {9, 7}, {9, 5}}));
  qvtest::ExpectNumberedInOrder(model);
}

TEST(Trusses, ChordShapesFollowTheHeights) {
  struct Case {
    double h, h1;
    int direction;  // of the top chord from the end towards mid-span: +1 rising, 0 level, -1 falling
  };
  for (const Case& c : {Case{1, 3, 1}, Case{2, 2, 0}, Case{3, 1, -1}}) {
    for (bool subdivided : {false, true}) {
      Model model;
      qvtest::RecordingReporter reporter;
      ASSERT_TRUE(GenerateTrapezoidTruss(model, {12, 3, c.h, c.h1}, subdivided, reporter));
      // Top-chord segments: 2n = 6 for the plain web and 4n = 12 sub-divided. The top joints come
      // first, so node indices 0..steps are the top chord from left to right.
      const int steps = subdivided ? 12 : 6;
      for (int k = 1; k <= steps; ++k) {
        const double rise = model.Nodes[static_cast<std::size_t>(k)].Z - model.Nodes[static_cast<std::size_t>(k - 1)].Z;
        // The top chord runs one way up to mid-span and the other way after it. With h = 1 and h1
        // = 3 it rises over k = 1..3 and falls over 4..6.
        const int sign = k <= steps / 2 ? c.direction : -c.direction;
        if (sign == 0) {
          EXPECT_NEAR(rise, 0.0, 1e-12);
        } else {
          EXPECT_GT(rise * sign, 0.0) << k;
        }
      }
      // Index steps/2 is the mid-span top joint, which must reach h1; index steps is the right
      // end, at h.
      EXPECT_NEAR(model.Nodes[static_cast<std::size_t>(steps / 2)].Z, c.h1, 1e-12);
      EXPECT_NEAR(model.Nodes[static_cast<std::size_t>(steps)].Z, c.h, 1e-12);
    }
  }
}

TEST(Trusses, CountsEmptiedModelAndFreeJoints) {
  for (int n = 1; n <= 20; ++n) {
    struct Kind {
      long long joints, members;
      std::function<bool(Model&, qvtest::RecordingReporter&)> build;
    };
    // All kinds share these dimensions. For n = 3 the formulas below give 12/23, 13/23 and 23/43
    // joints and members.
    const TrussDimensions t{16, n, 2, 3};
    std::vector<Kind> kinds = {
        {3LL * n + 3, 6LL * n + 3, [&](Model& m, auto& r) { return GenerateTrapezoidTruss1(m, t, r); }},
        {3LL * n + 4, 6LL * n + 5, [&](Model& m, auto& r) { return GenerateTrapezoidTruss(m, t, false, r); }},
        {7LL * n + 2, 14LL * n + 1, [&](Model& m, auto& r) { return GenerateTrapezoidTruss(m, t, true, r); }},
    };
    // The triangular truss is built only from two panels, since one panel is out of its template.
    if (n >= 2) kinds.push_back({3LL * n, 6LL * n - 3, [&](Model& m, auto& r) { return GenerateTriangularTruss(m, t, r); }});
    for (const Kind& kind : kinds) {
      Model model;
      // The model is seeded with a load case, a material, a section, a restraint pattern and grid
      // points, so the checks below show that the build empties all of them.
      model.LoadCaseCount = 1;
      model.Materials.Add(TVlThanh{});
      model.Sections.Add(TTDThanh{});
      model.RestraintPatterns.Add(ShortText<6>("111111"));
      RebuildGridPoints(model);
      qvtest::RecordingReporter reporter;
      ASSERT_TRUE(kind.build(model, reporter));
      EXPECT_EQ(static_cast<long long>(model.Nodes.size()), kind.joints) << n;
      EXPECT_EQ(static_cast<long long>(model.Members.size()), kind.members) << n;
      qvtest::ExpectNumberedInOrder(model);
      EXPECT_EQ(model.LoadCaseCount, 0);
      EXPECT_EQ(model.Materials.Count() + model.Sections.Count() + model.RestraintPatterns.Count(), 0);
      EXPECT_TRUE(model.GridPoints.empty());
      // Every joint comes out free, even though a "111111" pattern existed before the build.
      for (const TGraphNode& node : model.Nodes) EXPECT_EQ(node.Restraint, 0);
      // No two joints coincide and no member joins a joint to itself.
      for (std::size_t i = 0; i < model.Nodes.size(); ++i)
        for (std::size_t j = i + 1; j < model.Nodes.size(); ++j)
          EXPECT_FALSE(std::abs(model.Nodes[i].X - model.Nodes[j].X) < 1e-9 &&
                       std::abs(model.Nodes[i].Z - model.Nodes[j].Z) < 1e-9)
              << n << ": joints " << i + 1 << " and " << j + 1;
      for (const TGraphLine& m : model.Members) EXPECT_NE(m.NodeI, m.NodeJ);
    }
  }
  // For n = 6, 6n−3 = 33 matches the Defaults test; 7·1+2 = 9 matches the sub-divided one-panel
  // joints.
  EXPECT_EQ(TriangularTrussMemberCount(6), 33);
  EXPECT_EQ(TrapezoidTrussJointCount(1, true), 9);
}

TEST(Trusses, TooManyPanelsAreRefusedBeforeTheModelIsEmptied) {
  Model model;
  model.LoadCaseCount = 2;
  qvtest::RecordingReporter reporter;
  // 14·4682+1 = 65549 and 6·10924−3 = 65541.
  EXPECT_FALSE(GenerateTrapezoidTruss(model, {16, 4682, 2, 3}, true, reporter));  // 65549 members
  EXPECT_FALSE(GenerateTriangularTruss(model, {16, 10924, 3, 0}, reporter));      // 65541 members
  // The load case count is still 2. A successful build sets it to 0, so both refusals came before
  // the model was emptied.
  EXPECT_EQ(model.LoadCaseCount, 2);
}

}  // namespace
}  // namespace quorvat
