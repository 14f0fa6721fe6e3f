// The beam elevation: outline with stubs and break marks, and the bars with their end shapes,
// read back from the written lines and checked by value (1:40, 25 drawing units per metre).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DxfReading.h"
#include "TestBeam.h"
#include "common/RecordingReporter.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/ElevationGeometry.h"

using namespace quorvat;
using namespace quorvat::drawgen;
using drawgentest::Entity;
using drawgentest::ExpectLine;
using drawgentest::OnLayer;

namespace {

constexpr double k = 25;  // drawing units per metre at 1:40
const double cos30 = std::sqrt(3.0) / 2;

using drawgentest::SpanSpec;

struct BarSpec {
  int kind, count, startSpan;
  double startPos;
  int endSpan;
  double endPos;
  double startUp = 0, endUp = 0;  // legs bent up at the ends, m
  int levelSpan = 0;              // the span whose level a bar run on past a soffit step keeps
};

// One beam drawn into an ENTITIES section of its own, read back as entity records.
class Elevation : public drawgentest::TestBeam {
 public:
  using TestBeam::TestBeam;
  void AddBar(const BarSpec& spec) {
    dam_l_t& b = Beam();
    BarLine& bar = b.Bars[++b.BarCount];
    bar.Kind = spec.kind;
    bar.Count = spec.count;
    bar.StartSpan = spec.startSpan;
    bar.StartPos = spec.startPos;
    bar.EndSpan = spec.endSpan;
    bar.EndPos = spec.endPos;
    bar.StartUp = spec.startUp;
    bar.EndUp = spec.endUp;
    bar.LevelSpan = spec.levelSpan;
  }
  std::vector<Entity> Outline() {
    return Draw([](DrawContext& c) { DrawBeamOutline(c, 1, "0"); });
  }
  std::vector<Entity> Bars() {
    return Draw([](DrawContext& c) { DrawBeamBars(c, 1, "thep"); });
  }
};

bool IsVerticalAt(const Entity& e, double x) {
  return std::abs(e.points[0].x - x) < 1e-3 && std::abs(e.points[1].x - x) < 1e-3;
}

}  // namespace

TEST(BeamOutline, BreakMarkAtScale40) {
  Elevation elevation({{0, 6, 0.3, 0.3}});
  const auto lines = elevation.Draw([](DrawContext& c) { DrawBreakMark(c, "0", 2.0, 1.0, 0.5, 0, 0.5, 0, 0.4, 0, 0); });
  ASSERT_EQ(lines.size(), 14u);
  // A 0.40 m support: faces at 1.8 and 2.2 m (45 and 55), stubs 10 units high above the top edge
  // (1.25 m = 31.25) and below the bottom edge (0.75 m = 18.75).
  ExpectLine(lines[0], 45, 31.25, 45, 41.25, "left upper stub");
  ExpectLine(lines[1], 55, 31.25, 55, 41.25, "right upper stub");
  ExpectLine(lines[2], 44, 41.25, 49, 41.25, "break line overhangs the face by 1");
  ExpectLine(lines[3], 49, 41.25, 49, 43.75, "zig-zag up a quarter of the stub");
  ExpectLine(lines[4], 49, 43.75, 51, 38.75, "zig-zag across");
  ExpectLine(lines[5], 51, 38.75, 51, 41.25, "zig-zag back");
  ExpectLine(lines[6], 51, 41.25, 56, 41.25, "break line past the far face");
  ExpectLine(lines[7], 45, 18.75, 45, 8.75, "left lower stub");
  ExpectLine(lines[8], 55, 18.75, 55, 8.75, "right lower stub");
  ExpectLine(lines[9], 44, 8.75, 49, 8.75, "lower break line");
  ExpectLine(lines[13], 51, 8.75, 56, 8.75, "lower break line, far end");
}

