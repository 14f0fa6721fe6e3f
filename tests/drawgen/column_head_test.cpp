// A newer job's column bar lines: the laps it gives, the bars of the top storey bent into the roof
// beam (elevation and schedule), and the middle bars of the faces across the drawing's plane in
// the elevation and the section (25 units per metre in the elevation).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColumnElevationJob.h"
#include "drawgen/passes/ColumnBarList.h"
#include "drawgen/passes/ColumnBars.h"
#include "drawgen/passes/ColumnCrossSections.h"

using namespace quorvat::drawgen;
using drawgentest::ColumnJob;
using drawgentest::Entity;
using drawgentest::ExpectLines;

namespace {

// One storey of 3.6 m, 0.4 deep in the plane, under a 0.5 m roof beam; a bar line as a newer job
// gives it: laps below and above, and at the head the stop and the leg.
BarLine& NewerLine(ColumnJob& job, int form, int diameter, int count, double lapBelow, double lapAbove, double stop,
                   double leg, int bend) {
  job.AddBar({form, diameter, form == TwoFacesForm ? OuterRow : 0, count, 1, 1});
  BarLine& bar = job.Column().Bars[job.Column().BarCount];
  bar.LapsGiven = true;
  bar.LapBelow = lapBelow;
  bar.LapAbove = lapAbove;
  bar.HeadStop = stop;
  bar.HeadLeg = leg;
  bar.HeadBend = bend;
  return bar;
}

std::vector<Entity> Bars(ColumnJob& job) {
  MarkColumnBars(job.Column());
  return job.Draw([](DrawContext& c) { DrawColumnBars(c, 1, "thep"); });
}

}  // namespace

// 4 bars of 18 mm at the faces, lapped 0.90 m with the starter bars, stopped 0.05 m under the
// beam's top (at 3.55 m, 88.75 units) and bent 0.45 m (11.25 units) towards the beam on the
// right: both faces' legs turn right; with beams on both sides each turns towards the other face.
TEST(ColumnHead, TheTopStoreysBarsStopUnderTheBeamsTopAndTurnIntoIt) {
  for (const int bend : {1, 0}) {
    ColumnJob job({{0, 3.6}});
    NewerLine(job, TwoFacesForm, 18, 4, 0.9, 0.0, 0.05, 0.45, bend);
    const auto lines = Bars(job);
    ASSERT_EQ(lines.size(), 6u) << bend;
    // The bar to the bend, a tick of 0.9 units at the lap's end (22.5), the leg.
    ExpectLines(lines, 0, {{3.75, 0, 3.75, 88.75}, {3.75, 22.5, 3.3, 21.6}, {3.75, 88.75, bend ? 15.0 : -7.5, 88.75}},
                "right face");
    ExpectLines(lines, 3, {{-3.75, 0, -3.75, 88.75}, {-3.75, 22.5, -3.3, 21.6}, {-3.75, 88.75, 7.5, 88.75}},
                "left face");
  }
}

// Bars that stop under the top without a leg (a free top, or straight in the column's head) end
// at the stop; a leg across the drawing's plane shows end on, a small circle at the bend; the
// schedule counts the run to the stop and the leg.
TEST(ColumnHead, BarsStoppedStraightOrBentAcrossThePlaneEndAtTheStop) {
  struct Case {
    double leg;
    int bend;
    std::size_t entities;
    const char* last;
  } const cases[] = {{0.0, 0, 4, "LINE"}, {0.2, 2, 6, "CIRCLE"}};
  for (const Case& c : cases) {
    ColumnJob job({{0, 3.6}});
    NewerLine(job, TwoFacesForm, 18, 4, 0.9, 0.0, 0.05, c.leg, c.bend);
    const auto lines = Bars(job);
    ASSERT_EQ(lines.size(), c.entities) << c.bend;
    EXPECT_EQ(lines[0].type, "LINE");
    EXPECT_NEAR(lines[0].points[1].y, 88.75, 1e-9) << c.bend;  // 3.55 m: 0.05 under the top
    EXPECT_EQ(lines.back().type, c.last) << c.bend;
    const BarListRow row = ColumnBarPiece(job.Column(), 1, 1);
    EXPECT_NEAR(row.RunLength, 3.55, 1e-12);
    EXPECT_NEAR(row.TotalLength, 3.55 + c.leg, 1e-12);
  }
}

// The schedule counts the bent bar with its leg, and a lapped one with the lap the job gives.
TEST(ColumnHead, TheScheduleCountsTheLegAndTheLapTheJobGives) {
  ColumnJob job({{0, 3.6}, {3.6, 7.2}});
  NewerLine(job, TwoFacesForm, 20, 4, 0.66, 0.66, 0.0, 0.0, 0);
  BarLine& top = NewerLine(job, TwoFacesForm, 16, 4, 0.66, 0.0, 0.05, 0.16, -1);
  top.StartSpan = top.EndSpan = 2;
  const BarListRow lapped = ColumnBarPiece(job.Column(), 1, 1);
  EXPECT_NEAR(lapped.TotalLength, 3.6 + 0.66, 1e-12);
  const BarListRow bent = ColumnBarPiece(job.Column(), 2, 2);
  EXPECT_EQ(bent.Shape, 1);
  EXPECT_NEAR(bent.RunLength, 3.55, 1e-12);
  EXPECT_NEAR(bent.EndLeg, 0.16, 1e-12);
  EXPECT_NEAR(bent.TotalLength, 3.71, 1e-12);
}

// 4 bars of 14 mm across the plane: two a face between the corner bars, at 0.15 and 0.25 m inside
// the right face (1/3 and 2/3 between the covers); a count that is odd stops the run.
TEST(ColumnHead, MiddleBarsAcrossThePlaneStandBetweenTheCorners) {
  ColumnJob job({{0, 3.6}, {3.6, 7.2}});
  NewerLine(job, AcrossFacesForm, 14, 4, 0.7, 0.7, 0.0, 0.0, 0);
  const auto lines = Bars(job);
  ASSERT_FALSE(job.stopped);
  // Per bar line: main line, tick, crank, lap above, its tick.
  ASSERT_EQ(lines.size(), 10u);
  ExpectLines(lines, 0, {{1.25, 0, 1.25, 77.5}, {1.25, 17.5, 0.9, 16.8}}, "first line");
  ExpectLines(lines, 5, {{-1.25, 0, -1.25, 77.5}, {-1.25, 17.5, -1.6, 16.8}}, "second line");

  ColumnJob odd({{0, 3.6}});
  NewerLine(odd, AcrossFacesForm, 14, 3, 0.7, 0.0, 0.0, 0.0, 0);
  Bars(odd);
  EXPECT_TRUE(odd.stopped);

  // In the section: the top and bottom rows between the corners, corners left out.
  ColumnSectionFrame f;
  f.bars = {Point2{0, 0}, Point2{30, 0}, Point2{30, -20}, Point2{0, -20}};
  const std::vector<Point2> across = AcrossBarPoints(f, 4);
  ASSERT_EQ(across.size(), 4u);
  EXPECT_NEAR(across[0].x, 10, 1e-9);
  EXPECT_NEAR(across[1].x, 20, 1e-9);
  EXPECT_NEAR(across[2].y, -20, 1e-9);
  EXPECT_NEAR(across[2].x, 10, 1e-9);
}
