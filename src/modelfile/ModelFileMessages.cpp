// The model-file reader's own messages for what the numbered texts do not cover.
#include "modelfile/ModelFileMessages.h"

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

std::string MissingSectionMessage(std::string_view keyword) { return FormatText(TextId::MissingSection, {keyword}); }

std::string BadUnitsMessage(int lineNo) { return FormatText(TextId::BadUnits, {std::to_string(lineNo)}); }

std::string BadEmbedDepthMessage(int lineNo) { return FormatText(TextId::BadEmbedDepth, {std::to_string(lineNo)}); }

std::string EmbedDepthMismatchMessage(int depthLine, double depth, int windLine, double windDepth) {
  return FormatText(TextId::EmbedDepthMismatch, {std::to_string(depthLine) + " (NGAM=" + RealText(depth) + ")",
                                                 std::to_string(windLine) + " (CSN=" + RealText(windDepth) + ")",
                                                 std::to_string(depthLine)});
}

std::string NumberTooLargeMessage(int lineNo, std::string_view number) {
  return FormatText(TextId::NumberTooLargeForAnalysis, {number, std::to_string(lineNo)});
}

std::string BadPoissonMessage(int lineNo, const std::string& name, double poisson) {
  // The material name is passed through Tcvn3ToUtf8, so the message stays UTF-8. The slots are
  // filled as ratio, name, then line number.
  return FormatText(TextId::BadPoissonRatio, {RealText(poisson), Tcvn3ToUtf8(name), std::to_string(lineNo)});
}

std::string PossiblyCutMessage(const std::string& path, int lastLineNo, std::string_view lastLine) {
  constexpr std::size_t kShownBytes = 60;  // enough to recognise the line in a message box
  // The line is cut to 60 bytes while still TCVN3, before conversion, so the cut cannot split a
  // UTF-8 sequence.
  std::string shown = Tcvn3ToUtf8(lastLine.substr(0, kShownBytes));
  // A 75-byte last line shows its first 60 bytes followed by "..."; a line of 60 bytes or fewer is
  // shown whole.
  if (lastLine.size() > kShownBytes) shown += "...";
  return FormatText(TextId::PossiblyCutModelFile, {path, std::to_string(lastLineNo), shown});
}

}  // namespace quorvat
