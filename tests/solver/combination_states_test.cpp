// Combinations of structures with tension-only members are solved as load states of their own:
// an asymmetric braced portal under two winds, its combination against the same loads solved as one
// load case, in T,cm and kN,mm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DesignTestSupport.h"
#include "core/Numbers.h"
#include "solver/CombinationStates.h"
#include "solver/Combinations.h"
#include "solver/FrameSolver.h"
#include "solver/ModelConversion.h"

namespace quorvat::solver {
namespace {

// A mono-pitch portal in the XZ plane: fixed feet 1 (x 0) and 3 (x 600), columns 4 m (1-2) and
// 6 m (3-4) high, an IDH 30 beam 2-4, IDH 30 columns, crossed rod braces TR 2: A (1-4) and B (3-2),
// tension-only unless `braces` says otherwise. Each load case is a list of (joint, Fx in T); the
// direct combination `combination` gives the factors of the cases.
std::string Portal(const std::vector<std::vector<std::pair<int, double>>>& cases, const std::string& combination,
                   bool kilonewtonMillimetre, const char* braces = "KEO") {
  const double k = kilonewtonMillimetre ? 10.0 : 1.0;
  const auto n = [](double v) { return RealText(v); };
  std::string text = std::string("HETHONG\nDONVI=") + (kilonewtonMillimetre ? "KN,MM" : "T,CM") +
                     " BAITOAN=PHANG PHANTICH=TH BAOCAO=CV,PL,NL,TH NGAM=0\n\nNUT\n  1 0 0 0\n  2 0 0 " + n(400 * k) +
                     "\n  3 " + n(600 * k) + " 0 0\n  4 " + n(600 * k) + " 0 " + n(600 * k) +
                     "\n\nPTTHANH\n  1 1 2\n  2 3 4\n  3 2 4\n  4 1 4\n  5 3 2\n\nDNVATLIEU\n  THEP E=" + n(2100 / k) +
                     " P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  I30 IDH,30\n  ROD TR," + n(2 * k) +
                     ",0\n\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n  1,2,3 TD=I30\n  4,5 TD=ROD\n\nDKBIEN\n"
                     "  1 BIENC=111111\n  3 BIENC=111111\n\nMCTHANH\n  TC MATCAT=3\n\n";
  if (braces[0] != '\0') text += std::string("DBTHANH\n  4,5 DB=") + braces + "\n\n";
  text += "TAITRONG " + std::to_string(cases.size()) + "\n";
  for (std::size_t c = 0; c < cases.size(); ++c) {
    text += "THTAI " + std::to_string(c + 1) + " GIO\nTAINUT\n";
    for (const auto& [joint, fx] : cases[c]) text += "  " + std::to_string(joint) + " F=" + n(fx * k) + ",0,0,0,0,0\n";
  }
  if (!combination.empty()) text += "\nTOHOPTAI\nKTH=3\n   1=TT\n   1  " + combination + "\n";
  return text + "\nKETTHUC\n";
}

struct Analysed {
  Model model;
  FrameModel frame;
  FrameResults results;
  std::vector<LoadCombination> combinations;
};

void Analyse(const std::string& text, Analysed& a) {
  a.model = test::ReadModelText(text, "PORTAL.QVM");
  if (::testing::Test::HasFailure()) return;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(a.model, a.frame, error)) << error.english;
  ASSERT_TRUE(AnalyseFrame(a.frame, a.results, error)) << error.english;
  a.combinations = BuildCombinations(a.model, a.model.CombinationKind);
}

// The forces of the first combination at a station of a member.
SixDofs CombinationForces(const Analysed& a, std::size_t member, std::size_t station) {
  std::vector<const SixDofs*> caseForces;
  for (const CaseResults& c : a.results.cases) caseForces.push_back(&c.members[member].forces[station]);
  const std::vector<CombinedForces> sets = StationForceSets(a.combinations, caseForces);
  EXPECT_EQ(sets.size(), 1u);
  return sets.front().forces;
}

TEST(CombinationStates, AsymmetricBracedPortalCombinationIsTheLoadsSolvedTogether) {
  // Wind +X: 2 T at the low eave (joint 2); wind -X: 2 T at the high eave (joint 4); combined as
  // 1.0 x case 1 + 0.5 x case 2, that is 2 T and -1 T at once: brace A taut, B slack.
  for (const bool kn : {false, true}) {
    const double k = kn ? 10.0 : 1.0;  // forces: T -> kN; moments also cm -> mm (k^2)
    Analysed combined, alone;
    Analyse(Portal({{{2, 2.0}}, {{4, -2.0}}}, "1,1.00  2,0.50", kn), combined);
    Analyse(Portal({{{2, 2.0}, {4, -1.0}}}, "", kn), alone);
    if (HasFailure()) return;
    ASSERT_TRUE(HasSwitchingMembers(combined.frame));
    ASSERT_EQ(combined.combinations.size(), 1u);

    // Added up, the combination is a state the portal never takes: brace B carries the half of
    // its case-2 tension while it is slack, and the base moments are off by about a quarter.
    const SixDofs summedB = CombinationForces(combined, 4, 0);
    const SixDofs summedFoot = CombinationForces(combined, 0, 0);
    const double aloneFoot = alone.results.cases[0].members[0].forces[0][5];
    EXPECT_GT(summedB[0], 0.3 * k);
    EXPECT_GT(std::fabs(summedFoot[5] - aloneFoot), 0.1 * std::fabs(aloneFoot));
    // The figures of the report that found it: summed, B 0.884 T, A 1.775 T, the low column's
    // base moment -87.0 T cm; solved together, B 0, A 0.877 T, base moments -68.8 and -34.3 T cm.
    EXPECT_NEAR(summedB[0], 0.884 * k, 0.001 * k);
    EXPECT_NEAR(CombinationForces(combined, 3, 0)[0], 1.775 * k, 0.001 * k);
    EXPECT_NEAR(summedFoot[5], -87.05 * k * k, 0.01 * k * k);
    EXPECT_NEAR(aloneFoot, -68.78 * k * k, 0.01 * k * k);
    EXPECT_NEAR(alone.results.cases[0].members[1].forces[0][5], -34.31 * k * k, 0.01 * k * k);
    EXPECT_NEAR(alone.results.cases[0].members[3].forces[0][0], 0.877 * k, 0.001 * k);

    int states = 0;
    SolverError error;
    ASSERT_TRUE(SolveCombinationStates(combined.frame, combined.results, combined.combinations, states, error))
        << error.english;
    EXPECT_EQ(states, 1);
    ASSERT_EQ(combined.results.cases.size(), 3u);
    EXPECT_EQ(combined.combinations[0].solvedStates, std::vector<int>{2});
    for (std::size_t m = 0; m < 5; ++m) {
      for (std::size_t s = 0; s < 3; ++s) {
        const SixDofs got = CombinationForces(combined, m, s);
        const SixDofs& want = alone.results.cases[0].members[m].forces[s];
        for (std::size_t c = 0; c < 6; ++c)
          EXPECT_NEAR(got[c], want[c], 1e-9 * k * k * 1000.0) << "member " << m + 1 << " station " << s << " force " << c;
      }
    }
    EXPECT_EQ(CombinationForces(combined, 4, 0)[0], 0.0);  // brace B slack
    EXPECT_GT(CombinationForces(combined, 3, 0)[0], 0.0);  // brace A taut
  }
}

TEST(CombinationStates, OptionalTermsGiveAStateForEveryAllowedChoice) {
  // A combination with three optional terms, at least two of them: the four allowed choices are
  // each solved; a combination that is one load case at factor 1 is that case already.
  Analysed a;
  Analyse(Portal({{{2, 2.0}}, {{4, -2.0}}, {{2, 1.0}}, {{4, 1.0}}}, "1,1.00", false), a);
  if (HasFailure()) return;
  ASSERT_EQ(a.combinations.size(), 1u);
  LoadCombination optional = a.combinations[0];
  optional.optionalTerms = {{2, 0.9}, {3, 0.9}, {4, 0.9}};
  optional.leastOptional = 2;
  a.combinations.push_back(optional);
  int states = 0;
  SolverError error;
  ASSERT_TRUE(SolveCombinationStates(a.frame, a.results, a.combinations, states, error)) << error.english;
  EXPECT_EQ(states, 4);
  EXPECT_TRUE(a.combinations[0].solvedStates.empty());
  EXPECT_EQ(a.combinations[1].solvedStates, (std::vector<int>{4, 5, 6, 7}));
  // The choice of terms 2 and 3 (mask 3, the first state) is 2.9 T at joint 2 and -1.8 T at joint 4.
  Analysed together;
  Analyse(Portal({{{2, 2.0 + 0.9}, {4, -0.9 * 2.0}}}, "", false), together);
  if (HasFailure()) return;
  const SixDofs& state = a.results.cases[4].members[0].forces[0];
  const SixDofs& want = together.results.cases[0].members[0].forces[0];
  for (std::size_t c = 0; c < 6; ++c) EXPECT_NEAR(state[c], want[c], 1e-6) << c;
}

TEST(CombinationStates, WithoutSwitchingMembersNothingIsSolved) {
  // Braces that carry tension and compression: the combination stays the sum of the cases.
  Analysed a;
  Analyse(Portal({{{2, 2.0}}, {{4, -2.0}}}, "1,1.00  2,0.50", false, ""), a);
  if (HasFailure()) return;
  EXPECT_FALSE(HasSwitchingMembers(a.frame));
}

}  // namespace
}  // namespace quorvat::solver
