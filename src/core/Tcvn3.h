// The TCVN3 (TCVN 5712:1993, VN3) single-byte code page: the bytes of every file and model table.
#pragma once

#include <string>
#include <string_view>

namespace quorvat {

// Decodes TCVN3 bytes to UTF-8. Every byte maps: ASCII as itself, the Vietnamese letters of the
// code page to their Unicode letters, and the bytes the code page leaves unused to private-use
// characters (U+F700 + byte) so that any file survives a decode/encode round trip.
std::string Tcvn3ToUtf8(std::string_view bytes);

// Encodes UTF-8 text to TCVN3. Returns false when a character cannot be held (a capital with a
// tone mark, a letter of another script, malformed UTF-8); then `badCharacter` (if given) holds
// that character in UTF-8 and `out` is left unspecified.
bool Utf8ToTcvn3(std::string_view text, std::string& out, std::string* badCharacter = nullptr);

// Encodes, replacing each character that cannot be held by "?"; for texts of our own that are
// known to be representable (the language tables).
std::string Utf8ToTcvn3Lossy(std::string_view text);

// True when the text reads as UTF-8 rather than TCVN3: it holds at least one character of more
// than one byte, and every byte above 127 belongs to a well-formed UTF-8 character. TCVN3 text
// with its letters of one byte each practically never does.
bool LooksLikeUtf8(std::string_view text);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t cp);

// The code point of one TCVN3 byte.
char32_t Tcvn3ByteToCodePoint(unsigned char byte);

}  // namespace quorvat
