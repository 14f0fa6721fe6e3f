// The force and length units of `DONVI=`.
#include "modelfile/UnitTokens.h"

#include "core/Language.h"

namespace quorvat {

std::string UnitsPanelText(const UnitToken& force, const UnitToken& length, int tonneTextId, int metreTextId) {
  const std::string forceText = force.text.empty() ? GetText(tonneTextId) : std::string(force.text);
  const std::string lengthText = length.text.empty() ? GetText(metreTextId) : std::string(length.text);
  return forceText + lengthText;
}

}  // namespace quorvat
