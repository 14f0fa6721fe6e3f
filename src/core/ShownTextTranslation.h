// Texts already on the screen, put into the language just loaded.
#pragma once

#include <string>

namespace quorvat {

// A text shown on the screen in table `fromTable` (1, 2), in the loaded table: a text of that table
// found whole gives the loaded table's text of its id; one followed by a number (a label such as
// " Trường hợp tải : 3") gives that text and the number. Among ids of one text the lowest is taken.
// Anything else (texts put together with names, or none of the table's) is answered as it stands.
std::string TranslateShownText(const std::string& shown, int fromTable);

}  // namespace quorvat
