// Load combinations after TCVN 2737-95 and the envelope over them.
#include "solver/Combinations.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace quorvat::solver {
namespace {

// An index into the four-entry Factors array of a load case or group entry: which of the four
// factors a rule applies.
enum Factor { BasicMain = 0, BasicSupplementary = 1, SpecialMain = 2, SpecialSupplementary = 3 };

// Kind codes as the rules use them: 1 permanent, 2-3 live, 4-7 wind directions, 8-11 earthquake
// directions. A case of any other kind joins no rule in ByKinds.
bool IsLive(int kind) { return kind == 2 || kind == 3; }
bool IsWind(int kind) { return kind >= 4 && kind <= 7; }
bool IsQuake(int kind) { return kind >= 8 && kind <= 11; }

using Terms = std::vector<CombinationTerm>;

// Concatenates term lists in the given order without merging terms of the same case.
Terms Join(std::initializer_list<const Terms*> parts) {
  Terms all;
  for (const Terms* p : parts) all.insert(all.end(), p->begin(), p->end());
  return all;
}

// A rule's combination before its optional terms are written out.
struct Pattern {
  std::string kind;
  Terms fixed;
  // Short-term terms, any subset of which with at least leastOptional members may act.
  Terms optional;
  int leastOptional = 0;
  // Copied into longTermTerms of every combination the pattern yields.
  Terms longTerm;
};

struct Builder {
  std::vector<LoadCombination> list;

  // One combination per allowed subset of the optional terms while they are few, else one
  // combination that keeps them optional.
  void Add(const Pattern& p) {
    // A pattern whose leastOptional exceeds its optional count yields nothing.
    const std::size_t n = p.optional.size();
    if (p.leastOptional > static_cast<int>(n)) return;
    LoadCombination c;
    c.kind = p.kind;
    c.longTermTerms = p.longTerm;
    // With more than MostEnumeratedOptionalTerms (4) optional terms, the combination is kept
    // whole, and CombineForcesFor picks the optional terms at each station for each force.
    if (n > MostEnumeratedOptionalTerms) {
      c.terms = p.fixed;
      c.optionalTerms = p.optional;
      c.leastOptional = p.leastOptional;
      list.push_back(std::move(c));
      return;
    }
    // Example: two optional terms with leastOptional 1 give masks 1, 2 and 3, so three
    // combinations, each with the fixed terms first.
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
      if (std::popcount(mask) < p.leastOptional) continue;
      // c is reused across masks: terms is reset from the fixed part each time, while kind and
      // longTermTerms carry over.
      c.terms = p.fixed;
      for (std::size_t i = 0; i < n; ++i)
        if ((mask >> i) & 1u) c.terms.push_back(p.optional[i]);
      // A subset with no terms at all is dropped, so a rule with no cases adds nothing.
      if (!c.terms.empty()) list.push_back(c);
    }
  }
};

// Sorts case numbers 1..min(LoadCaseCount, MaxLoadCases) by Kind into permanent, live, wind and
// earthquake lists, each in ascending order.
void ByKinds(const Model& model, Builder& out) {
  std::vector<int> dead, live, wind, quake;
  const int rows = std::min(model.LoadCaseCount, MaxLoadCases);
  for (int k = 1; k <= rows; ++k) {
    const int kind = model.LoadCaseFactors[k].Kind;
    if (kind == 1) dead.push_back(k);
    else if (IsLive(kind)) live.push_back(k);
    else if (IsWind(kind)) wind.push_back(k);
    else if (IsQuake(kind)) quake.push_back(k);
  }
  // Pairs each listed case with its own factor of the chosen kind.
  const auto at = [&](const std::vector<int>& cases, Factor f) {
    Terms t;
    for (int k : cases) t.push_back({k, model.LoadCaseFactors[k].Factors[static_cast<std::size_t>(f)]});
    return t;
  };
  // Basic main: the permanent load alone (short-term loads may be absent, which governs where they
  // relieve), and with one short-term load at a time.
  const Terms deadMain = at(dead, BasicMain);
  // The permanent cases are both the terms and the long-term part. With no permanent case the
  // terms are empty and Add drops this combination.
  out.Add({"CB1", deadMain, {}, 0, deadMain});
  std::vector<int> shortTerm = live;
  shortTerm.insert(shortTerm.end(), wind.begin(), wind.end());
  // Each live case and each wind direction makes its own CB1 with the permanent load.
  for (int s : shortTerm) {
    const Terms one = at({s}, BasicMain);
    out.Add({"CB1", Join({&deadMain, &one}), {}, 0, deadMain});
  }
  // Basic supplementary: two or more short-term loads, any subset of the live loads with at most
  // one wind direction.
  const Terms deadSupplementary = at(dead, BasicSupplementary);
  const Terms liveSupplementary = at(live, BasicSupplementary);
  // Live loads alone, so at least two of them must be chosen.
  out.Add({"CB2", deadSupplementary, liveSupplementary, 2, deadSupplementary});
  for (int w : wind) {
    const Terms direction = at({w}, BasicSupplementary);
    // The fixed wind direction is one short-term load, so one more live load reaches two, hence
    // leastOptional 1. Each pattern fixes at most one wind case, so two directions never meet.
    out.Add({"CB2", Join({&deadSupplementary, &direction}), liveSupplementary, 1, deadSupplementary});
  }
  // Special: one earthquake direction with the permanent load, and any subset of the live loads.
  const Terms deadSpecial = at(dead, SpecialMain);
  const Terms liveSpecial = at(live, SpecialSupplementary);
  for (int e : quake) {
    const Terms direction = at({e}, SpecialMain);
    // One DB per earthquake direction. leastOptional 0 keeps the variant with no live load, and
    // wind is never included.
    out.Add({"DB", Join({&deadSpecial, &direction}), liveSpecial, 0, deadSpecial});
  }
}

