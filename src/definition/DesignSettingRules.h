// What the concrete and the steel setting dialogs share: how a refused field is reported, the
// number readers' rules on typed text, the name checks across both tables, and how OK stores.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <string_view>

#include "core/Bien.h"
#include "core/Language.h"

namespace quorvat {

// Why OK was refused, and where the focus goes. The number readers' two texts are fixed ones of
// the message layer; other refusals carry their message.
struct DesignRefusal {
  static constexpr int NameField = -1;
  enum class Reason { EmptyField, WrongData, Message };
  int Field = NameField;  // NameField or a field of the dialog's own numbering
  Reason Why = Reason::Message;
  std::string Message;  // UTF-8, for Reason::Message
};

enum class RealRule { NonNegative, Positive };

// The real and whole-number readers on a field's text: empty, not a number, or outside the rule.
// `value` is written only when the text is accepted.
std::optional<DesignRefusal::Reason> ReadRealText(std::string_view text, RealRule rule, double& value);
// A whole number of 0 or more that a byte holds (0..255).
std::optional<DesignRefusal::Reason> ReadByteText(std::string_view text, int& value);

// The pages of both setting dialogs and the member kind each stores.
inline constexpr int ColumnPage = 0;
inline constexpr int BeamPage = 1;
inline constexpr int TrussPage = 2;
inline constexpr int DesignPageCount = 3;
std::string_view DesignKindOfPage(int page);  // "COT", "DAM", "DAN"
// The page of a stored kind; a kind of none of the three shows the beam page.
int DesignPageOfKind(std::string_view kind);

// The message that refuses one more entry of a full table: "No more than 20 <entries>."
std::string TableFullMessage(int capacity, int entriesTextId);

// The name checks of OK, in order: empty (`missingText`), used by another entry of the working
// copy (`usedText`; a modified entry does not conflict with itself), used in the other kind's
// table (`otherUsedText`), and a full working copy on Add (which the list refuses earlier).
template <typename Setting, int Capacity, typename Other, int OtherCapacity>
std::optional<DesignRefusal> CheckDesignName(const std::string& name,
                                             const CountedTable<Setting, Capacity>& work, bool addMode,
                                             int selectedIndex,
                                             const CountedTable<Other, OtherCapacity>& otherTable,
                                             int usedText, int otherUsedText, int entriesText) {
  constexpr int nameField = DesignRefusal::NameField;
  using Reason = DesignRefusal::Reason;
  for (int i = 1; i <= work.Count(); ++i)
    if ((addMode || i != selectedIndex) && work[i].Name == name)
      return DesignRefusal{nameField, Reason::Message, GetText(usedText)};
  for (int i = 1; i <= otherTable.Count(); ++i)
    if (otherTable[i].Name == name) return DesignRefusal{nameField, Reason::Message, GetText(otherUsedText)};
  if (addMode && work.Full())
    return DesignRefusal{nameField, Reason::Message, TableFullMessage(Capacity, entriesText)};
  return std::nullopt;
}

// OK's store: Add appends the setting with its old name equal to its name; Modify overwrites the
// entry and keeps the old name, so that the rename reaches the members on the list's OK.
template <typename Setting, int Capacity>
void StoreDesignSetting(CountedTable<Setting, Capacity>& work, bool addMode, int selectedIndex, Setting setting) {
  if (addMode) {
    setting.OldName = setting.Name;
    const bool added = work.Add(setting);
    assert(added && "the name check refuses a full table");
    (void)added;
    return;
  }
  assert(selectedIndex >= 1 && selectedIndex <= work.Count() && "modify needs an entry");
  setting.OldName = work[selectedIndex].OldName;
  work[selectedIndex] = std::move(setting);
}

}  // namespace quorvat
