// Wind pressure on members after TCVN 2737-95.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/WindLoad.h"

namespace quorvat {
namespace {

TEST(WindLoad, HeightFactorByTerrain) {
  struct Case { char terrain; double z; double expected; };
  const Case cases[] = {
      {'A', 10.0, 1.844 * std::pow(10.0 / 250.0, 0.14)},
      {'B', 10.0, 1.844 * std::pow(10.0 / 300.0, 0.18)},
      {'C', 10.0, 1.844 * std::pow(10.0 / 400.0, 0.28)},
      // At the gradient height the factor is 1.844.
      {'B', 300.0, 1.844},
      // Heights of 3 m or less count as 3 m.
      {'C', 0.1, 1.844 * std::pow(3.0 / 400.0, 0.28)},
      {'C', -3.0, 1.844 * std::pow(3.0 / 400.0, 0.28)},
      {'D', 10.0, 0.0},
      {'b', 10.0, 0.0},
      // From the gradient height up the factor stays at 1.844.
      {'A', 250.0, 1.844},
      {'A', 1000.0, 1.844},
      {'B', 400.0, 1.844},
      {'C', 400.0, 1.844},
      {'C', 650.0, 1.844},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(WindHeightFactor(c.terrain, c.z), c.expected, 1e-12) << c.terrain << " " << c.z;
  }
}

TEST(WindLoad, HeightFactorIsContinuousAtTheGradientHeight) {
  for (const auto& [terrain, gradient] : {std::pair{'A', 250.0}, std::pair{'B', 300.0}, std::pair{'C', 400.0}}) {
    EXPECT_NEAR(WindHeightFactor(terrain, gradient - 1e-9), 1.844, 1e-9) << terrain;
    EXPECT_EQ(WindHeightFactor(terrain, gradient + 1e-9), 1.844) << terrain;
    EXPECT_EQ(WindHeightFactor(terrain, 0.1), WindHeightFactor(terrain, 3.0)) << terrain;
  }
}

TEST(WindLoad, HeightFactorNearTheGroundIsHeldAtThreeMetres) {
  // Hand values of 1.844 (z/zg)^2m, and the wind code's table (which starts at 3 m with A 1.00,
  // B 0.80, C 0.47 and holds them down to the ground) within its rounding.
  struct Case { char terrain; double z; double expected; double table; };
  const Case cases[] = {
      {'A', 0.0, 0.9928, 1.00}, {'A', 0.2, 0.9928, 1.00}, {'A', 2.9, 0.9928, 1.00}, {'A', 3.0, 0.9928, 1.00},
      {'A', 5.0, 1.0664, 1.07}, {'A', 10.0, 1.1750, 1.18},
      {'B', 0.0, 0.8049, 0.80}, {'B', 0.2, 0.8049, 0.80}, {'B', 1.0, 0.8049, 0.80}, {'B', 3.0, 0.8049, 0.80},
      {'B', 5.0, 0.8825, 0.88}, {'B', 10.0, 0.9997, 1.00},
      {'C', 0.0, 0.4686, 0.47}, {'C', 0.2, 0.4686, 0.47}, {'C', 2.0, 0.4686, 0.47}, {'C', 3.0, 0.4686, 0.47},
      {'C', 5.0, 0.5406, 0.54}, {'C', 10.0, 0.6564, 0.66},
  };
  for (const Case& c : cases) {
    const double k = WindHeightFactor(c.terrain, c.z);
    EXPECT_NEAR(k, c.expected, 5e-5) << c.terrain << " " << c.z;
    EXPECT_NEAR(k, c.table, 0.0075) << c.terrain << " " << c.z;
  }
  // Just above 3 m the factor grows again from the held value.
  for (char terrain : {'A', 'B', 'C'}) EXPECT_GT(WindHeightFactor(terrain, 3.01), WindHeightFactor(terrain, 3.0)) << terrain;
}

TEST(WindLoad, MemberLoadByZoneAboveTheGradientHeight) {
  // A mast member from 300 to 420 m in terrain B: the pressure no longer grows with height.
  struct Case { int zone; char subZone; double w0; };
  const Case cases[] = {{1, 'A', 55}, {1, 'B', 65}, {2, 'A', 83}, {2, 'C', 95}, {3, 'A', 110}, {3, 'B', 125},
                        {4, 'A', 155}, {4, 'B', 155}, {5, 'A', 185}, {5, 'B', 185}, {6, 'A', 0}, {0, 'B', 0}};
  for (const Case& c : cases) {
    const WindTrapezoid w = MemberWindLoad(c.zone, c.subZone, 'B', 1.0, 1.0, 300.0, 420.0, 1.0);
    EXPECT_NEAR(w.startValue, 1.844 * c.w0 / 1000.0, 1e-12) << c.zone << c.subZone;
    EXPECT_NEAR(w.endValue, 1.844 * c.w0 / 1000.0, 1e-12) << c.zone << c.subZone;
  }
}

TEST(WindLoad, ReferencePressureTable) {
  EXPECT_EQ(WindReferencePressure(1, 'A'), 55.0);
  EXPECT_EQ(WindReferencePressure(1, 'B'), 65.0);
  EXPECT_EQ(WindReferencePressure(2, 'A'), 83.0);
  EXPECT_EQ(WindReferencePressure(2, 'B'), 95.0);
  EXPECT_EQ(WindReferencePressure(3, 'A'), 110.0);
  EXPECT_EQ(WindReferencePressure(3, 'B'), 125.0);
  EXPECT_EQ(WindReferencePressure(4, 'A'), 155.0);
  EXPECT_EQ(WindReferencePressure(5, 'B'), 185.0);
  EXPECT_EQ(WindReferencePressure(6, 'A'), 0.0);
}

TEST(WindLoad, ColumnStartingBelowGround) {
  // A column from 1 below the embedment level to 3 above it: the load starts at the ground, a
  // quarter of the way up, with the height factor of 3 m, as at its top.
  const WindTrapezoid w = MemberWindLoad(2, 'B', 'C', 0.8, 4.0, -1.0, 3.0, 1.2);
  const double q = 95.0 / 1000.0 * 1.2 * 0.8 * 4.0;
  EXPECT_DOUBLE_EQ(w.startPosition, 0.25);
  EXPECT_DOUBLE_EQ(w.endPosition, 1.0);
  EXPECT_NEAR(w.startValue, 0.4686 * q, 5e-5 * q);
  EXPECT_NEAR(w.endValue, 0.4686 * q, 5e-5 * q);
}

TEST(WindLoad, EndsBelowGround) {
  // A column drawn downwards from 3 to -1 ends a quarter before end J.
  const WindTrapezoid down = MemberWindLoad(1, 'A', 'A', 1.0, 1.0, 3.0, -1.0, 1.0);
  EXPECT_DOUBLE_EQ(down.startPosition, 0.0);
  EXPECT_DOUBLE_EQ(down.endPosition, 0.75);
  EXPECT_NEAR(down.endValue, WindHeightFactor('A', 0.0) * 0.055, 1e-12);
  // Wholly below ground: nothing.
  const WindTrapezoid buried = MemberWindLoad(1, 'A', 'A', 1.0, 1.0, -3.0, -1.0, 1.0);
  EXPECT_EQ(buried.startPosition, 0.0);
  EXPECT_EQ(buried.endPosition, 0.0);
  EXPECT_EQ(buried.startValue, 0.0);
  EXPECT_EQ(buried.endValue, 0.0);
  // A beam at one height: a uniform load over its whole length.
  const WindTrapezoid beam = MemberWindLoad(3, 'B', 'B', -0.6, 2.0, 7.0, 7.0, 1.2);
  EXPECT_DOUBLE_EQ(beam.startPosition, 0.0);
  EXPECT_DOUBLE_EQ(beam.endPosition, 1.0);
  EXPECT_DOUBLE_EQ(beam.startValue, beam.endValue);
  EXPECT_LT(beam.startValue, 0.0);
  // A zone outside the table gives no pressure.
  EXPECT_EQ(MemberWindLoad(7, 'A', 'A', 1.0, 1.0, 0.0, 3.0, 1.0).endValue, 0.0);
}

TEST(WindLoad, ZoneText) {
  int zone = 0;
  char sub = 0;
  EXPECT_TRUE(ParseWindZone("II,B", zone, sub));
  EXPECT_EQ(zone, 2);
  EXPECT_EQ(sub, 'B');
  EXPECT_TRUE(ParseWindZone(" IV , A", zone, sub));
  EXPECT_EQ(zone, 4);
  EXPECT_EQ(sub, 'A');
  EXPECT_FALSE(ParseWindZone("VI,A", zone, sub));
  EXPECT_FALSE(ParseWindZone("III", zone, sub));
  EXPECT_FALSE(ParseWindZone("III,", zone, sub));
  EXPECT_FALSE(ParseWindZone("II,C", zone, sub));  // no sub-zone of the wind code: not B's pressure
  EXPECT_FALSE(ParseWindZone("II,BX", zone, sub));
  EXPECT_EQ(zone, 4);
  EXPECT_EQ(WindTerrainLetter(1), 'A');
  EXPECT_EQ(WindTerrainLetter(3), 'C');
  EXPECT_EQ(WindTerrainLetter(0), '\0');
}

}  // namespace
}  // namespace quorvat