// Groups are fetched by code: 1 long-term, 2 independent, 3 exclusive, 4 simultaneous, 5 special.
// Entries whose load case lies outside 1..LoadCaseCount are dropped.
void ByGroups(const Model& model, Builder& out) {
  const TLoadGroups& g = model.LoadGroups;
  const auto entries = [&](int code) {
    std::vector<const TLoadGroupEntry*> list;
    for (const TLoadGroupEntry& e : g.Group(code))
      if (e.LoadCase >= 1 && e.LoadCase <= model.LoadCaseCount) list.push_back(&e);
    return list;
  };
  const auto longTerm = entries(1), independent = entries(2), exclusive = entries(3), simultaneous = entries(4),
             special = entries(5);
  // True when some exclusive set lists both codes among its first min(Count, 5) slots; the order
  // of a and b does not matter.
  const auto apart = [&](int a, int b) {  // groups a and b never act together
    for (const TExclusiveGroupSet& set : g.ExclusiveSets) {
      bool hasA = false, hasB = false;
      for (int i = 0; i < set.Count && i < 5; ++i) {
        hasA = hasA || set.Groups[static_cast<std::size_t>(i)] == a;
        hasB = hasB || set.Groups[static_cast<std::size_t>(i)] == b;
      }
      if (hasA && hasB) return true;
    }
    return false;
  };
  const auto at = [](const std::vector<const TLoadGroupEntry*>& list, Factor f) {
    Terms t;
    for (const TLoadGroupEntry* e : list) t.push_back({e->LoadCase, e->Factors[static_cast<std::size_t>(f)]});
    return t;
  };
  const Terms none;
  // Basic main: the long-term group alone, and with one unit at a time.
  const Terms longMain = at(longTerm, BasicMain);
  out.Add({"CB1", longMain, {}, 0, longMain});
  // A unit is what one CB1 adds: one independent entry, one exclusive entry, or the whole
  // simultaneous group.
  std::vector<std::vector<const TLoadGroupEntry*>> units;
  for (const TLoadGroupEntry* e : independent) units.push_back({e});
  for (const TLoadGroupEntry* e : exclusive) units.push_back({e});
  if (!simultaneous.empty()) units.push_back(simultaneous);
  for (const auto& unit : units) {
    const Terms u = at(unit, BasicMain);
    out.Add({"CB1", Join({&longMain, &u}), {}, 0, longMain});
  }
  // The choices of the exclusive group (none or one case) and the simultaneous group (out or in)
  // that may act together, each with the independent cases as optional terms when they may join.
  const auto choices = [&](Factor f, bool specialCase, auto&& add) {
    for (int withSimultaneous = 0; withSimultaneous <= 1; ++withSimultaneous) {
      if (withSimultaneous && (simultaneous.empty() || (specialCase && apart(5, 4)))) continue;
      for (int ex = -1; ex < static_cast<int>(exclusive.size()); ++ex) {
        const bool withExclusive = ex >= 0;
        if (withExclusive && specialCase && apart(5, 3)) continue;
        if (withExclusive && withSimultaneous && apart(3, 4)) continue;
        // The independent cases become optional only when no group already fixed is set apart from
        // group 2; otherwise they are left out entirely.
        const bool independentMayJoin = !independent.empty() && !(specialCase && apart(5, 2)) &&
                                        !(withExclusive && apart(2, 3)) && !(withSimultaneous && apart(2, 4));
        Terms fixed;
        if (withExclusive) fixed = at({exclusive[static_cast<std::size_t>(ex)]}, f);
        if (withSimultaneous) {
          const Terms s = at(simultaneous, f);
          fixed.insert(fixed.end(), s.begin(), s.end());
        }
        add(fixed, independentMayJoin ? at(independent, f) : none);
      }
    }
  };
  // Basic supplementary: two or more short-term cases.
  const Terms longSupplementary = at(longTerm, BasicSupplementary);
  choices(BasicSupplementary, false, [&](const Terms& fixed, const Terms& optional) {
    // Asks for enough optional cases to reach two short-term cases: an empty fixed part needs two,
    // one fixed case needs one. The simultaneous group counts each of its cases, so fixing three
    // of them needs none.
    const int least = std::max(0, 2 - static_cast<int>(fixed.size()));
    out.Add({"CB2", Join({&longSupplementary, &fixed}), optional, least, longSupplementary});
  });
  // Special: one special live case with any allowed choice of the other live groups.
  const Terms longSpecial = at(longTerm, SpecialMain);
  // Each special entry gets its own full run of choices, so with no special entries no DB is made.
  for (const TLoadGroupEntry* e : special) {
    const Terms specialCase = at({e}, SpecialMain);
    choices(SpecialSupplementary, true, [&](const Terms& fixed, const Terms& optional) {
      out.Add({"DB", Join({&longSpecial, &specialCase, &fixed}), optional, 0, longSpecial});
    });
  }
}

