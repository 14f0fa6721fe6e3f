// Finding the slab panels of a level and cutting them into sides.
#include <gtest/gtest.h>

#include <cmath>

#include "slabtool/PanelFinder.h"

namespace quorvat {
namespace {

class Level {
 public:
  int Beam(double x1, double y1, double x2, double y2) {
    SlabMember m;
    m.Number = static_cast<int>(level_.Members.size()) + 1;
    m.Xi = x1, m.Yi = y1, m.Xj = x2, m.Yj = y2;
    m.Zi = m.Zj = level_.Z;
    level_.Members.push_back(m);
    return m.Number;
  }
  std::vector<LevelPanels> Divide(SlabNotes* notes = nullptr) {
    SlabNotes own;
    NullSlabProgress progress;
    return DividePanels({level_}, notes != nullptr ? *notes : own, progress);
  }

 private:
  LevelMembers level_{3.5, {}};
};

// The rectangle (0,0)-(6,0)-(6,4)-(0,4), one beam per side, drawn around it.
void AddRectangle(Level& level) {
  level.Beam(0, 0, 6, 0);
  level.Beam(6, 0, 6, 4);
  level.Beam(6, 4, 0, 4);
  level.Beam(0, 4, 0, 0);
}

using Sides = std::vector<std::vector<int>>;

Sides SidesOf(const SlabPanel& panel) {
  Sides sides;
  for (const MemberRun& side : panel.Sides) {
    sides.emplace_back();
    for (const SlabMember& m : side.Members) sides.back().push_back(m.Number);
  }
  return sides;
}

TEST(SlabPanelFinder, OneRectangleStartsWithItsRightBeam) {
  Level level;
  AddRectangle(level);
  const auto levels = level.Divide();
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].Z, 3.5);
  ASSERT_EQ(levels[0].Panels.size(), 1u);
  EXPECT_EQ(SidesOf(levels[0].Panels[0]), (Sides{{2}, {3}, {4}, {1}}));
}

TEST(SlabPanelFinder, TwoRectanglesShareTheirMiddleBeam) {
  Level level;
  level.Beam(0, 0, 6, 0);
  level.Beam(6, 0, 12, 0);
  level.Beam(0, 4, 6, 4);
  level.Beam(6, 4, 12, 4);
  level.Beam(0, 0, 0, 4);
  const int middle = level.Beam(6, 0, 6, 4);
  level.Beam(12, 0, 12, 4);
  const auto levels = level.Divide();
  ASSERT_EQ(levels[0].Panels.size(), 2u);
  EXPECT_EQ(SidesOf(levels[0].Panels[0])[0], std::vector<int>{middle});
  const Sides second = SidesOf(levels[0].Panels[1]);
  int found = 0;
  for (const auto& side : second) found += side == std::vector<int>{middle} ? 1 : 0;
  EXPECT_EQ(found, 1);
}

TEST(SlabPanelFinder, OpenShapesGiveNoPanel) {
  Level u;
  u.Beam(0, 0, 6, 0);
  u.Beam(6, 0, 6, 4);
  u.Beam(0, 4, 0, 0);
  EXPECT_TRUE(u.Divide()[0].Panels.empty());
  Level line;
  line.Beam(2, 0, 2, 4);
  line.Beam(2, 4, 2, 8);
  const auto levels = line.Divide();
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_TRUE(levels[0].Panels.empty());
  SlabNotes notes;
  NullSlabProgress progress;
  EXPECT_TRUE(DividePanels({}, notes, progress).empty());
}

TEST(SlabPanelFinder, AFreeBeamEndDropsThePanelWithANote) {
  Level level;
  AddRectangle(level);
  level.Beam(0, 2, 3, 2);  // ends inside the panel
  SlabNotes notes;
  EXPECT_TRUE(level.Divide(&notes)[0].Panels.empty());
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes[0].rfind("   CAO DO 3.5: CAC DAM", 0), 0u) << notes[0];
  EXPECT_NE(notes[0].find("KHONG KHEP KIN"), std::string::npos);
}

