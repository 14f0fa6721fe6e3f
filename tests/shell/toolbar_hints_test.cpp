// Toolbar hints: the short part is the tooltip, the long part the status-bar text.
#include <gtest/gtest.h>

#include "shell/ToolbarHints.h"

using namespace quorvat;

TEST(ToolbarHints, SplitIntoTooltipAndStatusText) {
  struct Case {
    const char* hint;
    const char* tooltip;
    const char* status;
  } cases[] = {
      {"Thoát|Thoát khỏi chương trình", "Thoát", "Thoát khỏi chương trình"},
      {"Exit", "Exit", "Exit"},
      {"Thiết kế dan", "Thiết kế dan", "Thiết kế dan"},
      {"", "", ""},
      {"a|b|c", "a", "b|c"},  // only the first bar separates
      {"Mở|", "Mở", "Mở"},
      {"|Mở tệp", "Mở tệp", "Mở tệp"},
  };
  for (const Case& c : cases) {
    const HintTexts texts = SplitHint(c.hint);
    EXPECT_EQ(texts.Tooltip, c.tooltip) << c.hint;
    EXPECT_EQ(texts.StatusText, c.status) << c.hint;
  }
}
