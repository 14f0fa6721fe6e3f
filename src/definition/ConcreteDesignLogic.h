// The concrete design setting dialog (`TfrmTKVN`) on the working copy: what its three pages show,
// the order in which OK reads them, and what OK stores.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "definition/DesignSettingRules.h"

namespace quorvat {

// A pick list by the texts it stores. A stored text that the list lacks (a grade left by a code
// switch, a value read from a model file) is shown as an entry of its own at the end, so that OK
// keeps it unless the engineer picks another.
struct PickList {
  std::vector<std::string> Items;
  int Index = 0;
  const std::string& Chosen() const { return Items.at(static_cast<std::size_t>(Index)); }
  // Chooses `text`, appending it when the list lacks it.
  void ChooseStored(const std::string& text, int position);
};

// The five list positions of a stored text; -1 where the list lacks it (an end fixity of none of
// the four codes is the "Other" entry).
int RebarGroupIndex(std::string_view group);
int ConcreteGradeIndex(int concreteCode, std::string_view grade);
int BarDiameterIndex(int millimetres);
int EndFixityIndex(std::string_view endFixity);
int ArrangementIndex(std::string_view arrangement);

inline constexpr int OtherEndFixity = 4;  // the "Other..." entry: the factor field is typed
inline constexpr int EndFixityEntries = 5;
// The end-fixity list's first four entries as shown ("N - N", ...) and as stored ("N-N", ...).
std::string_view EndFixityListText(int entry);
std::string_view EndFixityCode(int entry);
// The factor an end-fixity entry shows ("0.50", "0.70", "1.00", "2.00"; "" for "Other...").
std::string EndFixityFactorText(int entry);

// The grade list of a concrete code: Mác texts under codes 1 and 2, classes under the others.
std::vector<std::string> ConcreteGradeList(int concreteCode);
// Whether the arrangement lists can be changed: not under codes 2 and 4.
bool ConcreteArrangementChangeable(int concreteCode);

// The controls of one page. The beam page uses no slenderness, end fixity or arrangement.
struct ConcretePageState {
  PickList Grade, MainBarGroup, MinBarDiameter, MaxBarDiameter, StirrupGroup;
  PickList Arrangement;  // by stored text: "DX", "KDX"
  int EndFixity = 0;     // 0..3 the four codes, OtherEndFixity the factor field
  std::string Factor = "0.5";
  std::string StirrupDiameter = "6";
  std::string StirrupLegs = "2";
  std::string MinSteelRatio = "0.04";
  std::string Cover1 = "0.04";
  std::string Cover2 = "0.04";
  std::string TensionSlenderness = "400";
  std::string CompressionSlenderness = "120";
};

struct ConcreteDesignState {
  std::string Name;  // TCVN3 bytes as the name field keeps them
  int Page = BeamPage;
  std::array<ConcretePageState, DesignPageCount> Pages;
};

// The fields a refusal can point at; the name field is DesignRefusal::NameField.
enum ConcreteField {
  ConcreteCover1,
  ConcreteCover2,
  ConcreteMinSteelRatio,
  ConcreteTensionSlenderness,
  ConcreteCompressionSlenderness,
  ConcreteFactor,
  ConcreteStirrupDiameter,
  ConcreteStirrupLegs,
};

class ConcreteDesignLogic {
 public:
  // `addMode` 1 appends to `work`, 0 modifies entry `selectedIndex` (1-based). `steel` is read for
  // the names both tables share.
  ConcreteDesignLogic(CountedTable<TTKeBT, MaxConcreteDesigns>& work,
                      const CountedTable<TTKeThep, MaxSteelDesigns>& steel, int concreteCode, int addMode,
                      int selectedIndex);

  int AddMode() const { return addMode_; }
  int SelectedIndex() const { return selectedIndex_; }

  // The dialog when shown: new-setting values on every page (beam page shown) for Add; for
  // Modify the setting on the page of its kind and new-setting values, grade lists on their
  // second entry, on the other two.
  ConcreteDesignState InitialState() const;

  // OK on the shown page: the first refused field in reading order, else the setting stored.
  std::optional<DesignRefusal> Accept(const ConcreteDesignState& state);

 private:
  ConcretePageState NewPage(int page) const;

  CountedTable<TTKeBT, MaxConcreteDesigns>& work_;
  const CountedTable<TTKeThep, MaxSteelDesigns>& steel_;
  int concreteCode_;
  int addMode_;
  int selectedIndex_;
};

}  // namespace quorvat
