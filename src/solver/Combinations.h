// Load combinations of the model's combination data, after TCVN 2737-95, and the envelope of the
// member forces over them.
#pragma once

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
struct LoadCombination {
  std::string name;  // "TH1", "TH2", ... as the reports show it
  std::string kind;  // what the rule made it: "CB1" basic main, "CB2" basic supplementary, "DB" special, ...
  std::vector<CombinationTerm> terms;
  std::vector<CombinationTerm> srssTerms;
  double srssSign = 1.0;
};

// The combinations of `model.CombinationKind`:
// 0: every load case by itself (the envelope is then taken over the load cases);
// 1: load-case kinds with their four factors: the basic main combinations (the dead load with one
//    short-term load at a time: a live load or one wind direction, factors 1), the basic
//    supplementary ones (the dead load with all live loads and at most one wind direction, when
//    that makes two or more short-term loads, factors 2), and the special ones (the dead load and
//    one earthquake direction with factor 3, the live loads with factor 4); wind and earthquake
//    directions never act together, nor two of one family;
// 2: load groups: the long-term group always; basic main with one unit at a time (an independent
//    live case, one mutually exclusive case, or the simultaneous group whole, factors 1); basic
//    supplementary with every allowed set of two or more short-term cases (the independent cases
//    whole, at most one exclusive case, the simultaneous group whole; groups of one QHNT set never
//    together; factors 2); special with one special live case (factor 3) and the other live groups
//    that may act with it (factor 4);
// 3: the directly entered combinations (SRSS terms as the file marks them).
// Load cases outside 1..LoadCaseCount are left out.
std::vector<LoadCombination> BuildCombinations(const Model& model);
// The same with another combination kind than the model's (0 when the combinations are off).
std::vector<LoadCombination> BuildCombinations(const Model& model, int combinationKind);

// The six forces of a combination from the forces of the load cases (stations of one member).
SixDofs CombineForces(const LoadCombination& combination, const std::vector<const SixDofs*>& caseForces);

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

// Envelope column (0..5: Q2, M3, N, Q3, M2, M1) of force component 0..5 (N, Q2, Q3, M1, M2, M3).
int EnvelopeColumn(int component);

}  // namespace quorvat::solver
