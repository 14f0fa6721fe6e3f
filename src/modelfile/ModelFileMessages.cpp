// The model-file reader's own messages for what the numbered texts do not cover.
#include "modelfile/ModelFileMessages.h"

#include "core/Language.h"

namespace quorvat {

std::string MissingSectionMessage(std::string_view keyword) { return FormatText(TextId::MissingSection, {keyword}); }

std::string BadUnitsMessage(int lineNo) { return FormatText(TextId::BadUnits, {std::to_string(lineNo)}); }

std::string BadEmbedDepthMessage(int lineNo) { return FormatText(TextId::BadEmbedDepth, {std::to_string(lineNo)}); }

}  // namespace quorvat
