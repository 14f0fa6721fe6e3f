// What the imports of other programs' data refuse because the analysis would refuse it.
#include "modelfile/ImportChecks.h"

#include <algorithm>

#include "core/Language.h"
#include "core/SectionProperties.h"
#include "core/Tcvn3.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

bool ImportedSectionUsable(const TTDThanh& section, std::span<const double> given, int lengthFactor) {
  return std::all_of(given.begin(), given.end(), [](double value) { return value > 0.0; }) &&
         SectionUsableForAnalysis(section, lengthFactor);
}

std::string ImportedSectionRefusal(const std::string& name, int lineNo) {
  return FormatText(TextId::ImportSectionNotPositive, {Tcvn3ToUtf8(name), std::to_string(lineNo)});
}

std::string ImportFailedMessage(const std::string& path, const char* what) {
  return FormatText(TextId::ImportFailed, {path, what});
}

}  // namespace quorvat
