// The one scan every section of a GRX98 data file goes through: its keywords, comments and the
// data lines between a section's keyword line and the next keyword line.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ModelText.h"
#include "modelfile/ModelFileSection.h"

namespace quorvat {

// True when the line, trimmed and in capitals, begins with one of the data file's section
// keywords ("HE THONG", "NUT", "PHAN TU", ..., "KET THUC"). Only the beginning counts, as sections
// are found: a data line that holds "COT", "DAM" or "NUT" further on belongs to its section.
bool IsLegacySectionKeyword(std::string_view line);

// A comment line of the data file: its trimmed text begins with "C " (or is a lone "C").
bool IsLegacyComment(std::string_view trimmed);

// The next data line of the current section, trimmed: empty and comment lines are skipped; false
// at the end of the text or at a keyword line (which LineNo() then counts).
bool NextLegacySectionLine(LineCursor& text, std::string& line);

// The lines after the cursor up to the next keyword line or the end, as held (empty lines and
// comments included); the cursor stands after the last of them.
std::vector<std::string> RemainingLegacySectionLines(LineCursor& text);

// A section of the data file as its readers report it: the keyword, and the text id of its
// bad-line message (0: the import's own message naming the keyword).
struct LegacySection {
  std::string_view keyword;
  int badLineText = 0;
};

// Fails the import at the line last read, with the section's bad-line message and the line number.
void FailLegacyLine(SectionReadContext& ctx, const LegacySection& section);

// The elements named by the list that begins the line ("TC" or numbers separated by commas;
// numbers that no element has are passed over, and noted with the line: SectionReadContext::
// NoteMissing). An item that is not an integer fails the import
// at the line, as FailLegacyLine does.
bool LegacyListedElements(SectionReadContext& ctx, std::string_view line, ElementKind kind,
                          const LegacySection& section, std::vector<int>& indices);

// Exactly values.size() reals separated by commas; false when one is missing, extra or no number.
bool CommaReals(std::string_view text, std::span<double> values);

}  // namespace quorvat
