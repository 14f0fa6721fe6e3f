// The column layout on segments with preset required areas: symmetric, asymmetric and circular
// segments, and every segment's most demanding third over its whole height.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Bien.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/ColumnBarLines.h"
#include "reinforcement/BarSchedule.h"
#include "reinforcement/ColumnLayout.h"
#include "ColumnFaceBars.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/DrawableMembers.h"

using namespace quorvat;

namespace {

class ColumnLayoutTest : public ::testing::Test {
 protected:
  // One segment of b x h (m) with the given areas, range first..last, layout text.
  TDetailingMember Lay(double b, double h, std::array<double, 3> face1, std::array<double, 3> face2, const char* layout,
                       int first = 5, int last = 10) {
    TDetailingMember member;
    member.SpanCount = 2;  // the second segment is the first's twin: passes run over all segments
    for (TDetailingSpan& span : {std::ref(member.Spans[0]), std::ref(member.Spans[1])}) {
      span.SectionB = b;
      span.SectionH = h;
      for (std::size_t t = 0; t < 3; ++t) {
        span.Face1[t].RequiredArea = face1[t];
        span.Face2[t].RequiredArea = face2[t];
      }
    }
    work.setting.MinDiameter = first;
    work.setting.MaxDiameter = last;
    work.setting.LayoutText = layout;
    LayColumnBars(member, work);
    return member;
  }
  // Every run of every third of the face covers its whole segment.
  static void ExpectWholeSegment(const std::array<TSpanThird, 3>& face, int s) {
    for (const TSpanThird& third : face) {
      for (int r = 0; r < third.RunCount; ++r) {
        const TBarRun& run = third.Runs[static_cast<std::size_t>(r)];
        EXPECT_EQ(run.StartSpan, s);
        EXPECT_DOUBLE_EQ(run.StartFraction, 0.0);
        EXPECT_EQ(run.EndSpan, s);
        EXPECT_DOUBLE_EQ(run.EndFraction, 1.0);
      }
    }
  }

