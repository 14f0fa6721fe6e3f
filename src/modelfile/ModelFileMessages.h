// Messages of the model-file reader that have no text id of their own: a required part of the
// file that is missing or unreadable. Both languages, chosen by the current interface language.
#pragma once

#include <string>
#include <string_view>

namespace quorvat {

// "The model file has no <keyword> section." (UTF-8, current language).
std::string MissingSectionMessage(std::string_view keyword);

// "The units after DONVI= are missing or unknown at line <n>." (UTF-8, current language).
std::string BadUnitsMessage(int lineNo);

// "Invalid embedment depth (NGAM=) at line <n>." (UTF-8, current language).
std::string BadEmbedDepthMessage(int lineNo);

}  // namespace quorvat
