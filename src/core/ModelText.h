// The text routines every reader of the model file and its side files goes through: key values,
// field splitting, section keywords, finding a section in lines held in memory, file names.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvat {

class Reporter;

// The fields of a split line. Entry 0 is the first field (`Tokens` entry 1 in the earlier, 1-based form); each
// caller keeps its own, so nothing is overwritten by the next split.
using Tokens = std::vector<std::string>;

// The value after `key` (for example "KTH="): the rest of the line after the first occurrence of
// the key that begins a field (at the start of the line or after a blank, a tab or a comma),
// leading blanks and tabs removed, up to the next blank, tab or other control byte. Empty when the
// key does not occur. Case-sensitive.
std::string GetKeyValue(std::string_view key, std::string_view line);

// Whether `key` begins a field of the line (as for GetKeyValue) with no value glued to it: the end
// of the line, a blank, a tab or another control byte right after the key ("PHANTICH= BAOCAO=...").
bool KeyWithoutValue(std::string_view key, std::string_view line);

// Splits into exactly `n` fields (n >= 1): fields 1..n-1 end at the delimiter, the last takes the
// rest of the line, all trimmed. When a delimiter is missing, the fields from there on stay empty
// and the remaining text is dropped (two words split into three give the first word only).
Tokens SplitFirstFields(std::string_view line, char delimiter, int n);

// Splits the whole trimmed line at the delimiter; fields trimmed. With a blank delimiter a run of
// blanks counts once; two commas in a row give an empty field; a trailing delimiter adds none.
Tokens SplitFields(std::string_view line, char delimiter);

// True when the line, trimmed and in capitals, begins with the keyword.
bool LineStartsWith(std::string_view keyword, std::string_view line);

// True when the line, trimmed and in capitals, is a section keyword of the model file (or of its
// detailing side file): one of the exact keywords or "LUOIX", "LUOIY", "LUOIZ", "TRUCKT" as the
// line's first word (up to a blank or control byte; what follows is never data), or a line
// beginning with "TAITRONG", "THTAI", "TKBETONG", "TKTHEP", "TCTHIETKE".
bool IsSectionKeyword(std::string_view line);

// The lines of a text file held in memory, with a read position and the number of the line last
// read (1-based), which readers show in their messages. The text is kept in one buffer, so that
// the many passes of a section lookup over a large file run through memory in order.
class LineCursor {
 public:
  LineCursor() = default;
  explicit LineCursor(const std::vector<std::string>& lines);
  // The lines of a file's bytes: split at LF, one CR before each LF dropped, a last line without
  // an end kept.
  static LineCursor FromBytes(std::string bytes);

  int LineCount() const { return static_cast<int>(spans_.size()); }
  // Line `index` (0-based) as held.
  std::string_view Line(int index) const;
  int LineNo() const { return lineNo_; }
  bool AtEnd() const { return lineNo_ >= LineCount(); }
  void Rewind() { lineNo_ = 0; }
  // The next line as held; false at the end.
  bool ReadLine(std::string& line);

  // From the first line, reads until the keyword's line: for a section keyword that
  // IsSectionKeyword takes by the first word, the line whose first word it is; for any other
  // keyword, a line that, trimmed and in capitals, begins with it. True when found: the cursor then stands after that line and LineNo() is its number.
  // When not found the cursor is at the end and LineNo() is the number of lines.
  bool FindSection(std::string_view keyword);
  // As FindSection, also giving the keyword line as held (untrimmed), with any data it carries.
  bool FindSectionLine(std::string_view keyword, std::string& rawLine);

  // The next data line of the current section, trimmed: empty lines and "//" comments are
  // skipped; false at the end of the text or at a section keyword line (which is not consumed
  // as data; LineNo() then counts it).
  bool NextSectionLine(std::string& line);
  // The number of data lines NextSectionLine would still give, without moving the cursor (so a
  // reader can make room for them once).
  int CountSectionLines() const;

 private:
  struct Span {
    std::size_t offset;
    std::size_t length;
  };
  // The lines that are not blank, by the first byte they hold (in capitals where a letter): a
  // section is looked for among the lines that begin as its keyword does, in their order, where a
  // large model's file has a hundred thousand data lines that begin with a number.
  struct LinesByFirstByte {
    std::array<std::uint32_t, 257> begin{};
    std::vector<int> lines;
  };
  const LinesByFirstByte& ByFirstByte();
  std::string text_;
  std::vector<Span> spans_;
  // Made at the first look-up; the text does not change.
  std::shared_ptr<const LinesByFirstByte> byFirstByte_;
  int lineNo_ = 0;
};

// The name without the extension (with its dot, such as ".DWG") when it ends with it in any case
// of letters; otherwise the name unchanged. An empty name is reported ("Tên tệp tin không hợp lệ!")
// and gives an empty result.
std::string StripExtension(std::string_view fileName, std::string_view extension, Reporter& reporter);

}  // namespace quorvat
