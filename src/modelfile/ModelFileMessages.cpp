// The model-file reader's own messages for what the numbered texts do not cover.
#include "modelfile/ModelFileMessages.h"

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"

namespace quorvat {

std::string MissingSectionMessage(std::string_view keyword) { return FormatText(TextId::MissingSection, {keyword}); }

std::string BadUnitsMessage(int lineNo) { return FormatText(TextId::BadUnits, {std::to_string(lineNo)}); }

std::string BadEmbedDepthMessage(int lineNo) { return FormatText(TextId::BadEmbedDepth, {std::to_string(lineNo)}); }

std::string EmbedDepthMismatchMessage(int depthLine, double depth, int windLine, double windDepth) {
  const std::string first = std::to_string(depthLine) + " (NGAM=" + RealText(depth) + ")";
  const std::string second = std::to_string(windLine) + " (CSN=" + RealText(windDepth) + ")";
  return English() ? "The embedment depth at line " + first + " differs from the one at line " + second +
                         "; the depth of line " + std::to_string(depthLine) + " is used."
                   : "Chiều sâu ngàm tại dòng " + first + " khác với tại dòng " + second +
                         "; dùng chiều sâu của dòng " + std::to_string(depthLine) + ".";
}

std::string NumberTooLargeMessage(int lineNo, std::string_view number) {
  const std::string line = std::to_string(lineNo);
  const std::string text(number);
  return English() ? "The number " + text + " at line " + line + " is too large for the analysis (at most 1E100)."
                   : "Số " + text + " tại dòng " + line + " quá lớn để tính toán (tối đa 1E100).";
}

std::string BadPoissonMessage(int lineNo, const std::string& name, double poisson) {
  const std::string line = std::to_string(lineNo);
  const std::string material = Tcvn3ToUtf8(name);
  return English() ? "The Poisson ratio P=" + RealText(poisson) + " of material " + material + " at line " + line +
                         " must be greater than -1."
                   : "Hệ số Poisson P=" + RealText(poisson) + " của vật liệu " + material + " tại dòng " + line +
                         " phải lớn hơn -1.";
}

std::string PossiblyCutMessage(const std::string& path, int lastLineNo, std::string_view lastLine) {
  constexpr std::size_t kShownBytes = 60;  // enough to recognise the line in a message box
  std::string shown = Tcvn3ToUtf8(lastLine.substr(0, kShownBytes));
  if (lastLine.size() > kShownBytes) shown += "...";
  const std::string line = std::to_string(lastLineNo);
  return English() ? "The model file " + path + " has no end line KETTHUC: it may have been cut after line " +
                         line + " \"" + shown + "\"."
                   : "Tệp tin số liệu " + path + " không có dòng kết thúc KETTHUC: tệp có thể bị cắt sau dòng " + line +
                         " \"" + shown + "\".";
}

}  // namespace quorvat
