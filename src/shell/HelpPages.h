// Help contexts and the help pages that stand for them.
#pragma once

#include <string>

namespace quorvat {

// The help contents (the index page).
inline constexpr int HelpContents = 0;

// The dialogs that have no page of their own open the page of the menu that holds their command
// (its Help button and F1 alike). These contexts stand for those pages, above every context of a
// dialog's own page.
inline constexpr int GeometryMenuPage = 1001;
inline constexpr int SectionsMenuPage = 1002;
inline constexpr int SupportMenuPage = 1003;
inline constexpr int SpecialMenuPage = 1004;
inline constexpr int LoadMenuPage = 1005;
inline constexpr int DesignMenuPage = 1006;

// The page a menu-page context stands for ("menu-load" for LoadMenuPage); "" for any other context.
std::string MenuPageName(int context);

// The folder of the pages of an interface language below "help": "vi" for Vietnamese, "en" for
// English (and for any other number).
std::string HelpLanguageFolder(int language);

// The page of a help context in the program folder, in the pages of `language`:
// "help/<vi|en>/<context>.html" (for a menu-page context its menu's page) when that page exists,
// else that language's index page "help/<vi|en>/index.html" (also for the contents).
std::string HelpPagePath(const std::string& programFolder, int context, int language);

}  // namespace quorvat
