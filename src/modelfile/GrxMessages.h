// Messages of the GRX98 import that have no text id of their own: a required section that is
// missing and a data line that cannot be read. Both languages, by the current interface language.
#pragma once

#include <string>
#include <string_view>

namespace quorvat {

// "The data file has no <keyword> section." (UTF-8, current language).
std::string MissingLegacySectionMessage(std::string_view keyword);

// "Invalid <keyword> data at line <n>" (UTF-8, current language).
std::string BadLegacyLineMessage(std::string_view keyword, int lineNo);

}  // namespace quorvat
