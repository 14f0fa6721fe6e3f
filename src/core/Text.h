// Small byte-text helpers shared by every subsystem (ASCII-only case changes, trimming).
#pragma once

#include <string>
#include <string_view>

namespace quorvat {

// Upper-cases ASCII a-z only; TCVN3 bytes above 127 stay as they are.
std::string UpperCaseAscii(std::string_view text);
// Lower-cases ASCII A-Z only.
std::string LowerCaseAscii(std::string_view text);
// Removes leading and trailing blanks and control characters (bytes <= 32).
std::string TrimBlanks(std::string_view text);
// The same without a copy: the part of `text` that TrimBlanks keeps.
std::string_view TrimBlanksView(std::string_view text);
// True when the texts are equal without regard to ASCII case.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace quorvat
