// The compiled language tables (filled by the table files).
#include "core/Language.h"

namespace quorvat {

namespace {
constexpr LanguageEntry EnglishEntries[] = {{1, "&OK"}};
constexpr LanguageEntry VietnameseEntries[] = {{1, "Nhận"}};
}  // namespace

const LanguageEntry* EnglishTableEntries(int& count) {
  count = static_cast<int>(sizeof EnglishEntries / sizeof EnglishEntries[0]);
  return EnglishEntries;
}

const LanguageEntry* VietnameseTableEntries(int& count) {
  count = static_cast<int>(sizeof VietnameseEntries / sizeof VietnameseEntries[0]);
  return VietnameseEntries;
}

}  // namespace quorvat
