// Help contexts and the help pages that stand for them.
#include "shell/HelpPages.h"

#include <filesystem>
#include <system_error>

#include "core/Paths.h"

namespace quorvat {

std::string HelpPagePath(const std::string& programFolder, int context) {
  const std::string folder = JoinPath(programFolder, "help");
  if (context > 0) {
    const std::string page = JoinPath(folder, std::to_string(context) + ".html");
    std::error_code ec;
    if (std::filesystem::is_regular_file(page, ec)) return page;
  }
  return JoinPath(folder, "index.html");
}

}  // namespace quorvat
