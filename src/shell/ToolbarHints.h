// The two parts of a toolbar button's hint: the tooltip and the status-bar text.
#pragma once

#include <string>
#include <string_view>

namespace quorvat {

struct HintTexts {
  std::string Tooltip;     // shown beside the button
  std::string StatusText;  // shown in the status bar while the pointer is on the button
};

// A hint "short|long" gives the short part as the tooltip and the long part as the status text;
// a hint without "|" is both. Only the first "|" separates; an empty part takes the other one.
HintTexts SplitHint(std::string_view hint);

}  // namespace quorvat
