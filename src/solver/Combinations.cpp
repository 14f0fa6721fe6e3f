// Load combinations after TCVN 2737-95 and the envelope over them.
#include "solver/Combinations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvat::solver {
namespace {

enum Factor { BasicMain = 0, BasicSupplementary = 1, SpecialMain = 2, SpecialSupplementary = 3 };

bool IsLive(int kind) { return kind == 2 || kind == 3; }
bool IsWind(int kind) { return kind >= 4 && kind <= 7; }
bool IsQuake(int kind) { return kind >= 8 && kind <= 11; }

struct Builder {
  std::vector<LoadCombination> list;
  void Add(std::string kind, std::vector<CombinationTerm> terms) {
    if (terms.empty()) return;
    LoadCombination c;
    c.kind = std::move(kind);
    c.terms = std::move(terms);
    list.push_back(std::move(c));
  }
};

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
  const auto term = [&](int k, Factor f) {
    return CombinationTerm{k, model.LoadCaseFactors[k].Factors[static_cast<std::size_t>(f)]};
  };
  const auto permanent = [&](Factor f) {
    std::vector<CombinationTerm> t;
    for (int k : dead) t.push_back(term(k, f));
    return t;
  };
  // Basic main: the permanent load with one short-term load at a time.
  std::vector<int> shortTerm = live;
  shortTerm.insert(shortTerm.end(), wind.begin(), wind.end());
  if (shortTerm.empty()) out.Add("CB1", permanent(BasicMain));
  for (int s : shortTerm) {
    auto t = permanent(BasicMain);
    t.push_back(term(s, BasicMain));
    out.Add("CB1", t);
  }
  // Basic supplementary: all live loads and at most one wind direction, two or more in all.
  std::vector<int> windChoices{0};
  windChoices.insert(windChoices.end(), wind.begin(), wind.end());
  for (int w : windChoices) {
    const std::size_t count = live.size() + (w != 0 ? 1 : 0);
    if (count < 2) continue;
    auto t = permanent(BasicSupplementary);
    for (int l : live) t.push_back(term(l, BasicSupplementary));
    if (w != 0) t.push_back(term(w, BasicSupplementary));
    out.Add("CB2", t);
  }
  // Special: one earthquake direction with the permanent load and the live loads.
  for (int e : quake) {
    auto t = permanent(SpecialMain);
    t.push_back(term(e, SpecialMain));
    for (int l : live) t.push_back(term(l, SpecialSupplementary));
    out.Add("DB", t);
  }
}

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
  const auto add = [](std::vector<CombinationTerm>& t, const std::vector<const TLoadGroupEntry*>& list, Factor f) {
    for (const TLoadGroupEntry* e : list) t.push_back({e->LoadCase, e->Factors[static_cast<std::size_t>(f)]});
  };
  // Basic main: one unit at a time.
  std::vector<std::vector<const TLoadGroupEntry*>> units;
  for (const TLoadGroupEntry* e : independent) units.push_back({e});
  for (const TLoadGroupEntry* e : exclusive) units.push_back({e});
  if (!simultaneous.empty()) units.push_back(simultaneous);
  if (units.empty()) {
    std::vector<CombinationTerm> t;
    add(t, longTerm, BasicMain);
    out.Add("CB1", t);
  }
  for (const auto& unit : units) {
    std::vector<CombinationTerm> t;
    add(t, longTerm, BasicMain);
    add(t, unit, BasicMain);
    out.Add("CB1", t);
  }
  // Basic supplementary: every allowed set of groups 2, 3 (one case), 4 with two or more cases.
  std::vector<const TLoadGroupEntry*> exclusiveChoices{nullptr};
  exclusiveChoices.insert(exclusiveChoices.end(), exclusive.begin(), exclusive.end());
  for (int mask = 1; mask < 8; ++mask) {
    const bool useIndependent = (mask & 1) != 0, useExclusive = (mask & 2) != 0, useSimultaneous = (mask & 4) != 0;
    if ((useIndependent && independent.empty()) || (useExclusive && exclusive.empty()) ||
        (useSimultaneous && simultaneous.empty()))
      continue;
    if ((useIndependent && useExclusive && apart(2, 3)) || (useIndependent && useSimultaneous && apart(2, 4)) ||
        (useExclusive && useSimultaneous && apart(3, 4)))
      continue;
    for (const TLoadGroupEntry* choice : exclusiveChoices) {
      if (useExclusive != (choice != nullptr)) continue;
      const std::size_t count = (useIndependent ? independent.size() : 0) + (useExclusive ? 1 : 0) +
                                (useSimultaneous ? simultaneous.size() : 0);
      if (count < 2) continue;
      std::vector<CombinationTerm> t;
      add(t, longTerm, BasicSupplementary);
      if (useIndependent) add(t, independent, BasicSupplementary);
      if (useExclusive) add(t, {choice}, BasicSupplementary);
      if (useSimultaneous) add(t, simultaneous, BasicSupplementary);
      out.Add("CB2", t);
    }
  }
  // Special: one special live case with the live groups that may act with it.
  for (const TLoadGroupEntry* e : special) {
    std::vector<CombinationTerm> t;
    add(t, longTerm, SpecialMain);
    add(t, {e}, SpecialMain);
    if (!apart(5, 2)) add(t, independent, SpecialSupplementary);
    if (!apart(5, 4)) add(t, simultaneous, SpecialSupplementary);
    out.Add("DB", t);
  }
}

