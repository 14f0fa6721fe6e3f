// Help contexts and the help pages that stand for them.
#pragma once

#include <string>

namespace quorvat {

// The help contents (the index page).
inline constexpr int HelpContents = 0;

// The folder of the pages of an interface language below "help": "vi" for Vietnamese, "en" for
// English (and for any other number).
std::string HelpLanguageFolder(int language);

// The page of a help context in the program folder, in the pages of `language`:
// "help/<vi|en>/<context>.html" when that page exists, else that language's index page
// "help/<vi|en>/index.html" (also for the contents).
std::string HelpPagePath(const std::string& programFolder, int context, int language);

}  // namespace quorvat
