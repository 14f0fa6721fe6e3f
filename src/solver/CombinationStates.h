// Combinations of a structure with tension-only or compression-only members, solved as load states
// of their own: such a member may be slack under one load case and taut under another, so the sum
// of the cases' forces is a state the structure never takes.
#pragma once

#include <string>
#include <vector>

#include "solver/Combinations.h"
#include "solver/FrameModel.h"

namespace quorvat::solver {

// True when some member of the structure works in tension only or in compression only.
bool HasSwitchingMembers(const FrameModel& frame);

// The loads of the given cases times their factors, as one load case (1-based case numbers).
FrameLoadCase CombinedLoadCase(const FrameModel& frame, const std::vector<CombinationTerm>& terms);

// Solves every combination that is more than one load case by itself as its own load state, with
// the same switching of tension- and compression-only members as a load case: the combined loads
// of its terms, and for a combination with optional terms one state for every allowed choice of
// them. The states' results are appended to `results.cases` after the load cases and each
// combination names its states in `solvedStates` (its terms stay for its name in the reports; its
// SRSS terms are still added to the state's forces from the load cases). `solved` is the number of
// states solved. False with the reason when a state cannot be solved (a state whose switching does
// not settle names its combination).
bool SolveCombinationStates(const FrameModel& frame, FrameResults& results, std::vector<LoadCombination>& combinations,
                            int& solved, SolverError& error);

// The run's note on the combinations solved as load states: how many, as how many states, and in
// how long (report language).
std::string CombinationStatesNote(const std::vector<LoadCombination>& combinations, int states, double seconds);

// The note of a plane structure whose load cases put load across its plane, which it leaves out:
// for each of the first `caseCount` cases that has some, the forces and the moments left out (sums
// of magnitudes, model units, three decimals); empty when none has (report language).
std::string OutOfPlaneLoadNote(const FrameResults& results, int caseCount);

// The free motions held at rest in the combinations' states (a bay swaying while its braces are
// slack), a line each after the combination's name; empty when there are none.
std::string HeldMotionsNote(const std::vector<LoadCombination>& combinations, const FrameResults& results);

}  // namespace quorvat::solver
