// The text editor's files between TCVN3 with CR LF on disk and UTF-16 in the editor.
#include "textedit/TextFileCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/Tcvn3.h"

namespace quorvat {

namespace {

// Both directions of the code page over UTF-16. Every byte maps to one character below U+10000
// (the code page's letters and the private-use characters of its unused bytes).
struct EditorTables {
  std::array<char16_t, 256> toText{};
  std::array<std::int16_t, 0x10000> toByte{};  // -1: the code page cannot hold the character
  EditorTables() {
    toByte.fill(-1);
    for (int b = 0; b < 256; ++b) {
      const auto cp = static_cast<char16_t>(Tcvn3ByteToCodePoint(static_cast<unsigned char>(b)));
      toText[static_cast<std::size_t>(b)] = cp;
      toByte[cp] = static_cast<std::int16_t>(b);
    }
  }
};

// Bytes handed on at a time while encoding.
constexpr std::size_t kPieceSize = 65536;

const EditorTables& Tables() {
  static const EditorTables tables;
  return tables;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string DecodeTextFile(std::string_view bytes) {
  const EditorTables& tables = Tables();
  std::u16string text(bytes.size(), u'\0');
  char16_t* out = text.data();
  const char* in = bytes.data();
  const char* const end = in + bytes.size();
  for (; in != end; ++in) {
    // TCVN3 keeps CR and LF as themselves; one CR before an LF belongs to the line end.
    if (*in == '\r' && in + 1 != end && in[1] == '\n') continue;
    *out++ = tables.toText[static_cast<unsigned char>(*in)];
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  if (!text.empty() && text.back() == u'\n') text.pop_back();
  return text;
}

bool EncodeTextFile(std::u16string_view text, const TextFileSink& write, UnencodableCharacter* bad) {
  const EditorTables& tables = Tables();
  if (text.empty()) return true;
  char piece[kPieceSize + 2];  // room for a line end after the last character of a piece
  std::size_t used = 0;
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\n') {
      piece[used++] = '\r';
      piece[used++] = '\n';
      ++line;
    } else {
      const std::int16_t byte = tables.toByte[c];
      if (byte < 0) {
        if (bad != nullptr) {
          const bool pair = IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
          bad->Line = line;
          bad->Character.clear();
          AppendUtf8(bad->Character,
                          pair ? 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00) : c);
        }
        return false;
      }
      piece[used++] = static_cast<char>(byte);
    }
    if (used >= kPieceSize) {
      write(std::string_view(piece, used));
      used = 0;
    }
  }
  piece[used++] = '\r';
  piece[used++] = '\n';
  write(std::string_view(piece, used));
  return true;
}

bool EncodeTextFile(std::u16string_view text, std::string& bytes, UnencodableCharacter* bad) {
  bytes.clear();
  return EncodeTextFile(text, [&bytes](std::string_view piece) { bytes.append(piece); }, bad);
}

}  // namespace quorvat
