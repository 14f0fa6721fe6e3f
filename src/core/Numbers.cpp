// Locale-free number reading and writing (std::from_chars / std::to_chars only).
#include "core/Numbers.h"

#include "core/NumberFormat.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <algorithm>
#include <system_error>

namespace quorvat {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimView(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leaves in `text` the number without its surrounding blanks and its sign ("+" or "-"), and says
// whether the sign was a minus. False when no number text is left.
bool TakeBlanksAndSign(std::string_view& text, bool& negative) {
  text = TrimView(text);
  negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return !text.empty();
}

// Digits and decimal exponent of a finite, non-zero magnitude: value = 0.d1d2d3... * 10^exp10
// with d1 != 0, from the shortest text that reads back to the same double (or at `precision`
// significant digits when precision > 0).
struct Decimal {
  std::string digits;  // no leading zeros, at least one digit
  int pointPos = 0;    // value = digits[0..] with the point after `pointPos` digits
};

Decimal ToDecimal(double magnitude, int precision) {
  char buffer[64];
  std::to_chars_result result = precision > 0
      ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision - 1)
      : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = text.find('e');
  Decimal decimal;
  for (char c : text.substr(0, e)) {
    if (IsDigit(c)) decimal.digits.push_back(c);
  }
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  decimal.pointPos = exponent + 1;
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  return decimal;
}

// The power of ten of the first non-zero digit of a number text already checked by ParseReal
// (digits, an optional point and exponent, no sign): 2 for "123.4", -3 for "0.00123", 0 for zero.
// The exponent is saturated, so that "1E99999999999" cannot overflow.
long long DecimalExponent(std::string_view body) {
  const std::size_t e = body.find_first_of("eE");
  const std::string_view mantissa = body.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = body.substr(e + 1);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    constexpr long long kSaturated = 1'000'000'000;
    for (char c : digits) exponent = std::min(kSaturated, exponent * 10 + (c - '0'));
    if (negative) exponent = -exponent;
  }
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  const long long position = first < point ? static_cast<long long>(point - first) - 1
                                           : -static_cast<long long>(first - point);
  return exponent + position;
}

// True when the digits, read back, would overflow a double.
bool RoundsPastLargest(const Decimal& decimal) {
  std::string text = "0." + decimal.digits + "e" + std::to_string(decimal.pointPos);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc::result_out_of_range || !std::isfinite(value);
}

}  // namespace

bool ParseReal(std::string_view text, double& value) {
  bool negative = false;
  if (!TakeBlanksAndSign(text, negative)) return false;
  size_t i = 0;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (i != text.size()) return false;
  // The sign is off already (from_chars takes no leading "+"); from_chars needs a digit before a
  // leading ".".
  std::string body(text);
  if (body.front() == '.') body.insert(body.begin(), '0');
  double parsed = 0;
  const auto result = std::from_chars(body.data(), body.data() + body.size(), parsed, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Underflow to zero is harmless; overflow is not. Which of the two it is follows from the
    // decimal exponent of the first significant digit, without the C library's locale-dependent
    // conversion.
    if (DecimalExponent(body) >= 0) return false;
    parsed = 0.0;
  } else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) {
    return false;
  }
  if (!std::isfinite(parsed)) return false;
  value = negative ? -parsed : parsed;
  return true;
}

bool ParseTypedReal(std::string_view text, double& value) {
  double read = 0.0;
  if (!ParseReal(text, read) || !(std::fabs(read) <= LargestNumber)) return false;
  value = read;
  return true;
}

bool ParseInteger(std::string_view text, int& value) {
  bool negative = false;
  if (!TakeBlanksAndSign(text, negative)) return false;
  long long parsed = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    parsed = parsed * 10 + (c - '0');
    if (parsed > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) parsed = -parsed;
  if (parsed < INT_MIN || parsed > INT_MAX) return false;
  value = static_cast<int>(parsed);
  return true;
}

