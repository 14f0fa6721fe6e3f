// The SRSS-group dialogs' logic (wind and earthquake twins): the working groups, the group being
// composed, and their lines.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// What one of the two dialogs keeps from one showing to the next: its working groups and the
// group being composed (whose factor survives a new showing; its codes do not).
struct SrssDialogMemory {
  TSrssGroups Work;
  TSrssGroup Composing;
};

// The group list's line of group `number` (" 1 1.00     (4 6)").
std::string SrssGroupLine(int number, const TSrssGroup& group);

enum class SrssAddOutcome { Added, Nothing, TableFull };

class SrssGroupEditor {
 public:
  // Showing: the working groups from the stored ones, the codes on offer (the family's kinds
  // that the load-kind rows hold), an empty composing group keeping its factor.
  SrssGroupEditor(SrssDialogMemory& memory, const TSrssGroups& stored, std::vector<int> offered);

  const std::vector<int>& Offered() const { return offered_; }
  const TSrssGroups& Groups() const { return memory_.Work; }
  const TSrssGroup& Composing() const { return memory_.Composing; }

  std::vector<std::string> GroupLines() const;
  // The composing line: the codes joined by "," and the factor with two decimals.
  std::string ComposingCodes() const;
  std::string ComposingFactor() const;

  // ">>" and "<<": a code joins the composing group once, and leaves it if it is there.
  void AddCode(int code);
  void RemoveCode(int code);
  // The double click on the composing line.
  void ClearCodes() { memory_.Composing.Codes.Clear(); }

  // Whether a group number read for Add (1..count + 1) or for Modify and Erase (1..count) names
  // a place; the factor field is read only after this.
  bool AddNumberFits(int number) const;
  bool GroupNumberFits(int number) const;
  // Add: the composing group with `factor` inserted as group `number` (appended after the last);
  // a negative factor or an empty group adds nothing, an eleventh group is refused. After an
  // addition the composing group is empty and keeps the factor.
  SrssAddOutcome Add(int number, double factor);
  // Modify: group `number` becomes the composing group with `factor`; true when it did.
  bool Modify(int number, double factor);
  bool Erase(int number);
  // A click on the group list: the group becomes the composing group.
  void Load(int number);

  // OK: the working groups become the stored ones.
  void Commit(TSrssGroups& stored) const { stored = memory_.Work; }

 private:
  SrssDialogMemory& memory_;
  std::vector<int> offered_;
};

}  // namespace quorvat
