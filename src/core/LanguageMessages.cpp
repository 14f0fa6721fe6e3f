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

}  // namespace quorvat
