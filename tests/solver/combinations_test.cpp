// Combinations of each kind, checked by hand, and the envelope over them.
#include <gtest/gtest.h>

#include <bit>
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

void SetKinds(Model& m, const std::vector<std::pair<int, std::array<double, 4>>>& rows) {
  m.LoadCaseCount = static_cast<int>(rows.size());
  m.CombinationKind = 1;
  for (int k = 1; k <= m.LoadCaseCount; ++k) {
    m.LoadCaseFactors[k].Kind = static_cast<std::uint8_t>(rows[static_cast<std::size_t>(k - 1)].first);
    m.LoadCaseFactors[k].Factors = rows[static_cast<std::size_t>(k - 1)].second;
  }
}

TEST(Combinations, ByLoadCaseKinds) {
  Model m;
  ResetModel(m);
  SetKinds(m, {
                  {1, {1, 1, 1, 1}},      // TT
                  {2, {1, 0.9, 1, 0.9}},  // HT1
                  {4, {1, 0.9, 1, 0.9}},  // GX1
                  {5, {1, 0.9, 1, 0.9}},  // GX2
                  {8, {1, 0.9, 1, 0.9}},  // DDX1
                  {0, {1, 1, 1, 1}},      // no kind: never combined
              });
  const std::vector<std::string> expected = {
      // The permanent load alone (where short-term loads relieve), and with one short-term load
      // at a time.
      "CB1 1:1.00", "CB1 1:1.00 2:1.00", "CB1 1:1.00 3:1.00", "CB1 1:1.00 4:1.00",
      // Two short-term loads at 0.9: the live load with one wind direction, never two directions.
      "CB2 1:1.00 3:0.90 2:0.90", "CB2 1:1.00 4:0.90 2:0.90",
      // Special: an earthquake direction without and with the live load at its special factor;
      // never with wind.
      "DB 1:1.00 5:1.00", "DB 1:1.00 5:1.00 2:0.90"};
  const auto list = BuildCombinations(m);
  EXPECT_EQ(All(list), expected);
  EXPECT_EQ(list.front().name, "TH1");
  EXPECT_EQ(list.back().name, "TH8");
  // The long-term part is the permanent load at the factor it has in the combination.
  ASSERT_EQ(list[4].longTermTerms.size(), 1u);
  EXPECT_EQ(list[4].longTermTerms[0].loadCase, 1);
}