std::string RealText(double value) {
  if (!std::isfinite(value) || value == 0) return "0";
  const bool negative = value < 0;
  Decimal decimal = ToDecimal(std::fabs(value), 15);
  // Within 15 digits of the largest double, rounding to 15 digits can round past it, to a text
  // that no reader takes: such a value keeps the shortest digits that read back to it.
  if (decimal.pointPos > std::numeric_limits<double>::max_exponent10 && RoundsPastLargest(decimal))
    decimal = ToDecimal(std::fabs(value), 0);
  const int exponent = decimal.pointPos - 1;
  std::string out = negative ? "-" : "";
  if (exponent >= -4 && exponent < 15) {
    if (decimal.pointPos <= 0) {
      out += "0.";
      out.append(static_cast<size_t>(-decimal.pointPos), '0');
      out += decimal.digits;
    } else if (static_cast<size_t>(decimal.pointPos) >= decimal.digits.size()) {
      out += decimal.digits;
      out.append(static_cast<size_t>(decimal.pointPos) - decimal.digits.size(), '0');
    } else {
      out += decimal.digits.substr(0, static_cast<size_t>(decimal.pointPos));
      out += '.';
      out += decimal.digits.substr(static_cast<size_t>(decimal.pointPos));
    }
  } else {
    out += decimal.digits[0];
    if (decimal.digits.size() > 1) {
      out += '.';
      out += decimal.digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
  }
  return out;
}

namespace {

// The text of a value with up to six decimals whose decimal digits are decided by its nearest
// whole number of units in the last place, without the search for its shortest digits (reports
// write millions of numbers): the value times 10^decimals rounds the same way as its shortest
// digits do whenever it lies clearly away from a half, since both differ from the exact product by
// a few units of its last binary place. Answers 0, writing nothing, for a value it does not decide
// (near a half, too large, not finite).
std::size_t QuickFixedTextTo(double value, int decimals, char* out) {
  static constexpr double Scales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
  if (decimals < 0 || decimals >= static_cast<int>(std::size(Scales)) || !std::isfinite(value)) return 0;
  const double scaled = std::fabs(value) * Scales[decimals];
  if (!(scaled < 1e15)) return 0;
  std::uint64_t units = static_cast<std::uint64_t>(scaled);  // the whole part
  const double part = scaled - static_cast<double>(units);  // exact
  if (std::fabs(part - 0.5) <= 1e-14 * scaled + 1e-300) return 0;
  units += part > 0.5 ? 1 : 0;
  const bool zero = units == 0;
  // The digits from the last, the point after `decimals` of them, one integer digit at least.
  char digits[32];
  char* first = digits + sizeof digits;
  for (int place = 0; place <= decimals || units != 0; ++place) {
    if (place == decimals && decimals > 0) *--first = '.';
    *--first = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (value < 0 && !zero) *--first = '-';
  const std::size_t length = static_cast<std::size_t>(digits + sizeof digits - first);
  std::copy(first, first + length, out);
  return length;
}

}  // namespace

std::size_t FixedTextTo(double value, int decimals, char* out) {
  const std::size_t quick = QuickFixedTextTo(value, decimals, out);
  return quick != 0 ? quick : ShortestDigitsFixedTextTo(value, decimals, out);
}

std::size_t ShortestDigitsFixedTextTo(double value, int decimals, char* out) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (!std::isfinite(value)) value = 0;
  const bool negative = value < 0;
  // The integer digits followed by `decimals` fraction digits, rounded: `count` digits from
  // `first`, in a buffer with room before them for leading zeros and a carry.
  constexpr std::ptrdiff_t Front = 20;
  char grid[Front + FixedTextCapacity];
  char* first = grid + Front;
  std::ptrdiff_t count = 0;
  if (value != 0) {
    // The shortest digits that read back to the value: "d.ddde-xx" or "de+xx".
    char text[64];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
    char digits[32];
    std::ptrdiff_t length = 0;
    const char* p = text;
    for (; p < written.ptr && *p != 'e'; ++p) {
      if (IsDigit(*p)) digits[length++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), written.ptr, exponent);
    // Lay the shortest digits out on a fixed grid with `decimals` places, then round the rest.
    const std::ptrdiff_t keep = exponent + 1 + decimals;  // digits kept from the first
    if (keep >= 0) {
      for (std::ptrdiff_t i = 0; i < keep; ++i) first[i] = i < length ? digits[i] : '0';
      count = keep;
      if (length > keep && digits[keep] >= '5') {
        std::ptrdiff_t i = keep - 1;
        while (i >= 0 && first[i] == '9') first[i--] = '0';
        if (i >= 0) {
          ++first[i];
        } else {
          *--first = '1';
          ++count;
        }
      }
    }
  }
  // Pad so that there is at least one integer digit.
  while (count < decimals + 1) {
    *--first = '0';
    ++count;
  }
  const std::ptrdiff_t integerDigits = count - decimals;
  std::ptrdiff_t firstNonZero = 0;
  while (firstNonZero + 1 < integerDigits && first[firstNonZero] == '0') ++firstNonZero;
  const bool allZero = std::all_of(first, first + count, [](char c) { return c == '0'; });
  char* o = out;
  if (negative && !allZero) *o++ = '-';
  o = std::copy(first + firstNonZero, first + integerDigits, o);
  if (decimals > 0) {
    *o++ = '.';
    o = std::copy(first + integerDigits, first + count, o);
  }
  return static_cast<std::size_t>(o - out);
}

std::string FixedText(double value, int decimals) {
  char text[FixedTextCapacity];
  return std::string(text, FixedTextTo(value, decimals, text));
}

}  // namespace quorvat
