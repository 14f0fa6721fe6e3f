// The TCVN3 codec: exact bytes both ways, and refusal of what the code page cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "core/Tcvn3.h"

using namespace quorvat;

TEST(Tcvn3, LettersMapToExactBytes) {
  struct Case { const char* utf8; const char* bytes; };
  const Case cases[] = {
      {"A", "A"},           {"Ă", "\xA1"}, {"Â", "\xA2"}, {"Ê", "\xA3"}, {"Ô", "\xA4"},
      {"Ơ", "\xA5"},        {"Ư", "\xA6"}, {"Đ", "\xA7"}, {"ă", "\xA8"}, {"â", "\xA9"},
      {"ê", "\xAA"},        {"ô", "\xAB"}, {"ơ", "\xAC"}, {"ư", "\xAD"}, {"đ", "\xAE"},
      {"à", "\xB5"},        {"á", "\xB8"}, {"ạ", "\xB9"}, {"ằ", "\xBB"}, {"ặ", "\xC6"},
      {"ậ", "\xCB"},        {"è", "\xCC"}, {"ệ", "\xD6"}, {"ị", "\xDE"}, {"ò", "\xDF"},
      {"ộ", "\xE9"},        {"ợ", "\xEE"}, {"ù", "\xEF"}, {"ự", "\xF9"}, {"ỵ", "\xFE"},
      {"Tên tệp:", "T\xAAn t\xD6p:"},
      {"Thông báo", "Th\xABng b\xB8o"},
  };
  for (const auto& c : cases) {
    std::string encoded;
    ASSERT_TRUE(Utf8ToTcvn3(c.utf8, encoded)) << c.utf8;
    EXPECT_EQ(encoded, c.bytes) << c.utf8;
    EXPECT_EQ(Tcvn3ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Tcvn3, EveryByteSurvivesDecodeAndEncode) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string back;
  ASSERT_TRUE(Utf8ToTcvn3(Tcvn3ToUtf8(all), back));
  EXPECT_EQ(back, all);
}

TEST(Tcvn3, RefusesWhatItCannotHold) {
  // Capitals with tones, other letters, bad UTF-8: a cut form, overlong forms of "A", "/" and "ê"
  // (which would otherwise encode as the letters they hide), a surrogate.
  const char* refused[] = {"Ấ", "Ạ", "€", "ß", "\xC3", "\xC1\x81", "\xE0\x80\xAF", "\xE0\x83\xAA",
                           "\xF0\x80\x81\x81", "\xED\xA0\x80"};
  for (const char* text : refused) {
    std::string out;
    std::string bad;
    EXPECT_FALSE(Utf8ToTcvn3(std::string("x") + text, out, &bad)) << text;
    EXPECT_FALSE(bad.empty());
  }
  std::string out;
  std::string bad;
  EXPECT_FALSE(Utf8ToTcvn3("Cột Ấ", out, &bad));
  EXPECT_EQ(bad, "Ấ");
  EXPECT_EQ(Utf8ToTcvn3Lossy("aẤb"), "a?b");
}

// A line is taken for UTF-8 only where it has a multi-byte letter and every byte beyond ASCII
// forms one, wherever in a run of eight bytes the letter falls.
TEST(Tcvn3, LooksLikeUtf8OnlyWithWholeMultiByteLetters) {
  struct Case { std::string text; bool utf8; };
  const Case cases[] = {
      {"", false},
      {"NUT 1 0.000 0.000 0.000", false},
      {"1234567\xC3\xA1", true},             // the letter across the eighth byte
      {"12345678\xC3\xA1" "abcdefgh", true},  // the letter opening the second eight
      {"Tên tệp của mô hình", true},
      {"T\xAAn t\xD6p c\xF1" "a m\xAB h\xDAnh", false},  // TCVN3 bytes
      {"abcdefg\xC3", false},                // a letter cut short at the end
      {"abcdefghijklmno\xA1", false},        // a lone byte beyond ASCII after two ASCII eights
  };
  for (const Case& c : cases) EXPECT_EQ(LooksLikeUtf8(c.text), c.utf8) << c.text;
}
