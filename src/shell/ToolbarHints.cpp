// The two parts of a toolbar button's hint: the tooltip and the status-bar text.
#include "shell/ToolbarHints.h"

namespace quorvat {

HintTexts SplitHint(std::string_view hint) {
  const std::size_t bar = hint.find('|');
  if (bar == std::string_view::npos) return {std::string(hint), std::string(hint)};
  std::string shortPart(hint.substr(0, bar));
  std::string longPart(hint.substr(bar + 1));
  if (shortPart.empty()) shortPart = longPart;
  if (longPart.empty()) longPart = shortPart;
  return {std::move(shortPart), std::move(longPart)};
}

}  // namespace quorvat
