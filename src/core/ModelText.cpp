// Model-file text routines: key values, splitting, section keywords and the in-memory section scan.
#include "core/ModelText.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>

#include "core/Reporter.h"
#include "core/Text.h"

namespace quorvat {

namespace {
// A tab typed into a file by hand separates fields like a blank.
bool IsKeyBlank(char c) { return c == ' ' || c == '\t'; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsFieldStart(std::string_view line, std::size_t pos) {
  return pos == 0 || IsKeyBlank(line[pos - 1]) || line[pos - 1] == ',';
}

// The text from its first non-blank byte: enough for the "begins with" tests, without a copy.
std::string_view SkipLeadingBlanks(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  return text.substr(begin);
}

bool StartsWithUpper(std::string_view trimmed, std::string_view keyword) {
  if (trimmed.size() < keyword.size()) return false;
  for (std::size_t i = 0; i < keyword.size(); ++i) {
    char c = trimmed[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != keyword[i]) return false;
  }
  return true;
}

constexpr std::array<std::string_view, 25> kExactKeywords = {
    "HETHONG",  "HELUOI",  "NUT",     "PTTHANH",   "PTTAM",     "DNVATLIEU", "DNTIETDIEN",
    "DNTDTAM",  "DNCAUKIEN", "TDTHANH", "TDTAM",   "VLTHANH",   "VLTAM",     "MCTHANH",
    "GPLKTHANH", "DPTHANH", "DBTHANH", "LKTHANH",  "LTTHANH",   "DKBIEN",    "KHOILUONG",
    "TOHOPTAI", "DNTHIETKE", "TKTHANH", "KETTHUC"};
constexpr std::array<std::string_view, 4> kFirstWordKeywords = {"LUOIX", "LUOIY", "LUOIZ", "TRUCKT"};
constexpr std::array<std::string_view, 5> kPrefixKeywords = {"TAITRONG", "THTAI", "TKBETONG", "TKTHEP",
                                                             "TCTHIETKE"};

// The first word of a line from its first non-blank byte up to the next blank or control byte,
// so that a keyword followed by a comment or a stray control byte is still the keyword.
std::string_view FirstWord(std::string_view start) {
  std::size_t end = 0;
  while (end < start.size() && static_cast<unsigned char>(start[end]) > 32) ++end;
  return start.substr(0, end);
}

bool EqualsUpper(std::string_view word, std::string_view keyword) {
  return word.size() == keyword.size() && StartsWithUpper(word, keyword);
}

// Keywords that stand as the first word of their line (the rest of the line is never data).
bool IsWordKeyword(std::string_view upperKeyword) {
  for (std::string_view keyword : kExactKeywords)
    if (keyword == upperKeyword) return true;
  for (std::string_view keyword : kFirstWordKeywords)
    if (keyword == upperKeyword) return true;
  return false;
}

// How the finder and the end of a section agree on a keyword line: a word keyword by the line's
// first word, the others (which carry their data on the keyword line) by the line's beginning.
// The keyword's own bytes are compared first: most lines differ in their first byte, and the first
// word of a long list line is never measured.
bool IsKeywordLine(std::string_view start, std::string_view upperKeyword, bool wordKeyword) {
  if (!StartsWithUpper(start, upperKeyword)) return false;
  return !wordKeyword || start.size() == upperKeyword.size() ||
         static_cast<unsigned char>(start[upperKeyword.size()]) <= 32;
}

// Where `key` stands in `line` at the start of a field; npos when it does not (or is empty).
std::size_t KeyField(std::string_view key, std::string_view line) {
  if (key.empty()) return std::string_view::npos;
  std::size_t pos = line.find(key);
  while (pos != std::string_view::npos && !IsFieldStart(line, pos)) pos = line.find(key, pos + 1);
  return pos;
}
}  // namespace

std::string GetKeyValue(std::string_view key, std::string_view line) {
  const std::size_t pos = KeyField(key, line);
  if (pos == std::string_view::npos) return {};
  std::string_view rest = line.substr(pos + key.size());
  std::size_t begin = rest.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  rest = rest.substr(begin);
  // A control byte ends the value like a blank: kept, it would be trimmed off the line it ends on
  // the next read, and the value would change between a save and the read after it.
  std::size_t end = 0;
  while (end < rest.size() && static_cast<unsigned char>(rest[end]) > 32) ++end;
  return std::string(rest.substr(0, end));
}

bool KeyWithoutValue(std::string_view key, std::string_view line) {
  const std::size_t pos = KeyField(key, line);
  if (pos == std::string_view::npos) return false;
  const std::size_t after = pos + key.size();
  return after >= line.size() || static_cast<unsigned char>(line[after]) <= 32;
}

Tokens SplitFirstFields(std::string_view line, char delimiter, int n) {
  if (n < 1) n = 1;
  Tokens tokens(static_cast<std::size_t>(n));
  std::string rest(line);
  for (int i = 0; i < n - 1; ++i) {
    rest = TrimBlanks(rest);
    std::size_t pos = rest.find(delimiter);
    if (pos == std::string::npos) return tokens;  // the remaining text is dropped
    tokens[static_cast<std::size_t>(i)] = TrimBlanks(std::string_view(rest).substr(0, pos));
    rest.erase(0, pos + 1);
  }
  tokens[static_cast<std::size_t>(n - 1)] = TrimBlanks(rest);
  return tokens;
}

Tokens SplitFields(std::string_view line, char delimiter) {
  Tokens tokens;
  std::string trimmed = TrimBlanks(line);
  std::string_view rest = trimmed;
  while (!rest.empty()) {
    std::size_t pos = rest.find(delimiter);
    tokens.push_back(TrimBlanks(rest.substr(0, pos)));
    if (pos == std::string_view::npos) break;
    rest = SkipLeadingBlanks(rest.substr(pos + 1));  // the end is already trimmed
  }
  return tokens;
}

bool LineStartsWith(std::string_view keyword, std::string_view line) {
  return StartsWithUpper(SkipLeadingBlanks(line), UpperCaseAscii(keyword));
}

bool IsSectionKeyword(std::string_view line) {
  // Every keyword begins with a letter: data lines that begin with a number are let through at once.
  std::string_view start = SkipLeadingBlanks(line);
  // (An ASCII letter, whatever the locale: the file is read while the program sets its locale.)
  if (start.empty() || !IsAsciiLetter(start[0])) return false;
  const std::string_view firstWord = FirstWord(start);
  for (std::string_view keyword : kExactKeywords)
    if (EqualsUpper(firstWord, keyword)) return true;
  for (std::string_view keyword : kFirstWordKeywords)
    if (EqualsUpper(firstWord, keyword)) return true;
  for (std::string_view keyword : kPrefixKeywords)
    if (StartsWithUpper(start, keyword)) return true;
  return false;
}

LineCursor::LineCursor(const std::vector<std::string>& lines) {
  std::size_t total = 0;
  for (const std::string& line : lines) total += line.size();
  text_.reserve(total);
  spans_.reserve(lines.size());
  for (const std::string& line : lines) {
    spans_.push_back(Span{text_.size(), line.size()});
    text_ += line;
  }
}

LineCursor LineCursor::FromBytes(std::string bytes) {
  LineCursor cursor;
  cursor.text_ = std::move(bytes);
  const std::string_view text = cursor.text_;
  // Room for every line at once: the table of a large model's lines is megabytes.
  std::size_t ends = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) ++ends;
  cursor.spans_.reserve(ends + 1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    else if (end > start && text[end - 1] == '\r') --end;
    cursor.spans_.push_back(Span{start, end - start});
    start = next;
  }
  return cursor;
}

std::string_view LineCursor::Line(int index) const {
  assert(index >= 0 && index < LineCount());
  const Span& span = spans_[static_cast<std::size_t>(index)];
  return std::string_view(text_).substr(span.offset, span.length);
}

bool LineCursor::ReadLine(std::string& line) {
  if (AtEnd()) return false;
  line = Line(lineNo_++);
  return true;
}

bool LineCursor::FindSection(std::string_view keyword) {
  std::string raw;
  return FindSectionLine(keyword, raw);
}

namespace {

unsigned char UpperByte(char c) {
  return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

}  // namespace

const LineCursor::LinesByFirstByte& LineCursor::ByFirstByte() {
  if (!byFirstByte_) {
    auto index = std::make_shared<LinesByFirstByte>();
    // Counted, then placed: the lines of each byte in their order.
    std::vector<std::int16_t> first(spans_.size(), -1);
    std::array<std::uint32_t, 256> counts{};
    for (int i = 0; i < LineCount(); ++i) {
      const std::string_view start = SkipLeadingBlanks(Line(i));
      if (start.empty()) continue;
      first[static_cast<std::size_t>(i)] = UpperByte(start[0]);
      ++counts[UpperByte(start[0])];
    }
    for (std::size_t b = 0; b < 256; ++b) index->begin[b + 1] = index->begin[b] + counts[b];
    index->lines.resize(index->begin[256]);
    std::array<std::uint32_t, 256> next{};
    std::copy(index->begin.begin(), index->begin.begin() + 256, next.begin());
    for (int i = 0; i < LineCount(); ++i) {
      const std::int16_t b = first[static_cast<std::size_t>(i)];
      if (b >= 0) index->lines[next[static_cast<std::size_t>(b)]++] = i;
    }
    byFirstByte_ = std::move(index);
  }
  return *byFirstByte_;
}

bool LineCursor::FindSectionLine(std::string_view keyword, std::string& rawLine) {
  const std::string upperKeyword = UpperCaseAscii(keyword);
  const bool wordKeyword = IsWordKeyword(upperKeyword);
  Rewind();
  if (upperKeyword.empty()) {
    // Every line begins with nothing: the first.
    if (AtEnd()) return false;
    rawLine = Line(lineNo_++);
    return true;
  }
  const LinesByFirstByte& index = ByFirstByte();
  const unsigned char first = static_cast<unsigned char>(upperKeyword[0]);
  for (std::uint32_t k = index.begin[first]; k < index.begin[first + 1]; ++k) {
    const int i = index.lines[k];
    const std::string_view line = Line(i);
    if (IsKeywordLine(SkipLeadingBlanks(line), upperKeyword, wordKeyword)) {
      lineNo_ = i + 1;
      rawLine = line;
      return true;
    }
  }
  lineNo_ = LineCount();
  return false;
}

bool LineCursor::NextSectionLine(std::string& line) {
  while (!AtEnd()) {
    const std::string_view held = Line(lineNo_++);
    const std::string_view start = SkipLeadingBlanks(held);
    if (start.empty() || start.starts_with("//")) continue;
    if (IsSectionKeyword(start)) return false;
    line = TrimBlanks(start);
    return true;
  }
  return false;
}

int LineCursor::CountSectionLines() const {
  int count = 0;
  for (int i = lineNo_; i < LineCount(); ++i) {
    const std::string_view start = SkipLeadingBlanks(Line(i));
    if (start.empty() || start.starts_with("//")) continue;
    if (IsSectionKeyword(start)) break;
    ++count;
  }
  return count;
}

std::string StripExtension(std::string_view fileName, std::string_view extension, Reporter& reporter) {
  if (fileName.empty()) {
    reporter.ShowMessageBox("Tên tệp tin không hợp lệ!");
    return {};
  }
  if (fileName.size() < extension.size() || extension.empty()) return std::string(fileName);
  std::string_view tail = fileName.substr(fileName.size() - extension.size());
  if (EqualsIgnoringAsciiCase(tail, extension)) return std::string(fileName.substr(0, fileName.size() - extension.size()));
  return std::string(fileName);
}

}  // namespace quorvat
