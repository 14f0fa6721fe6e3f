// The GRX98 import's own messages for what the numbered texts do not cover.
#include "modelfile/GrxMessages.h"

#include "core/Language.h"

namespace quorvat {

namespace {
bool English() { return CurrentLanguage() == LanguageEnglish; }
}  // namespace

std::string MissingLegacySectionMessage(std::string_view keyword) {
  const std::string name(keyword);
  return English() ? "The data file has no " + name + " section."
                   : "Tệp tin số liệu không có mục " + name + ".";
}

std::string BadLegacyLineMessage(std::string_view keyword, int lineNo) {
  const std::string name(keyword);
  const std::string line = std::to_string(lineNo);
  return English() ? "Invalid " + name + " data at line " + line
                   : "Sai kiểu dữ liệu mục " + name + " tại dòng " + line;
}

}  // namespace quorvat
