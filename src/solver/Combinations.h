// Load combinations of the model's combination data, after TCVN 2737-95, and the envelope of the
// member forces over them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/ResultFiles.h"
#include "solver/FrameModel.h"

namespace quorvat::solver {

struct CombinationTerm {
  int loadCase = 0;  // 1-based
  double factor = 0.0;
};

// One combination: the algebraic terms, plus the terms taken by the square root of the sum of
// their squares, which enter with `srssSign` (+1 or -1: a combination with SRSS terms stands for
// two, the root added and the root taken away).
//
// A combination may also carry optional short-term terms, any subset of which may act (at least
// `leastOptional` of them). It is written out as separate combinations while the subsets are few;
// beyond that it stays one combination, resolved at every station and for every force by taking
// each optional term where it makes that force larger (or smaller), which gives the same extremes
// as trying every subset.
struct LoadCombination {
  std::string name;  // "TH1", "TH2", ... as the reports show it
  std::string kind;  // what the rule made it: "CB1" basic main, "CB2" basic supplementary, "DB" special, ...
  std::vector<CombinationTerm> terms;
  std::vector<CombinationTerm> srssTerms;
  double srssSign = 1.0;
  std::vector<CombinationTerm> optionalTerms;
  int leastOptional = 0;
  // The long-term part of the loads of the combination (the permanent loads, the long-term group or
  // the long-term load case): the slenderness of concrete columns depends on it.
  std::vector<CombinationTerm> longTermTerms;
  // The load states that solve the combination as it stands (indices into the results' cases, after
  // the load cases; CombinationStates.h), one per choice of its optional terms: its forces are
  // theirs (plus its SRSS terms) instead of the sum of the cases'. Empty: superposition.
  std::vector<int> solvedStates;
};

// At most this many optional terms are written out as one combination per subset.
inline constexpr std::size_t MostEnumeratedOptionalTerms = 4;

// The combinations of `model.CombinationKind`:
// 0: every load case by itself (the envelope is then taken over the load cases); each counts as
//    long-term load in full, the safe assumption when nothing says otherwise;
// 1: load-case kinds with their four factors (basic main, basic supplementary, special main,
//    special supplementary):
//    - the permanent load alone, and with each short-term load (a live load or one wind direction)
//      alone, factors 1;
//    - the permanent load with any two or more short-term loads: any subset of the live loads
//      with at most one wind direction, factors 2;
//    - special: the permanent load and one earthquake direction (factors 3) with any subset of the
//      live loads (factor 4), none included;
//    two wind directions, two earthquake directions, or wind and earthquake never act together;
// 2: load groups:
//    - the long-term group alone, and with one unit at a time (an independent live case, one
//      mutually exclusive case, or the simultaneous group whole), factors 1;
//    - with two or more short-term cases: any subset of the independent cases, at most one
//      exclusive case and the simultaneous group whole or not at all, factors 2;
//    - special: one special live case (factor 3) with any allowed choice of the other live groups
//      (factor 4), none included;
//    groups named together in a QHNT set never act together;
// 3: the directly entered combinations (SRSS terms as the file marks them); the long-term part is
//    the long-term load case (with its factor in the combination, or 1).
// Load cases outside 1..LoadCaseCount are left out.
std::vector<LoadCombination> BuildCombinations(const Model& model);
// The same with another combination kind than the model's (0 when the combinations are off).
std::vector<LoadCombination> BuildCombinations(const Model& model, int combinationKind);

// The six forces of the fixed part of a combination (algebraic and SRSS terms, no optional terms)
// from the forces of the load cases at one station.
SixDofs CombineForces(const LoadCombination& combination, const std::vector<const SixDofs*>& caseForces);
// The forces of a combination with its optional terms chosen to make force component `component`
// (0..5: N, Q2, Q3, M1, M2, M3) as large (`largest`) or as small as they can.
SixDofs CombineForcesFor(const LoadCombination& combination, const std::vector<const SixDofs*>& caseForces,
                         int component, bool largest);

// One set of forces that a combination gives at a station, with its long-term part.
struct CombinedForces {
  SixDofs forces{};
  SixDofs longTerm{};
  int combination = 0;  // index into the combinations
};
// Every set of forces the combinations give at one station: one per combination, or twelve for a
// combination with optional terms (each force at its largest and at its smallest).
std::vector<CombinedForces> StationForceSets(const std::vector<LoadCombination>& combinations,
                                             const std::vector<const SixDofs*>& caseForces);
// The same into `sets` (emptied first), whose memory serves station after station.
void StationForceSets(const std::vector<LoadCombination>& combinations, const std::vector<const SixDofs*>& caseForces,
                      std::vector<CombinedForces>& sets);

// The envelope record of every member over the combinations: per station and quantity (envelope
// column order Q2, M3, N, Q3, M2, M1) the combinations that give the largest and the smallest
// value, each as its six forces in that column order.
std::vector<TMemberEnvelopeRecord> BuildEnvelope(const FrameModel& frame, const FrameResults& results,
                                                 const std::vector<LoadCombination>& combinations);

// For each station of each member the index (into `combinations`) behind every envelope row:
// reports name the combination that governs. [member][station][row 0..11].
using EnvelopeSources = std::vector<std::vector<std::array<int, 12>>>;
std::vector<TMemberEnvelopeRecord> BuildEnvelope(const FrameModel& frame, const FrameResults& results,
                                                 const std::vector<LoadCombination>& combinations,
                                                 EnvelopeSources* sources);

// The envelope record of member m alone (and, when asked, the combination behind each of its rows
// at each station): for writers that go member by member.
void BuildMemberEnvelope(const FrameModel& frame, const FrameResults& results,
                         const std::vector<LoadCombination>& combinations, std::size_t m,
                         TMemberEnvelopeRecord& record, std::vector<std::array<int, 12>>* sources);

// Forces N, Q2, Q3, M1, M2, M3 rearranged into the envelope-column order Q2, M3, N, Q3, M2, M1.
std::array<double, 6> InEnvelopeColumnOrder(const SixDofs& forces);

}  // namespace quorvat::solver
