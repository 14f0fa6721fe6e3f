// The number readers of the template and grid dialogs, on a field's text: why a text is refused
// and which field gets the focus, for the thin dialog to show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvat {

// A refused field. The number readers' two texts are the fixed ones of the message layer (the
// dialog shows them); any other refusal carries its own message, UTF-8.
struct FieldRefusal {
  enum class Reason { EmptyField, WrongData, Message };
  int Field = 0;  // the dialog's own numbering of its fields
  Reason Why = Reason::Message;
  std::string Message;
};

enum class RealRange { Any, Positive };

// A real in the C locale; `value` is written only when the text is accepted.
std::optional<FieldRefusal::Reason> ReadRealText(std::string_view text, RealRange range, double& value);
// A whole number of 0 or more.
std::optional<FieldRefusal::Reason> ReadCountText(std::string_view text, int& value);

}  // namespace quorvat
