// The construction limits of stirrups shared by the stirrup design and the arrangement.
#include <gtest/gtest.h>

#include <cmath>

#include "core/StirrupRules.h"

namespace quorvat {
namespace {

TEST(StirrupRules, LargestSpacingByDepthAndZone) {
  const struct {
    double depth;  // cm
    StirrupZone zone;
    double expected;  // cm
  } cases[] = {
      // Support zone up to 45 cm: h/2 and 15 cm. 20/2 = 10; 30/2 = 15; 40/2 = 20 -> 15; 45/2 -> 15.
      {20.0, StirrupZone::Support, 10.0},
      {30.0, StirrupZone::Support, 15.0},
      {40.0, StirrupZone::Support, 15.0},
      {45.0, StirrupZone::Support, 15.0},
      // Above 45 cm: h/3 and 30 cm. 50/3 = 16.667; 60/3 = 20; 90/3 = 30; 120/3 = 40 -> 30.
      {50.0, StirrupZone::Support, 50.0 / 3.0},
      {60.0, StirrupZone::Support, 20.0},
      {90.0, StirrupZone::Support, 30.0},
      {120.0, StirrupZone::Support, 30.0},
      // Middle zone: 3h/4 and 50 cm. 20 -> 15; 40 -> 30; 60 -> 45; 70 -> 52.5 -> 50; 120 -> 50.
      {20.0, StirrupZone::Middle, 15.0},
      {40.0, StirrupZone::Middle, 30.0},
      {60.0, StirrupZone::Middle, 45.0},
      {70.0, StirrupZone::Middle, 50.0},
      {120.0, StirrupZone::Middle, 50.0},
      // No section, no spacing.
      {0.0, StirrupZone::Support, 0.0},
      {-30.0, StirrupZone::Middle, 0.0},
      {std::nan(""), StirrupZone::Support, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(LargestStirrupSpacing(c.depth, c.zone), c.expected, 1e-9)
        << c.depth << (c.zone == StirrupZone::Support ? " support" : " middle");
}

TEST(StirrupRules, SmallestDiameterByDepth) {
  EXPECT_EQ(SmallestStirrupDiameter(30.0), 6);
  EXPECT_EQ(SmallestStirrupDiameter(80.0), 6);
  EXPECT_EQ(SmallestStirrupDiameter(80.5), 8);
}

TEST(StirrupRules, LeastShearFlowAndTheSpacingThatGivesIt) {
  // B20 Rbt = 9 kG/cm2, b = 20 cm: q_sw >= 0.25 9 20 = 45 kG/cm. Two legs of 6 mm (0.5655 cm2) of
  // Rsw 1750: s <= 1750 0.5655 / 45 = 21.99 cm.
  EXPECT_NEAR(LeastStirrupShearFlow(9.0, 20.0), 45.0, 1e-12);
  const double twoLegs6 = 2.0 * 3.14159265358979 * 0.36 / 4.0;
  EXPECT_NEAR(LargestSpacingForLeastShearFlow(1750.0, twoLegs6, 9.0, 20.0), 1750.0 * twoLegs6 / 45.0, 1e-9);
  EXPECT_NEAR(LargestSpacingForLeastShearFlow(1750.0, twoLegs6, 9.0, 20.0), 21.991, 1e-3);
  // No stirrups or no strength: no spacing gives the flow; no width asks for none.
  EXPECT_EQ(LargestSpacingForLeastShearFlow(1750.0, 0.0, 9.0, 20.0), 0.0);
  EXPECT_EQ(LargestSpacingForLeastShearFlow(0.0, twoLegs6, 9.0, 20.0), 0.0);
  EXPECT_TRUE(std::isinf(LargestSpacingForLeastShearFlow(1750.0, twoLegs6, 9.0, 0.0)));
}

}  // namespace
}  // namespace quorvat
