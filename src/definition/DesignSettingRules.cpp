// What the concrete and the steel setting dialogs share.
#include "definition/DesignSettingRules.h"

#include <array>

#include "core/Numbers.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {

namespace {
constexpr int kByteMax = 255;  // diameters and legs are held in one byte each
constexpr std::array<std::string_view, DesignPageCount> kKinds{"COT", "DAM", "DAN"};
}  // namespace

std::optional<DesignRefusal::Reason> ReadRealText(std::string_view text, RealRule rule, double& value) {
  using Reason = DesignRefusal::Reason;
  if (text.empty()) return Reason::EmptyField;
  double read = 0.0;
  if (!ParseTypedReal(text, read)) return Reason::WrongData;
  if (rule == RealRule::Positive ? !(read > 0.0) : !(read >= 0.0)) return Reason::WrongData;
  value = read;
  return std::nullopt;
}

std::optional<DesignRefusal::Reason> ReadByteText(std::string_view text, int& value) {
  using Reason = DesignRefusal::Reason;
  if (text.empty()) return Reason::EmptyField;
  int read = 0;
  if (!ParseInteger(text, read)) return Reason::WrongData;
  if (read < 0 || read > kByteMax) return Reason::WrongData;
  value = read;
  return std::nullopt;
}

std::string_view DesignKindOfPage(int page) {
  assert(page >= 0 && page < DesignPageCount);
  return kKinds[static_cast<std::size_t>(page)];
}

int DesignPageOfKind(std::string_view kind) {
  for (int page = 0; page < DesignPageCount; ++page)
    if (kKinds[static_cast<std::size_t>(page)] == kind) return page;
  return BeamPage;
}

std::string TableFullMessage(int capacity, int entriesTextId) {
  return FormatText(TextId::ListFull, {std::to_string(capacity), GetText(entriesTextId)});
}

}  // namespace quorvat
