// Help contexts and the help pages that stand for them.
#include "shell/HelpPages.h"

#include <filesystem>
#include <system_error>

#include "core/Language.h"
#include "core/Paths.h"

namespace quorvat {

std::string MenuPageName(int context) {
  switch (context) {
    case GeometryMenuPage: return "menu-geometry";
    case SectionsMenuPage: return "menu-sections";
    case SupportMenuPage: return "menu-support";
    case SpecialMenuPage: return "menu-special";
    case LoadMenuPage: return "menu-load";
    case DesignMenuPage: return "menu-design";
    default: return {};
  }
}

std::string HelpLanguageFolder(int language) { return language == LanguageVietnamese ? "vi" : "en"; }

std::string HelpPagePath(const std::string& programFolder, int context, int language) {
  const std::string folder = JoinPath(JoinPath(programFolder, "help"), HelpLanguageFolder(language));
  if (context > 0) {
    const std::string menuPage = MenuPageName(context);
    const std::string page = JoinPath(folder, (menuPage.empty() ? std::to_string(context) : menuPage) + ".html");
    std::error_code ec;
    if (std::filesystem::is_regular_file(page, ec)) return page;
  }
  return JoinPath(folder, "index.html");
}

}  // namespace quorvat
