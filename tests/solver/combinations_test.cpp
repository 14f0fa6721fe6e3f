// Combinations of each kind, checked by hand, and the envelope over them.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/Combinations.h"

namespace quorvat::solver {
namespace {

// "TH1 = 1*PA1 + 0.9*PA2" as a compact text for comparisons: case:factor pairs.
std::string Terms(const LoadCombination& c) {
  std::string s;
  for (const CombinationTerm& t : c.terms) s += (s.empty() ? "" : " ") + std::to_string(t.loadCase) + ":" + std::to_string(t.factor).substr(0, 4);
  for (const CombinationTerm& t : c.srssTerms) s += " s" + std::to_string(t.loadCase) + ":" + std::to_string(t.factor).substr(0, 4);
  return c.kind + " " + s;
}

std::vector<std::string> All(const std::vector<LoadCombination>& list) {
  std::vector<std::string> out;
  for (const LoadCombination& c : list) out.push_back(Terms(c));
  return out;
}

TEST(Combinations, ByLoadCaseKinds) {
  Model m;
  ResetModel(m);
  m.LoadCaseCount = 6;
  m.CombinationKind = 1;
  const std::pair<int, std::array<double, 4>> rows[] = {
      {1, {1, 1, 1, 1}},        // TT
      {2, {1, 0.9, 1, 0.9}},    // HT1
      {4, {1, 0.9, 1, 0.9}},    // GX1
      {5, {1, 0.9, 1, 0.9}},    // GX2
      {8, {1, 0.9, 1, 0.9}},    // DDX1
      {0, {1, 1, 1, 1}},        // no kind: never combined
  };
  for (int k = 1; k <= 6; ++k) {
    m.LoadCaseFactors[k].Kind = static_cast<std::uint8_t>(rows[k - 1].first);
    m.LoadCaseFactors[k].Factors = rows[k - 1].second;
  }
  const std::vector<std::string> expected = {
      // Dead load with one short-term load at a time.
      "CB1 1:1.00 2:1.00", "CB1 1:1.00 3:1.00", "CB1 1:1.00 4:1.00",
      // With two or more short-term loads at 0.9: the live load and one wind direction.
      "CB2 1:1.00 2:0.90 3:0.90", "CB2 1:1.00 2:0.90 4:0.90",
      // Special: an earthquake direction, the live load at its special factor; never with wind.
      "DB 1:1.00 5:1.00 2:0.90"};
  const auto list = BuildCombinations(m);
  EXPECT_EQ(All(list), expected);
  EXPECT_EQ(list.front().name, "TH1");
  EXPECT_EQ(list.back().name, "TH6");
}

TEST(Combinations, ByLoadGroups) {
  Model m;
  ResetModel(m);
  m.LoadCaseCount = 6;
  m.CombinationKind = 2;
  const auto entry = [](int k, double f1, double f2) {
    TLoadGroupEntry e;
    e.LoadCase = static_cast<std::uint8_t>(k);
    e.Factors = {f1, f2, 1.0, 0.8};
    return e;
  };
  m.LoadGroups.Group(1).Add(entry(1, 1, 1));
  m.LoadGroups.Group(2).Add(entry(2, 1, 0.9));
  m.LoadGroups.Group(2).Add(entry(3, 1, 0.9));
  m.LoadGroups.Group(3).Add(entry(4, 1, 0.9));
  m.LoadGroups.Group(3).Add(entry(5, 1, 0.9));
  m.LoadGroups.Group(5).Add(entry(6, 1, 0.9));
  m.LoadGroups.Group(2).Add(entry(9, 1, 0.9));  // no such load case: left out
  const std::vector<std::string> withoutSets = {
      "CB1 1:1.00 2:1.00", "CB1 1:1.00 3:1.00", "CB1 1:1.00 4:1.00", "CB1 1:1.00 5:1.00",
      "CB2 1:1.00 2:0.90 3:0.90",
      "CB2 1:1.00 2:0.90 3:0.90 4:0.90", "CB2 1:1.00 2:0.90 3:0.90 5:0.90",
      "DB 1:1.00 6:1.00 2:0.80 3:0.80"};
  EXPECT_EQ(All(BuildCombinations(m)), withoutSets);

  // The independent and the exclusive live groups never together; the special group apart from
  // the independent one.
  TExclusiveGroupSet set;
  set.Count = 2;
  set.Groups = {2, 3};
  m.LoadGroups.ExclusiveSets.Add(set);
  set.Groups = {2, 5};
  m.LoadGroups.ExclusiveSets.Add(set);
  const std::vector<std::string> withSets = {
      "CB1 1:1.00 2:1.00", "CB1 1:1.00 3:1.00", "CB1 1:1.00 4:1.00", "CB1 1:1.00 5:1.00",
      "CB2 1:1.00 2:0.90 3:0.90", "DB 1:1.00 6:1.00"};
  EXPECT_EQ(All(BuildCombinations(m)), withSets);
}

TEST(Combinations, DirectWithSrssAndNone) {
  Model m;
  ResetModel(m);
  m.LoadCaseCount = 4;
  m.CombinationKind = 3;
  Knhomtai k;
  k.Terms.Add({1, 1.0, 1, 0});
  k.Terms.Add({2, 0.9, 1, 0});
  k.Terms.Add({3, 0.9, 0, 1});
  k.Terms.Add({4, 0.9, 0, 1});
  m.Combinations.Add(k);
  Knhomtai plain;
  plain.Terms.Add({1, 1.1, 1, 0});
  m.Combinations.Add(plain);
  const auto list = BuildCombinations(m);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "TH1+");
  EXPECT_EQ(list[1].name, "TH1-");
  EXPECT_EQ(list[2].name, "TH2");
  // 1*F1 + 0.9*F2 +/- sqrt((0.9 F3)^2 + (0.9 F4)^2) per force.
  const SixDofs f1{1, 0, 0, 0, 0, 10}, f2{2, 0, 0, 0, 0, -10}, f3{3, 0, 0, 0, 0, 0}, f4{4, 0, 0, 0, 0, 0};
  const std::vector<const SixDofs*> forces{&f1, &f2, &f3, &f4};
  EXPECT_NEAR(CombineForces(list[0], forces)[0], 1 + 1.8 + 0.9 * 5, 1e-12);
  EXPECT_NEAR(CombineForces(list[1], forces)[0], 1 + 1.8 - 0.9 * 5, 1e-12);
  EXPECT_NEAR(CombineForces(list[0], forces)[5], 10 - 9, 1e-12);

