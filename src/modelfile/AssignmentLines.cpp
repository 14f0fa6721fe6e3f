// The element list of an assignment line, the message of a full table, reals joined by commas.
#include "modelfile/AssignmentLines.h"

#include <algorithm>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

std::optional<std::string> LoadCaseLineFault(std::vector<bool>& seen, int number, int count, std::string_view line) {
  const bool named = number >= 1 && number <= count;
  if (named && !seen[static_cast<std::size_t>(number)]) {
    seen[static_cast<std::size_t>(number)] = true;
    return std::nullopt;
  }
  return named ? FormatText(TextId::LoadCaseLineRepeated, {std::to_string(number)})
               : FormatText(TextId::LoadCaseLineOutOfRange, {Tcvn3ToUtf8(std::string(line)), std::to_string(count)});
}

std::string_view LeadingList(std::string_view line) { return line.substr(0, line.find(' ')); }

bool ElementsOfLine(SectionReadContext& ctx, std::string_view line, ElementKind kind, int badListText,
                    std::vector<int>& indices, std::vector<int>* missing) {
  if (ctx.ListedElements(LeadingList(line), kind, indices, missing)) return true;
  ctx.FailAtLine(badListText);
  return false;
}

void FailTableFull(SectionReadContext& ctx, int capacity, std::string_view what) {
  ctx.Fail(FormatText(TextId::TableFull, {std::to_string(capacity), what, std::to_string(ctx.text.LineNo())}));
}

void AddNameOnce(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::string JoinReals(std::span<const double> values) {
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) text += ',';
    text += RealText(values[k]);
  }
  return text;
}

}  // namespace quorvat
