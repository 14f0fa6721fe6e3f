// The text editor's files: TCVN3 bytes with CR LF or LF line ends on disk, UTF-16 with "\n"
// between lines in the editor (the editor control's own form, so a large report is converted once).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quorvat {

// Decodes a whole file: lines end at LF, one CR before each LF is dropped, and a final line end
// makes no extra empty line.
std::u16string DecodeTextFile(std::string_view bytes);

// Where the editor's text holds a character TCVN3 cannot hold: its line (from 1) and the character
// in UTF-8.
struct UnencodableCharacter {
  std::size_t Line = 0;
  std::string Character;
};

// Encodes the editor's text ("\n" between lines) for the file: TCVN3, every line followed by CR LF;
// an empty text gives an empty file. The bytes go to `write` in pieces of a fixed size, so that a
// large text is never held twice. False, with the first character that cannot be held, when there
// is one; what was written before it is then no file.
using TextFileSink = std::function<void(std::string_view piece)>;
bool EncodeTextFile(std::u16string_view text, const TextFileSink& write, UnencodableCharacter* bad = nullptr);

// The same into one string.
bool EncodeTextFile(std::u16string_view text, std::string& bytes, UnencodableCharacter* bad = nullptr);

}  // namespace quorvat