  // Without combinations each load case stands alone.
  m.CombinationKind = 0;
  const auto cases = BuildCombinations(m);
  ASSERT_EQ(cases.size(), 4u);
  EXPECT_EQ(Terms(cases[2]), "PA 3:1.00");
  EXPECT_EQ(cases[2].name, "PA3");
  EXPECT_EQ(BuildCombinations(m, 3).size(), 3u);
}

TEST(Combinations, EnvelopePicksTheGoverningCombinationAtEachStation) {
  FrameModel frame;
  FrameMember member;
  member.number = 7;
  member.tablePosition = 2;
  frame.members.push_back(member);
  FrameResults results;
  results.cases.resize(2);
  // Two stations; case 1 sags (M3 < 0 at station 2), case 2 lifts.
  for (int c = 0; c < 2; ++c) {
    MemberForces f;
    f.positions = {0.0, 3.0};
    f.forces = {SixDofs{c == 0 ? -5.0 : 2.0, 1, 0, 0, 0, 0}, SixDofs{0, -1, 0, 0, 0, c == 0 ? -8.0 : 3.0}};
    results.cases[static_cast<std::size_t>(c)].members.push_back(f);
  }
  std::vector<LoadCombination> combos(3);
  combos[0].terms = {{1, 1.0}};
  combos[1].terms = {{2, 1.0}};
  combos[2].terms = {{1, 1.0}, {2, 1.5}};
  EnvelopeSources sources;
  const auto env = BuildEnvelope(frame, results, combos, &sources);
  ASSERT_EQ(env.size(), 1u);
  const TMemberEnvelopeRecord& r = env[0];
  EXPECT_EQ(r.MemberNumber, 7);
  EXPECT_EQ(r.MemberPosition, 2);
  EXPECT_EQ(r.StationCount, 2);
  EXPECT_EQ(r.StationPositions[1], 3.0);
  // M3 is envelope column 2 (rows 3 and 4); its largest at station 2 is case 2 alone (3), its
  // smallest case 1 alone (-8); each row carries the six forces of that combination in column order.
  EXPECT_EQ(EnvelopeLargest(r, 2, 2), 3.0);
  EXPECT_EQ(EnvelopeSmallest(r, 2, 2), -8.0);
  EXPECT_EQ(sources[0][1][2], 1);
  EXPECT_EQ(sources[0][1][3], 0);
  EXPECT_EQ(r.Bounds[1][2][0], -1.0);  // Q2 of case 2 at station 2
  // N (column 3) at station 1: largest case 2 (2), smallest combination 3 (-5 + 3 = -2)? no: case 1 (-5).
  EXPECT_EQ(EnvelopeLargest(r, 1, 3), 2.0);
  EXPECT_EQ(EnvelopeSmallest(r, 1, 3), -5.0);
  // Q2 at station 1: combination 3 gives 1 + 1.5 = 2.5.
  EXPECT_EQ(EnvelopeLargest(r, 1, 1), 2.5);
  EXPECT_EQ(sources[0][0][0], 2);
}

}  // namespace
}  // namespace quorvat::solver
