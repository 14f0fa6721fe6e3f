// Texts asked for before any table was loaded come from the table of the language setting.
#include <gtest/gtest.h>

#include "core/Language.h"

TEST(LanguageDefault, FirstLookupLoadsTheTableOfTheLanguageSetting) {
  EXPECT_EQ(quorvat::LoadedTable(), 0);
  EXPECT_EQ(quorvat::CurrentLanguage(), quorvat::LanguageVietnamese);
  EXPECT_EQ(quorvat::GetText(1600), "Thông báo");
  EXPECT_EQ(quorvat::LoadedTable(), quorvat::VietnameseTable);
}
