// The bar selections: worked cases with their areas checked by hand, the bounds and spacing tests,
// the perimeter rule, and how a choice is laid into a third.
#include <gtest/gtest.h>

#include <cmath>

#include "core/LengthUnitFactor.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarSelection.h"

using namespace quorvat;

namespace {

constexpr double Area = 1e-9;

TEST(BarDiameterTable, KeepsTheStoredAreasAndFindsSizesByMillimetres) {
  EXPECT_DOUBLE_EQ(BarArea(5), 1.534);   // not pi * 1.4^2 / 4 = 1.539
  EXPECT_DOUBLE_EQ(BarArea(7), 2.544);
  EXPECT_DOUBLE_EQ(BarArea(14), 10.178);
  EXPECT_EQ(BarIndexOfMillimetres(14), 5);
  EXPECT_EQ(BarIndexOfMillimetres(25), 10);
  EXPECT_EQ(BarIndexOfMillimetres(40), 15);
  EXPECT_EQ(BarIndexOfMillimetres(24), 0);
  EXPECT_EQ(BarIndexOfMillimetres(0), 0);
}

struct BeamCase {
  const char* what;
  int unit;
  double width;  // in `unit`
  double requiredArea;
  int pattern, d1, d2, d3;
  double provided, spacing;
};

// Range 12 mm to 25 mm (indexes 4 to 10). Each case also in a centimetre and a millimetre model:
// the section's size is converted, the bars are the same.
TEST(SelectBeamBars, WorkedCasesInEveryLengthUnit) {
  const BeamCase cases[] = {
      // 30 cm, 3.0 cm2: code 1 takes 14 mm (2 x 1.534 = 3.068), spacing 30 - 4 - 2.8 = 23.2.
      {"two corner bars", LengthUnitMetre, 0.3, 3.0, 1, 5, 0, 0, 3.068, 23.2},
      {"two corner bars, cm", LengthUnitCentimetre, 30.0, 3.0, 1, 5, 0, 0, 3.068, 23.2},
      {"two corner bars, mm", LengthUnitMillimetre, 300.0, 3.0, 1, 5, 0, 0, 3.068, 23.2},
      // 20 cm, 12 cm2: code 4 (18 mm corners and pair, 16 mm middle: 12.187) fails its spacing
      // 1.75; code 6 moves the pair into layer 2: (20 - 4 - 1.8)/2 - 0.9 - 0.8 = 5.4.
      {"second layer", LengthUnitMetre, 0.2, 12.0, 6, 7, 6, 7, 12.187, 5.4},
      {"second layer, mm", LengthUnitMillimetre, 200.0, 12.0, 6, 7, 6, 7, 12.187, 5.4},
      // 25 cm, 9.0 cm2: code 4 from 16 mm, the pair one size smaller: 6.033 + 3.068 = 9.101,
      // spacing (25 - 4 - 1.6)/4 - 0.8 - 0.7 = 3.35.
      {"reduced pair", LengthUnitMetre, 0.25, 9.0, 4, 6, 6, 5, 9.101, 3.35},
      {"reduced pair, cm", LengthUnitCentimetre, 25.0, 9.0, 4, 6, 6, 5, 9.101, 3.35},
  };
  for (const BeamCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TBarChoice choice = SelectBeamBars(c.unit, 4, 10, 0.5, c.width, c.requiredArea);
    EXPECT_EQ(choice.Pattern, c.pattern);
    EXPECT_EQ(choice.DiameterIndex1, c.d1);
    if (c.d2 != 0) {
      EXPECT_EQ(choice.DiameterIndex2, c.d2);
    }
    if (c.d3 != 0) {
      EXPECT_EQ(choice.DiameterIndex3, c.d3);
    }
    EXPECT_NEAR(choice.ProvidedArea, c.provided, Area);
    EXPECT_NEAR(choice.ClearSpacing, c.spacing, 1e-9);
    EXPECT_GE(choice.ProvidedArea, c.requiredArea);
  }
}

TEST(SelectBeamBars, TheAreaBoundSeparatesBeamsFromColumnFaces) {
  // 25 cm, 16 mm only, 5.0 cm2: code 1 needs 17.8 mm and is not formed; the only candidates hold
  // three or more 16 mm bars: code 2 gives 6.033 = 1.21 As, over the beam bound 1.2, within the
  // column bound 2.0.
  const TBarChoice beam = SelectBeamBars(LengthUnitMetre, 6, 6, 0.5, 0.25, 5.0);
  const TBarChoice column = SelectRectangularColumnBars(LengthUnitMetre, 6, 6, 0.5, 0.25, 5.0);
  EXPECT_EQ(beam.Pattern, 0);
  EXPECT_EQ(column.Pattern, 2);
  EXPECT_NEAR(column.ProvidedArea, 6.033, Area);
  // The corner pair alone has no bound: 4.022 for 3.0 cm2 is 1.34 As.
  EXPECT_EQ(SelectBeamBars(LengthUnitMetre, 6, 6, 0.5, 0.25, 3.0).Pattern, 1);
}

TEST(SelectBeamBars, AnEmptyRangeGivesTheEmptyChoice) {
  // A setting whose smallest bar is larger than its largest.
  EXPECT_EQ(SelectBeamBars(LengthUnitMetre, 10, 4, 0.5, 0.3, 3.0).Pattern, 0);
  EXPECT_EQ(SelectRectangularColumnBars(LengthUnitMetre, 10, 4, 0.5, 0.3, 3.0).Pattern, 0);
  EXPECT_EQ(SelectColumnBars(LengthUnitMetre, 10, 4, 0.4, 0.0, 3.0).Pattern, 0);
}

// Column faces are cast upright: one row of bars, their centres 5 cm inside the faces, at least
// 5 cm and a diameter clear between them as they stand. Range 14 mm to 25 mm. Worked by hand:
// - 30 cm, 9.0 cm2: five bars (16 mm corners and middle, a 14 mm pair, 9.101) stand 20/4 = 5.0
//   apart, 3.4 cm clear; four (18 mm corners, 16 mm pair, 9.110) 6.67 apart, 4.87 clear; three
//   20 mm bars (9.426) 10 apart, 8.0 clear: the three.
// - 40 cm, 12.0 cm2: five bars (18 mm corners and pair, a 16 mm middle, 12.187) 7.5 apart, 5.7
//   clear.
// - 30 cm, 20.0 cm2: only five bars of up to 25 mm reach it (21.011), 2.5 clear: nothing.
// - a circle of 40 cm and 30 cm2: 20 bars of 14 mm (30.79) on the 94.25 cm of their centres'
//   circle stand 3.31 clear; 16 mm, 15 bars (30.16), 4.68; 18 mm, 12 bars (30.54), 6.05.
TEST(SelectRectangularColumnBars, ColumnFacesStandAtTheUprightSpacing) {
  struct Case {
    const char* what;
    double width, requiredArea;
    int pattern, corner, bars;
    double provided, spacing;
  } const cases[] = {
      {"three 20 mm where five would stand 3.4 apart", 0.3, 9.0, 2, 8, 3, 9.426, 8.0},
      {"five bars on 40 cm", 0.4, 12.0, 4, 7, 5, 12.187, 5.7},
      {"nothing fits", 0.3, 20.0, 0, 0, 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TBarChoice choice = SelectRectangularColumnBars(LengthUnitMetre, 5, 10, 0.5, c.width, c.requiredArea);
    EXPECT_EQ(choice.Pattern, c.pattern);
    if (c.pattern == 0) continue;
    EXPECT_EQ(choice.DiameterIndex1, c.corner);
    EXPECT_NEAR(choice.ProvidedArea, c.provided, Area);
    EXPECT_NEAR(choice.ClearSpacing, c.spacing, 1e-9);
    EXPECT_GE(choice.ClearSpacing, 5.0);
    EXPECT_NEAR(ColumnFaceClearSpacing(c.width * 100, c.bars, BarDiameter(c.corner)), c.spacing, 1e-9);
  }
  // A beam of the same width keeps its own spacing: the five bars of the first case.
  EXPECT_EQ(SelectBeamBars(LengthUnitMetre, 5, 10, 0.5, 0.3, 9.0).Pattern, 4);

  const TBarChoice ring = SelectColumnBars(LengthUnitMetre, 5, 10, 0.4, 0.0, 30.0);
  EXPECT_EQ(ring.DiameterIndex1, 7);
  EXPECT_EQ(ring.BarCount1, 12);
  EXPECT_NEAR(ring.ClearSpacing, M_PI * 30 / 12 - 1.8, 1e-9);
}

struct CornerCase {
  const char* what;
  double height, width, requiredArea;
  int pattern, d2, d3, sideBars;
  double provided;
};

TEST(SelectBeamBarsWithCorner, ChoosesAroundTheCornerDiameterWithSideBarsFrom70cm) {
  // Corner 18 mm (index 7), first index 4: the middle bars come from 14 mm (index 5) up.
  const CornerCase cases[] = {
      // 2 x 2.544 = 5.088 meets 4.0 alone; spacing 30 - 4 x 1.8 = 22.8.
      {"corners only", 0.5, 0.3, 4.0, 1, 0, 0, 0, 5.088},
      // 6.0: a 14 mm middle bar gives 6.622; pattern 3 with a 14 mm pair 8.156 sorts after it.
      {"middle bar", 0.5, 0.3, 6.0, 2, 5, 0, 0, 6.622},
      // 70 cm high: two 10 mm side bars belong to the choice.
      {"side bars at 70 cm", 0.70, 0.3, 6.0, 2, 5, 0, 2, 6.622},
      {"none at 69 cm", 0.69, 0.3, 6.0, 2, 5, 0, 0, 6.622},
      // 9.0 on 30 cm: code 3 with a 16 mm pair 9.110 (spacing (30-5.4)/3 - 0.9 - 0.8 = 6.5).
      {"middle pair", 0.5, 0.3, 9.0, 3, 0, 6, 0, 9.110},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TBarChoice choice = SelectBeamBarsWithCorner(LengthUnitMetre, 4, 7, c.height, c.width, c.requiredArea);
    EXPECT_EQ(choice.Pattern, c.pattern);
    EXPECT_EQ(choice.DiameterIndex1, 7);
    if (c.d2 != 0) {
      EXPECT_EQ(choice.DiameterIndex2, c.d2);
    }
    if (c.d3 != 0) {
      EXPECT_EQ(choice.DiameterIndex3, c.d3);
    }
    EXPECT_NEAR(choice.ProvidedArea, c.provided, Area);
    EXPECT_GE(choice.ProvidedArea, c.requiredArea);
    EXPECT_EQ(choice.SideBarCount, c.sideBars);
    if (c.sideBars != 0) {
      EXPECT_EQ(choice.SideDiameterIndex, 3);
    }
  }
  // Nothing around an 18 mm corner reaches 20 cm2 on 30 cm.
  EXPECT_EQ(SelectBeamBarsWithCorner(LengthUnitMetre, 4, 7, 0.5, 0.3, 20.0).Pattern, 0);
}

TEST(SelectColumnBars, PerimeterRule) {
  // Circle of 0.4 m: P = 125.66 cm; range 14 mm to 25 mm.
  const TBarChoice ten = SelectColumnBars(LengthUnitMetre, 5, 10, 0.4, 0.0, 10.0);
  EXPECT_EQ(ten.Pattern, 7);
  EXPECT_EQ(ten.DiameterIndex1, 5);
  EXPECT_EQ(ten.BarCount1, 7);  // 6 give 9.236 < 10
  EXPECT_NEAR(ten.ProvidedArea, 7 * M_PI * 1.96 / 4, 1e-12);
  EXPECT_NEAR(ten.ProvidedArea, 10.776, 1e-3);
  // Spaced on the circle of their centres, 5 cm inside: pi x 30 / 7 - 1.4 = 12.06.
  EXPECT_NEAR(ten.ClearSpacing, 12.06, 5e-3);
  // 2 cm2: six 14 mm bars (9.236, far above 1.2 x 2) as the least a column gets; the same
  // circle in centimetres gives the same bars.
  for (auto [unit, diameter] : {std::pair{LengthUnitMetre, 0.4}, std::pair{LengthUnitCentimetre, 40.0}}) {
    const TBarChoice two = SelectColumnBars(unit, 5, 10, diameter, 0.0, 2.0);
    EXPECT_EQ(two.DiameterIndex1, 5);
    EXPECT_EQ(two.BarCount1, 6);
  }
  // A circle of 1.0 m: the sections draw its bars on a circle of 92 cm, 289.03 cm round, where six
  // would stand 48 cm apart; a compressed member's bars keep 40 cm: 8 bars (36.1 cm), of 16 mm for
  // 10 cm2 (16.08).
  const TBarChoice wide = SelectColumnBars(LengthUnitMetre, 6, 10, 1.0, 0.0, 10.0);
  EXPECT_EQ(wide.DiameterIndex1, 6);
  EXPECT_EQ(wide.BarCount1, 8);
  // An area no run of 255 bars can hold gives the empty choice, never a wrapped count.
  EXPECT_EQ(SelectColumnBars(LengthUnitMetre, 1, 15, 20.0, 0.0, 5000.0).Pattern, 0);
}

TEST(LayThirdBars, WritesThePatternsRunsOverTheThird) {
  TBarChoice choice;
  choice.Pattern = 5;
  choice.DiameterIndex1 = 7;
  choice.DiameterIndex3 = 6;
  TSpanThird third;
  third.RequiredArea = 4.5;
  LayThirdBars(choice, 2, 4, third);
  ASSERT_EQ(third.Pattern, 5);
  ASSERT_EQ(third.RunCount, 2);
  const struct {
    int layer, placement, bars, diameter;
  } expected[] = {{1, 1, 2, 7}, {2, 1, 2, 6}};
  for (int r = 0; r < 2; ++r) {
    const TBarRun& run = third.Runs[static_cast<std::size_t>(r)];
    EXPECT_EQ(run.Layer, expected[r].layer);
    EXPECT_EQ(run.Placement, expected[r].placement);
    EXPECT_EQ(run.BarCount, expected[r].bars);
    EXPECT_EQ(run.DiameterIndex, expected[r].diameter);
    EXPECT_EQ(run.StartSpan, 4);
    EXPECT_DOUBLE_EQ(run.StartFraction, 1.0 / 3.0);
    EXPECT_EQ(run.EndSpan, 4);
    EXPECT_DOUBLE_EQ(run.EndFraction, 2.0 / 3.0);
  }
  EXPECT_DOUBLE_EQ(third.RequiredArea, 4.5);

  // The empty choice writes nothing; perimeter bars carry their own count.
  const TSpanThird before = third;
  LayThirdBars(TBarChoice{}, 1, 1, third);
  EXPECT_EQ(third.Pattern, before.Pattern);
  EXPECT_EQ(third.Runs[0].StartSpan, 4);
  TBarChoice ring;
  ring.Pattern = 7;
  ring.DiameterIndex1 = 5;
  ring.BarCount1 = 9;
  LayThirdBars(ring, 3, 1, third);
  EXPECT_EQ(third.RunCount, 1);
  EXPECT_EQ(third.Runs[0].Placement, 11);
  EXPECT_EQ(third.Runs[0].BarCount, 9);
}

}  // namespace