  Model model;
  DesignResultIndex results;
  ArrangementWork work{model, results, LengthUnitMetre};
};

TEST_F(ColumnLayoutTest, SymmetricSegmentsGiveBothFacesTheLargestAreasBars) {
  const TDetailingMember m = Lay(0.3, 0.4, {3.0, 4.0, 2.0}, {5.0, 1.0, 1.0}, "DX");
  // 5.0 cm2 on 30 cm from 14 mm: two 18 mm bars (5.088).
  for (const auto* face : {&m.Spans[1].Face1, &m.Spans[1].Face2}) {
    for (const TSpanThird& third : *face) {
      EXPECT_EQ(third.Pattern, 1);
      EXPECT_EQ(third.Runs[0].DiameterIndex, 7);
    }
    ExpectWholeSegment(*face, 2);
  }
  EXPECT_EQ(work.emptyThirds, 0);
}

TEST_F(ColumnLayoutTest, AsymmetricFacesTakeTheirOwnMostDemandingThird) {
  const TDetailingMember m = Lay(0.3, 0.4, {2.0, 6.0, 3.0}, {3.0, 3.0, 3.0}, "KDX");
  for (int t = 0; t < 3; ++t) {
    // 6.0 cm2: three 16 mm bars (6.033) sort before four 14 mm (6.136) and two 20 mm (6.284).
    // Each third keeps the area its own design requires.
    const TSpanThird& first = m.Spans[0].Face1[t];
    EXPECT_DOUBLE_EQ(first.RequiredArea, (std::array<double, 3>{2.0, 6.0, 3.0})[static_cast<std::size_t>(t)]);
    EXPECT_EQ(first.Pattern, 2);
    EXPECT_EQ(first.Runs[0].DiameterIndex, 6);
    EXPECT_EQ(first.Runs[1].DiameterIndex, 6);
    // 3.0: two 14 mm bars (3.068).
    EXPECT_EQ(m.Spans[0].Face2[t].Pattern, 1);
    EXPECT_EQ(m.Spans[0].Face2[t].Runs[0].DiameterIndex, 5);
  }
  ExpectWholeSegment(m.Spans[0].Face1, 1);
  ExpectWholeSegment(m.Spans[0].Face2, 1);
}

TEST_F(ColumnLayoutTest, CircularSegmentsGetPerimeterBarsOnTheFirstFaceOnly) {
  const TDetailingMember m = Lay(0.0, 0.4, {10.0, 2.0, 2.0}, {9.0, 9.0, 9.0}, "KDX");
  for (const TSpanThird& third : m.Spans[0].Face1) {
    EXPECT_EQ(third.Pattern, 7);
    EXPECT_EQ(third.Runs[0].BarCount, 7);  // 7 x 14 mm for 10 cm2
    EXPECT_EQ(third.Runs[0].Placement, 11);
  }
  for (const TSpanThird& third : m.Spans[0].Face2) EXPECT_EQ(third.Pattern, 0);
}

TEST_F(ColumnLayoutTest, NoBarsFromAnEmptyRange) {
  // The setting's smallest bar above its largest: every third stays empty and is counted.
  const TDetailingMember m = Lay(0.3, 0.4, {2.0, 2.0, 2.0}, {2.0, 2.0, 2.0}, "KDX", 10, 5);
  for (const TSpanThird& third : m.Spans[0].Face1) EXPECT_EQ(third.RunCount, 0);
  EXPECT_EQ(work.emptyThirds, 12);
}

TEST_F(ColumnLayoutTest, FacesAboutTheSecondAxisGetMiddleBarsBeyondTheCornersAndAreChecked) {
  // 30 x 50: faces 1 and 2 (across h) ask 5.0 cm2: two 18 mm corners each (5.088 with the bar
  // table's areas). Face 3 asks 11.20 cm2 about the second axis, face 4 3.0. Worked by hand: the
  // corners give face 3 one bar of each pair, 2 x 2.544 = 5.088; 6.112 remain: four 14 mm bars
  // (4 x 1.534 = 6.136), 40 cm between the corners' centres over 5 gaps of 8 cm, 6.2 cm clear.
  // Both faces get them: 8 bars, 11.224 cm2.
  struct Case {
    double h;
    std::array<double, 2> axis2;
    int bars;      // middle bars of both faces, 0 for none
    int diameter;  // their index
    bool fits;
    double provided;  // by face 3, cm2
  } const cases[] = {
      {0.5, {11.20, 3.0}, 8, 5, true, 5.088 + 4 * 1.534},
      {0.5, {3.0, 11.20}, 8, 5, true, 5.088 + 4 * 1.534},  // the larger face rules both
      // The corners give the area, but stand 420 apart as the sections draw them (40 mm inside),
      // across the plane of the second axis' bending: one 14 mm bar in the middle of each face.
      {0.5, {5.0, 5.0}, 2, 5, true, 5.088 + 1.534},
      {0.4, {5.0, 5.0}, 0, 0, true, 5.088},  // 320 apart: the corners alone
      // 30 cm2 on a 30 cm side: 25 mm needs six more a face, 2.86 cm apart: nothing fits.
      {0.3, {30.0, 30.0}, 0, 0, false, 0.0},
  };
  for (const Case& c : cases) {
    TDetailingMember m = Lay(0.3, c.h, {5.0, 5.0, 5.0}, {5.0, 5.0, 5.0}, "DX");
    work.demands.assign(2, SpanDemand{});
    for (SpanDemand& d : work.demands) {
      d.Thirds = {{{5.0, 5.0, 5.0}, {5.0, 5.0, 5.0}}};
      d.Axis2 = c.axis2;
    }
    work.emptySegments.clear();
    ASSERT_TRUE(BuildBarSchedule(m));
    const int before = m.MarkCount;
    // Before the side bars, the check names face 3 or 4 short: the corners give 5.09.
    bool shortBefore = false;
    for (const ArrangementNote& note : CheckProvidedSteel(m, work.demands)) {
      EXPECT_GE(note.Face, 3) << c.h;
      EXPECT_NEAR(note.Provided, 5.088, 1e-9);
      shortBefore = true;
    }
    EXPECT_EQ(shortBefore, c.axis2[0] > 5.1 || c.axis2[1] > 5.1);
    ASSERT_TRUE(AddSecondAxisBars(m, work));
    EXPECT_EQ(work.emptySegments.empty(), c.fits) << c.h;
    if (c.bars == 0) {
      EXPECT_EQ(m.MarkCount, before) << c.h;
      continue;
    }
    ASSERT_EQ(m.MarkCount, before + 2);  // one for each segment
    const TBarRun& side = m.Marks[static_cast<std::size_t>(before)];
    EXPECT_EQ(side.Layer, ColumnSecondAxisLayer);
    EXPECT_EQ(side.Placement, ColumnSecondAxisPlacement);
    EXPECT_EQ(side.BarCount, c.bars);
    EXPECT_EQ(side.DiameterIndex, c.diameter);
    EXPECT_NEAR(ProvidedOver(m, 3, 0, 1), c.provided, 1e-9);
    EXPECT_TRUE(CheckProvidedSteel(m, work.demands).empty()) << c.h;
  }
}

// Lays a segment of b x h as the run does (faces, schedule, second-axis bars) with the areas the
// design asks of faces 1 and 2 and of faces 3 and 4.
TDetailingMember LayFour(ArrangementWork& work, double b, double h, double face1, double face2, double across,
                         const char* layout, int first, int last) {
  TDetailingMember member;
  member.SpanCount = 1;
  TDetailingSpan& span = member.Spans[0];
  span.SectionB = b;
  span.SectionH = h;
  for (std::size_t t = 0; t < 3; ++t) {
    span.Face1[t].RequiredArea = face1;
    span.Face2[t].RequiredArea = face2;
  }
  work.setting.MinDiameter = first;
  work.setting.MaxDiameter = last;
  work.setting.LayoutText = layout;
  work.emptySegments.clear();
  work.notes.clear();
  work.demands.assign(1, SpanDemand{});
  work.demands[0].Thirds = {{{face1, face1, face1}, {face2, face2, face2}}};
  work.demands[0].Axis2 = {across, across / 2};
  LayColumnBars(member, work);
  EXPECT_TRUE(BuildBarSchedule(member));
  EXPECT_TRUE(AddSecondAxisBars(member, work));
  return member;
}

TEST_F(ColumnLayoutTest, TheFourFacesAreChosenTogetherWhereTheCornersOfOnePairCannotServeTheOther) {
  // 30 x 30, bars 16 to 25, faces 1 and 2 ask 5.99 cm2, faces 3 and 4 10.11. Worked by hand: the
  // face selection gives 3 bars of 16 (6.03), whose corners leave faces 3 and 4 6.09 to find
  // between them, and no bars of the range fit there at 50 mm clear (four 16: 24 mm; two 20 or
  // 22: 47 and 45 mm). Corners of 18 leave 5.02 (two 18: 49 mm). Corners of 20 take one 25 in
  // the middle of 3 and 4 (4.91 >= 3.83, 75 mm clear): 22.38 cm2 in all. Corners of 22 serve
  // faces 1 and 2 alone (7.60) and take one 18 on 3 and 4 (7.60 + 2.54 = 10.15, 78 mm clear):
  // 20.30 cm2, the least; corners of 25 with one 16 give 23.66.
  for (const char* layout : {"DX", "KDX"}) {
    const TDetailingMember m = LayFour(work, 0.3, 0.3, 5.99, 5.99, 10.11, layout, 6, 10);
    const std::array<qvtest::FaceBars, 3> faces = qvtest::FacesOf(m, 1);
    for (int f = 0; f < 2; ++f) {
      EXPECT_EQ(faces[f].bars, 2) << layout;
      EXPECT_NEAR(faces[f].area, 2 * 3.801, 1e-3) << layout;
    }
    EXPECT_EQ(faces[2].bars, 3);
    EXPECT_NEAR(faces[2].area, 2 * 3.801 + 2.545, 1e-3);
    EXPECT_NEAR((30.0 - 10.0) / 2 - faces[2].largest, 7.8, 1e-9);
    EXPECT_TRUE(work.emptySegments.empty());
    EXPECT_TRUE(work.notes.empty());
    EXPECT_TRUE(CheckProvidedSteel(m, work.demands).empty()) << layout;
  }
}

TEST_F(ColumnLayoutTest, BarsOfACompressedMemberStandWithinTheirPitchConstructionBarsWhereTheDesignAsksNone) {
  // Bars 16 to 25 (12 to 25 where the range starts lower) and 3 cm2 on faces 1 and 2: corners
  // of 16 (4.02). Faces 3 and 4 in the plane of bending only (no area about the second axis)
  // keep 500 mm between centres, else bars of at least 12 mm bring them within 400; faces that
  // carry the design about an axis keep 400. Centres measured as the sections draw them, 40 mm
  // inside the outline.
  struct Case {
    double b, h, across;
    int first;
    int bars1, bars3;   // bars on face 1 and on face 3, corners included
    int construction;   // the index of the bars added, 0 for none
  } const cases[] = {
      {0.3, 0.8, 0.0, 6, 2, 3, 6},   // 720 between the corners of the 800 faces: one bar, 360
      {0.3, 0.8, 0.0, 3, 2, 3, 4},   // the range starts at 10: the bars added are 12
      {0.3, 0.55, 0.0, 6, 2, 2, 0},  // 470 in the plane of bending: as it stands
      {0.3, 0.55, 2.0, 6, 2, 3, 6},  // the design asks of faces 3 and 4: within 400
      {0.3, 1.4, 0.0, 6, 2, 5, 6},   // 1320: three bars, 330
      {0.6, 0.3, 0.0, 6, 3, 2, 6},   // faces 1 and 2 of 600 lie across the plane of bending: 260
      {0.3, 0.5, 0.0, 6, 2, 2, 0},   // 420 in the plane of bending
      {0.3, 0.5, 1.0, 6, 2, 3, 6},   // 420 across it: one bar, 210
  };
  for (const Case& c : cases) {
    const TDetailingMember m = LayFour(work, c.b, c.h, 3.0, 3.0, c.across, "DX", c.first, 10);
    const std::array<qvtest::FaceBars, 3> faces = qvtest::FacesOf(m, 1);
    EXPECT_EQ(faces[0].bars, c.bars1) << c.b << " x " << c.h;
    EXPECT_EQ(faces[1].bars, c.bars1) << c.b << " x " << c.h;
    EXPECT_EQ(faces[2].bars, c.bars3) << c.b << " x " << c.h << " about the second axis " << c.across;
    for (int f = 0; f < 3; ++f) {
      const double length = (f < 2 ? c.b : c.h) * 100.0 - 8.0;
      const double pitch = length / (faces[f].bars - 1);
      const bool across = f < 2 || c.across > 0.0;
      EXPECT_LE(pitch, across || length > 50.0 ? 40.0 + 1e-9 : 50.0 + 1e-9) << c.b << " x " << c.h << " face " << f + 1;
      EXPECT_GE(faces[f].Clear((f < 2 ? c.b : c.h) * 100.0, 5.0), 5.0 - 1e-9);
    }
    int added = 0;
    for (int k = 0; k < m.MarkCount; ++k) {
      const TBarRun& mark = m.Marks[static_cast<std::size_t>(k)];
      if (mark.Placement != 1) added = mark.DiameterIndex;
    }
    EXPECT_EQ(added, c.construction) << c.b << " x " << c.h;
    EXPECT_TRUE(CheckProvidedSteel(m, work.demands).empty());
  }
}

TEST_F(ColumnLayoutTest, EveryFaceKeepsItsSpacingWhereTheDrawingsPlaceTheBarsAtTheColumnsCover) {
  // 30 x 32, bars 16 to 25, 3 cm2 on faces 1 and 2 (corners of 16, 4.02), 10 cm2 on faces 3 and
  // 4 (the 32 cm faces). By hand: between corners of 16 they need 5.98 more, two bars of 20
  // (6.28; one 25 gives 4.91): four bars on the face. Centres 50 mm in (no cover given): 220 / 3
  // - 20 = 53.3 mm clear; at the default 40 mm cover 240 / 3 - 20 = 60.0; at a 60 mm cover
  // 200 / 3 - 20 = 46.7, closer than 50: four bars no longer fit. Then corners of 18 leave 4.91
  // (one 25 gives 4.909, two 18 are four bars again), corners of 20 leave 3.72: one 22 in the
  // middle (3.80), three bars at 200 / 2 - 22 = 78 mm clear.
  struct Case {
    double cover;  // cm
    double inset;  // cm, where the bars stand
    int corner;    // mm
    int barsAcross;
    double clearAcross;  // mm
  } const cases[] = {{0.0, 5.0, 16, 4, 53.333}, {4.0, 4.0, 16, 4, 60.0}, {6.0, 6.0, 20, 3, 78.0}};
  for (const Case& c : cases) {
    work.topCover = work.bottomCover = c.cover;
    const TDetailingMember m = LayFour(work, 0.3, 0.32, 3.0, 3.0, 10.0, "DX", 6, 10);
    const std::array<qvtest::FaceBars, 3> faces = qvtest::FacesOf(m, 1);
    EXPECT_EQ(faces[2].bars, c.barsAcross) << "cover " << c.cover;
    EXPECT_NEAR(((32.0 - 2 * c.inset) / (faces[2].bars - 1) - faces[2].largest) * 10, c.clearAcross, 1e-3)
        << "cover " << c.cover;
    for (int f = 0; f < 3; ++f) {
      const double length = f < 2 ? 30.0 : 32.0;
      EXPECT_GE(faces[f].Clear(length, c.inset), 5.0 - 1e-9) << "face " << f + 1;
    }
    int corner = 0;
    for (int k = 0; k < m.MarkCount; ++k) {
      if (m.Marks[static_cast<std::size_t>(k)].Layer == 1 && m.Marks[static_cast<std::size_t>(k)].Placement == 1) {
        corner = static_cast<int>(std::lround(BarDiameter(m.Marks[static_cast<std::size_t>(k)].DiameterIndex) * 10));
      }
    }
    EXPECT_EQ(corner, c.corner) << "cover " << c.cover;
    EXPECT_TRUE(work.notes.empty()) << "cover " << c.cover;
    EXPECT_TRUE(CheckProvidedSteel(m, work.demands).empty()) << "cover " << c.cover;
  }
  work.topCover = work.bottomCover = 0.0;
}

TEST_F(ColumnLayoutTest, AFaceNoBarsOfTheRangeServeIsNamedWithWhatItAsksAndTheMostItHolds) {
  // 30 x 30, bars 16 to 25: 25 cm2 on faces 3 and 4. Their 200 mm between the corners' centres
  // hold three bars of 25 at 75 mm clear (four: 42 mm), 14.73 cm2 at most; faces 1 and 2 are served.
  LayFour(work, 0.3, 0.3, 5.0, 5.0, 25.0, "DX", 6, 10);
  ASSERT_EQ(work.notes.size(), 1u);
  const ArrangementNote& note = work.notes[0];
  EXPECT_EQ(note.Problem, ArrangementProblem::ColumnFaceTooSmall);
  EXPECT_EQ(note.Value, 1);
  EXPECT_EQ(note.Face, 3);
  EXPECT_DOUBLE_EQ(note.Required, 25.0);
  EXPECT_NEAR(note.Provided, 3 * 4.909, 1e-3);
  EXPECT_EQ(note.Smallest, 16);
  EXPECT_EQ(note.Diameter, 25);
  EXPECT_DOUBLE_EQ(note.Width, 0.3);
  EXPECT_DOUBLE_EQ(note.Depth, 0.3);
  EXPECT_TRUE(NotesLeaveSteelShort(work.notes));
}

TEST(CopyMostDemandingThird, TheFirstOfEqualAreasWins) {
  struct Case {
    std::array<double, 3> areas;
    int kept;  // 1-based
  };
  for (const Case& c : {Case{{5, 3, 5}, 1}, Case{{2, 6, 3}, 2}, Case{{1, 1, 4}, 3}, Case{{0, 0, 0}, 1}}) {
    std::array<TSpanThird, 3> face;
    for (std::size_t t = 0; t < 3; ++t) {
      face[t].RequiredArea = c.areas[t];
      face[t].Pattern = static_cast<std::uint8_t>(t + 1);  // marks which third was copied
    }
    CopyMostDemandingThird(face);
    for (std::size_t t = 0; t < 3; ++t) {
      EXPECT_EQ(face[t].Pattern, c.kept);
      EXPECT_EQ(face[t].RequiredArea, c.areas[t]);  // the bars are copied, not the requirement
    }
  }
}

}  // namespace

