// The load-kind dialog's working rows: kinds, factors, the row lines, Modify, Default and OK.
#include "loads/LoadKindEditor.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/DxfWriter.h"
#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "loads/CombinationTexts.h"

namespace quorvat {

namespace {

std::string Factor(double value, int width) { return RightAligned(FixedText(value, 2), width); }

bool IsDeadOrLiveKind(int kind) { return kind >= 1 && kind <= 3; }

}  // namespace

bool IsWindKind(int kind) { return kind >= 4 && kind <= 7; }
bool IsQuakeKind(int kind) { return kind >= 8 && kind <= 11; }

FactorFieldFlags FactorsUsedBy(int kind) {
  const bool basic = IsDeadOrLiveKind(kind) || IsWindKind(kind);
  const bool special = IsDeadOrLiveKind(kind) || IsQuakeKind(kind);
  return {basic, basic, special, special};
}

std::optional<CombinationFactors> DefaultFactorsOf(int kind) {
  if (kind == 1) return CombinationFactors{1.0, 1.0, 1.0, 0.95};
  if (kind == 2 || kind == 3) return CombinationFactors{1.0, 0.9, 1.0, 0.8};
  if (IsWindKind(kind)) return CombinationFactors{1.0, 0.9, 0.0, 0.0};
  if (IsQuakeKind(kind)) return CombinationFactors{0.0, 0.0, 1.0, 1.0};
  return std::nullopt;
}

std::vector<int> KindEntries(int structureType) {
  // The vertical earthquake is not offered: it has no factors, no key in the model file and no place
  // in the combinations, so a case given that kind would lose it on the next save.
  if (structureType == 1 || structureType == 3) return {0, 1, 2, 3, 4, 5, 8, 9};
  std::vector<int> all;
  for (int kind = 0; kind < VerticalQuakeKind; ++kind) all.push_back(kind);
  return all;
}

std::string LoadKindRowLine(int row, const TLoadCaseFactors& factors) {
  const int kind = factors.Kind;
  const auto& w = LoadKindColumnChars;
  std::string line = IntegerField(row, w[0]);
  if (kind < 0 || kind >= VerticalQuakeKind) return line;
  line += RightAligned(GetTextTcvn3(CombinationText::KindRowName[kind]), w[1]);
  const auto& f = factors.Factors;
  if (IsDeadOrLiveKind(kind)) line += Factor(f[0], w[2]) + Factor(f[1], w[3]) + Factor(f[2], w[4]) + Factor(f[3], w[5]);
  else if (IsWindKind(kind)) line += Factor(f[0], w[2]) + Factor(f[1], w[3]);
  else if (IsQuakeKind(kind)) line += Factor(f[2], w[2] + w[3] + w[4]) + Factor(f[3], w[5]);
  return line;
}

std::vector<std::string> LoadKindRowFields(int row, const TLoadCaseFactors& factors) {
  std::vector<std::string> fields{std::to_string(row)};
  const int kind = factors.Kind;
  if (kind < 0 || kind >= VerticalQuakeKind) return fields;
  fields.push_back(TrimBlanks(GetTextTcvn3(CombinationText::KindRowName[kind])));
  const FactorFieldFlags used = FactorsUsedBy(kind);
  for (std::size_t i = 0; i < used.size(); ++i) fields.push_back(used[i] ? FixedText(factors.Factors[i], 2) : std::string());
  return fields;
}

LoadKindEditor::LoadKindEditor(const Model& model)
    : count_(std::clamp(model.LoadCaseCount, 0, MaxLoadCases)),
      rows_(model.LoadCaseFactors),
      entries_(KindEntries(model.StructureType)),
      lastDefaultRow_(model.StructureType == 1 || model.StructureType == 3 ? 5 : 11),
      titles_(model.LoadCaseNames) {}

int LoadKindEditor::EntryOfKind(int kind) const {
  const auto found = std::find(entries_.begin(), entries_.end(), kind);
  return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

std::vector<std::string> LoadKindEditor::ListLines() const {
  std::vector<std::string> lines;
  for (int row = 1; row <= count_; ++row) lines.push_back(LoadKindRowLine(row, rows_[row]));
  return lines;
}

bool LoadKindEditor::Modify(int row, int entry, const CombinationFactors& factors) {
  if (row < 1 || row > count_ || entry < 0 || entry >= static_cast<int>(entries_.size())) return false;
  const int kind = entries_[static_cast<std::size_t>(entry)];
  if (kind != 0) {
    for (int other = 1; other <= count_; ++other) {
      if (rows_[other].Kind != kind) continue;
      if (other != row) return false;
      break;
    }
  }
  rows_[row].Kind = static_cast<std::uint8_t>(kind);
  rows_[row].Factors = factors;
  return true;
}

int KindNamedBy(std::string_view title) {
  static constexpr std::pair<std::string_view, int> names[] = {
      {"TT", 1},  {"HT", 2},  {"HT1", 2}, {"HT2", 3},   {"GX", 4},    {"GX1", 4},   {"GX2", 5},    {"GY", 6},
      {"GY1", 6}, {"GY2", 7}, {"DDX", 8}, {"DDX1", 8},  {"DDX2", 9},  {"DDY", 10},  {"DDY1", 10}, {"DDY2", 11}};
  for (const auto& [name, kind] : names)
    if (title == name) return kind;
  return 0;
}

void LoadKindEditor::Default() {
  // A case whose title names a kind takes that kind; the others take the kind of their own number
  // when no titled case holds it, else none (the engineer chooses).
  std::array<int, MaxLoadCases + 1> kinds{};
  std::array<bool, MaxLoadCases + 1> named{};
  std::array<bool, VerticalQuakeKind> taken{};
  for (int row = 1; row <= count_; ++row) {
    const int kind = KindNamedBy(titles_[row].str());
    if (kind == 0) continue;
    // A title naming a kind the structure type does not offer, or one an earlier case holds,
    // leaves the case without a kind rather than giving it another's.
    named[row] = true;
    if (EntryOfKind(kind) < 0 || taken[kind]) continue;
    kinds[row] = kind;
    taken[kind] = true;
  }
  for (int row = 1; row <= count_; ++row) {
    if (named[row]) continue;
    if (row > lastDefaultRow_) continue;
    kinds[row] = taken[row] ? 0 : row;
    if (kinds[row] != 0) taken[row] = true;
  }
  for (int row = 1; row <= count_; ++row) {
    if (kinds[row] == 0 && !named[row] && row > lastDefaultRow_) continue;
    rows_[row].Kind = static_cast<std::uint8_t>(kinds[row]);
    if (const auto factors = DefaultFactorsOf(kinds[row])) rows_[row].Factors = *factors;
  }
}

std::vector<int> LoadKindEditor::KindsHeld(bool (*family)(int)) const {
  std::vector<int> kinds;
  for (int row = 1; row <= count_; ++row)
    if (family(rows_[row].Kind)) kinds.push_back(rows_[row].Kind);
  return kinds;
}

void LoadKindEditor::Commit(Model& model) const {
  for (int row = 1; row <= count_; ++row) model.LoadCaseFactors[row] = rows_[row];
  model.LoadCaseFactorCount = count_;
  model.CombinationKind = 1;
}

}  // namespace quorvat
