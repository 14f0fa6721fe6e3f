// The column elevation: outline with the beam stubs at its joints, stirrup lines, level marks, axis
// bubble and title, read back from the written entities and checked by value (25 units per metre).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColumnElevationJob.h"
#include "drawgen/passes/ColumnElevation.h"
#include "drawgen/passes/LevelText.h"

using namespace quorvat::drawgen;
using drawgentest::ColumnJob;
using drawgentest::Entity;
using drawgentest::ExpectLine;
using drawgentest::ExpectLines;
using drawgentest::OnLayer;

namespace {

std::vector<Entity> Outline(ColumnJob& job) {
  return job.Draw([](DrawContext& c) { DrawColumnOutline(c, 1, "0"); });
}

}  // namespace

// A joint of a 0.40 m segment under a 0.30 m one shifted 0.05 m right, with a 0.60 m beam on the
// left and a 0.50 m beam on the right: each stub from its face out by its beam's depth, the top
// edge from the face of the segment above, the break line a tenth past the beam, jogging right first.
TEST(ColumnOutline, BreakMarkAtAJoint) {
  ColumnJob job({{0, 3.6}});
  const auto lines =
      job.Draw([](DrawContext& c) { DrawColumnBreakMark(c, "0", 0, 3.6, 0.4, 0.3, 0, 0.05, 0.6, 0.5, 90); });
  ASSERT_EQ(lines.size(), 14u);
  ExpectLines(lines, 0,
              {{5, 77.5, 17.5, 77.5},  // right beam's soffit, 0.5 below the joint
               {5, 90, 17.5, 90},      // its top, from the face of the segment above
               {17.5, 76.25, 17.5, 82.5},
               {17.5, 82.5, 20, 82.5},
               {20, 82.5, 15, 85},
               {15, 85, 17.5, 85},
               {17.5, 85, 17.5, 91.25},
               {-5, 75, -20, 75},  // left beam, 0.6 deep
               {-2.5, 90, -20, 90},
               {-20, 73.5, -20, 81},
               {-20, 81, -17, 81},
               {-17, 81, -23, 84},
               {-23, 84, -20, 84},
               {-20, 84, -20, 91.5}},
              "joint");
}

// Three segments in a column drawing: both faces per segment up to the beams' soffits, stubs at
// both joints and at the top (the top segment serves as the segment above itself), one foot break
// line and one closing line across the top.
TEST(ColumnOutline, ThreeSegmentsWithoutBeams) {
  ColumnJob job({{0, 3}, {3, 6}, {6, 9, 0.3, 0.3, 0.5, 0.5, -0.05}});
  const auto lines = Outline(job);
  ASSERT_EQ(lines.size(), 3u * (2 + 14) + 5 + 1);
  ExpectLines(lines, 0, {{5, 0, 5, 62.5}, {-5, 0, -5, 62.5}}, "faces of segment 1");
  ExpectLines(lines, 16, {{-6, 0, -1, 0}, {-1, 0, -1, 2}, {1, -2, -1, 2}, {1, -2, 1, 0}, {1, 0, 6, 0}}, "foot");
  // Joint 2: the top edges start from the faces of the narrower, shifted segment 3.
  ExpectLines(lines, 23, {{5, 137.5, 17.5, 137.5}, {2.5, 150, 17.5, 150}}, "joint 2, right stub");
  ExpectLines(lines, 30, {{-5, 137.5, -17.5, 137.5}, {-5, 150, -17.5, 150}}, "joint 2, left stub");
  ExpectLines(lines, 37, {{2.5, 150, 2.5, 212.5}, {-5, 150, -5, 212.5}}, "faces of segment 3");
  ExpectLines(lines, 39, {{2.5, 212.5, 15, 212.5}, {2.5, 225, 15, 225}}, "stubs at the top");
  ExpectLine(lines.back(), 2.5, 225, -5, 225, "closing line at the top");
}

TEST(ColumnOutline, ZeroBeamDepthsAndJobsWithBeams) {
  // Beam depths 0: no beam comes in on that side. The faces run to the segment's top and no stub
  // is drawn, nor a line of no length: the top closes the outline, then the foot's break line.
  ColumnJob flat({{0, 3, 0.3, 0.4, 0, 0}});
  const auto lines = Outline(flat);
  ASSERT_EQ(lines.size(), 2u + 1 + 5);
  ExpectLines(lines, 0, {{5, 0, 5, 75}, {-5, 0, -5, 75}, {5, 75, -5, 75}}, "no beams framing in");
  // A beam on one side only: its stub alone, on its side.
  ColumnJob oneSide({{0, 3, 0.3, 0.4, 0, 0.5}});
  const auto right = Outline(oneSide);
  ASSERT_EQ(right.size(), 2u + 7 + 1 + 5);
  ExpectLines(right, 0, {{5, 0, 5, 62.5}, {-5, 0, -5, 75}}, "the face under the beam stops at its soffit");
  for (size_t i = 2; i < 9; ++i) EXPECT_GE(std::min(right[i].points[0].x, right[i].points[1].x), 5 - 1e-9) << i;

  // While the job holds beams (the combined drawing), the beams draw themselves: no stubs.
  ColumnJob combined({{0, 3}, {3, 6}}, 1);
  EXPECT_EQ(Outline(combined).size(), 2u * 2 + 1 + 5);
}