TEST(BeamOutline, StubsClosingLinesAndColumns) {
  struct Case {
    const char* what;
    std::vector<SpanSpec> spans;
    int columns;
    size_t lines;
    std::vector<double> closingX;  // the vertical closing lines that run from top to bottom edge
  };
  const Case cases[] = {
      {"one span over supports: two edges, two break marks, closing lines at the far faces",
       {{0, 6, 0.3, 0.3}},
       0,
       32,
       {-3.75, 153.75}},
      {"free ends (support width 0): closing lines at the end points, no break mark", {{0, 6, 0, 0}}, 0, 4, {0, 150}},
      {"free start, support at the end", {{0, 6, 0, 0.3}}, 0, 4 + 14, {0, 153.75}},
      {"two spans: a break mark at the inner support", {{0, 6, 0.3, 0.3}, {6, 10, 0.3, 0.3}}, 0, 48, {-3.75, 253.75}},
      {"a job with columns: no stubs, the start over a support left open, the end closed at its far face",
       {{0, 6, 0.3, 0.3}},
       1,
       3,
       {153.75}},
      {"a job with columns and a free start", {{0, 6, 0, 0.4}}, 2, 4, {0, 155}},
  };
  for (const Case& c : cases) {
    Elevation elevation(c.spans, c.columns);
    const auto lines = elevation.Outline();
    EXPECT_EQ(lines.size(), c.lines) << c.what;
    ExpectLine(lines[0], c.spans[0].supportStart / 2 * k, 6.25, (6 - c.spans[0].supportEnd / 2) * k, 6.25,
               std::string(c.what) + ": top edge between the support faces");
    ExpectLine(lines[1], c.spans[0].supportStart / 2 * k, -6.25, (6 - c.spans[0].supportEnd / 2) * k, -6.25,
               std::string(c.what) + ": bottom edge");
    for (double x : c.closingX) {
      int found = 0;
      for (const Entity& e : lines) {
        if (IsVerticalAt(e, x) && std::abs(e.points[0].y - 6.25) < 1e-3 && std::abs(e.points[1].y + 6.25) < 1e-3) {
          ++found;
        }
      }
      EXPECT_EQ(found, 1) << c.what << ": closing line at x = " << x;
    }
  }
}

TEST(BeamOutline, InnerBreakMarkTakesEachSidesOwnSpan) {
  // The second span is shallower and shifted up so that the tops line up.
  Elevation elevation({{0, 6, 0.3, 0.3, 0.5, 0}, {6, 10, 0.4, 0.3, 0.4, 0.05}});
  const auto lines = elevation.Outline();
  ASSERT_EQ(lines.size(), 48u);
  // Spans 1: edges 2, start mark 14, closing 1; span 2: edges 2, inner mark 14 (lines 19..32).
  ExpectLine(lines[19], 145, 6.25, 145, 16.25, "upper stub at the left face from span 1's top");
  ExpectLine(lines[20], 155, 6.25, 155, 16.25, "upper stub at the right face from span 2's top");
  ExpectLine(lines[26], 145, -6.25, 145, -16.25, "lower stub from span 1's bottom");
  ExpectLine(lines[27], 155, -3.75, 155, -16.25, "lower stub from span 2's bottom to the left stub's foot");
}

TEST(BeamBars, LevelsByKindAndSideBarCount) {
  struct Case {
    int kind, count;
    std::vector<double> levels;
  };
  const Case cases[] = {
      {1, 2, {0.05}}, {2, 2, {0.10}}, {3, 2, {0.40}}, {4, 3, {0.45}}, {5, 2, {0.25}}, {5, 4, {0.5 / 3, 1.0 / 3}},
      {5, 3, {}},     {0, 2, {}},     {6, 2, {}},
  };
  for (const Case& c : cases) {
    const auto levels = BarLevels(c.kind, c.count, 0.5);
    ASSERT_EQ(levels.size(), c.levels.size()) << "kind " << c.kind << " count " << c.count;
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], c.levels[i], 1e-12);
  }

  // Drawn in the span: a 4-bar side mark between supports gives two lines, a kind without a row none.
  Elevation elevation({{0, 6, 0.3, 0.3}});
  elevation.AddBar({5, 4, 1, 1.0, 1, 5.0});
  elevation.AddBar({7, 2, 1, 1.0, 1, 5.0});
  const auto lines = elevation.Bars();
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], 25, 6.25 - 0.5 / 3 * k, 125, 6.25 - 0.5 / 3 * k, "upper side line");
  ExpectLine(lines[1], 25, 6.25 - 1.0 / 3 * k, 125, 6.25 - 1.0 / 3 * k, "lower side line");
}

