// The factor between two length units.
#include <gtest/gtest.h>

#include "core/LengthUnitFactor.h"

namespace quorvat {
namespace {

TEST(LengthUnitFactor, TableAndOtherPairs) {
  struct Case { int from; int to; double factor; };
  const Case cases[] = {
      {1, 1, 1}, {1, 2, 100}, {1, 3, 1000}, {1, 4, 39.37007874015748},
      {2, 1, 0.01}, {2, 2, 1}, {2, 3, 10}, {2, 4, 0.3937007874015748},
      {3, 1, 0.001}, {3, 2, 0.1}, {3, 3, 1}, {3, 4, 0.03937007874015748},
      {4, 1, 0.0254}, {4, 2, 2.54}, {4, 3, 25.4}, {4, 4, 1},
      // A code outside 1..4 leaves the length as it is.
      {5, 1, 1}, {0, 3, 1}, {2, 0, 1}, {-1, 4, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(LengthUnitFactor(c.from, c.to), c.factor) << c.from << "->" << c.to;
}

TEST(LengthUnitFactor, ThereAndBackIsOne) {
  for (int from = 1; from <= 4; ++from)
    for (int to = 1; to <= 4; ++to)
      EXPECT_NEAR(LengthUnitFactor(from, to) * LengthUnitFactor(to, from), 1.0, 1e-14) << from << " " << to;
}

}  // namespace
}  // namespace quorvat
