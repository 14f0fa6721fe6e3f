// The bars of a column face that links must hold besides the corners, by face width and bar
// count, each answer checked against the clause itself.
#include <gtest/gtest.h>

#include <vector>

#include "ColumnTieClause.h"
#include "reinforcement/ColumnTies.h"

using namespace quorvat;

namespace {

TEST(BarsHeldByLinks, EveryOtherBarWithinReachFromTheFirstCorner) {
  struct Case {
    const char* what;
    double face;
    int bars;
    std::vector<int> held;
  } const cases[] = {
      {"two corners", 900, 2, {}},
      {"four bars on 300", 300, 4, {}},
      {"four bars on exactly 400", 400, 4, {}},
      {"five bars on 400: the middle one", 400, 5, {3}},
      {"three bars on 500: the corners 400 apart", 500, 3, {}},
      {"three bars on 600: the corners 500 apart", 600, 3, {2}},
      {"four bars on 500: two neighbours between the corners", 500, 4, {3}},
      {"eleven bars on 600, 50 apart", 600, 11, {3, 5, 7, 9}},
      {"six bars on 600", 600, 6, {3, 5}},
      {"four bars on 1000, 300 apart: every bar", 1000, 4, {2, 3}},
  };
  for (const Case& c : cases) {
    // The bars' centres 50 mm inside the faces.
    const double pitch = (c.face - 100) / (c.bars - 1);
    const std::vector<int> held = BarsHeldByLinks(c.face, c.bars, pitch);
    EXPECT_EQ(held, c.held) << c.what;
    EXPECT_TRUE(qvtest::FaceHeldAsTheCodeAsks(c.face, c.bars, pitch, held)) << c.what;
  }
  // 400 mm given in metres and brought to millimetres stays at the limit.
  EXPECT_TRUE(BarsHeldByLinks(0.4 * 1000, 4, 100).empty());
}

}  // namespace