TEST(BeamBars, EndShapesStandCoverInsideTheFarFaces) {
  // A top bar over 0.30 m supports from the start to the end of a 6 m span.
  Elevation elevation({{0, 6, 0.3, 0.3}});
  elevation.AddBar({1, 2, 1, 0.0, 1, 6.0});
  const auto lines = elevation.Bars();
  ASSERT_EQ(lines.size(), 7u);
  const double tickDx = 0.05 * k * 0.5, tickDy = 0.05 * k * cos30;
  ExpectLine(lines[0], 0, 5, 150, 5, "the bar 0.05 below the top edge");
  ExpectLine(lines[1], -2.5, 5, 0, 5, "start: continuation from StartX - 0.10");
  ExpectLine(lines[2], -2.5, 5, -2.5, -5, "start: leg down by depth - 0.10 to the bottom row, as cut");
  ExpectLine(lines[3], -2.5, -5, -2.5 + tickDx, -5 + tickDy, "start: 1.25-unit tick into the span");
  ExpectLine(lines[4], 152.5, 5, 150, 5, "end: continuation to EndX + 0.10, inside the far face");
  ExpectLine(lines[5], 152.5, 5, 152.5, -5, "end: leg");
  ExpectLine(lines[6], 152.5, -5, 152.5 - tickDx, -5 + tickDy, "end: tick pointing back into the span");
}

TEST(BeamBars, ShapesByKindAndAtFreeEnds) {
  const double tick = 0.05 * k;
  struct Case {
    const char* what;
    SpanSpec span;
    BarSpec bar;
    std::vector<std::vector<double>> lines;  // x1 y1 x2 y2 of every line, in order
  };
  const Case cases[] = {
      {"bottom bar: continuation and a 30-degree tick at each end",
       {0, 6, 0.3, 0.3},
       {4, 2, 1, 0.0, 1, 6.0},
       {{0, -5, 150, -5},
        {-2.5, -5, 0, -5},
        {-2.5, -5, -2.5 + tick * cos30, -5 + tick / 2},
        {152.5, -5, 150, -5},
        {152.5, -5, 152.5 - tick * cos30, -5 + tick / 2}}},
      {"bottom bar bent up in the supports by 0.2 and 0.3 m: a leg of 5 and 7.5 units, ticked at its top",
       {0, 6, 0.3, 0.3},
       {4, 2, 1, 0.0, 1, 6.0, 0.2, 0.3},
       {{0, -5, 150, -5},
        {-2.5, -5, 0, -5},
        {-2.5, -5, -2.5, 0},
        {-2.5, 0, -2.5 + tick / 2, -tick * cos30},
        {152.5, -5, 150, -5},
        {152.5, -5, 152.5, 2.5},
        {152.5, 2.5, 152.5 - tick / 2, 2.5 - tick * cos30}}},
      {"second top row: a leg from its own row 0.10 under the top down to the bottom row (depth - 0.15), as "
       "the schedule cuts it, at either end",
       {0, 6, 0.3, 0.3},
       {2, 2, 1, 0.0, 1, 6.0},
       {{0, 3.75, 150, 3.75},
        {-2.5, 3.75, 0, 3.75},
        {-2.5, 3.75, -2.5, -5},
        {-2.5, -5, -2.5 + tick / 2, -5 + tick * cos30},
        {152.5, 3.75, 150, 3.75},
        {152.5, 3.75, 152.5, -5},
        {152.5, -5, 152.5 - tick / 2, -5 + tick * cos30}}},
      {"free ends: the bar and its hook legs (down to the bottom row) stand 0.05 in from the end points, no "
       "continuation",
       {0, 6, 0, 0},
       {1, 2, 1, 0.0, 1, 6.0},
       {{1.25, 5, 148.75, 5},
        {1.25, 5, 1.25, -5},
        {1.25, -5, 1.25 + tick / 2, -5 + tick * cos30},
        {148.75, 5, 148.75, -5},
        {148.75, -5, 148.75 - tick / 2, -5 + tick * cos30}}},
      {"side bars of a 2-bar mark: continuations at half the depth",
       {0, 6, 0.3, 0.3},
       {5, 2, 1, 0.0, 1, 6.0},
       {{0, 0, 150, 0}, {-2.5, 0, 0, 0}, {152.5, 0, 150, 0}}},
      {"a bar that starts and stops inside the span has no shape",
       {0, 6, 0.3, 0.3},
       {3, 2, 1, 1.0, 1, 5.0},
       {{25, -3.75, 125, -3.75}}},
  };
  for (const Case& c : cases) {
    Elevation elevation({c.span});
    elevation.AddBar(c.bar);
    const auto lines = elevation.Bars();
    ASSERT_EQ(lines.size(), c.lines.size()) << c.what;
    for (size_t i = 0; i < lines.size(); ++i) {
      const auto& l = c.lines[i];
      ExpectLine(lines[i], l[0], l[1], l[2], l[3], std::string(c.what) + ", line " + std::to_string(i + 1));
    }
  }
}

