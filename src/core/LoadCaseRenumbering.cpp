// Load cases inserted or deleted: every datum the model holds per load case follows its case.
#include "core/LoadCaseRenumbering.h"

#include <utility>
#include <vector>

namespace quorvat {

namespace {

// New number of each old case 1..20 (index old - 1), 0 when the case is dropped.
using NewNumbers = std::array<int, MaxLoadCases>;

NewNumbers NewNumbersOf(const LoadCaseOrigins& origins) {
  NewNumbers numbers{};
  for (int k = 1; k <= MaxLoadCases; ++k) {
    const int old = origins[static_cast<std::size_t>(k - 1)];
    if (old == 0) continue;
    assert(old >= 1 && old <= MaxLoadCases && numbers[static_cast<std::size_t>(old - 1)] == 0);
    numbers[static_cast<std::size_t>(old - 1)] = k;
  }
  return numbers;
}

int Renumbered(const NewNumbers& numbers, int old) {
  if (old < 1 || old > MaxLoadCases) return 0;
  return numbers[static_cast<std::size_t>(old - 1)];
}

template <typename Value>
void Renumber(PerLoadCase<Value>& data, const NewNumbers& numbers) {
  if (data.IsEmpty()) return;
  std::vector<std::pair<int, Value>> kept;
  for (auto& entry : data.Entries()) {
    const int k = Renumbered(numbers, entry.first);
    if (k != 0) kept.emplace_back(k, std::move(entry.second));
  }
  data.Entries() = std::move(kept);
}

template <typename T>
void Renumber(OneBasedArray<T, MaxLoadCases>& rows, const LoadCaseOrigins& origins) {
  OneBasedArray<T, MaxLoadCases> moved;
  for (int k = 1; k <= MaxLoadCases; ++k) {
    const int old = origins[static_cast<std::size_t>(k - 1)];
    if (old != 0) moved[k] = std::move(rows[old]);
  }
  rows = std::move(moved);
}

// Terms naming a dropped case go; the others take the case's new number.
template <typename Table, typename CaseOf>
void RenumberNamedCases(Table& table, const NewNumbers& numbers, CaseOf caseOf) {
  for (int i = table.Count(); i >= 1; --i) {
    const int k = Renumbered(numbers, caseOf(table[i]));
    if (k == 0) table.Erase(i);
    else caseOf(table[i]) = static_cast<std::uint8_t>(k);
  }
}

}  // namespace

LoadCaseOrigins UnchangedLoadCases() {
  LoadCaseOrigins origins{};
  for (int k = 1; k <= MaxLoadCases; ++k) origins[static_cast<std::size_t>(k - 1)] = k;
  return origins;
}

void InsertLoadCase(LoadCaseOrigins& origins, int count, int number) {
  assert(number >= 1 && number <= count && count < MaxLoadCases);
  for (int k = count + 1; k >= number + 1; --k)
    origins[static_cast<std::size_t>(k - 1)] = origins[static_cast<std::size_t>(k - 2)];
  origins[static_cast<std::size_t>(number - 1)] = 0;
}

void DeleteLoadCase(LoadCaseOrigins& origins, int count, int number) {
  assert(number >= 1 && number <= count && count <= MaxLoadCases);
  for (int k = number; k <= count - 1; ++k)
    origins[static_cast<std::size_t>(k - 1)] = origins[static_cast<std::size_t>(k)];
  origins[static_cast<std::size_t>(count - 1)] = 0;
}

void RenumberLoadCases(ModelDocument& model, const LoadCaseOrigins& origins) {
  if (origins == UnchangedLoadCases()) return;
  const NewNumbers numbers = NewNumbersOf(origins);

  for (TGraphLine& member : model.Members) {
    Renumber(member.UserLoads, numbers);
    Renumber(member.SlabLoads, numbers);
  }
  for (TGraphNode& node : model.Nodes) {
    Renumber(node.JointLoads, numbers);
    Renumber(node.ImposedDisplacements, numbers);
  }
  for (TGraphShell& shell : model.Shells) Renumber(shell.Loads, numbers);
  Renumber(model.SlabRegions, origins);

  // The rows of kinds and factors in use end with the last row that came from a row in use.
  int factorRows = 0;
  for (int k = 1; k <= MaxLoadCases; ++k) {
    const int old = origins[static_cast<std::size_t>(k - 1)];
    if (old >= 1 && old <= model.LoadCaseFactorCount) factorRows = k;
  }
  Renumber(model.LoadCaseFactors, origins);
  model.LoadCaseFactorCount = factorRows;

  for (TLoadGroup& group : model.LoadGroups.Groups)
    RenumberNamedCases(group, numbers, [](TLoadGroupEntry& entry) -> std::uint8_t& { return entry.LoadCase; });
  for (Knhomtai& combination : model.Combinations)
    RenumberNamedCases(combination.Terms, numbers, [](TCombinationTerm& term) -> std::uint8_t& { return term.LoadCase; });
  model.LongTermLoadCase = Renumbered(numbers, model.LongTermLoadCase);
}

}  // namespace quorvat
