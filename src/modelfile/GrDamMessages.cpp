// The GR/Dam import's own messages in both languages.
#include "modelfile/GrDamMessages.h"

#include "core/Language.h"

namespace quorvat {

namespace {

bool English() { return CurrentLanguage() == LanguageEnglish; }

std::string KindCounts(const std::map<int, int>& kinds) {
  std::string text;
  for (const auto& [kind, count] : kinds) {
    if (!text.empty()) text += ", ";
    text += (English() ? "kind " : "loại ") + std::to_string(kind) + ": " + std::to_string(count);
  }
  return text;
}

}  // namespace

std::string GrDamCutShortMessage(int lastLineNo) {
  const std::string line = std::to_string(lastLineNo);
  return English() ? "The file ends after line " + line + ", before all the data its counts announce."
                   : "Tệp tin kết thúc sau dòng " + line + " trước khi đủ số liệu đã khai báo.";
}

std::string GrDamBadLineMessage(int lineNo) {
  const std::string line = std::to_string(lineNo);
  return English() ? "Invalid data at line " + line : "Sai kiểu dữ liệu tại dòng " + line;
}

std::string GrDamTooManyMessage(int capacity, std::string_view english, std::string_view vietnamese, int lineNo) {
  const std::string count = std::to_string(capacity);
  const std::string line = std::to_string(lineNo);
  return English() ? "More than " + count + " " + std::string(english) + " at line " + line
                   : "Quá " + count + " " + std::string(vietnamese) + " tại dòng " + line;
}

std::string GrDamSectionKindMessage(int section, int lineNo) {
  const std::string name = "TD" + std::to_string(section);
  const std::string line = std::to_string(lineNo);
  return English() ? "Section " + name + " at line " + line + " is neither a rectangle nor a tee: it was not imported."
                   : "Tiết diện " + name + " tại dòng " + line +
                         " không phải chữ nhật hay chữ T: không nhập được.";
}

std::string GrDamLeftOutMessage(const std::map<int, int>& memberLoadKinds, const std::map<int, int>& jointLoadKinds,
                                int missingReferences) {
  std::string text;
  if (!memberLoadKinds.empty())
    text += (English() ? "Member loads not imported (only kind 2 is taken): "
                       : "Tải trọng thanh không nhập (chỉ nhận loại 2): ") +
            KindCounts(memberLoadKinds) + ".\n";
  if (!jointLoadKinds.empty())
    text += (English() ? "Joint loads not imported (only kind 3 is taken): "
                       : "Tải trọng nút không nhập (chỉ nhận loại 3): ") +
            KindCounts(jointLoadKinds) + ".\n";
  if (missingReferences > 0)
    text += (English() ? "Loads or supports on members or joints that do not exist, left out: "
                       : "Tải trọng hoặc điều kiện biên trên thanh hoặc nút không có, bỏ qua: ") +
            std::to_string(missingReferences) + ".\n";
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace quorvat
