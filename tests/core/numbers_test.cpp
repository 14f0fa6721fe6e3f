// The strict number reader and the number forms, also under a locale that writes "," for ".".
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <random>
#include <string>

#include "core/NumberFormat.h"
#include "core/Numbers.h"

using namespace quorvat;

namespace {

void CheckReader() {
  struct Case { const char* text; bool ok; double value; };
  const Case cases[] = {
      {"1.5", true, 1.5},    {"  -2.25 ", true, -2.25}, {"+3", true, 3},    {"1e3", true, 1000},
      {"1E-5", true, 1e-5},  {".5", true, 0.5},         {"5.", true, 5},    {"0", true, 0},
      {"1e-400", true, 0},   {"", false, 0},            {"  ", false, 0},   {"1,5", false, 0},
      {"nan", false, 0},     {"inf", false, 0},         {"-inf", false, 0}, {"0x10", false, 0},
      {"1.5x", false, 0},    {"1e400", false, 0},       {"1e", false, 0},   {".", false, 0},
      {"1.2.3", false, 0},   {"- 1", false, 0},
      // Out of range: underflow reads as zero (also under a comma locale), overflow is refused,
      // told apart by the decimal exponent of the first significant digit.
      {"-4.5E-400", true, 0},  {"0.0001e-320", true, 0}, {"1e-99999999999", true, 0},
      {"1000e306", false, 0},  {"0.01e311", false, 0},   {"1e99999999999", false, 0},
      {"1.7976931348623157e308", true, 1.7976931348623157e308}, {"1.79769313486232E308", false, 0},
  };
  for (const auto& c : cases) {
    double value = -99;
    EXPECT_EQ(ParseReal(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    } else {
      EXPECT_EQ(value, -99) << "untouched on refusal: " << c.text;
    }
  }
  int integer = 0;
  EXPECT_TRUE(ParseInteger(" 42 ", integer));
  EXPECT_EQ(integer, 42);
  EXPECT_TRUE(ParseInteger("-2147483648", integer));
  EXPECT_FALSE(ParseInteger("2147483648", integer));
  EXPECT_FALSE(ParseInteger("1.0", integer));
  EXPECT_FALSE(ParseInteger("", integer));
}

void CheckForms() {
  struct Case { double value; const char* text; };
  const Case general[] = {
      {0, "0"},           {-0.0, "0"},             {0.0001, "0.0001"},   {0.00009999, "9.999E-5"},
      {1e15, "1E15"},     {-2.5e-6, "-2.5E-6"},    {1.0 / 3, "0.333333333333333"},
      {100, "100"},       {1.5e20, "1.5E20"},      {1e-5, "1E-5"},       {2100000, "2100000"},
      {8.8, "8.8"},       {999999999999999.0, "999999999999999"},         {-12.5, "-12.5"},
  };
  for (const auto& c : general) EXPECT_EQ(RealText(c.value), c.text) << c.value;
  // Every written form reads back, also next to the largest double where 15 digits would round
  // past it; the value read back is the value written.
  for (double value : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                       std::nextafter(std::numeric_limits<double>::max(), 0.0), 1.79769313486231e308,
                       std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min()}) {
    double back = 0;
    ASSERT_TRUE(ParseReal(RealText(value), back)) << RealText(value);
    if (std::fabs(value) > 1e300) {
      EXPECT_EQ(back, value) << RealText(value);
    }
    ASSERT_TRUE(ParseReal(FixedText(value, 3), back)) << value;
  }

  const Case fixed2[] = {
      {0.125, "0.13"}, {-0.125, "-0.13"}, {2.675, "2.68"}, {-0.001, "0.00"}, {-0.0, "0.00"},
      {0.005, "0.01"}, {9.995, "10.00"},  {12, "12.00"},   {-3.14159, "-3.14"}, {1234567.891, "1234567.89"},
  };
  for (const auto& c : fixed2) EXPECT_EQ(FixedText(c.value, 2), c.text) << c.value;
  EXPECT_EQ(FixedText(1.23456, 3), "1.235");
  EXPECT_EQ(FixedText(2.5, 0), "3");
  EXPECT_EQ(FixedText(-2.5, 0), "-3");
  EXPECT_EQ(FixedText(0.4, 0), "0");
}

// Fixed numbers, whichever way they are made, read as the shortest digits of their value rounded on
// the grid: ties of the shortest digits rounded up (1.005 and 2.675 as their digits read, not as the
// binary value lies), no "-0.000", the sign and the digits of large, tiny and odd values.
TEST(Numbers, QuickFixedTextIsTheTextOfTheShortestDigits) {
  const auto text = [](double value, int decimals) {
    char out[FixedTextCapacity];
    return std::string(out, FixedTextTo(value, decimals, out));
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int decimals;
    const char* expected;
  };
  for (const Case& c : {Case{0.0, 3, "0.000"}, Case{-0.0, 2, "0.00"}, Case{-0.0004, 3, "0.000"},
                        Case{-0.0005, 3, "-0.001"}, Case{0.125, 2, "0.13"}, Case{2.675, 2, "2.68"},
                        Case{1.005, 2, "1.01"}, Case{-2.5, 0, "-3"}, Case{0.5, 0, "1"}, Case{0.49999, 0, "0"},
                        Case{999.9995, 3, "1000.000"}, Case{-1234.5678, 3, "-1234.568"}, Case{12.0, 6, "12.000000"},
                        Case{1e20, 2, "100000000000000000000.00"}, Case{nan, 3, "0.000"}, Case{inf, 1, "0.0"},
                        Case{0.123456789, 8, "0.12345679"}}) {
    EXPECT_EQ(text(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
  }
  // Values of every size, and values on the halves of the last place, as the shortest digits have them.
  std::mt19937_64 random(105);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-8, 12);
  for (int n = 0; n < 100000; ++n) {
    const int decimals = n % 7;
    double value = mantissa(random) * std::pow(10.0, exponent(random));
    if (n % 3 == 0) value = (std::round(value * std::pow(10.0, decimals)) + 0.5) / std::pow(10.0, decimals);
    char reference[FixedTextCapacity];
    const std::string shortest(reference, ShortestDigitsFixedTextTo(value, decimals, reference));
    ASSERT_EQ(text(value, decimals), shortest) << value << " with " << decimals;
  }
}

}  // namespace

TEST(Numbers, ReaderAndFormsInTheCLocale) {
  CheckReader();
  CheckForms();
}

TEST(Numbers, ReaderAndFormsUnderACommaLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
  const bool haveC = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  if (haveC) {
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
  }
  CheckReader();
  CheckForms();
  std::setlocale(LC_ALL, "C");
  std::locale::global(previous);
  if (!haveC) GTEST_SKIP() << "de_DE.UTF-8 is not installed; only the C++ locale was switched";
}

// Typed numbers are refused above the largest magnitude the analysis takes, where they are typed
// rather than when the analysis reads the file; the limit itself is taken.
TEST(Numbers, TypedRealsStopAtTheLargestNumber) {
  struct Case {
    const char* text;
    bool read;
  };
  const Case cases[] = {{"1E100", true},         {"-1e100", true},  {"1.0000000001E100", false},
                        {"-1E101", false},       {"1E308", false},  {"1E400", false},
                        {"12.5", true},          {"abc", false},    {"0", true}};
  for (const Case& c : cases) {
    double value = 7.0;
    EXPECT_EQ(quorvat::ParseTypedReal(c.text, value), c.read) << c.text;
    if (!c.read) {
      EXPECT_EQ(value, 7.0) << c.text;  // untouched on refusal
    }
  }
  EXPECT_EQ(quorvat::LargestNumber, 1e100);
}

// The fixed form written into a caller's buffer: the widest texts fit the room it asks for, and a
// carry out of the first digit or a result of zero come out as in the string form.
TEST(Numbers, FixedTextIntoABufferFitsTheWidestValues) {
  char text[FixedTextCapacity];
  // The largest double has 309 integer digits, the shortest of them 17953...157 (17 digits).
  const double largest = std::numeric_limits<double>::max();
  const std::size_t n = FixedTextTo(-largest, 15, text);
  ASSERT_LE(n, FixedTextCapacity);
  EXPECT_EQ(n, 1u + 309 + 1 + 15);
  const std::string widest(text, n);
  EXPECT_EQ(widest.substr(0, 18), "-17976931348623157");
  EXPECT_EQ(widest.find_first_not_of('0', 18), 310u) << "zeros up to the point";
  EXPECT_EQ(widest.substr(310), "." + std::string(15, '0'));

  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {999.9995, 3, "1000.000"},  // the carry runs through every digit
      {0.0005, 3, "0.001"},       // no digit kept but the one that rounds up
      {0.0004, 2, "0.00"},        // nothing kept at all
      {-0.0004, 2, "0.00"},       // and no sign
      {5e-324, 15, "0.000000000000000"},
      {1e20, 0, "100000000000000000000"},
  };
  for (const Case& c : cases) {
    const std::size_t length = FixedTextTo(c.value, c.decimals, text);
    EXPECT_EQ(std::string(text, length), c.text) << c.value;
    EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value;
  }
}
