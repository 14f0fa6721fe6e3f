// The texts that Qt's own widgets show inside the program, and the program's texts that stand for them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvat {

// One text of Qt's, by its translation context and source text. Text id 0 marks an item the
// program's windows do not have (it is taken away, not translated). A tooltip shares its menu
// item's text without the mnemonic "&".
struct QtTextEntry {
  std::string_view Context;
  std::string_view Source;
  int TextId;  // 0 for an item that is not shown
  bool Tooltip = false;
};

// The view windows' system menu and title-bar tooltips, the column titles of the file list, and the
// pop-up menus of the edit fields.
std::span<const QtTextEntry> QtTextEntries();

// The program's text for a text of Qt's in the language now loaded; nothing when Qt's own stays.
std::optional<std::string> OwnTextForQtText(std::string_view context, std::string_view source);

// A menu text without its mnemonic markers ("Đó&ng" -> "Đóng"; "&&" stays one "&").
std::string WithoutMnemonic(std::string_view text);

}  // namespace quorvat
