// Section properties of the calculator and the analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/SteelSections.h"
#include "core/SectionProperties.h"

namespace quorvat {
namespace {

TTDThanh Section(int shape, std::array<double, 8> values) {
  TTDThanh s;
  s.Name = "S";
  s.Shape = static_cast<std::uint8_t>(shape);
  s.Values = values;
  return s;
}

// The calculator shows two decimals.
double Shown(double value) { return std::round(value * 100.0) / 100.0; }

TEST(SectionProperties, RectangleInEveryLengthUnit) {
  struct Case { int lengthFactor; double b, h; };
  for (const Case c : {Case{100, 2, 4}, Case{1, 0.02, 0.04}, Case{1000, 20, 40}}) {
    SectionProperties p;
    ASSERT_TRUE(SectionPropertiesInCentimetres(Section(0, {c.b, c.h}), c.lengthFactor, p));
    EXPECT_EQ(Shown(p.AX), 8.00) << c.lengthFactor;
    EXPECT_EQ(Shown(p.AY), 6.67);
    EXPECT_EQ(Shown(p.AZ), 6.67);
    EXPECT_EQ(Shown(p.AAY), 2.67);
    EXPECT_EQ(Shown(p.AAZ), 10.67);
    EXPECT_NEAR(p.AAX, 0.229 * 4 * 8, 1e-9);
    EXPECT_EQ(Shown(p.AAX), 7.33);
  }
}

TEST(SectionProperties, TorsionCoefficientPieces) {
  // The table's own entries, met by every piece from both sides; 1.25 lies halfway up the first.
  const std::pair<double, double> cases[] = {{1.0, 0.141},   {1.25, 0.1685}, {1.5, 0.196},  {1.75, 0.214}, {2.0, 0.229},
                                             {2.5, 0.249},   {3.0, 0.263},  {6.0, 0.299},  {9.99, 0.312965},
                                             {10.0, 1.0 / 3}, {25.0, 1.0 / 3}};
  for (const auto& [ratio, beta] : cases) EXPECT_NEAR(TorsionCoefficient(ratio), beta, 1e-12) << ratio;
  // No jump inside the table: just below each inner entry the piece before ends at its value.
  for (const double entry : {1.5, 1.75, 2.0, 2.5, 3.0, 6.0})
    EXPECT_NEAR(TorsionCoefficient(entry - 1e-12), TorsionCoefficient(entry), 1e-9) << entry;
}

TEST(SectionProperties, CircleTubeTAndBox) {
  SectionProperties p;
  ASSERT_TRUE(SectionPropertiesInCentimetres(Section(1, {10, 0}), 100, p));
  EXPECT_EQ(Shown(p.AX), 78.54);
  EXPECT_EQ(Shown(p.AY), 70.69);
  EXPECT_EQ(Shown(p.AAX), 981.75);
  EXPECT_EQ(Shown(p.AAY), 490.87);
  ASSERT_TRUE(SectionPropertiesInCentimetres(Section(1, {10, 8}), 100, p));
  EXPECT_EQ(Shown(p.AX), 28.27);
  EXPECT_EQ(Shown(p.AZ), 12.57);

  // T: flange 30 x 10, web 10, height 50; the centroid lies 75/7 = 10.71 from the web's middle.
  ASSERT_TRUE(SectionPropertiesInCentimetres(Section(2, {30, 10, 10, 50}), 100, p));
  EXPECT_EQ(Shown(p.AX), 700.00);
  const double e = 75.0 / 7.0;
  EXPECT_NEAR(p.AAZ, 10 * 64000 / 12.0 + 400 * e * e + 30 * 1000 / 12.0 + 300 * (25 - e) * (25 - e), 1e-9);
  EXPECT_NEAR(p.AY, 500.0, 1e-12);

  // A symmetric I equals the textbook: flanges 20 x 2, web 1 x 36.
  ASSERT_TRUE(ParametricSectionProperties(3, {1, 40, 20, 20, 2, 2}, p));
  EXPECT_NEAR(p.AX, 116.0, 1e-12);
  EXPECT_NEAR(p.AAZ, (20 * 64000 - 19 * 36 * 36 * 36) / 12.0, 1e-9);

  // Box 20 x 40 outside, walls 2 thick: the closed-section torsion constant of Bredt.
  ASSERT_TRUE(ParametricSectionProperties(4, {20, 16, 2, 40}, p));
  EXPECT_NEAR(p.AX, 20 * 40 - 16 * 36, 1e-12);
  EXPECT_NEAR(p.AAX, 4 * std::pow(38.0 * 18.0, 2) / (2 * (38.0 / 2 + 18.0 / 2)), 1e-9);
  EXPECT_NEAR(p.AAZ, (20 * 64000 - 16 * 36 * 36 * 36) / 12.0, 1e-9);

  // General: as entered.
  ASSERT_TRUE(ParametricSectionProperties(5, {1, 2, 3, 4, 5, 6}, p));
  EXPECT_EQ(p.AAZ, 6.0);
  EXPECT_FALSE(ParametricSectionProperties(6, {1}, p));
}

TEST(SectionProperties, RolledSections) {
  SectionProperties p;
  ASSERT_TRUE(SectionPropertiesInCentimetres(Section(6, {3}), 1000, p));
  const ktdtIdh& beam = IBeamRow(3);
  EXPECT_EQ(p.AX, beam.A);
  EXPECT_EQ(p.AAZ, beam.Ix);
  EXPECT_EQ(p.AAY, beam.Iy);
  EXPECT_EQ(p.AY, 0.0);
  EXPECT_EQ(p.AAX, 0.0);

  // Two channels 10 mm apart, webs back to back: the pair routine with the gap in cm.
  ASSERT_TRUE(RolledSectionProperties(7, {5, 2, 10, 1}, p));
  const PairProperties pair = DoubleChannelProperties(5, 1, 1.0);
  EXPECT_EQ(p.AX, pair.PairArea);
  EXPECT_EQ(p.AAY, pair.PairInertia2);
  EXPECT_EQ(p.AAZ, pair.PairInertia3);

  ASSERT_TRUE(RolledSectionProperties(9, {4, 1}, p));
  EXPECT_EQ(p.AAY, UnequalAngleRow(4).Iy);
  EXPECT_EQ(p.AAZ, UnequalAngleRow(4).Ix);
  ASSERT_TRUE(RolledSectionProperties(8, {4, 1}, p));
  EXPECT_EQ(p.AAY, EqualAngleRow(4).Ix);

  EXPECT_FALSE(RolledSectionProperties(6, {0}, p));
  EXPECT_FALSE(RolledSectionProperties(6, {IBeamRowCount + 1.0}, p));
  EXPECT_FALSE(RolledSectionProperties(8, {4, 3}, p));
}

TEST(SectionProperties, ModelUnitsForTheAnalysis) {
  SectionProperties p;
  // Rolled values convert from cm to metres; the torsion constant comes from the plates.
  ASSERT_TRUE(SectionPropertiesInModelUnits(Section(6, {3}), 1, p));
  const ktdtIdh& beam = IBeamRow(3);
  EXPECT_NEAR(p.AX, beam.A * 1e-4, 1e-15);
  EXPECT_NEAR(p.AAZ, beam.Ix * 1e-8, 1e-18);
  const double j = (2 * beam.b * std::pow(beam.t, 3) + (beam.h - 2 * beam.t) * std::pow(beam.s, 3)) / 3.0 * 1e-4;
  EXPECT_NEAR(p.AAX, j * 1e-8, 1e-18);
  EXPECT_GT(p.AAX, 0.0);
  // Parametric shapes stay in the model's units.
  ASSERT_TRUE(SectionPropertiesInModelUnits(Section(0, {0.3, 0.5}), 1, p));
  EXPECT_NEAR(p.AAZ, 0.3 * 0.125 / 12, 1e-15);
}

}  // namespace
}  // namespace quorvat