// Each entered combination keeps only terms whose case lies in 1..LoadCaseCount. Srss is tested
// first, so a term flagged both ways counts as SRSS, and a term with neither flag is dropped. A
// combination left with nothing is skipped.
void Direct(const Model& model, Builder& out) {
  const int longTermCase = model.LongTermLoadCase;
  const bool longTermKnown = longTermCase >= 1 && longTermCase <= model.LoadCaseCount;
  for (const Knhomtai& k : model.Combinations) {
    LoadCombination c;
    c.kind = "TT";
    for (const TCombinationTerm& term : k.Terms) {
      if (term.LoadCase < 1 || term.LoadCase > model.LoadCaseCount) continue;
      if (term.Srss) c.srssTerms.push_back({term.LoadCase, term.Factor});
      else if (term.Algebraic) c.terms.push_back({term.LoadCase, term.Factor});
    }
    if (c.terms.empty() && c.srssTerms.empty()) continue;
    if (longTermKnown) {
      const auto it = std::find_if(c.terms.begin(), c.terms.end(),
                                   [&](const CombinationTerm& t) { return t.loadCase == longTermCase; });
      // The long-term part is the long-term case alone, at the factor this combination gives it,
      // or at 1 when the combination leaves that case out.
      c.longTermTerms = {{longTermCase, it != c.terms.end() ? it->factor : 1.0}};
    } else {
      c.longTermTerms = c.terms;  // nothing says what lasts: all of it, the safe side
    }
    out.list.push_back(c);
  }
}

// loadCase is 1-based, hence the -1. Example: term (2, 1.2) with case 2's N of 10 adds 12 to
// out[0].
void AddTerms(const Terms& terms, const std::vector<const SixDofs*>& caseForces, SixDofs& out) {
  for (const CombinationTerm& t : terms) {
    const SixDofs& f = *caseForces[static_cast<std::size_t>(t.loadCase - 1)];
    for (std::size_t c = 0; c < 6; ++c) out[c] += t.factor * f[c];
  }
}

}  // namespace

// Moves component c (1..6, N first) into column EnvelopeColumnOfForce(c), so the row can be stored
// and compared in envelope order.
std::array<double, 6> InEnvelopeColumnOrder(const SixDofs& forces) {
  std::array<double, 6> ordered{};
  for (int component = 1; component <= 6; ++component)
    ordered[static_cast<std::size_t>(EnvelopeColumnOfForce(component) - 1)] = forces[static_cast<std::size_t>(component - 1)];
  return ordered;
}

std::vector<LoadCombination> BuildCombinations(const Model& model) {
  return BuildCombinations(model, model.CombinationKind);
}

