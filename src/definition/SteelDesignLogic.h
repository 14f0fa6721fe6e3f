// The steel design setting dialog (`TfrmTKVN1`) on the working copy: what its three pages show,
// the grade rule that fills the strengths, the order in which OK reads, and what it stores.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/Bien.h"
#include "definition/DesignSettingRules.h"

namespace quorvat {

// The number fields of a page in OK's reading order; the last three are on the truss page only.
enum SteelField {
  SteelWorkingFactor,
  SteelLengthFactorInPlane,
  SteelLengthFactorOutOfPlane,
  SteelDesignStrength,
  SteelShearStrength,
  SteelYieldLimit,
  SteelPoissonRatio,
  SteelElasticModulus,
  SteelTensionSlenderness,
  SteelCompressionSlenderness,
  SteelNetAreaLoss,
  SteelFieldCount
};
inline constexpr int SteelFieldsOffTruss = SteelTensionSlenderness;  // fields of the column and beam pages

inline constexpr int SteelGradeListEntries = 16;
// The grade list's names; entry i stands for row i + 1 of the built-in grade table.
std::string_view SteelGradeListName(int entry);

// Whether Add and Modify open the setting dialog under a steel code: under the two codes whose
// settings the model file carries (1 and 4), not under the AISC codes.
bool SteelSettingsEditable(int steelCode);

// The truss page starts with the limit of members in tension under static load, 400, and that of
// compressed chords, 120.
struct SteelPageState {
  int Grade = 0;
  std::array<std::string, SteelFieldCount> Fields{"1", "1", "1", "", "", "", "0.3", "", "400", "120", "0"};
};

// The values OK accepts in a strength or modulus field, in T/m2 (least, most; a shear strength may
// also be 0, which is 0.58 R); none for the others. A value outside is refused with the field's
// name, the value, the unit and the range. The working factor is refused outside 0.5..1.2.
std::optional<std::pair<double, double>> SteelFieldRange(int field);
// The unit the strengths and the modulus are entered in, whatever the model's units.
inline constexpr char SteelStrengthUnit[] = "T/m2";

// The grade rule: the entry's row writes the design strength, the shear strength, the yield
// limit and the modulus with two decimals; Poisson's ratio is left alone.
void ApplySteelGrade(SteelPageState& page, int entry);

struct SteelDesignState {
  std::string Name;  // TCVN3 bytes as the name field keeps them
  int Page = BeamPage;
  std::array<SteelPageState, DesignPageCount> Pages;
};

class SteelDesignLogic {
 public:
  // `addMode` 1 appends to `work`, 0 modifies entry `selectedIndex` (1-based). `concrete` is read
  // for the names both tables share.
  SteelDesignLogic(CountedTable<TTKeThep, MaxSteelDesigns>& work,
                   const CountedTable<TTKeBT, MaxConcreteDesigns>& concrete, int addMode, int selectedIndex);

  int AddMode() const { return addMode_; }
  int SelectedIndex() const { return selectedIndex_; }

  // Add: every page on the first grade with its rule run, the beam page shown. Modify: the
  // stored values in the general number form on the page of the setting's kind, whose grade list
  // shows its first entry without the rule; the other pages as for Add.
  SteelDesignState InitialState() const;

  // OK on the shown page: the first refused field in reading order, else the setting stored.
  std::optional<DesignRefusal> Accept(const SteelDesignState& state);

 private:
  CountedTable<TTKeThep, MaxSteelDesigns>& work_;
  const CountedTable<TTKeBT, MaxConcreteDesigns>& concrete_;
  int addMode_;
  int selectedIndex_;
};

}  // namespace quorvat
