// The dialog of one detailing member type (`TfrmCkBTCT`) on the working copy: what it shows for
// Add and Modify, the order in which OK reads its fields, and what OK stores.
#pragma once

#include <optional>
#include <string>

#include "core/Bien.h"
#include "definition/DesignSettingRules.h"

namespace quorvat {

inline constexpr int MemberTypeColumnPage = 0;
inline constexpr int MemberTypeBeamPage = 1;
inline constexpr int ColumnAlignments = 3;  // left edge, centre, right edge

// The dialog's fields as texts, the way the edits hold them.
struct MemberTypeState {
  std::string Name;  // TCVN3 bytes
  int Page = MemberTypeColumnPage;
  std::string ColumnFactor = "1";  // Edit2
  int Alignment = 0;               // RadioGroup1: the stored `H` of a column type
  std::string BeamFactor = "1";    // Edit1
  std::string H = "0";             // Edit7
  std::string H1 = "0";            // Edit8
  std::string AT = "0.1";          // Edit9
  std::string AP = "0.1";          // Edit10
};

// The fields a refusal points at; the name is DesignRefusal::NameField.
enum MemberTypeField { TypeColumnFactor, TypeBeamFactor, TypeH, TypeH1, TypeAT, TypeAP };

class MemberTypeEditor {
 public:
  // `addMode` 1 appends to `work`, 0 modifies entry `selectedIndex` (1-based).
  MemberTypeEditor(CountedTable<TCKien, MaxMemberTypes>& work, int addMode, int selectedIndex);

  // New-type values for Add. Modify shows the type on the page of its kind: a beam type's five
  // values, a column type's factor and alignment (so that OK keeps what it does not change); the
  // other page keeps new-type values.
  MemberTypeState InitialState() const;

  // OK: the first refusal in reading order (name, then the shown page's numbers), else the type
  // stored: appended by Add, overwritten by Modify (its former name kept).
  std::optional<DesignRefusal> Accept(const MemberTypeState& state);

 private:
  CountedTable<TCKien, MaxMemberTypes>& work_;
  int addMode_;
  int selectedIndex_;
};

}  // namespace quorvat