std::vector<LoadCombination> BuildCombinations(const Model& model, int combinationKind) {
  Builder out;
  switch (combinationKind) {
    case 1: ByKinds(model, out); break;
    case 2: ByGroups(model, out); break;
    case 3: Direct(model, out); break;
    default:
      // Kinds other than 1..3 give one combination per load case at factor 1, which is also its
      // long-term part.
      for (int k = 1; k <= model.LoadCaseCount; ++k) out.Add({"PA", {{k, 1.0}}, {}, 0, {{k, 1.0}}});
      break;
  }
  // A combination with SRSS terms stands for two: the root added and the root taken away.
  std::vector<LoadCombination> expanded;
  // The i-th combination of the rule's list is named TH(i+1). One with SRSS terms is pushed twice,
  // as TH(i+1)+ with srssSign +1 and TH(i+1)- with -1, so the expanded list can be longer than the
  // rule's list.
  for (std::size_t i = 0; i < out.list.size(); ++i) {
    LoadCombination& c = out.list[i];
    const std::string name = "TH" + std::to_string(i + 1);
    c.name = name;
    if (c.srssTerms.empty()) {
      expanded.push_back(c);
      continue;
    }
    c.name = name + "+";
    expanded.push_back(c);
    c.name = name + "-";
    c.srssSign = -1.0;
    expanded.push_back(c);
  }
  // For the per-case kind, the names are renumbered PA1, PA2, ... over the expanded list.
  if (combinationKind != 1 && combinationKind != 2 && combinationKind != 3) {
    for (std::size_t i = 0; i < expanded.size(); ++i) expanded[i].name = "PA" + std::to_string(i + 1);
  }
  return expanded;
}

namespace {

// Adds the SRSS terms of a combination, with its sign.
void AddSrssTerms(const LoadCombination& combination, const std::vector<const SixDofs*>& caseForces, SixDofs& out) {
  // Squares each factored component separately and adds the sign times the root per component.
  // Example: SRSS terms giving M3 of 3 and 4 add +5 in the + combination and -5 in the - one.
  if (combination.srssTerms.empty()) return;
  SixDofs squares{};
  for (const CombinationTerm& t : combination.srssTerms) {
    const SixDofs& f = *caseForces[static_cast<std::size_t>(t.loadCase - 1)];
    for (std::size_t c = 0; c < 6; ++c) squares[c] += (t.factor * f[c]) * (t.factor * f[c]);
  }
  for (std::size_t c = 0; c < 6; ++c) out[c] += combination.srssSign * std::sqrt(squares[c]);
}

}  // namespace

SixDofs CombineForces(const LoadCombination& combination, const std::vector<const SixDofs*>& caseForces) {
  SixDofs out{};
  AddTerms(combination.terms, caseForces, out);
  AddSrssTerms(combination, caseForces, out);
  return out;
}

SixDofs CombineForcesFor(const LoadCombination& combination, const std::vector<const SixDofs*>& caseForces,
                         int component, bool largest) {
  // Optional terms are picked by their effect on one component only, yet all six forces of each
  // chosen term are added.
  SixDofs out = CombineForces(combination, caseForces);
  const std::size_t n = combination.optionalTerms.size();
  if (n == 0) return out;
  // What each optional term adds to the force, turned so that "more" is what is sought.
  const double sense = largest ? 1.0 : -1.0;
  std::vector<double> gain(n);
  for (std::size_t i = 0; i < n; ++i) {
    const CombinationTerm& t = combination.optionalTerms[i];
    gain[i] = sense * t.factor * (*caseForces[static_cast<std::size_t>(t.loadCase - 1)])[static_cast<std::size_t>(component)];
  }
  // Every term that helps; then, if too few help, the ones that harm least.
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  // stable_sort keeps the optional terms in their listed order where gains are equal.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return gain[a] > gain[b]; });
  Terms chosen;
  for (std::size_t r = 0; r < n; ++r) {
    const std::size_t i = order[r];
    // All terms with positive gain are taken, and ranks below leastOptional are taken regardless.
    // Example: gains {5, -1, -3} with leastOptional 2 take the first two. A zero gain is taken
    // only to fill that count.
    if (gain[i] > 0.0 || static_cast<int>(r) < combination.leastOptional) chosen.push_back(combination.optionalTerms[i]);
  }
  AddTerms(chosen, caseForces, out);
  return out;
}

std::vector<CombinedForces> StationForceSets(const std::vector<LoadCombination>& combinations,
                                             const std::vector<const SixDofs*>& caseForces) {
  std::vector<CombinedForces> sets;
  StationForceSets(combinations, caseForces, sets);
  return sets;
}