TEST(Combinations, ByLoadCaseKindsTakeEverySubsetOfTheShortTermLoads) {
  // Live loads on alternate spans (HT1, HT2) and one wind: D + 0.9 HT1 + 0.9 GX1 without HT2 is
  // a combination of its own.
  Model m;
  ResetModel(m);
  SetKinds(m, {{1, {1.1, 1.1, 1, 1}}, {2, {1.2, 0.9, 1, 0.8}}, {3, {1.2, 0.9, 1, 0.8}}, {4, {1.2, 0.9, 0, 0}}});
  const std::vector<std::string> expected = {
      "CB1 1:1.10", "CB1 1:1.10 2:1.20", "CB1 1:1.10 3:1.20", "CB1 1:1.10 4:1.20",
      "CB2 1:1.10 2:0.90 3:0.90",
      "CB2 1:1.10 4:0.90 2:0.90", "CB2 1:1.10 4:0.90 3:0.90", "CB2 1:1.10 4:0.90 2:0.90 3:0.90"};
  EXPECT_EQ(All(BuildCombinations(m)), expected);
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
      "CB1 1:1.00", "CB1 1:1.00 2:1.00", "CB1 1:1.00 3:1.00", "CB1 1:1.00 4:1.00", "CB1 1:1.00 5:1.00",
      // The independent cases alone or in any subset, with at most one exclusive case.
      "CB2 1:1.00 2:0.90 3:0.90",
      "CB2 1:1.00 4:0.90 2:0.90", "CB2 1:1.00 4:0.90 3:0.90", "CB2 1:1.00 4:0.90 2:0.90 3:0.90",
      "CB2 1:1.00 5:0.90 2:0.90", "CB2 1:1.00 5:0.90 3:0.90", "CB2 1:1.00 5:0.90 2:0.90 3:0.90",
      // The special case without and with any allowed choice of the live cases.
      "DB 1:1.00 6:1.00", "DB 1:1.00 6:1.00 2:0.80", "DB 1:1.00 6:1.00 3:0.80", "DB 1:1.00 6:1.00 2:0.80 3:0.80",
      "DB 1:1.00 6:1.00 4:0.80", "DB 1:1.00 6:1.00 4:0.80 2:0.80", "DB 1:1.00 6:1.00 4:0.80 3:0.80",
      "DB 1:1.00 6:1.00 4:0.80 2:0.80 3:0.80",
      "DB 1:1.00 6:1.00 5:0.80", "DB 1:1.00 6:1.00 5:0.80 2:0.80", "DB 1:1.00 6:1.00 5:0.80 3:0.80",
      "DB 1:1.00 6:1.00 5:0.80 2:0.80 3:0.80"};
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
      "CB1 1:1.00", "CB1 1:1.00 2:1.00", "CB1 1:1.00 3:1.00", "CB1 1:1.00 4:1.00", "CB1 1:1.00 5:1.00",
      "CB2 1:1.00 2:0.90 3:0.90", "DB 1:1.00 6:1.00", "DB 1:1.00 6:1.00 4:0.80", "DB 1:1.00 6:1.00 5:0.80"};
  EXPECT_EQ(All(BuildCombinations(m)), withSets);

  // A simultaneous group acts whole; with two cases it makes two short-term loads by itself.
  Model s;
  ResetModel(s);
  s.LoadCaseCount = 4;
  s.CombinationKind = 2;
  s.LoadGroups.Group(1).Add(entry(1, 1, 1));
  s.LoadGroups.Group(2).Add(entry(2, 1, 0.9));
  s.LoadGroups.Group(4).Add(entry(3, 1, 0.9));
  s.LoadGroups.Group(4).Add(entry(4, 1, 0.9));
  EXPECT_EQ(All(BuildCombinations(s)),
            (std::vector<std::string>{"CB1 1:1.00", "CB1 1:1.00 2:1.00", "CB1 1:1.00 3:1.00 4:1.00",
                                      "CB2 1:1.00 3:0.90 4:0.90", "CB2 1:1.00 3:0.90 4:0.90 2:0.90"}));
}

