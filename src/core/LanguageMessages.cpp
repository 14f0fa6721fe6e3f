// Messages composed from language-table texts that several subsystems show the same way.
#include "core/LanguageMessages.h"

#include "core/Language.h"
#include "core/TextIds.h"

namespace quorvat {

std::string CannotSaveMessage(const std::string& path, const std::string& reason) {
  std::string message = GetText(TextId::CannotSave) + "\n" + path;
  if (reason.empty()) return message;
  const std::string prefix = path + ": ";
  const bool startsWithPath = !path.empty() && reason.compare(0, prefix.size(), prefix) == 0;
  return message + "\n" + (startsWithPath ? reason.substr(prefix.size()) : reason);
}

std::string FormatPattern(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  const auto* next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd');
    if (marker && next != values.end()) {
      text += *next++;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace quorvat
