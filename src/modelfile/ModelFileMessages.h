// Messages of the model-file reader that have no text id of their own: a required part of the
// file that is missing or unreadable. Both languages, chosen by the current interface language.
#pragma once

#include <string>
#include <string_view>

namespace quorvat {

// "The model file has no <keyword> section." (UTF-8, current language).
std::string MissingSectionMessage(std::string_view keyword);

// "The units after DONVI= are missing or unknown at line <n>." (UTF-8, current language).
std::string BadUnitsMessage(int lineNo);

// "Invalid embedment depth (NGAM=) at line <n>." (UTF-8, current language).
std::string BadEmbedDepthMessage(int lineNo);

// The embedment depth of NGAM= (line `depthLine`) and of CSN= (line `windLine`) differ; NGAM= is
// taken. (UTF-8, current language.)
std::string EmbedDepthMismatchMessage(int depthLine, double depth, int windLine, double windDepth);

// The model file has no end line KETTHUC: it may have been cut after line
// `lastLineNo`, whose text (TCVN3 bytes, shortened) is shown. (UTF-8, current language.)
std::string PossiblyCutMessage(const std::string& path, int lastLineNo, std::string_view lastLine);

// The number `number` at line `lineNo` is too large for the analysis. (UTF-8, current language.)
std::string NumberTooLargeMessage(int lineNo, std::string_view number);

// The Poisson ratio of material `name` (line `lineNo`) is -1 or less. (UTF-8, current language.)
std::string BadPoissonMessage(int lineNo, const std::string& name, double poisson);

}  // namespace quorvat