// Many independent short-term loads stay one combination whose optional terms are taken where
// they raise (or lower) each force; its envelope is the one of every subset written out.
TEST(Combinations, ManyShortTermLoadsGiveTheExtremesOfEverySubset) {
  Model m;
  ResetModel(m);
  std::vector<std::pair<int, std::array<double, 4>>> rows = {{1, {1, 1, 1, 1}}};
  for (int k = 0; k < 6; ++k) rows.push_back({k % 2 == 0 ? 2 : 3, {1.2, 0.9, 1, 0.8}});  // six live rows
  rows.push_back({4, {1.2, 0.9, 0, 0}});
  SetKinds(m, rows);
  const auto list = BuildCombinations(m);
  // Permanent alone, seven singles, the live loads without and with the wind.
  ASSERT_EQ(list.size(), 10u);
  const LoadCombination& withoutWind = list[8];
  EXPECT_EQ(withoutWind.kind, "CB2");
  EXPECT_EQ(withoutWind.optionalTerms.size(), 6u);
  EXPECT_EQ(withoutWind.leastOptional, 2);
  EXPECT_EQ(list[9].leastOptional, 1);

  // One station: N of each case in turn.
  std::vector<SixDofs> forces(8);
  const double n[8] = {-10, 3, -2, 5, -4, 1, -6, 7};
  const double m3[8] = {2, -1, -1, 4, 0.5, -3, 2, 1};
  for (std::size_t k = 0; k < 8; ++k) forces[k] = {n[k], 0, 0, 0, 0, m3[k]};
  std::vector<const SixDofs*> caseForces;
  for (const SixDofs& f : forces) caseForces.push_back(&f);
  // Largest N without wind: every live case that raises it (3, 5, 1 at 0.9): -10 + 0.9 * 9.
  EXPECT_NEAR(CombineForcesFor(withoutWind, caseForces, 0, true)[0], -10 + 0.9 * 9, 1e-12);
  // Smallest M3: the cases that lower it (-1, -1, -3 at 0.9).
  EXPECT_NEAR(CombineForcesFor(withoutWind, caseForces, 5, false)[5], 2 - 0.9 * 5, 1e-12);

  // Against every subset written out: the same bounds for every force.
  std::array<double, 6> largest, smallest;
  largest.fill(-1e300);
  smallest.fill(1e300);
  for (const LoadCombination& c : {list[8], list[9]}) {
    for (unsigned mask = 0; mask < 64; ++mask) {
      if (std::popcount(mask) < c.leastOptional) continue;
      SixDofs f = CombineForces(c, caseForces);
      for (int i = 0; i < 6; ++i)
        if ((mask >> i) & 1u)
          for (std::size_t q = 0; q < 6; ++q) f[q] += 0.9 * forces[static_cast<std::size_t>(i + 1)][q];
      for (std::size_t q = 0; q < 6; ++q) {
        largest[q] = std::max(largest[q], f[q]);
        smallest[q] = std::min(smallest[q], f[q]);
      }
    }
  }
  std::array<double, 6> foundLargest, foundSmallest;
  foundLargest.fill(-1e300);
  foundSmallest.fill(1e300);
  for (const CombinedForces& set : StationForceSets({list[8], list[9]}, caseForces)) {
    for (std::size_t q = 0; q < 6; ++q) {
      foundLargest[q] = std::max(foundLargest[q], set.forces[q]);
      foundSmallest[q] = std::min(foundSmallest[q], set.forces[q]);
    }
  }
  for (std::size_t q = 0; q < 6; ++q) {
    EXPECT_NEAR(foundLargest[q], largest[q], 1e-12) << q;
    EXPECT_NEAR(foundSmallest[q], smallest[q], 1e-12) << q;
  }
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

TEST(Combinations, LongTermParts) {
  Model m;
  ResetModel(m);
  m.LoadCaseCount = 2;
  m.CombinationKind = 3;
  m.LongTermLoadCase = 1;
  Knhomtai both, windOnly;
  both.Terms.Add({1, 1.1, 1, 0});
  both.Terms.Add({2, 1.2, 1, 0});
  windOnly.Terms.Add({2, 1.0, 1, 0});
  m.Combinations.Add(both);
  m.Combinations.Add(windOnly);
  auto list = BuildCombinations(m);
  ASSERT_EQ(list.size(), 2u);
  // The long-term case with its factor in the combination, or whole where it is left out.
  EXPECT_EQ(list[0].longTermTerms.size(), 1u);
  EXPECT_EQ(list[0].longTermTerms[0].factor, 1.1);
  EXPECT_EQ(list[1].longTermTerms[0].loadCase, 1);
  EXPECT_EQ(list[1].longTermTerms[0].factor, 1.0);
  // Without a long-term case, or without combinations, all of the load counts as lasting.
  m.LongTermLoadCase = 0;
  EXPECT_EQ(BuildCombinations(m)[0].longTermTerms.size(), 2u);
  list = BuildCombinations(m, 0);
  EXPECT_EQ(list[1].longTermTerms[0].loadCase, 2);
}

TEST(Combinations, PermanentLoadAloneGovernsWhereShortTermLoadsRelieve) {
  // A column: the dead load compresses it (N = -10), the wind lifts it (N = +4).
  Model m;
  ResetModel(m);
  SetKinds(m, {{1, {1, 1, 1, 1}}, {4, {1, 0.9, 0, 0}}});
  FrameModel frame;
  frame.members.push_back(FrameMember{});
  FrameResults results;
  results.cases.resize(2);
  for (int c = 0; c < 2; ++c) {
    MemberForces f;
    f.positions = {0.0};
    f.forces = {SixDofs{c == 0 ? -10.0 : 4.0, 0, 0, 0, 0, 0}};
    results.cases[static_cast<std::size_t>(c)].members.push_back(f);
  }
  const auto combos = BuildCombinations(m);
  EnvelopeSources sources;
  const auto env = BuildEnvelope(frame, results, combos, &sources);
  EXPECT_EQ(EnvelopeSmallest(env[0], 1, 3), -10.0);  // N, column 3: the dead load alone
  EXPECT_EQ(combos[static_cast<std::size_t>(sources[0][0][5])].terms.size(), 1u);
  EXPECT_EQ(EnvelopeLargest(env[0], 1, 3), -6.0);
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
