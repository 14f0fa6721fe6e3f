// Combinations solved as load states of their own.
#include "solver/CombinationStates.h"

#include <string>

#include "core/Numbers.h"
#include "solver/FrameSolver.h"
#include "solver/ReportLanguage.h"
#include "solver/TextReports.h"

namespace quorvat::solver {
namespace {

// A combination that is one load case at factor 1 is that case's state already.
bool IsOneLoadCase(const LoadCombination& c) {
  // Such a combination is skipped by SolveCombinationStates and keeps an empty solvedStates, so
  // its forces come by superposition from its single case, which already is that case's solved
  // state. An optional term, a second term or a factor other than exactly 1.0 makes it a state of
  // its own.
  return c.terms.size() == 1 && c.terms.front().factor == 1.0 && c.optionalTerms.empty();
}

// Each entry is taken by value, so the source case stays unscaled. Every value of the copy is
// multiplied and appended, so entries from several terms sit side by side rather than being summed
// per joint. Example: factor 1.2 on values {10, 0, -5} appends {12, 0, -6}.
void AddScaled(const std::vector<JointValues>& from, double factor, std::vector<JointValues>& to) {
  for (JointValues v : from) {
    for (double& x : v.values) x *= factor;
    to.push_back(v);
  }
}

}  // namespace

// Stops at the first tension-only or compression-only member; a frame with no members gives false.
bool HasSwitchingMembers(const FrameModel& frame) {
  for (const FrameMember& m : frame.members)
    if (m.behaviour == MemberBehaviour::TensionOnly || m.behaviour == MemberBehaviour::CompressionOnly) return true;
  return false;
}

// Each load kind of each term's case is copied, scaled by the term's factor and appended. A case
// named in two terms therefore contributes twice. Example: terms (1, 1.1) and (3, 1.3) put case
// 1's loads at 1.1 and case 3's at 1.3 into one case.
FrameLoadCase CombinedLoadCase(const FrameModel& frame, const std::vector<CombinationTerm>& terms) {
  FrameLoadCase out;
  for (const CombinationTerm& t : terms) {
    // Case numbers outside 1..frame.cases.size() are dropped without error, so a term list with no
    // valid case yields an empty load case.
    if (t.loadCase < 1 || static_cast<std::size_t>(t.loadCase) > frame.cases.size()) continue;
    const FrameLoadCase& lc = frame.cases[static_cast<std::size_t>(t.loadCase - 1)];
    const double f = t.factor;
    AddScaled(lc.jointLoads, f, out.jointLoads);
    AddScaled(lc.imposedDisplacements, f, out.imposedDisplacements);
    for (MemberPointLoad p : lc.pointLoads) {
      p.value *= f;
      out.pointLoads.push_back(p);
    }
    for (MemberLinearLoad q : lc.linearLoads) {
      q.startValue *= f;
      q.endValue *= f;
      out.linearLoads.push_back(q);
    }
    for (PlateLoad p : lc.plateLoads) {
      for (double& v : p.values) v *= f;
      out.plateLoads.push_back(p);
    }
  }
  return out;
}

bool SolveCombinationStates(const FrameModel& frame, FrameResults& results, std::vector<LoadCombination>& combinations,
                            int& solved, SolverError& error) {
  // Zeroed first, so a true return with nothing to solve reports zero states.
  solved = 0;
  // The copy keeps members, supports and geometry, and its cases are replaced by one case per
  // state. CombinedLoadCase still reads the original cases from frame.
  FrameModel states = frame;
  states.cases.clear();
  std::vector<std::string> names;
  // [combination] -> the states it asks, counted from 0 among the states.
  std::vector<std::vector<int>> asked(combinations.size());
  for (std::size_t k = 0; k < combinations.size(); ++k) {
    const LoadCombination& c = combinations[k];
    if (IsOneLoadCase(c)) continue;
    // Every allowed choice of the optional terms (none when there are none).
    const std::size_t n = c.optionalTerms.size();
    // Each bit of mask picks one optional term, and masks with fewer than leastOptional bits are
    // skipped. Example: three optional terms with leastOptional 2 give masks 3, 5, 6 and 7, so
    // four states. With no optional terms the loop runs once, for mask 0.
    for (unsigned long long mask = 0; mask < (1ULL << n); ++mask) {
      if (__builtin_popcountll(mask) < c.leastOptional) continue;
      std::vector<CombinationTerm> terms = c.terms;
      for (std::size_t i = 0; i < n; ++i)
        if (mask & (1ULL << i)) terms.push_back(c.optionalTerms[i]);
      // The index is taken before the push, so it is this state's 0-based position among the
      // states. names grows in the same order, so each state carries its combination's name into
      // AnalyseFrame.
      asked[k].push_back(static_cast<int>(states.cases.size()));
      states.cases.push_back(CombinedLoadCase(frame, terms));
      names.push_back(c.name);
    }
  }
  // No combination needs a state of its own; results and combinations are left as they were.
  if (states.cases.empty()) return true;
  FrameResults solvedResults;
  // On failure, results and combinations are untouched, because states are appended only after the
  // whole analysis succeeds.
  if (!AnalyseFrame(states, solvedResults, error, names)) return false;
  // States go after the cases already in results, so state i becomes index first + i. With 5 load
  // cases, the third state (i = 2) is index 7.
  const int first = static_cast<int>(results.cases.size());
  for (CaseResults& r : solvedResults.cases) results.cases.push_back(std::move(r));
  for (std::size_t k = 0; k < combinations.size(); ++k)
    for (int state : asked[k]) combinations[k].solvedStates.push_back(first + state);
  solved = static_cast<int>(states.cases.size());
  return true;
}

// Counts combinations that have at least one state, not the states themselves; the state count
// comes from the caller. Both wordings carry the same numbers, with the time at two decimals.
std::string CombinationStatesNote(const std::vector<LoadCombination>& combinations, int states, double seconds) {
  int solved = 0;
  for (const LoadCombination& c : combinations)
    if (!c.solvedStates.empty()) ++solved;
  const std::string count = std::to_string(solved), stateCount = std::to_string(states);
  const std::string time = FixedText(seconds, 2);
  return Joined("Hệ có thanh chỉ chịu kéo hoặc chỉ chịu nén: mỗi tổ hợp được giải như tải trọng tác dụng đồng "
                "thời (số tổ hợp: " + count + ", số trạng thái tải: " + stateCount + ", thời gian: " + time + " s)",
                "Tension-only or compression-only members: each combination solved as it stands (combinations: " +
                    count + ", load states: " + stateCount + ", time: " + time + " s)");
}

// Only the first caseCount results are read, and never past results.cases. A case is skipped only
// when both its force and its moment print exactly as 0.000. Numbers in the note are 1-based (k +
// 1).
std::string OutOfPlaneLoadNote(const FrameResults& results, int caseCount) {
  std::string cases;
  for (int k = 0; k < caseCount && static_cast<std::size_t>(k) < results.cases.size(); ++k) {
    const CaseResults& c = results.cases[static_cast<std::size_t>(k)];
    const std::string force = FixedText(c.outOfPlaneForce, 3), moment = FixedText(c.outOfPlaneMoment, 3);
    if (force == "0.000" && moment == "0.000") continue;
    cases += (cases.empty() ? "" : "; ") + std::to_string(k + 1) + ": F=" + force + ", M=" + moment;
  }
  if (cases.empty()) return {};
  return Joined("Hệ phẳng: tải trọng ngoài mặt phẳng của hệ không được tính, lực F và mômen M theo trường hợp tải",
                "Plane structure: the loads across its plane are left out, forces F and moments M by load case") +
         ": " + cases;
}

// Indices outside results.cases are skipped. Every line HeldMotionLines gives for a state is
// prefixed with the combination's name, so a combination with several states may repeat its name.
// Lines are joined by newlines, with none at the end.
std::string HeldMotionsNote(const std::vector<LoadCombination>& combinations, const FrameResults& results) {
  std::string note;
  for (const LoadCombination& c : combinations)
    for (const int state : c.solvedStates) {
      if (state < 0 || static_cast<std::size_t>(state) >= results.cases.size()) continue;
      for (const std::string& line : HeldMotionLines(results.cases[static_cast<std::size_t>(state)].heldMotions))
        note += (note.empty() ? "" : "\n") + c.name + ": " + line;
    }
  return note;
}

}  // namespace quorvat::solver
