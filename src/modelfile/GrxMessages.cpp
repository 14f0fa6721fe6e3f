// The GRX98 import's own messages for what the numbered texts do not cover.
#include "modelfile/GrxMessages.h"

#include "core/Language.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

std::string MissingLegacySectionMessage(std::string_view keyword) {
  return FormatText(TextId::MissingDataFileSection, {keyword});
}

std::string BadLegacyLineMessage(std::string_view keyword, int lineNo) {
  return FormatText(TextId::BadDataFileLine, {keyword, std::to_string(lineNo)});
}

}  // namespace quorvat
