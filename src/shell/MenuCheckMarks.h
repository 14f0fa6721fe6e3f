// The check marks of the menu items that show one of the model's own settings.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

struct MenuCheckMark {
  std::string Item;  // the item's name in the menu tables
  bool Checked = false;
};

// The load-combination kind items (by `CombinationKind` 1..3), the four concrete-code items (by
// `ConcreteCode` 1..4) and the four steel-code items (by `SteelCode` 1..4): the item of the
// model's setting is checked, the others of its group are not (none while the setting is 0).
std::vector<MenuCheckMark> MenuCheckMarks(const Model& model);

// The two items of the Languages menu: the one of `language` (core/Language.h) is checked.
std::vector<MenuCheckMark> LanguageCheckMarks(int language);

}  // namespace quorvat
