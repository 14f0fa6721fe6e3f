// What start-up reads of the settings files: the interface language.
#pragma once

#include <string>

namespace quorvat {

// The language start-up takes: with no settings file, Vietnamese (1); with one, its key NGONNGU of
// section MAUSAC: "VIET" gives 1, "ANH" gives 2, anything else keeps `current`.
int StartupLanguage(const std::string& settingsPath, int current);

}  // namespace quorvat