TEST(BeamBars, ABarEndsAtItsSupportOnlyWithinATenthOfAMillimetre) {
  struct Case {
    const char* what;
    std::vector<SpanSpec> spans;
    BarSpec bar;
    size_t lines;
    double endX;  // where the end shape's continuation starts (P), when there is one
  };
  const std::vector<SpanSpec> fourSpans = {
      {0, 5, 0.3, 0.3}, {5, 10, 0.3, 0.3}, {10, 15, 0.3, 0.3}, {15, 21.3, 0.3, 0.3}};
  const Case cases[] = {
      {"spans 2..4 ending 5.6 m into a 6.3 m span", fourSpans, {4, 2, 2, 1.0, 4, 5.6}, 3, 0},
      {"spans 2..4 ending 0.00005 m short of the end",
       fourSpans,
       {4, 2, 2, 1.0, 4, 6.29995},
       5,
       (15 + 6.29995 + 0.1) * k},
      {"one span from 5.4 to 11.7 ending at 6.300", {{5.4, 11.7, 0.3, 0.3}}, {4, 2, 1, 1.0, 1, 6.3}, 3, 11.8 * k},
      {"one span from 5.4 to 11.7 ending at 6.299", {{5.4, 11.7, 0.3, 0.3}}, {4, 2, 1, 1.0, 1, 6.299}, 1, 0},
  };
  for (const Case& c : cases) {
    Elevation elevation(c.spans);
    elevation.AddBar(c.bar);
    const auto lines = elevation.Bars();
    ASSERT_EQ(lines.size(), c.lines) << c.what;
    if (c.endX != 0) {
      EXPECT_NEAR(lines[lines.size() - 2].points[0].x, c.endX, 6e-4) << c.what;
      EXPECT_NEAR(lines.back().points[0].x, c.endX, 6e-4) << c.what << ": the tick starts at P";
    }
  }
  // Over several spans each span's piece runs at that span's level, the inner ones from 0 to its x-length.
  Elevation elevation(fourSpans);
  elevation.AddBar({4, 2, 2, 1.0, 4, 5.6});
  const auto lines = elevation.Bars();
  ExpectLine(lines[0], 150, -5, 250, -5, "start span from StartPos to its x-length");
  ExpectLine(lines[1], 250, -5, 375, -5, "inner span");
  ExpectLine(lines[2], 375, -5, 515, -5, "end span from 0 to EndPos");
}

