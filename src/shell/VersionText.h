// The program's version text and the credits of the About box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvat {

// The version as "a.b.c.d" from a dotted version of one to four numbers ("1.0.0" gives "1.0.0.0");
// empty when the text is empty or not such a version.
std::string FormatVersionText(std::string_view version);

// `GetVersionString`: the version of this build, from the project version the build was made
// with; empty when the build carries none.
std::string GetVersionString();

// The credits lines of the About box for a version text: a Vietnamese block, then an English one,
// each with the version line "Phiên bản " + version and closed by a line of 51 "=".
std::vector<std::string> AboutCreditsLines(const std::string& version);

}  // namespace quorvat
