// The section scan of GRX98 data files.
#include "modelfile/GrxSectionScan.h"

#include <array>

#include "core/Numbers.h"
#include "core/Text.h"
#include "modelfile/AssignmentLines.h"
#include "modelfile/GrxMessages.h"

namespace quorvat {

namespace {

constexpr std::array<std::string_view, 18> kLegacyKeywords = {
    "HE THONG", "NUT",     "PHAN TU", "VAT LIEU", "TIET DIEN", "LIEN KET", "DK BIEN", "TAI TRONG", "TH TAI",
    "TO HOP",   "THIET KE", "DAM",    "COT",      "BAN VE",    "SL DAM",   "SL COT",  "LOP VE",    "KET THUC"};

}  // namespace

bool IsLegacySectionKeyword(std::string_view line) {
  for (std::string_view keyword : kLegacyKeywords)
    if (LineStartsWith(keyword, line)) return true;
  return false;
}

// A lone "C" or "C " prefix marks a comment, so a keyword line such as "COT ..." is never taken
// for one.
bool IsLegacyComment(std::string_view trimmed) { return trimmed == "C" || trimmed.starts_with("C "); }

bool NextLegacySectionLine(LineCursor& text, std::string& line) {
  std::string raw;
  while (text.ReadLine(raw)) {
    line = TrimBlanks(raw);
    // Blank and comment lines are passed over, and the loop goes on to the next line.
    if (line.empty() || IsLegacyComment(line)) continue;
    // The first other line ends the call: a keyword line gives false, so the next section's
    // heading is never handed out as data.
    return !IsLegacySectionKeyword(line);
  }
  return false;
}

std::vector<std::string> RemainingLegacySectionLines(LineCursor& text) {
  std::vector<std::string> lines;
  while (!text.AtEnd()) {
    // Each line is looked at before it is read, so the keyword line that stops the loop stays
    // unread at the cursor.
    const std::string_view line = text.Line(text.LineNo());
    if (IsLegacySectionKeyword(line)) break;
    lines.emplace_back(line);
    std::string skipped;
    text.ReadLine(skipped);
  }
  return lines;
}

void FailLegacyLine(SectionReadContext& ctx, const LegacySection& section) {
  // A section with its own text id reports through it; otherwise the generic message names the
  // keyword and the cursor's current line number.
  if (section.badLineText != 0)
    ctx.FailAtLine(section.badLineText);
  else
    ctx.Fail(BadLegacyLineMessage(section.keyword, ctx.text.LineNo()));
}

bool LegacyListedElements(SectionReadContext& ctx, std::string_view line, ElementKind kind,
                          const LegacySection& section, std::vector<int>& indices) {
  std::vector<int> missing;
  if (ctx.ListedElements(LeadingList(line), kind, indices, &missing)) {
    // Numbers that match no element are noted only when the whole list parsed.
    ctx.NoteMissing(section.keyword, kind, missing);
    return true;
  }
  FailLegacyLine(ctx, section);
  return false;
}

bool CommaReals(std::string_view text, std::span<double> values) {
  const Tokens fields = SplitFields(text, ',');
  // The field count is checked before any parsing: "5,3" for three values fails here.
  if (fields.size() != values.size()) return false;
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (!ParseReal(fields[k], values[k])) return false;
  return true;
}

}  // namespace quorvat
