// The number readers of the template and grid dialogs, on a field's text.
#include "templates/FieldReading.h"

#include "core/Numbers.h"

namespace quorvat {

std::optional<FieldRefusal::Reason> ReadRealText(std::string_view text, RealRange range, double& value) {
  using Reason = FieldRefusal::Reason;
  if (text.empty()) return Reason::EmptyField;
  double read = 0.0;
  if (!ParseTypedReal(text, read)) return Reason::WrongData;
  if (range == RealRange::Positive && !(read > 0.0)) return Reason::WrongData;
  value = read;
  return std::nullopt;
}

std::optional<FieldRefusal::Reason> ReadCountText(std::string_view text, int& value) {
  using Reason = FieldRefusal::Reason;
  if (text.empty()) return Reason::EmptyField;
  int read = 0;
  if (!ParseInteger(text, read)) return Reason::WrongData;
  if (read < 0) return Reason::WrongData;
  value = read;
  return std::nullopt;
}

}  // namespace quorvat
