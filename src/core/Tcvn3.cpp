// TCVN3 codec: one table of our own, both directions.
#include "core/Tcvn3.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace quorvat {
namespace {

// Code points of the bytes 0xA1..0xFF; 0 marks a byte the code page leaves unused.
constexpr char32_t kHighBytes[0xFF - 0xA1 + 1] = {
    /* A1 */ U'Ă', U'Â', U'Ê', U'Ô', U'Ơ', U'Ư', U'Đ', U'ă', U'â', U'ê', U'ô', U'ơ', U'ư', U'đ',
    /* AF */ 0,
    /* B0 */ 0, 0, 0, 0, 0, U'à', U'ả', U'ã', U'á', U'ạ', 0, U'ằ', U'ẳ', U'ẵ', U'ắ', 0,
    /* C0 */ 0, 0, 0, 0, 0, 0, U'ặ', U'ầ', U'ẩ', U'ẫ', U'ấ', U'ậ', U'è', 0, U'ẻ', U'ẽ',
    /* D0 */ U'é', U'ẹ', U'ề', U'ể', U'ễ', U'ế', U'ệ', U'ì', U'ỉ', 0, 0, 0, U'ĩ', U'í', U'ị', U'ò',
    /* E0 */ 0, U'ỏ', U'õ', U'ó', U'ọ', U'ồ', U'ổ', U'ỗ', U'ố', U'ộ', U'ờ', U'ở', U'ỡ', U'ớ', U'ợ', U'ù',
    /* F0 */ 0, U'ủ', U'ũ', U'ú', U'ụ', U'ừ', U'ử', U'ữ', U'ứ', U'ự', U'ỳ', U'ỷ', U'ỹ', U'ý', U'ỵ',
    /* FF */ 0,
};

constexpr char32_t kUnusedBase = 0xF700;

struct Tables {
  std::array<char32_t, 256> toUnicode{};
  std::unordered_map<char32_t, unsigned char> fromUnicode;
  Tables() {
    for (int b = 0; b < 256; ++b) {
      char32_t cp;
      if (b < 0x80) {
        cp = static_cast<char32_t>(b);
      } else if (b >= 0xA1 && kHighBytes[b - 0xA1] != 0) {
        cp = kHighBytes[b - 0xA1];
      } else {
        cp = kUnusedBase + static_cast<char32_t>(b);
      }
      toUnicode[static_cast<size_t>(b)] = cp;
      fromUnicode.emplace(cp, static_cast<unsigned char>(b));
    }
  }
};

const Tables& GetTables() {
  static const Tables tables;
  return tables;
}

// Reads one UTF-8 character at `pos`; returns false on malformed input.
bool NextCodePoint(std::string_view text, size_t& pos, char32_t& cp, size_t& length) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    cp = lead;
    length = 1;
  } else if ((lead & 0xE0) == 0xC0) {
    cp = lead & 0x1F;
    length = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    cp = lead & 0x0F;
    length = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    cp = lead & 0x07;
    length = 4;
  } else {
    length = 1;
    return false;
  }
  if (pos + length > text.size()) {
    length = text.size() - pos;
    return false;
  }
  for (size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[pos + i]);
    if ((c & 0xC0) != 0x80) {
      length = i;
      return false;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // An overlong form ("\xC1\x81" for "A") or a surrogate is malformed: accepting it would let
  // two byte texts stand for one character.
  static constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallestOfLength[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
  return true;
}

// The TCVN3 byte of the UTF-8 character at `pos`, with in `length` how many bytes of `text` it
// takes; nothing when the character is malformed or the code page cannot hold it.
std::optional<unsigned char> Tcvn3ByteAt(const Tables& tables, std::string_view text, size_t pos, size_t& length) {
  char32_t cp = 0;
  if (!NextCodePoint(text, pos, cp, length)) return std::nullopt;
  const auto found = tables.fromUnicode.find(cp);
  if (found == tables.fromUnicode.end()) return std::nullopt;
  return found->second;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool LooksLikeUtf8(std::string_view text) {
  bool multiByte = false;
  size_t pos = 0;
  while (pos < text.size()) {
    // ASCII (nearly every line of a model file) passed over eight bytes at a time.
    std::uint64_t eight = 0;
    if (pos + sizeof eight <= text.size()) {
      std::memcpy(&eight, text.data() + pos, sizeof eight);
      if ((eight & 0x8080808080808080ULL) == 0) {
        pos += sizeof eight;
        continue;
      }
    }
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    size_t length = 0;
    char32_t cp = 0;
    if (!NextCodePoint(text, pos, cp, length)) return false;
    multiByte = true;
    pos += length;
  }
  return multiByte;
}

char32_t Tcvn3ByteToCodePoint(unsigned char byte) { return GetTables().toUnicode[byte]; }

std::string Tcvn3ToUtf8(std::string_view bytes) {
  const Tables& tables = GetTables();
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  for (char c : bytes) AppendUtf8(out, tables.toUnicode[static_cast<unsigned char>(c)]);
  return out;
}

bool Utf8ToTcvn3(std::string_view text, std::string& out, std::string* badCharacter) {
  const Tables& tables = GetTables();
  out.clear();
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t length = 0;
    const auto byte = Tcvn3ByteAt(tables, text, pos, length);
    if (!byte) {
      if (badCharacter != nullptr) *badCharacter = std::string(text.substr(pos, length));
      return false;
    }
    out.push_back(static_cast<char>(*byte));
    pos += length;
  }
  return true;
}

std::string Utf8ToTcvn3Lossy(std::string_view text) {
  const Tables& tables = GetTables();
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t length = 0;
    const auto byte = Tcvn3ByteAt(tables, text, pos, length);
    out.push_back(byte ? static_cast<char>(*byte) : '?');
    pos += length == 0 ? 1 : length;
  }
  return out;
}

}  // namespace quorvat
