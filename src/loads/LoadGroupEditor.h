// The load-group dialog's working copy (`TfrmSlNhomtai`): load cases in five groups with their
// factors, the special-combination switch, and the sets of groups that never act together.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "loads/LoadKindEditor.h"

namespace quorvat {

inline constexpr int SpecialLiveGroup = 5;

// Where a load case stands: its group code (0: none) and its entry there.
struct GroupPlace {
  int Group = 0;
  int Entry = 0;
};

// The list line of a set of groups that never act together: its codes joined by "," ("2,4").
std::string SetLine(const TExclusiveGroupSet& set);

// Whether the stored groups carry special data: an entry in the special-live group or a special
// factor in another group. The model file keeps that data but not the switch.
bool HasSpecialData(const TLoadGroups& groups);

class LoadGroupEditor {
 public:
  // Opening: the model's groups, with the switch on when they carry special data.
  explicit LoadGroupEditor(const Model& model);

  int CaseCount() const { return caseCount_; }
  bool Special() const { return work_.SpecialCombination != 0; }
  const TLoadGroups& Groups() const { return work_; }

  // The group of a case: groups 1 to 4, and 5 while the switch is on, searched in order.
  GroupPlace PlaceOf(int loadCase) const;
  // The factor fields ">>" reads for a group: the basic ones (and the special ones while the
  // switch is on) for groups 1 to 4, the special ones for the special-live group.
  FactorFieldFlags FieldsReadFor(int group) const;
  // ">>": the case goes into the group with the factors of the fields read (the others 0), or
  // its entry there takes them; a case in another group is refused. The answer is the entry's
  // position before the group is sorted (0: refused).
  int Put(int group, int loadCase, const CombinationFactors& fields);
  // "<<": the group's last entry moves into the selected line's place (1-based); the answer is
  // the line to select afterwards (0: none), or -1 when nothing changed.
  int Take(int group, int selectedLine);
  // Sorts the group's entries by case number and gives its list lines.
  std::vector<std::string> GroupLines(int group);

  // The switch: either way every group is emptied; the sets stay.
  void SetSpecial(bool on);

  // Set entry from the typed text ("4,2"): true when the set was added, or replaced the set at
  // `selected` (1-based).
  bool AddSet(std::string_view text);
  // Why `text` cannot be added as a set, in the language shown ("" when it can): the groups
  // allowed (two or more different ones from 2 to 4, to 5 with the switch on), or the listed set
  // that already holds them.
  std::string SetRefusal(std::string_view text) const;
  bool ModifySet(int selected, std::string_view text);
  bool EraseSet(int selected);
  std::vector<std::string> SetLines() const;

  // OK: the groups, switch and sets, and the load groups as the way in force.
  void Commit(Model& model) const;

 private:
  bool ParseSet(std::string_view text, TExclusiveGroupSet& set) const;
  // The first listed set (1-based) that already holds `set`'s groups as its first ones; 0: none.
  int CoveringSet(const TExclusiveGroupSet& set) const;

  int caseCount_ = 0;
  TLoadGroups work_;
};

}  // namespace quorvat
