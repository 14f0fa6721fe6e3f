// What the property, support and member-end sections share: the walk over assignment lines with
// the elements each names, the message of a full table, and reals joined by commas; and what the
// load sections of both formats ask of their load-case lines.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// A load-case line `line` of a section of `count` cases that names case `number` (0: none): nothing
// when it opens its case for the first time, else the message of what is wrong with it (a second
// line of its case, or a line of no case), to which the caller adds the line's number. `seen`
// holds the cases opened so far (count + 1 entries).
std::optional<std::string> LoadCaseLineFault(std::vector<bool>& seen, int number, int count, std::string_view line);

// The element list that begins an assignment line: the text before its first blank.
std::string_view LeadingList(std::string_view line);

// The indices of the elements named by the list that begins `line` ("TC" or numbers separated by
// commas; numbers that no element has are passed over, and go to `missing` when given). An item
// that is not an integer fails the read with text `badListText` and the line number, and gives false.
bool ElementsOfLine(SectionReadContext& ctx, std::string_view line, ElementKind kind, int badListText,
                    std::vector<int>& indices, std::vector<int>* missing = nullptr);

// Finds section `keyword` and calls apply(line, indices) for each of its data lines with the
// elements the line names. Stops at an unreadable list (reported with `badListText`) or when
// `apply` gives false (it has reported the line). An absent section calls nothing. Numbers no
// element has are noted with the line (SectionReadContext::NoteMissing).
template <typename Apply>
void ReadAssignmentLines(SectionReadContext& ctx, std::string_view keyword, ElementKind kind, int badListText,
                         Apply apply) {
  if (!ctx.text.FindSection(keyword)) return;
  std::vector<int> indices;
  std::vector<int> missing;
  std::string line;
  while (ctx.text.NextSectionLine(line)) {
    if (!ElementsOfLine(ctx, line, kind, badListText, indices, &missing)) return;
    ctx.NoteMissing(keyword, kind, missing);
    if (!apply(std::as_const(line), std::as_const(indices))) return;
  }
}

// Fails the read with "More than <capacity> <what> at line <n>" in the current language, for a
// definition that would not fit its table. `what` names the entries in the current language (UTF-8).
void FailTableFull(SectionReadContext& ctx, int capacity, std::string_view what);

// Adds a non-empty name to `names` unless it is there already (the order of first mention is kept).
void AddNameOnce(std::vector<std::string>& names, const std::string& name);

// The reals in the general number form, separated by commas.
std::string JoinReals(std::span<const double> values);

}  // namespace quorvat
