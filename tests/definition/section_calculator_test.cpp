// The section property calculator's figures for the section being edited.
#include <gtest/gtest.h>

#include "core/NumberFormat.h"
#include "core/SteelSections.h"
#include "definition/SectionCalculatorLogic.h"
#include "EditorStates.h"

namespace quorvat {
namespace {

using Texts = std::array<std::string, 6>;  // AX, AY, AZ, AAX, AAY, AAZ

Texts Shown(const SectionEditorState& state, int lengthFactor) {
  Texts texts;
  EXPECT_TRUE(SectionCalculatorTexts(state, lengthFactor, texts));
  return texts;
}

std::string Two(double value) { return FormatFixed(2, value); }

TEST(SectionCalculator, WorkedSectionsInEveryLengthUnit) {
  struct Case {
    SectionEditorState state;
    int lengthFactor;
    Texts expected;
  };
  // The rectangle 2 x 4 cm has r = 2, beta 0.229 and AAX = 0.229 * 4 * 8 = 7.328.
  const Texts rectangle{"8.00", "6.67", "6.67", "7.33", "2.67", "10.67"};
  const Case cases[] = {
      {Parametric("", RectanglePosition, {"2", "4"}), 100, rectangle},
      {Parametric("", RectanglePosition, {"0.02", "0.04"}), 1, rectangle},
      {Parametric("", RectanglePosition, {"20", "40"}), 1000, rectangle},
      // A square: beta 0.141, AAX 0.141 * 10^4.
      {Parametric("", RectanglePosition, {"10", "10"}),
       100,
       {"100.00", "83.33", "83.33", "1410.00", "833.33", "833.33"}},
      // 1 x 1.5: beta 0.196 from the standard table, AAX 0.196 * 1.5 = 0.294.
      {Parametric("", RectanglePosition, {"1", "1.5"}), 100, {"1.50", "1.25", "1.25", "0.29", "0.13", "0.28"}},
      {Parametric("", CirclePosition, {"10", "0"}), 100, {"78.54", "70.69", "70.69", "981.75", "490.87", "490.87"}},
      {Parametric("", CirclePosition, {"0.1", "0"}), 1, {"78.54", "70.69", "70.69", "981.75", "490.87", "490.87"}},
      {Parametric("", CirclePosition, {"10", "8"}), 100, {"28.27", "12.57", "12.57", "579.62", "289.81", "289.81"}},
  };
  for (const Case& c : cases) {
    const Texts shown = Shown(c.state, c.lengthFactor);
    for (std::size_t i = 0; i < shown.size(); ++i)
      EXPECT_EQ(shown[i], c.expected[i]) << c.state.Fields[0] << " x " << c.state.Fields[1] << " in "
                                         << c.lengthFactor << ", property " << i;
  }
}

TEST(SectionCalculator, TorsionOfLongRectangles) {
  // Ratios 9.99 and 10: beta 0.312965 and 1/3, so AAX = beta * L * S^3 with S = 1 cm.
  EXPECT_EQ(Shown(Parametric("", RectanglePosition, {"1", "9.99"}), 100)[3], Two(0.312965 * 9.99));
  EXPECT_EQ(Shown(Parametric("", RectanglePosition, {"10", "1"}), 100)[3], "3.33");
}

TEST(SectionCalculator, TeeCentroidLiesOnTheFlangeSide) {
  // Flange 30 x 10, web 10 x 40: AX 700 and the centroid 75/7 = 10.71 above the web's middle, so
  // AAZ is the parallel-axis sum about that point.
  const Texts t = Shown(Parametric("", TeePosition, {"30", "10", "10", "50"}), 100);
  EXPECT_EQ(t[0], "700.00");
  const double e = 75.0 / 7.0;
  EXPECT_EQ(Two(e), "10.71");
  EXPECT_EQ(t[5], Two(10 * 64000 / 12.0 + 400 * e * e + 30 * 1000 / 12.0 + 300 * (25 - e) * (25 - e)));
}

TEST(SectionCalculator, RolledSectionsShowTheTablesAndNoTorsion) {
  const ktdtIdh& beam = IBeamRow(5);
  EXPECT_EQ(Shown(Rolled("", RolledSectionTable::IBeam, 5), 1),
            (Texts{Two(beam.A), "0.00", "0.00", "0.00", Two(beam.Iy), Two(beam.Ix)}));
  // The length unit does not touch the tables' centimetres.
  EXPECT_EQ(Shown(Rolled("", RolledSectionTable::IBeam, 5), 1000), Shown(Rolled("", RolledSectionTable::IBeam, 5), 1));

  const ktdtL1& angle = UnequalAngleRow(5);
  EXPECT_EQ(Shown(Rolled("", RolledSectionTable::UnequalAngle, 5), 100)[4], Two(angle.Iy));

  // Pairs with the gap in cm: 10 mm is 1 cm.
  struct Case {
    SectionEditorState state;
    PairProperties pair;
  };
  const Case cases[] = {
      {Rolled("", RolledSectionTable::Channel, 8, 2, 10, 1), DoubleChannelProperties(8, 1, 1.0)},
      {Rolled("", RolledSectionTable::Channel, 8, 2, 10, 2), DoubleChannelProperties(8, 2, 1.0)},
      {Rolled("", RolledSectionTable::Channel, 8, 2, 10, 3), DoubleChannelProperties(8, 3, 1.0)},
      {Rolled("", RolledSectionTable::EqualAngle, 12, 2, 6), DoubleEqualAngleProperties(12, 0.6)},
      {Rolled("", RolledSectionTable::UnequalAngle, 5, 2, 10, 1), DoubleUnequalAngleProperties(5, 1, 1.0)},
      {Rolled("", RolledSectionTable::UnequalAngle, 5, 2, 10, 2), DoubleUnequalAngleProperties(5, 2, 1.0)},
  };
  for (const Case& c : cases) {
    const Texts shown = Shown(c.state, 100);
    EXPECT_EQ(shown[0], Two(c.pair.PairArea));
    EXPECT_EQ(shown[4], Two(c.pair.PairInertia2));
    EXPECT_EQ(shown[5], Two(c.pair.PairInertia3));
    EXPECT_EQ(shown[3], "0.00");
  }
  // Channels back to back: two areas, and about the gap's axis more than twice one channel's Iy.
  const ktdtC& channel = ChannelRow(8);
  const Texts pair = Shown(Rolled("", RolledSectionTable::Channel, 8, 2, 10, 1), 100);
  EXPECT_EQ(pair[0], Two(2 * channel.A));
  EXPECT_GT(std::stod(pair[4]), 2 * channel.Iy);
  // An arrangement that is neither gives the area and no inertia.
  EXPECT_EQ(Shown(Rolled("", RolledSectionTable::Channel, 8, 2, 10, 3), 100)[4], "0.00");
}

TEST(SectionCalculator, NothingForAGeneralSectionOrAMissingRow) {
  Texts texts;
  EXPECT_FALSE(SectionCalculatorTexts(Parametric("", GeneralPosition, {"1", "1", "1", "1", "1", "1"}), 100, texts));
  EXPECT_FALSE(SectionCalculatorTexts(Rolled("", RolledSectionTable::IBeam, IBeamRowCount + 1), 100, texts));
}

}  // namespace
}  // namespace quorvat