void Direct(const Model& model, Builder& out) {
  for (const Knhomtai& k : model.Combinations) {
    LoadCombination c;
    c.kind = "TT";
    for (const TCombinationTerm& term : k.Terms) {
      if (term.LoadCase < 1 || term.LoadCase > model.LoadCaseCount) continue;
      if (term.Srss) c.srssTerms.push_back({term.LoadCase, term.Factor});
      else if (term.Algebraic) c.terms.push_back({term.LoadCase, term.Factor});
    }
    if (c.terms.empty() && c.srssTerms.empty()) continue;
    out.list.push_back(c);
  }
}

constexpr int ColumnOfComponent[6] = {2, 0, 3, 5, 4, 1};  // N, Q2, Q3, M1, M2, M3 -> Q2, M3, N, Q3, M2, M1

}  // namespace

int EnvelopeColumn(int component) { return ColumnOfComponent[component]; }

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
      for (int k = 1; k <= model.LoadCaseCount; ++k) out.Add("PA", {{k, 1.0}});
      break;
  }
  // A combination with SRSS terms stands for two: the root added and the root taken away.
  std::vector<LoadCombination> expanded;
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
  if (combinationKind != 1 && combinationKind != 2 && combinationKind != 3) {
    for (std::size_t i = 0; i < expanded.size(); ++i) expanded[i].name = "PA" + std::to_string(i + 1);
  }
  return expanded;
}

SixDofs CombineForces(const LoadCombination& combination, const std::vector<const SixDofs*>& caseForces) {
  SixDofs out{};
  SixDofs squares{};
  for (const CombinationTerm& t : combination.terms) {
    const SixDofs& f = *caseForces[static_cast<std::size_t>(t.loadCase - 1)];
    for (std::size_t c = 0; c < 6; ++c) out[c] += t.factor * f[c];
  }
  for (const CombinationTerm& t : combination.srssTerms) {
    const SixDofs& f = *caseForces[static_cast<std::size_t>(t.loadCase - 1)];
    for (std::size_t c = 0; c < 6; ++c) squares[c] += (t.factor * f[c]) * (t.factor * f[c]);
  }
  if (!combination.srssTerms.empty())
    for (std::size_t c = 0; c < 6; ++c) out[c] += combination.srssSign * std::sqrt(squares[c]);
  return out;
}

std::vector<TMemberEnvelopeRecord> BuildEnvelope(const FrameModel& frame, const FrameResults& results,
                                                 const std::vector<LoadCombination>& combinations) {
  return BuildEnvelope(frame, results, combinations, nullptr);
}

std::vector<TMemberEnvelopeRecord> BuildEnvelope(const FrameModel& frame, const FrameResults& results,
                                                 const std::vector<LoadCombination>& combinations,
                                                 EnvelopeSources* sources) {
  std::vector<TMemberEnvelopeRecord> records(frame.members.size());
  if (sources != nullptr) sources->assign(frame.members.size(), {});
  std::vector<const SixDofs*> caseForces(results.cases.size());
  for (std::size_t m = 0; m < frame.members.size(); ++m) {
    TMemberEnvelopeRecord& record = records[m];
    record.MemberNumber = frame.members[m].number;
    record.MemberPosition = frame.members[m].tablePosition;
    const std::vector<double>& positions = results.cases.empty() ? std::vector<double>{}
                                                                 : results.cases.front().members[m].positions;
    record.StationCount = static_cast<int>(std::min<std::size_t>(positions.size(), ResultStationCapacity));
    if (sources != nullptr) (*sources)[m].assign(static_cast<std::size_t>(record.StationCount), {});
    for (int i = 0; i < record.StationCount; ++i) {
      const std::size_t station = static_cast<std::size_t>(i);
      record.StationPositions[station] = positions[station];
      for (std::size_t c = 0; c < results.cases.size(); ++c)
        caseForces[c] = &results.cases[c].members[m].forces[station];
      std::array<double, 6> largest, smallest;
      largest.fill(-std::numeric_limits<double>::infinity());
      smallest.fill(std::numeric_limits<double>::infinity());
      for (std::size_t k = 0; k < combinations.size(); ++k) {
        const SixDofs f = CombineForces(combinations[k], caseForces);
        std::array<double, 6> ordered;
        for (int comp = 0; comp < 6; ++comp) ordered[static_cast<std::size_t>(ColumnOfComponent[comp])] = f[static_cast<std::size_t>(comp)];
        for (std::size_t q = 0; q < 6; ++q) {
          if (ordered[q] > largest[q]) {
            largest[q] = ordered[q];
            record.Bounds[station][2 * q] = ordered;
            if (sources != nullptr) (*sources)[m][station][2 * q] = static_cast<int>(k);
          }
          if (ordered[q] < smallest[q]) {
            smallest[q] = ordered[q];
            record.Bounds[station][2 * q + 1] = ordered;
            if (sources != nullptr) (*sources)[m][station][2 * q + 1] = static_cast<int>(k);
          }
        }
      }
    }
  }
  return records;
}

}  // namespace quorvat::solver
