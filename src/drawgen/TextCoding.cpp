// How the texts of the drawings are written: Unicode escapes or the shape fonts' letter coding.
#include "drawgen/TextCoding.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "core/Paths.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextFile.h"

namespace quorvat::drawgen {

namespace {

// The vowels that take a tone, each followed by its five toned forms in the order of the coding's
// tone letters s (acute), f (grave), r (hook), x (tilde), j (dot below).
constexpr std::u32string_view ToneRows[] = {
    U"aáàảãạ", U"ăắằẳẵặ", U"âấầẩẫậ", U"eéèẻẽẹ", U"êếềểễệ", U"iíìỉĩị", U"oóòỏõọ", U"ôốồổỗộ",
    U"ơớờởỡợ", U"uúùủũụ", U"ưứừửữự", U"yýỳỷỹỵ", U"AÁÀẢÃẠ", U"ĂẮẰẲẴẶ", U"ÂẤẦẨẪẬ", U"EÉÈẺẼẸ",
    U"ÊẾỀỂỄỆ", U"IÍÌỈĨỊ", U"OÓÒỎÕỌ", U"ÔỐỒỔỖỘ", U"ƠỚỜỞỠỢ", U"UÚÙỦŨỤ", U"ƯỨỪỬỮỰ", U"YÝỲỶỸỴ",
};
constexpr std::string_view ToneLetters = "sfrxj";

// The vowel with the tone of the coding letter, or 0 when the letter is no tone or the
// character no vowel without a tone.
char32_t WithTone(char32_t vowel, char letter) {
  const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  const size_t tone = ToneLetters.find(lower);
  if (tone == std::string_view::npos) return 0;
  for (const std::u32string_view row : ToneRows) {
    if (row[0] == vowel) return row[tone + 1];
  }
  return 0;
}

// The circumflex of the coding letter "m" on a, e and o.
char32_t WithCircumflex(char32_t vowel) {
  switch (vowel) {
    case U'a': return U'â';
    case U'e': return U'ê';
    case U'o': return U'ô';
    case U'A': return U'Â';
    case U'E': return U'Ê';
    case U'O': return U'Ô';
    default: return 0;
  }
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The letter that "/" and the code `c` make after the characters decoded so far, or 0. `after`
// is the character after the code (0 at the end of the text).
char32_t CodedLetter(const std::u32string& decoded, char c, char after) {
  switch (c) {
    case ']': return U'ư';
    case '[': return U'ơ';
    case '}': return U'Ư';
    case '{': return U'Ơ';
    // "/d" and "/D" open a syllable: a letter or another code follows.
    case 'd': return IsAsciiLetter(after) || after == '/' ? U'đ' : 0;
    case 'D': return IsAsciiLetter(after) || after == '/' ? U'Đ' : 0;
    default: break;
  }
  if (decoded.empty()) return 0;
  if (c == 'm' || c == 'M') return WithCircumflex(decoded.back());
  return WithTone(decoded.back(), c);
}

// The value of `key` in `[section]` of ini lines (names without regard to case), or nothing.
bool IniValue(const std::vector<std::string>& lines, std::string_view section, std::string_view key,
              std::string& value) {
  bool inSection = false;
  for (const std::string& raw : lines) {
    const std::string line = TrimBlanks(raw);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      inSection = EqualsIgnoringAsciiCase(TrimBlanks(std::string_view(line).substr(1, line.size() - 2)), section);
      continue;
    }
    const size_t equals = line.find('=');
    if (!inSection || equals == std::string::npos) continue;
    if (!EqualsIgnoringAsciiCase(TrimBlanks(std::string_view(line).substr(0, equals)), key)) continue;
    value = TrimBlanks(std::string_view(line).substr(equals + 1));
    return true;
  }
  return false;
}

}  // namespace

TextCoding ReadTextCoding(const std::string& folder, Reporter& reporter) {
  const std::string path = FindFileIgnoringCase(folder, DrawingSettingsFileName);
  if (path.empty()) return TextCoding::Unicode;
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) return TextCoding::Unicode;
  std::string value;
  if (!IniValue(lines, TextCodingSection, TextCodingKey, value)) return TextCoding::Unicode;
  if (EqualsIgnoringAsciiCase(value, TextCodingShapeFont)) return TextCoding::ShapeFont;
  if (!EqualsIgnoringAsciiCase(value, TextCodingUnicode)) {
    reporter.SetStatusText(std::string("Tệp tin ") + path + ": " + TextCodingKey + "=" + Tcvn3ToUtf8(value) +
                           " không phải " + TextCodingUnicode + " hoặc " + TextCodingShapeFont +
                           "; chữ của bản vẽ được ghi theo " + TextCodingUnicode + ".");
  }
  return TextCoding::Unicode;
}

std::string DrawingTextToUtf8(std::string_view text) {
  // The code points decoded so far: the letter rules look at the last one.
  std::u32string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      decoded.push_back(Tcvn3ByteToCodePoint(byte));
      continue;
    }
    if (c == '/' && i + 1 < text.size()) {
      const char code = text[i + 1];
      const char after = i + 2 < text.size() ? text[i + 2] : '\0';
      if (code == 'g' && IsDigit(after)) {
        decoded.append(U"%%c");
        ++i;
        continue;
      }
      const char32_t letter = CodedLetter(decoded, code, after);
      if (letter != 0) {
        // A tone or circumflex replaces the vowel it marks; the other codes add a letter.
        const bool marksVowel = code != ']' && code != '[' && code != '}' && code != '{' && code != 'd' && code != 'D';
        if (marksVowel) decoded.back() = letter;
        else decoded.push_back(letter);
        ++i;
        continue;
      }
    }
    decoded.push_back(static_cast<char32_t>(byte));
  }
  std::string out;
  for (const char32_t cp : decoded) AppendUtf8(out, cp);
  return out;
}

std::string DxfUnicodeEscaped(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t cp = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : length == 2 ? lead & 0x1F : 0xFFFD;
    for (int k = 1; k < length; ++k) {
      const auto next = i + static_cast<size_t>(k) < utf8.size() ? static_cast<unsigned char>(utf8[i + k]) : 0;
      if ((next & 0xC0) != 0x80) {
        cp = 0xFFFD;  // malformed: the replacement character, and go on after the lead byte
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp == 0xFFFD) i += 1;
    else i += static_cast<size_t>(length);
    // The escape holds four hex digits: a character beyond them cannot be written.
    if (cp > 0xFFFF) cp = 0xFFFD;
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(cp));
    out += escape;
  }
  return out;
}

namespace {

std::string UnicodeDrawingText(std::string_view text) { return DxfUnicodeEscaped(DrawingTextToUtf8(text)); }

}  // namespace

std::string EncodeDrawingText(std::string_view text, TextCoding coding) {
  if (coding == TextCoding::ShapeFont) return std::string(text);
  return UnicodeDrawingText(text);
}

DxfWriter::TextCoder TextCoderFor(TextCoding coding) {
  return coding == TextCoding::ShapeFont ? nullptr : UnicodeDrawingText;
}

}  // namespace quorvat::drawgen
