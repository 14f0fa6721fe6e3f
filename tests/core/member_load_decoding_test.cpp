// Member loads read into point loads and linear stretches: every kind, the values it leaves out,
// and a wind load with and without the model's wind data.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/Language.h"
#include "core/MemberLoadDecoding.h"
#include "core/TextIds.h"

namespace quorvat {
namespace {

TMemberLoad Load(int type, std::array<double, 8> values) {
  TMemberLoad load;
  load.Type = static_cast<std::uint8_t>(type);
  load.Values = values;
  return load;
}

// The pieces in one line each: "P<m|f><L|G><direction> at value" and "Q<L|G><direction> from-to
// valueFrom>valueTo".
std::string Pieces(const DecodedMemberLoad& d) {
  std::string out;
  const auto number = [](double v) {
    std::string s = std::to_string(v);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
  };
  for (int k = 0; k < d.pointCount; ++k) {
    const DecodedPointLoad& p = d.points[static_cast<std::size_t>(k)];
    out += std::string("P") + (p.moment ? "m" : "f") + (p.global ? "G" : "L") + std::to_string(p.direction) + " " +
           number(p.at) + " " + number(p.value) + ";";
  }
  for (int k = 0; k < d.lineCount; ++k) {
    const DecodedLinearLoad& q = d.lines[static_cast<std::size_t>(k)];
    out += std::string("Q") + (q.global ? "G" : "L") + std::to_string(q.direction) + " " + number(q.from) + "-" +
           number(q.to) + " " + number(q.valueFrom) + ">" + number(q.valueTo) + ";";
  }
  return out;
}

TEST(MemberLoadDecoding, EveryKindInTheOrderTheLoadHoldsIt) {
  namespace T = MemberLoadType;
  struct Case {
    TMemberLoad load;
    const char* pieces;
  };
  const Case cases[] = {
      // Point families: a pair of zero value is left out, positions as entered.
      {Load(T::PointForceLocal1 + 1, {0.25, -3, 0.5, 0, 0.75, 2, 1.2, 1}), "PfL1 0.25 -3;PfL1 0.75 2;PfL1 1.2 1;"},
      {Load(T::PointMomentLocal1 + 2, {0.5, 4, 0, 0, 0, 0, 0, 0}), "PmL2 0.5 4;"},
      {Load(T::PointForceX + 2, {0.1, -1, 0, 0, 0, 0, 0, 0}), "PfG2 0.1 -1;"},
      {Load(T::PointMomentX, {0.3, 2, 0, 0, 0, 0, 0, 0}), "PmG0 0.3 2;"},
      // Uniform: its ends in either order, three components; a stretch of no length is nothing.
      {Load(T::UniformLocal, {0.8, 1, 0.2, 0, 0, -2, 0, 0}), "QL0 0.2-0.8 1>1;QL2 0.2-0.8 -2>-2;"},
      {Load(T::UniformGlobal, {0, 0, 1, 0, 0, -2, 0, 0}), "QG2 0-1 -2>-2;"},
      {Load(T::UniformGlobal, {0.5, 0, 0.5, 0, 0, -2, 0, 0}), ""},
      // Trapezoids: three stretches, one that does not run forward or carries nothing left out.
      {Load(T::TrapezoidalLocal1 + 1, {0, 0, 0.5, -4, 0.5, -1, 1, -1}), "QL1 0-0.5 0>-4;QL1 0.5-1 -1>-1;"},
      {Load(T::TrapezoidalX + 2, {0, 1, 0.4, 1, 0.2, 0, 0.2, 0}), "QG2 0-0.4 1>1;"},
      // Self weight: the weight times each multiplier, over the whole member, globally.
      {Load(T::SelfWeight, {0, 0, 0, 0, 0, -1.1, 0, 0}), "QG2 0-1 -2.75>-2.75;"},
      // Codes that never stand in a member's block carry nothing.
      {Load(T::JointForces, {1, 1, 1, 1, 1, 1, 1, 1}), ""},
      {Load(0, {1, 1, 1, 1, 1, 1, 1, 1}), ""},
  };
  const Model model;
  const MemberWindData wind = MemberWindDataOf(model);
  for (const Case& c : cases) {
    DecodedMemberLoad decoded;
    EXPECT_TRUE(DecodeMemberLoad(model, wind, 0.0, 3.0, 2.5, c.load, decoded)) << c.pieces;
    EXPECT_EQ(Pieces(decoded), c.pieces) << int(c.load.Type);
  }
}

TEST(MemberLoadDecoding, WindNeedsTheModelsWindDataAndLeavesTheGroundOut) {
  Model model;
  const TMemberLoad wind = Load(MemberLoadType::WindX + 1, {0, 0.8, 0, 4.0, 0, 0, 0, 0});  // factor 0.8, 4 m wide
  DecodedMemberLoad decoded;
  EXPECT_FALSE(DecodeMemberLoad(model, MemberWindDataOf(model), 0.0, 10.0, 0.0, wind, decoded));

  model.WindZone = "II,B";
  model.WindTerrain = 2;
  model.WindFactor = 1.2;
  model.EmbedDepth = 2.0;  // the lowest 2 m of a column from 0 to 10 m stand in the ground
  const MemberWindData data = MemberWindDataOf(model);
  ASSERT_TRUE(data.defined);
  ASSERT_TRUE(DecodeMemberLoad(model, data, 0.0, 10.0, 0.0, wind, decoded));
  ASSERT_EQ(decoded.lineCount, 1);
  const DecodedLinearLoad& q = decoded.lines[0];
  EXPECT_TRUE(q.global);
  EXPECT_EQ(q.direction, 1);
  EXPECT_DOUBLE_EQ(q.from, 0.2);
  EXPECT_DOUBLE_EQ(q.to, 1.0);
  // The same trapezoid as the view's load layer draws.
  MemberWindShape shape;
  ASSERT_TRUE(WindShapeOf(model, 0.0, 10.0, wind, shape));
  EXPECT_EQ(q.valueFrom, shape.startValue);
  EXPECT_EQ(q.valueTo, shape.endValue);
  EXPECT_GT(q.valueTo, q.valueFrom);
  EXPECT_GT(q.valueFrom, 0.0);
}

// Only positions that place load count, and round-off past an end is no fault: each case names the
// value (r1..r8 as 0..7) found off the member, or -1.
TEST(MemberLoadDecoding, PositionsOffTheMemberAreFoundWhereTheyPlaceLoad) {
  namespace T = MemberLoadType;
  struct Case {
    const char* what;
    TMemberLoad load;
    int valueIndex;
  };
  const Case cases[] = {
      {"a trapezoid to 1.5", Load(T::TrapezoidalLocal1 + 1, {0.2, -1, 1.5, -1, 0, 0, 0, 0}), 2},
      {"a trapezoid from -0.1", Load(T::TrapezoidalX + 2, {-0.1, -1, 1, -1, 0, 0, 0, 0}), 0},
      {"a trapezoid's third stretch beyond J", Load(T::TrapezoidalLocal1, {0, 0, 1, 0, 1.2, -1, 1.5, -1}), 4},
      {"a trapezoid ending at 1 by round-off", Load(T::TrapezoidalLocal1, {0, -1, 1 + 5e-7, -1, 0, 0, 0, 0}), -1},
      // As a save writes a two-point trapezoid: the empty pairs after it run back to 0 and place nothing.
      {"a saved two-point trapezoid", Load(T::TrapezoidalLocal1 + 1, {0, -1, 1, -1, 0, 0, 0, 0}), -1},
      {"a stretch of zeros beyond J", Load(T::TrapezoidalLocal1, {0, -1, 1, 0, 2, 0, 0, 0}), -1},
      {"a point force at 1.2", Load(T::PointForceLocal1 + 2, {0.5, -3, 1.2, -1, 0, 0, 0, 0}), 2},
      {"a point moment at -0.5", Load(T::PointMomentX, {-0.5, 2, 0, 0, 0, 0, 0, 0}), 0},
      {"a point of no value at 7", Load(T::PointForceX, {0.5, -3, 7, 0, 0, 0, 0, 0}), -1},
      {"points at both ends", Load(T::PointForceLocal1, {0, -3, 1, -3, 0, 0, 0, 0}), -1},
      {"a uniform load to 1.5", Load(T::UniformGlobal, {0, 0, 1.5, 0, 0, -2, 0, 0}), 2},
      {"a uniform load ending at I beyond J", Load(T::UniformLocal, {1.1, 0, 0.5, -2, 0, 0, 0, 0}), 0},
      {"a uniform load of no value to 3", Load(T::UniformGlobal, {0, 0, 3, 0, 0, 0, 0, 0}), -1},
      {"self weight", Load(T::SelfWeight, {0, 0, 0, 0, 0, -1, 0, 0}), -1},
      {"wind 5 m wide", Load(T::WindX, {0, 0.8, 0, 5, 0, 0, 0, 0}), -1},
  };
  for (const Case& c : cases) {
    const MemberLoadPositionFault fault = MemberLoadPositionOutside(c.load);
    EXPECT_EQ(fault.valueIndex, c.valueIndex) << c.what;
    EXPECT_EQ(fault.Any(), c.valueIndex >= 0) << c.what;
    if (c.valueIndex >= 0) {
      EXPECT_EQ(fault.position, c.load.Values[static_cast<std::size_t>(c.valueIndex)]) << c.what;
    }
  }
  EXPECT_EQ(MemberLoadPositionFaultText(MemberLoadPositionOutside(cases[0].load)),
            FormatText(TextId::LoadPositionBeyondEndJ, {"1.5"}));
  EXPECT_EQ(MemberLoadPositionFaultText(MemberLoadPositionOutside(cases[1].load)),
            FormatText(TextId::LoadPositionBeforeEndI, {"-0.1"}));
  EXPECT_EQ(MemberLoadPositionFaultText({}), "");
}

}  // namespace
}  // namespace quorvat