// A span 60 deep, then a shallower one 40 deep (tops flush: level offset 0.10) over a 0.40 m
// support at 6 m. The shallower span's bottom bar run on 0.40 m into the deeper span stays at its
// own level, 50 mm over its soffit (y -1.25), on both sides of the support. A bottom bar of an
// older job that runs on from the deeper span (y -6.25) changes level there: it is cranked across
// the support, from its near face to its far face (5.8 to 6.2 m), and its cut length counts the
// crank, sqrt(0.40² + 0.20²) = 0.447 m where 0.40 m is straight: 4.047 m from 4.0 to 8.0 m.
TEST(BeamBars, ABarRunOnPastAStepKeepsItsLevelAndABarThatChangesLevelIsCranked) {
  const std::vector<SpanSpec> spans{{0, 6, 0.3, 0.4, 0.6}, {6, 10, 0.4, 0.3, 0.4, 0.1}};
  Elevation runOn(spans);
  runOn.AddBar({4, 2, 1, 5.6, 2, 4.0, 0, 0, 2});
  const auto lines = runOn.Bars();
  ASSERT_GE(lines.size(), 2u);
  ExpectLine(lines[0], 140, -1.25, 150, -1.25, "run on into the deeper span at its own level");
  ExpectLine(lines[1], 150, -1.25, 250, -1.25, "in its own span");

  Elevation older(spans);
  older.AddBar({4, 2, 1, 4.0, 2, 2.0});
  const auto cranked = older.Bars();
  ASSERT_EQ(cranked.size(), 3u);
  ExpectLine(cranked[0], 100, -6.25, 145, -6.25, "the deeper span's soffit level to the support's face");
  ExpectLine(cranked[1], 155, -1.25, 200, -1.25, "the shallower span's from the far face");
  ExpectLine(cranked[2], 145, -6.25, 155, -1.25, "the crank across the support");
  const BarListRow row = BeamBarPiece(older.Beam(), older.Beam().Bars[1], 1);
  EXPECT_NEAR(row.RunLength, 4.0 + std::hypot(0.4, 0.2) - 0.4, 1e-9);
  EXPECT_NEAR(row.Crank, 0.2, 1e-9);
  EXPECT_NEAR(BeamBarPiece(runOn.Beam(), runOn.Beam().Bars[1], 1).Crank, 0.0, 1e-12);

  // Run on from a span 25 wide into one 30 wide, it keeps its place as it keeps its level: no crank
  // in plan, 0.4 + 4.0 m straight and 0.15 - 0.05 m into its end support.
  std::vector<SpanSpec> narrower = spans;
  narrower[1].width = 0.25;
  Elevation runOnNarrower(narrower);
  runOnNarrower.AddBar({4, 2, 1, 5.6, 2, 4.0, 0, 0, 2});
  const BarListRow kept = BeamBarPiece(runOnNarrower.Beam(), runOnNarrower.Beam().Bars[1], 1);
  EXPECT_EQ(kept.Crank, 0.0);
  EXPECT_NEAR(kept.RunLength, 4.4 + 0.1, 1e-9);
}

// A line of two bars over three spans 30, 22 and 30 wide (an older job's, its outer bars at each
// span's faces): cranked in plan by 40 mm at both inner supports, in then out, each crank at its
// place along the bar's 16.0 m straight run (from 1.0 m into span 1 to 5.0 m into span 3: 5.0 and
// 11.0 m along), and both counted in its length.
TEST(BeamBars, ABarCrankedAtTwoSupportsKeepsBothCranks) {
  std::vector<SpanSpec> spans{{0, 6}, {6, 12}, {12, 18}};
  spans[1].width = 0.22;
  Elevation beam(spans);
  beam.AddBar({4, 2, 1, 1.0, 3, 5.0});
  const BarListRow row = BeamBarPiece(beam.Beam(), beam.Beam().Bars[1], 1);
  ASSERT_EQ(row.Cranks.size(), 2u);
  EXPECT_NEAR(row.Cranks[0].at, 5.0 / 16.0, 1e-9);
  EXPECT_NEAR(row.Cranks[0].rise, -0.04, 1e-9);
  EXPECT_NEAR(row.Cranks[1].at, 11.0 / 16.0, 1e-9);
  EXPECT_NEAR(row.Cranks[1].rise, 0.04, 1e-9);
  EXPECT_NEAR(row.RunLength, 16.0 + 2 * (std::hypot(0.24, 0.04) - 0.24), 1e-9);
}
