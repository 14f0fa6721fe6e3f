#include "core/StructuralLine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvat {
namespace {

// Rounds a point as the model file keeps it: three decimals of the length unit.
TPoint3 Saved(const TPoint3& p) { return SavedPoint(p); }

// A coordinate as Save writes it: three decimals, a tie on its shortest decimal form away from
// zero (4.0005 times 1000 is 4000.4999... in binary: scaled and rounded it would go down, the file
// says 4.001).
TEST(StructuralLine, CoordinatesAreKeptAsTheModelFileWritesThem) {
  const struct {
    double typed, saved;
  } cases[] = {{1.9805, 1.981}, {0.8715, 0.872}, {2.6338, 2.634}, {-0.0005, -0.001},
               {1.0004999, 1.0}, {4.0005, 4.001}, {12345.6785, 12345.679}, {0.0, 0.0}, {-7.25, -7.25}};
  for (const auto& c : cases) EXPECT_EQ(SavedCoordinate(c.typed), c.saved) << c.typed;
  const TPoint3 p = SavedPoint({1.9805, 0.0004, -0.8715});
  EXPECT_EQ(p.X, 1.981);
  EXPECT_EQ(p.Y, 0.0);
  EXPECT_EQ(p.Z, -0.872);
}

// Lengths and sizes in messages read as the model file keeps them, in the model's unit: a kN,mm
// model's 6303 mm span and 250 x 400 section without ".000", a length summed off by round-off
// as the saved one, metres to the millimetre.
TEST(StructuralLine, LengthsInMessagesReadAsTheModelFileKeepsThem) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{6303.0, "6303"}, {250.0, "250"}, {6302.9999999997, "6303"}, {5400.0004, "5400"},
               {0.25, "0.25"}, {6.3035, "6.304"}, {0.0004, "0"}, {-0.0004, "0"}, {-12.5, "-12.5"}};
  for (const auto& c : cases) EXPECT_EQ(SavedLengthText(c.value), c.text) << c.value;
}

TEST(StructuralLine, ToleranceFollowsTheLengthUnit) {
  EXPECT_DOUBLE_EQ(StructuralLineTolerance(1), 0.002);
  EXPECT_DOUBLE_EQ(StructuralLineTolerance(100), 0.2);
  EXPECT_DOUBLE_EQ(StructuralLineTolerance(1000), 2.0);
  EXPECT_DOUBLE_EQ(StructuralLineTolerance(0), 0.002);
}

TEST(StructuralLine, DistanceFromLine) {
  EXPECT_DOUBLE_EQ(DistanceFromLine({1, 2, 0}, {0, 0, 0}, {5, 0, 0}), 2.0);
  EXPECT_DOUBLE_EQ(DistanceFromLine({9, 0, 3}, {0, 0, 0}, {5, 0, 0}), 3.0);  // beyond B
  EXPECT_DOUBLE_EQ(DistanceFromLine({3, 4, 0}, {0, 0, 0}, {0, 0, 0}), 5.0);  // no line: from A
}

// A rafter of 5.40 m with a 0.77 m rise split at purlin joints at thirds, in metres and in
// centimetres: every middle joint stays in line once the file has rounded it, and a purlin joint
// moved 5 mm off the line does not.
TEST(StructuralLine, PointsTypedInLineStayInLineOnceSaved) {
  struct Case {
    int factor;
    double fraction;
    double offMetres;
    bool inLine;
  };
  const Case cases[] = {
      {1, 1.0 / 3.0, 0.0, true},     {1, 2.0 / 3.0, 0.0, true},   {100, 1.0 / 3.0, 0.0, true},
      {1000, 0.37, 0.0, true},       {1, 1.0 / 3.0, 0.005, false}, {100, 0.5, 0.005, false},
      {1, 1.0 / 7.0, 0.0009, true},  {1000, 0.5, 0.01, false},
  };
  for (const Case& c : cases) {
    const double f = c.factor;
    const TPoint3 a{0.0, 0.0, 0.0};
    const TPoint3 b{5.4 * f, 0.0, 0.77 * f};
    // Off the line square to it in the frame's plane.
    const double len = std::hypot(5.4, 0.77);
    const TPoint3 j{b.X * c.fraction - c.offMetres * f * 0.77 / len, 0.0,
                    b.Z * c.fraction + c.offMetres * f * 5.4 / len};
    const double tol = StructuralLineTolerance(c.factor);
    EXPECT_EQ(PointsInLine(Saved(a), Saved(j), Saved(b), tol), c.inLine)
        << "factor " << c.factor << " at " << c.fraction << " off " << c.offMetres;
    EXPECT_EQ(PointsInLine(Saved(j), Saved(a), Saved(b), tol), c.inLine) << "order of the points";
  }
}

}  // namespace
}  // namespace quorvat