TEST(SlabPanelFinder, ASideOfTwoBeamsIsOneSideWhicheverWayTheyRun) {
  // The right side is two beams; the chain starts at the lower one, whose end j leads.
  for (const bool upwards : {true, false}) {
    Level level;
    const int lower = upwards ? level.Beam(6, 0, 6, 2) : level.Beam(6, 2, 6, 0);
    const int upper = upwards ? level.Beam(6, 2, 6, 4) : level.Beam(6, 4, 6, 2);
    const int top = level.Beam(6, 4, 0, 4);
    const int left = level.Beam(0, 4, 0, 0);
    const int bottom = level.Beam(0, 0, 6, 0);
    const auto levels = level.Divide();
    ASSERT_EQ(levels[0].Panels.size(), 1u) << upwards;
    const Sides expected = upwards ? Sides{{lower, upper}, {top}, {left}, {bottom}}
                                   : Sides{{upper, lower}, {bottom}, {left}, {top}};
    EXPECT_EQ(SidesOf(levels[0].Panels[0]), expected) << upwards;
  }
}

TEST(SlabPanelFinder, SlopesOfOppositeSignAreDifferentSides) {
  // A chain whose first two members rise and fall by the same slope: two sides, not one.
  MemberRun chain;
  auto add = [&](int number, double x1, double y1, double x2, double y2) {
    SlabMember m;
    m.Number = number, m.Xi = x1, m.Yi = y1, m.Xj = x2, m.Yj = y2;
    chain.Members.push_back(m);
  };
  add(1, 0, 0, 3, 1);
  add(2, 3, 1, 6, 0);
  add(3, 6, 0, 6, -4);
  add(4, 6, -4, 0, -4);
  add(5, 0, -4, 0, 0);
  EXPECT_EQ(SplitSides(chain).size(), 5u);
  // Collinear members are one side even when drawn against each other.
  chain.Members.clear();
  add(1, 0, 0, 3, 1);
  add(2, 6, 2, 3, 1);
  add(3, 6, 2, 6, 0);
  add(4, 6, 0, 0, 0);
  EXPECT_EQ(SplitSides(chain).size(), 3u);
}

TEST(SlabPanelFinder, RotatedRectangle) {
  // A 6 x 4 rectangle turned by 30 degrees, its corners rounded as the exchange file rounds them.
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  auto at = [&](double x, double y) {
    return std::pair<double, double>{std::round((x * c - y * s) * 1000) / 1000, std::round((x * s + y * c) * 1000) / 1000};
  };
  const auto a = at(0, 0), b = at(6, 0), d = at(6, 4), e = at(0, 4);
  Level level;
  level.Beam(a.first, a.second, b.first, b.second);
  level.Beam(b.first, b.second, d.first, d.second);
  level.Beam(d.first, d.second, e.first, e.second);
  level.Beam(e.first, e.second, a.first, a.second);
  const auto levels = level.Divide();
  ASSERT_EQ(levels[0].Panels.size(), 1u);
  EXPECT_EQ(levels[0].Panels[0].Sides.size(), 4u);
}

TEST(SlabPanelFinder, SampleGridFlagsPointsOutsideAndOnObliqueMembers) {
  std::vector<SlabMember> members;
  auto add = [&](double x1, double y1, double x2, double y2) {
    SlabMember m;
    m.Xi = x1, m.Yi = y1, m.Xj = x2, m.Yj = y2;
    members.push_back(m);
  };
  // A triangle whose hypotenuse runs through samples of the grid.
  add(0, 0, 4, 0);
  add(4, 0, 4, 4);
  add(4, 4, 0, 0);  // oblique: its midpoint adds the values 2
  add(1, 1, 3, 1);  // with the next, adds the values 1 and 3: samples at x, y = .5, 1.5, 2.5, 3.5
  add(1, 3, 3, 3);
  const SampleGrid grid = BuildSampleGrid(members);
  ASSERT_EQ(grid.Columns, 4);
  ASSERT_EQ(grid.Rows, 4);
  auto flag = [&](int ix, int iy) { return grid.Points[static_cast<size_t>(ix * grid.Rows + iy)].Flag; };
  EXPECT_EQ(flag(1, 1), -1);  // (1.5, 1.5) lies on the hypotenuse
  EXPECT_EQ(flag(2, 2), -1);  // (2.5, 2.5) too
  EXPECT_EQ(flag(0, 3), -1);  // (.5, 3.5) has no member to its left
  EXPECT_EQ(flag(3, 0), 0);   // (3.5, .5) lies inside
  EXPECT_EQ(flag(2, 1), 0);   // (2.5, 1.5) too
}

}  // namespace
}  // namespace quorvat
