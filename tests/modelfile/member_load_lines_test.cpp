// The member-load line: keys and codes, where the values go, the written form, equality and groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelfile/MemberLoadLines.h"

using namespace quorvat;

namespace {

TMemberLoad Load(int type, std::array<double, 8> values) {
  TMemberLoad load;
  load.Type = static_cast<std::uint8_t>(type);
  load.Values = values;
  return load;
}

TMemberLoad Parsed(const std::string& line) {
  MemberLoadLine parsed;
  EXPECT_TRUE(ParseMemberLoad(line, parsed)) << line;
  return StoredMemberLoad(parsed);
}

std::vector<std::string> GroupLines(const std::vector<std::pair<int, TMemberLoad>>& loads) {
  Model model;
  std::vector<std::string> lines;
  const std::string path;
  SectionWriteContext out{model, path, lines};
  MemberLoadGroups groups(out);
  for (const auto& [member, load] : loads) groups.Add(member, load);
  groups.Flush();
  return lines;
}

}  // namespace

TEST(MemberLoadLine, EachKindIsPlacedAsItsLoadAndWrittenBackInTheOrderOfTheLine) {
  struct Case {
    const char* line;
    int type;
    std::array<double, 8> stored;
    const char* written;
  };
  const Case cases[] = {
      // uniform: start r1, end r3, values r2, r4, r6
      {"1,2,5 QD=0,1,0,-2,0", 13, {0, 0, 1, -2, 0, 0, 0, 0}, "QD=0,1,0,-2,0"},
      {"1,2,5 QT=0.1,0.9,0,0,-1.5", 14, {0.1, 0, 0.9, 0, 0, -1.5, 0, 0}, "QT=0.1,0.9,0,0,-1.5"},
      // self weight: r2, r4, r6
      {"4 TL=0,0,-1", 25, {0, 0, 0, 0, 0, -1, 0, 0}, "TL=0,0,-1"},
      // wind: exposure width r4, aerodynamic factor r2, written in that order again
      {"7 GX=3.5,0.8", 29, {0, 0.8, 0, 3.5, 0, 0, 0, 0}, "GX=3.5,0.8"},
      {"7 G2=2,-0.6", 27, {0, -0.6, 0, 2, 0, 0, 0, 0}, "G2=2,-0.6"},
      // trapezoid through four points
      {"3 Q2=0,0,0.25,-1.2,0.75,-1.2,1,0", 16, {0, 0, 0.25, -1.2, 0.75, -1.2, 1, 0}, "Q2=0,0,0.25,-1.2,0.75,-1.2,1,0"},
      // a point load with six values keeps them in r1..r6; pair 3 carries a value, so pair 4 follows
      {"3 F3=0.4,10,0.25,0,0.6,5", 3, {0.4, 10, 0.25, 0, 0.6, 5, 0, 0}, "F3=0.4,10,0.25,0,0.6,5,0,0"},
      {"3 F3=0.4,10,0.25,0", 3, {0.4, 10, 0.25, 0, 0, 0, 0, 0}, "F3=0.4,10,0.25,0"},
      // F1 is tried before the joint force F; MZ, FX, QZ by their own keys
      {"9 F1=0.5,2", 1, {0.5, 2, 0, 0, 0, 0, 0, 0}, "F1=0.5,2,0,0"},
      {"9 MZ=0.5,2", 12, {0.5, 2, 0, 0, 0, 0, 0, 0}, "MZ=0.5,2,0,0"},
      {"9 QZ=0,-1,1,-1", 20, {0, -1, 1, -1, 0, 0, 0, 0}, "QZ=0,-1,1,-1,0,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const TMemberLoad load = Parsed(c.line);
    EXPECT_EQ(load.Type, c.type);
    EXPECT_EQ(load.Values, c.stored);
    EXPECT_EQ(MemberLoadText(load), c.written);
    const TMemberLoad again = Parsed(std::string("1 ") + c.written);
    EXPECT_TRUE(MemberLoadsEqual(load, again));
  }
}

TEST(MemberLoadLine, JointKeysNoKeyMissingAndSurplusValues) {
  MemberLoadLine parsed;
  ASSERT_TRUE(ParseMemberLoad("5 F=0,0,-10,0,0,0", parsed));
  EXPECT_EQ(parsed.type, MemberLoadType::JointForces);
  EXPECT_EQ(parsed.values[2], -10);
  ASSERT_TRUE(ParseMemberLoad("5 CV=0,0,-0.01", parsed));
  EXPECT_EQ(parsed.type, MemberLoadType::ImposedDisplacements);
  EXPECT_FALSE(IsMemberLoadType(21));
  EXPECT_FALSE(IsMemberLoadType(22));
  EXPECT_FALSE(IsMemberLoadType(0));

  ASSERT_TRUE(ParseMemberLoad("5 XX=1,2", parsed));
  EXPECT_EQ(parsed.type, 0);
  ASSERT_TRUE(ParseMemberLoad("5 QT", parsed));  // no "=": all values 0
  EXPECT_EQ(parsed.type, 14);
  EXPECT_EQ(parsed.values, (std::array<double, 8>{}));
  ASSERT_TRUE(ParseMemberLoad("5 Q1=1,,3,4,5,6,7,8,9,10", parsed));  // empty field 0, ninth ignored
  EXPECT_EQ(parsed.values, (std::array<double, 8>{1, 0, 3, 4, 5, 6, 7, 8}));
  ASSERT_TRUE(ParseMemberLoad("5 QT= 0,1,0,0,-2 // note", parsed));  // the value ends at a blank
  EXPECT_EQ(parsed.values[4], -2);

  for (const char* bad : {"5 QT=0,1,0,0,-2X", "5 QT=0,1,NAN,0,-2", "5 F=1.5.2"}) {
    EXPECT_FALSE(ParseMemberLoad(bad, parsed)) << bad;
    EXPECT_NE(parsed.type, 0) << bad;
  }
}

TEST(MemberLoadLine, OnlyThePairsThatCarryALoadAreWritten) {
  // pair 4 alone: written as pairs 3 and 4, read back as pairs 1 and 2 (the same load)
  const TMemberLoad pairFour = Load(18, {0, 0, 0.1, 0, 0.2, 0, 0.9, 5});
  EXPECT_EQ(MemberLoadText(pairFour), "QX=0.2,0,0.9,5");
  EXPECT_EQ(Parsed("1 QX=0.2,0,0.9,5").Values, (std::array<double, 8>{0.2, 0, 0.9, 5, 0, 0, 0, 0}));
  // pair 2 alone gives pairs 1 to 3 (the value of pair 2 opens both spans beside it)
  EXPECT_EQ(MemberLoadText(Load(15, {0, 0, 0.5, 3, 1, 0, 0, 0})), "Q1=0,0,0.5,3,1,0");
  // no value at all, or values of at most 0.00001: the line ends with its key, and reads back as
  // a load of that type with all values 0
  EXPECT_EQ(MemberLoadText(Load(3, {0.4, 0, 0.6, 0, 0, 0, 0, 0})), "F3");
  EXPECT_EQ(MemberLoadText(Load(7, {0.4, 0.00001, 0, -0.00001, 0, 0, 0, 0})), "FX");
  const TMemberLoad bare = Parsed("3 F3");
  EXPECT_EQ(bare.Type, 3);
  EXPECT_EQ(bare.Values, (std::array<double, 8>{}));
  // a type that is not written
  EXPECT_EQ(MemberLoadText(Load(21, {1, 2, 3, 4, 5, 6, 0, 0})), "");
  EXPECT_EQ(MemberLoadText(Load(0, {})), "");
}

TEST(MemberLoadLine, EqualityComparesTheValuesOfItsKindWithinAToleranceOf0_0001) {
  struct Case {
    TMemberLoad a, b;
    bool equal;
  };
  const Case cases[] = {
      {Load(16, {0, 1, 1, 1, 0, 0, 0, 0}), Load(16, {0, 1, 1, 1, 0, 0, 0, 0.0001}), true},
      {Load(16, {0, 1, 1, 1, 0, 0, 0, 0}), Load(16, {0, 1, 1, 1, 0, 0, 0, 0.00011}), false},
      {Load(16, {0, 1, 1, 1, 0, 0, 0, 0}), Load(17, {0, 1, 1, 1, 0, 0, 0, 0}), false},
      // uniform loads compare r1, r2, r3, r4, r6 only
      {Load(14, {0, 0, 1, 0, 9, -2, 0, 0}), Load(14, {0, 0, 1, 0, 0, -2, 7, 7}), true},
      {Load(14, {0, 0, 1, 0, 0, -2, 0, 0}), Load(14, {0, 0, 1, 0, 0, -2.001, 0, 0}), false},
      // self weight r2, r4, r6; wind r2 and r4
      {Load(25, {5, 0, 5, 0, 5, -1, 5, 5}), Load(25, {0, 0, 0, 0, 0, -1, 0, 0}), true},
      {Load(29, {0, 0.8, 0, 3.5, 1, 1, 1, 1}), Load(29, {0, 0.8, 0, 3.5, 0, 0, 0, 0}), true},
      {Load(29, {0, 0.8, 0, 3.5, 0, 0, 0, 0}), Load(29, {0, 0.8, 0, 3.6, 0, 0, 0, 0}), false},
      // loads that are never written are never grouped
      {Load(0, {}), Load(0, {}), false},
      {Load(22, {}), Load(22, {}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(MemberLoadsEqual(c.a, c.b), c.equal) << int(c.a.Type);
}

TEST(MemberLoadGroups, EqualLoadsShareALineAndTwentyOneDifferentLoadsGiveTwentyLinesThenOne) {
  std::vector<std::pair<int, TMemberLoad>> loads;
  for (int i = 1; i <= 21; ++i) {
    loads.emplace_back(i, Load(14, {0, 0, 1, 0, 0, -static_cast<double>(i), 0, 0}));
    if (i == 2) loads.emplace_back(30, Load(14, {0, 0, 1, 0, 0, -2.00005, 0, 0}));  // joins member 2's group
  }
  loads.emplace_back(31, Load(21, {1, 1, 1, 1, 1, 1, 0, 0}));  // not a member load: passed over
  const std::vector<std::string> lines = GroupLines(loads);
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[0], "  1 QT=0,1,0,0,-1");
  EXPECT_EQ(lines[1], "  2,30 QT=0,1,0,0,-2");
  EXPECT_EQ(lines[19], "  20 QT=0,1,0,0,-20");
  EXPECT_EQ(lines[20], "  21 QT=0,1,0,0,-21");  // the 21st group, started after the first twenty were written
}

TEST(MemberLoadGroups, AListLongerThanSixtyCharactersRepeatsTheKeyAndValues) {
  std::vector<std::pair<int, TMemberLoad>> loads;
  for (int i = 10001; i <= 10012; ++i) loads.emplace_back(i, Load(25, {0, 0, 0, 0, 0, -1, 0, 0}));
  const std::vector<std::string> lines = GroupLines(loads);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "  10001,10002,10003,10004,10005,10006,10007,10008,10009,10010 TL=0,0,-1");
  EXPECT_EQ(lines[1], "  10011,10012 TL=0,0,-1");
}
