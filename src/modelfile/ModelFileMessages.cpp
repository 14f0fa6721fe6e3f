// The model-file reader's own messages for what the numbered texts do not cover.
#include "modelfile/ModelFileMessages.h"

#include "core/Language.h"

namespace quorvat {

namespace {
bool English() { return CurrentLanguage() == LanguageEnglish; }
}  // namespace

std::string MissingSectionMessage(std::string_view keyword) {
  std::string name(keyword);
  return English() ? "The model file has no " + name + " section."
                   : "Tệp tin số liệu không có mục " + name + ".";
}

std::string BadUnitsMessage(int lineNo) {
  const std::string line = std::to_string(lineNo);
  return English() ? "The units after DONVI= are missing or unknown at line " + line
                   : "Thiếu đơn vị hoặc sai đơn vị sau DONVI= tại dòng " + line;
}

std::string BadEmbedDepthMessage(int lineNo) {
  const std::string line = std::to_string(lineNo);
  return English() ? "Invalid embedment depth (NGAM=) at line " + line
                   : "Sai kiểu dữ liệu về chiều sâu ngàm (NGAM=) tại dòng " + line;
}

}  // namespace quorvat