TEST(ColumnStirrups, OneLineAtTheStartOfEveryZoneButTheFirst) {
  ColumnJob job({{0, 3.6}, {3.6, 7.2}});
  job.AddStirrup(1, 0);
  auto stirrups = [&] { return job.Draw([](DrawContext& c) { DrawColumnStirrups(c, 1, "thep"); }); };
  EXPECT_TRUE(stirrups().empty()) << "a column with one stirrup line";

  for (double start : {1.188, 2.376}) job.AddStirrup(1, start);
  for (double start : {0.0, 1.188, 2.376}) job.AddStirrup(2, start);
  const auto lines = stirrups();
  ASSERT_EQ(lines.size(), 5u);
  // 0.05 m inside both faces of a 0.40 m segment whose right face is at x = 5.
  const double heights[] = {1.188, 2.376, 3.6, 4.788, 5.976};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].layer, "thep");
    ExpectLine(lines[i], 3.75, heights[i] * 25, -3.75, heights[i] * 25, "stirrup " + std::to_string(i + 2));
  }
}

TEST(ColumnMarks, LevelTexts) {
  const std::pair<double, const char*> cases[] = {
      {3.6, "+3.60"}, {-1.5, "-1.50"}, {0, "+0.00"}, {-0.001, "+0.00"}, {123.45, "+123.45"}, {2.675, "+2.68"},
  };
  for (const auto& [level, text] : cases) EXPECT_EQ(LevelText(level), text) << level;
}

// Two segments give three marks, at both feet and at the top; a basement level keeps its own sign.
TEST(ColumnMarks, LevelMarksLeftOfTheColumn) {
  ColumnJob job({{-1.5, 2.1}, {2.1, 5.7}});
  const auto entities = job.Draw([](DrawContext& c) { DrawColumnLevelMarks(c, 1, "0", "thep"); });
  const auto texts = OnLayer(entities, "thep", "TEXT");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "-1.50");
  EXPECT_EQ(texts[1].text, "+2.10");
  EXPECT_EQ(texts[2].text, "+5.70");
  EXPECT_EQ(OnLayer(entities, "0", "SOLID").size(), 3u);
  // Each mark's upright stands 48 units left of the left face (x = -5) at its level.
  const auto lines = OnLayer(entities, "0");
  ASSERT_EQ(lines.size(), 12u);
  const double levels[] = {-1.5, 2.1, 5.7};
  for (size_t i = 0; i < 3; ++i) {
    ExpectLine(lines[4 * i], -53, levels[i] * 25, -53, levels[i] * 25 + 6, "mark " + std::to_string(i + 1));
  }
}

TEST(ColumnMarks, AxisBubbleAndTitle) {
  // The second column of a drawing stands at x = 8 m; its axis 0.5 m right of it.
  ColumnJob job({{1, 4}}, 0, 8);
  job.Column().AxisPosition = 0.5;
  const auto entities = job.Draw([](DrawContext& c) {
    DrawColumnAxisMark(c, 1, "0", "thep");
    DrawColumnTitle(c, 1);
  });
  // The bubble hangs 10 units below the column's foot (y = 25).
  const auto leader = OnLayer(entities, "0");
  ASSERT_EQ(leader.size(), 1u);
  ExpectLine(leader[0], 212.5, 15, 212.5, 11, "bubble leader");
  const auto circles = OnLayer(entities, "0", "CIRCLE");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(circles[0].points[0].y, 9, 1e-3);
  const auto label = OnLayer(entities, "thep", "TEXT");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].text, "A");

  // The scale 7.5 above the top, the title over it: 1 (half the scale), a gap of 1, 2.5 (half the title).
  const auto title = OnLayer(entities, "Gchan", "TEXT");
  ASSERT_EQ(title.size(), 2u);
  EXPECT_EQ(title[0].text, "C1");
  EXPECT_TRUE(drawgentest::Underlined(entities, title[0]));
  EXPECT_NEAR(title[0].points[0].x, 200, 1e-3);
  EXPECT_NEAR(title[0].points[0].y, 107.5 + 4.5, 1e-3);
  EXPECT_EQ(title[1].text.substr(title[1].text.size() - 5), " 1:40");
  EXPECT_NEAR(title[1].points[0].x, 200, 1e-3);
  EXPECT_NEAR(title[1].points[0].y, 107.5, 1e-3);

  // A column on no axis (no label) has no bubble.
  job.Column().AxisLabel.clear();
  EXPECT_TRUE(job.Draw([](DrawContext& c) { DrawColumnAxisMark(c, 1, "0", "thep"); }).empty());
}

TEST(ColumnMarks, AColumnWithoutAnAxisHasNoBubble) {
  ColumnJob job({{1, 4}}, 0, 8);
  job.Column().AxisLabel.clear();
  const auto entities = job.Draw([](DrawContext& c) { DrawColumnAxisMark(c, 1, "0", "thep"); });
  EXPECT_TRUE(entities.empty());
}
