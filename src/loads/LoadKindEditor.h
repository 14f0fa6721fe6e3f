// The load-kind dialog's working rows (`TfrmSlTentai`): a kind and four combination factors per
// load case, committed on OK as the combination way in force.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

inline constexpr int MaxLoadKind = 12;
inline constexpr int VerticalQuakeKind = 12;
bool IsWindKind(int kind);   // 4..7
bool IsQuakeKind(int kind);  // 8..11, the vertical earthquake excluded

// The four factor fields in order: basic main, basic supplementary, special main, special
// supplementary.
using FactorFieldFlags = std::array<bool, 4>;
using CombinationFactors = std::array<double, 4>;

// Which factors a kind uses: all for dead and live loads, the basic ones for wind, the special
// ones for earthquakes, none for kind 0 and the vertical earthquake.
FactorFieldFlags FactorsUsedBy(int kind);
// The factors a kind gets when chosen (and by Default); none for kind 0 and the vertical
// earthquake, which keep what the fields hold.
std::optional<CombinationFactors> DefaultFactorsOf(int kind);

// The kinds the kind selector offers, in entry order: plane frames and trusses have no second
// horizontal direction (eight entries), every other structure type gets kinds 0 to 11. The vertical
// earthquake is never offered: the combinations cannot use it and the model file cannot keep it.
std::vector<int> KindEntries(int structureType);

// The characters each column of a row line takes: the number, the kind's name, the four factors.
inline constexpr std::array<int, 6> LoadKindColumnChars{3, 16, 6, 7, 7, 6};

// The row-list line of load case `row` (TCVN3): the number, the kind's name and the factors the
// kind uses, each right-aligned in its column's characters.
std::string LoadKindRowLine(int row, const TLoadCaseFactors& factors);
// The values of the same line, one per column ("" where the kind shows none), without their
// padding: the number, the kind's name (TCVN3) and the factors the kind uses.
std::vector<std::string> LoadKindRowFields(int row, const TLoadCaseFactors& factors);

class LoadKindEditor {
 public:
  // Opening: the rows of the model's load cases, the kind entries of its structure type.
  explicit LoadKindEditor(const Model& model);

  int RowCount() const { return count_; }
  const TLoadCaseFactors& Row(int row) const { return rows_[row]; }
  const std::vector<int>& Entries() const { return entries_; }
  // The entry showing `kind`; -1 when the selector does not offer it.
  int EntryOfKind(int kind) const;

  std::vector<std::string> ListLines() const;

  // Row `row` takes the kind of entry `entry` and the factors, unless another row already holds
  // that kind (kind 0 may be held by many) or no entry is chosen; true when it did.
  bool Modify(int row, int entry, const CombinationFactors& factors);
  // Each row whose case title names a kind ("TT", "HT1", "GX", "GY2", "DDX1", ...) takes that
  // kind; each other row the kind of its own number unless a titled row holds it (then none), up
  // to the last kind the structure type offers a direction for (5 in plane frames and trusses, 11
  // otherwise). Each kind given comes with its factors.
  void Default();

  // The wind (4..7) or earthquake (8..11) kinds held by the rows, in row order: the codes the
  // SRSS groups are made of.
  std::vector<int> KindsHeld(bool (*family)(int)) const;

  // OK: the rows into the model, the row count, and the kinds and factors as the way in force.
  void Commit(Model& model) const;

 private:
  int count_ = 0;
  TLoadCaseFactorRows rows_;
  std::vector<int> entries_;
  int lastDefaultRow_ = 0;
  TLoadCaseNames titles_;
};

// The kind a case title names ("TT" 1, "HT"/"HT1" 2, "HT2" 3, "GX"/"GX1" 4 ... "DDY2" 11), 0 for
// any other title.
int KindNamedBy(std::string_view title);

}  // namespace quorvat