namespace {

// Column faces whose corners and middle bars differ, worked by hand before the code. Bars 16 to 25
// at a 40 mm cover to their centres, both faces of a segment alike ("DX"); a face's gaps are each
// measured from their own two bars.
// - PK4H K1, 30 x 55, 15.24 cm2 on faces 1 and 2: 220 mm between the corners' centres. Four 25
//   would stand 48.3 mm clear, three hold 14.73. Corners of 25 with two 20 between give 16.10
//   (2 x 4.909 + 2 x 3.142), centres 73.3 apart: 73.3 - 22.5 = 50.8 mm beside a corner, 53.3
//   between the 20s.
// - 15 x 15: 70 mm between the corners' centres: two 18 stand 52 mm clear (5.09), two 20 50 mm
//   (6.28), two 22 48 mm. 4.5 cm2 a face takes the 18s, 6.0 the 20s; 7.0 is more than any bars of
//   the range hold, and the face is named with the 6.28 it holds at most.
// - 30 x 55 asking 17.0 of faces 1 and 2: 16.10 is the most the 300 face holds (a third middle bar
//   would stand 55 mm from its neighbours' centres), and the face is named with it.
TEST_F(ColumnLayoutTest, FacesOfTwoDiametersThinColumnsAndTheMostAFaceHolds) {
  struct Case {
    const char* what;
    double b, h, faces, across;
    int corner, middle, middles;  // mm, mm, a face's middle bars (0: the corners alone)
    double area;                  // cm2 of face 1
    double clear;                 // mm, the least clear gap of face 1
    double most;                  // cm2 the refusal names for face 1, 0 for none
  } const cases[] = {
      {"PK4H K1 segment 4", 0.3, 0.55, 15.24, 2.0, 25, 20, 2, 16.10, 50.83, 0.0},
      {"15 x 15 asking 4.5", 0.15, 0.15, 4.5, 2.0, 18, 0, 0, 5.09, 52.0, 0.0},
      {"15 x 15 asking 6.0", 0.15, 0.15, 6.0, 2.0, 20, 0, 0, 6.28, 50.0, 0.0},
      {"15 x 15 asking 7.0", 0.15, 0.15, 7.0, 2.0, 0, 0, 0, 0.0, 0.0, 6.283},
      {"30 x 55 asking 17.0", 0.3, 0.55, 17.0, 2.0, 0, 0, 0, 0.0, 0.0, 16.102},
  };
  work.topCover = work.bottomCover = 4.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TDetailingMember m = LayFour(work, c.b, c.h, c.faces, c.faces, c.across, "DX", 6, 10);
    if (c.most > 0.0) {
      bool named = false;
      for (const ArrangementNote& note : work.notes) {
        if (note.Problem != ArrangementProblem::ColumnFaceTooSmall || note.Face != 1) continue;
        named = true;
        EXPECT_NEAR(note.Provided, c.most, 1e-3);
        EXPECT_NEAR(note.Required, c.faces, 1e-9);
      }
      EXPECT_TRUE(named);
      continue;
    }
    EXPECT_TRUE(work.notes.empty());
    const std::array<qvtest::FaceBars, 3> faces = qvtest::FacesOf(m, 1);
    for (int f = 0; f < 2; ++f) {
      EXPECT_EQ(faces[f].bars, 2 + c.middles) << "face " << f + 1;
      EXPECT_NEAR(faces[f].corner * 10, c.corner, 1e-9) << "face " << f + 1;
      EXPECT_NEAR(faces[f].middle * 10, c.middle, 1e-9) << "face " << f + 1;
      EXPECT_NEAR(faces[f].area, c.area, 5e-3) << "face " << f + 1;
      EXPECT_NEAR(faces[f].Clear(c.b * 100, 4.0) * 10, c.clear, 5e-3) << "face " << f + 1;
    }
    // Every face about both axes keeps 50 mm and 400 mm between centres; the design is covered.
    for (int f = 0; f < 3; ++f) {
      const double length = (f < 2 ? c.b : c.h) * 100;
      EXPECT_GE(faces[f].Clear(length, 4.0), 5.0 - 1e-9) << "face " << f + 1;
      EXPECT_LE((length - 8.0) / (faces[f].bars - 1), 40.0 + 1e-9) << "face " << f + 1;
    }
    EXPECT_TRUE(CheckProvidedSteel(m, work.demands).empty());
  }
  work.topCover = work.bottomCover = 0.0;
  // The row's gaps by hand: PK4H's face, and a row of one size as before.
  EXPECT_NEAR(ColumnRowClearSpacing(30.0, {2.5, 2.0, 2.0, 2.5}, 4.0), 7.33333333 - 2.25, 1e-6);
  EXPECT_NEAR(ColumnRowClearSpacing(30.0, {2.5, 2.5, 2.5, 2.5}, 4.0), ColumnFaceClearSpacing(30.0, 4, 2.5, 4.0), 1e-12);
  EXPECT_NEAR(MostAreaOfColumnFace(30.0, 6, 10, 5, 4.0), 2 * 4.909 + 2 * 3.142, 1e-3);
  EXPECT_NEAR(MostAreaOfColumnFace(15.0, 6, 10, 5, 4.0), 2 * 3.142, 1e-3);
}

}  // namespace

