// The text editor's files: TCVN3 bytes with CR LF or LF line ends on disk, UTF-8 with "\n" between
// lines in the editor.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvat {

// Decodes a whole file: lines end at LF, one CR before each LF is dropped, and a final line end
// makes no extra empty line.
std::string DecodeTextFile(std::string_view bytes);

// Where the editor's text holds a character TCVN3 cannot hold: its line (from 1) and the character.
struct UnencodableCharacter {
  std::size_t Line = 0;
  std::string Character;
};

// Encodes the editor's text ("\n" between lines) for the file: TCVN3, every line followed by CR LF;
// an empty text gives an empty file. False, with the first character that cannot be held, when
// there is one; `bytes` is then unspecified.
bool EncodeTextFile(std::string_view text, std::string& bytes, UnencodableCharacter* bad = nullptr);

}  // namespace quorvat