void StationForceSets(const std::vector<LoadCombination>& combinations, const std::vector<const SixDofs*>& caseForces,
                      std::vector<CombinedForces>& sets) {
  // Cleared with its capacity kept, so BuildMemberEnvelope reuses the same memory at every
  // station.
  sets.clear();
  sets.reserve(combinations.size());
  for (std::size_t k = 0; k < combinations.size(); ++k) {
    const LoadCombination& c = combinations[k];
    SixDofs longTerm{};
    // The long-term part always comes from superposing the load cases, even for a combination with
    // solved states.
    AddTerms(c.longTermTerms, caseForces, longTerm);
    if (!c.solvedStates.empty()) {
      for (int state : c.solvedStates) {
        // A state index addresses caseForces past the load cases, so caseForces must hold every
        // result case, states included; the SRSS terms are still added from the load cases.
        SixDofs forces = *caseForces[static_cast<std::size_t>(state)];
        AddSrssTerms(c, caseForces, forces);
        sets.push_back({forces, longTerm, static_cast<int>(k)});
      }
      continue;
    }
    if (c.optionalTerms.empty()) {
      sets.push_back({CombineForces(c, caseForces), longTerm, static_cast<int>(k)});
      continue;
    }
    // Twelve sets: each component at its largest and at its smallest.
    for (int component = 0; component < 6; ++component)
      for (bool largest : {true, false})
        sets.push_back({CombineForcesFor(c, caseForces, component, largest), longTerm, static_cast<int>(k)});
  }
}

std::vector<TMemberEnvelopeRecord> BuildEnvelope(const FrameModel& frame, const FrameResults& results,
                                                 const std::vector<LoadCombination>& combinations) {
  return BuildEnvelope(frame, results, combinations, nullptr);
}

void BuildMemberEnvelope(const FrameModel& frame, const FrameResults& results,
                         const std::vector<LoadCombination>& combinations, std::size_t m,
                         TMemberEnvelopeRecord& record, std::vector<std::array<int, 12>>* sources) {
  // Resets the record so values from an earlier member do not survive.
  record = TMemberEnvelopeRecord{};
  std::vector<const SixDofs*> caseForces(results.cases.size());
  record.MemberNumber = frame.members[m].number;
  record.MemberPosition = frame.members[m].tablePosition;
  // Station positions come from the first result case. With no cases there are no stations, and
  // the record stays empty.
  const std::vector<double>& positions = results.cases.empty() ? std::vector<double>{}
                                                               : results.cases.front().members[m].positions;
  // Stations past ResultStationCapacity are left out.
  record.StationCount = static_cast<int>(std::min<std::size_t>(positions.size(), ResultStationCapacity));
  if (sources != nullptr) sources->assign(static_cast<std::size_t>(record.StationCount), {});
  std::vector<CombinedForces> sets;  // one buffer for every station
  for (int i = 0; i < record.StationCount; ++i) {
    const std::size_t station = static_cast<std::size_t>(i);
    record.StationPositions[station] = positions[station];
    for (std::size_t c = 0; c < results.cases.size(); ++c)
      caseForces[c] = &results.cases[c].members[m].forces[station];
    std::array<double, 6> largest, smallest;
    // Starting at -inf and +inf lets the first set fill every bound. A later set replaces a bound
    // only when it is strictly beyond it, so among equal values the earliest combination stays the
    // source.
    largest.fill(-std::numeric_limits<double>::infinity());
    smallest.fill(std::numeric_limits<double>::infinity());
    StationForceSets(combinations, caseForces, sets);
    for (const CombinedForces& set : sets) {
      const std::array<double, 6> ordered = InEnvelopeColumnOrder(set.forces);
      for (std::size_t q = 0; q < 6; ++q) {
        if (ordered[q] > largest[q]) {
          largest[q] = ordered[q];
          // The bound keeps the governing set's whole row of six forces, not just the one value:
          // row 2q holds the largest and row 2q+1 the smallest.
          record.Bounds[station][2 * q] = ordered;
          if (sources != nullptr) (*sources)[station][2 * q] = set.combination;
        }
        if (ordered[q] < smallest[q]) {
          smallest[q] = ordered[q];
          record.Bounds[station][2 * q + 1] = ordered;
          if (sources != nullptr) (*sources)[station][2 * q + 1] = set.combination;
        }
      }
    }
  }
}

std::vector<TMemberEnvelopeRecord> BuildEnvelope(const FrameModel& frame, const FrameResults& results,
                                                 const std::vector<LoadCombination>& combinations,
                                                 EnvelopeSources* sources) {
  std::vector<TMemberEnvelopeRecord> records(frame.members.size());
  // One station list per member, which BuildMemberEnvelope fills in.
  if (sources != nullptr) sources->assign(frame.members.size(), {});
  for (std::size_t m = 0; m < frame.members.size(); ++m)
    BuildMemberEnvelope(frame, results, combinations, m, records[m], sources != nullptr ? &(*sources)[m] : nullptr);
  return records;
}

}  // namespace quorvat::solver