namespace {

// Faces 1 and 2 hold as many middle bars as stand 50 mm and a bar apart, as faces 3 and 4 do.
// Worked by hand: bars 16 to 25 at a 40 mm cover to their centres, each gap from its own two bars.
// - 60 x 60 asking 29.96 of faces 1 and 2 (OF8X12's refused lines): 520 mm between the corners'
//   centres. Five 25 hold 24.55; 8 of 22 stand 520 / 7 = 74.3 apart, 52.3 mm clear, 30.41 cm2,
//   the least that covers it (corners of 20 with five 25: 30.83; six 25: 29.45 is short).
// - 60 x 60 asking 33.0: 7 of 25, 86.7 apart, 61.7 mm clear, 34.36 (8 bars with 25 among them
//   stand 49.3 mm clear; 2 of 25 with six 22: 32.62 is short).
// - 50 x 50 asking 29.0: 420 mm between centres, 6 of 25 at 84 apart, 59.0 mm clear, 29.45
//   (seven bars stand 70 apart: 46.5 mm beside a 25).
// - The most a face holds, named when asked more: 34.36 on the 600 face, 29.45 on the 500 face.
TEST_F(ColumnLayoutTest, FacesOneAndTwoTakeAsManyMiddleBarsAsStandClear) {
  struct Case {
    const char* what;
    double b, faces;
    int corner, middle, bars;  // mm, mm, bars of face 1 corners included
    double area, clear;        // cm2, mm
  } const cases[] = {
      {"60 x 60 asking 29.96", 0.6, 29.96, 22, 22, 8, 30.41, 52.29},
      {"60 x 60 asking 33.0", 0.6, 33.0, 25, 25, 7, 34.36, 61.67},
      {"50 x 50 asking 29.0", 0.5, 29.0, 25, 25, 6, 29.45, 59.0},
  };
  work.topCover = work.bottomCover = 4.0;
  for (const char* layout : {"DX", "KDX"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " " + layout);
      const TDetailingMember m = LayFour(work, c.b, c.b, c.faces, c.faces, 2.0, layout, 6, 10);
      EXPECT_TRUE(work.notes.empty());
      EXPECT_TRUE(work.emptySegments.empty());
      const std::array<qvtest::FaceBars, 3> faces = qvtest::FacesOf(m, 1);
      for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(faces[f].bars, c.bars) << "face " << f + 1;
        EXPECT_NEAR(faces[f].corner * 10, c.corner, 1e-9) << "face " << f + 1;
        EXPECT_NEAR(faces[f].middle * 10, c.middle, 1e-9) << "face " << f + 1;
        EXPECT_NEAR(faces[f].area, c.area, 5e-3) << "face " << f + 1;
        EXPECT_NEAR(faces[f].Clear(c.b * 100, 4.0) * 10, c.clear, 5e-2) << "face " << f + 1;
      }
      EXPECT_TRUE(CheckProvidedSteel(m, work.demands).empty());
      // The face's record: the corner pair and one run of all its middle bars, over the segment.
      for (const TSpanThird& third : m.Spans[0].Face1) {
        EXPECT_EQ(third.Pattern, ManyBarsPattern);
        ASSERT_EQ(third.RunCount, 2);
        EXPECT_EQ(third.Runs[1].Layer, 1);
        EXPECT_EQ(third.Runs[1].Placement, 3);
        EXPECT_EQ(third.Runs[1].BarCount, c.bars - 2);
      }
      // The job's face rows line carries every bar of both faces, and links hold the row: more
      // than four bars on a face over 400 mm, never two neighbours left free.
      ColumnStance stance;
      stance.depth = {c.b};
      stance.width = {c.b};
      stance.turned = {false};
      stance.skew = {0.0};
      const MemberCovers covers{0.04, 0.04, 0.0, 0.0};
      const std::vector<TDecidedColumnLine> lines = DecideColumnLines(m, stance, nullptr, covers, 1.0);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[0].Form, ColumnFaceRows);
      EXPECT_EQ(lines[0].Kind, ColumnOuterRows);
      EXPECT_EQ(lines[0].Count, 2 * c.bars);
      EXPECT_DOUBLE_EQ(lines[0].Diameter, std::max(c.corner, c.middle));
      const std::vector<TDecidedTieLinks> links = ColumnTieLinks(m, stance, covers, 1.0);
      const auto sides = std::find_if(links.begin(), links.end(), [](const TDecidedTieLinks& l) { return l.Faces == 1; });
      ASSERT_NE(sides, links.end());
      EXPECT_EQ(sides->Bars, c.bars);
      std::vector<bool> held(static_cast<std::size_t>(c.bars) + 1, false);
      held[1] = held[static_cast<std::size_t>(c.bars)] = true;  // the tie's corners
      for (const int bar : sides->Held) held[static_cast<std::size_t>(bar)] = true;
      for (int bar = 1; bar < c.bars; ++bar) EXPECT_TRUE(held[bar] || held[bar + 1]) << "bars " << bar << ", " << bar + 1;
    }
  }
  // More than the face holds: named with the most of its best row.
  for (const auto& [b, asked, most] : {std::tuple{0.6, 36.0, 7 * 4.909}, std::tuple{0.5, 30.0, 6 * 4.909}}) {
    LayFour(work, b, b, asked, asked, 2.0, "DX", 6, 10);
    ASSERT_FALSE(work.notes.empty()) << b;
    EXPECT_EQ(work.notes[0].Problem, ArrangementProblem::ColumnFaceTooSmall) << b;
    EXPECT_EQ(work.notes[0].Face, 1) << b;
    EXPECT_NEAR(work.notes[0].Provided, most, 1e-3) << b;
    EXPECT_NEAR(MostAreaOfColumnFace(b * 100, 6, 10, MostColumnFaceMiddles + 2, 4.0), most, 1e-3) << b;
  }
  work.topCover = work.bottomCover = 0.0;
}

}  // namespace
