// Help contexts and the help pages that stand for them.
#pragma once

#include <string>

namespace quorvat {

// The help contents (the index page).
inline constexpr int HelpContents = 0;

// The page of a help context in the program folder: "help/<context>.html" when that page exists,
// else the index page "help/index.html" (also for the contents).
std::string HelpPagePath(const std::string& programFolder, int context);

}  // namespace quorvat
