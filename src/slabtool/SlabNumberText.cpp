// Number text of the slab-load tool: short, locale-free, readable by the main program.
#include "slabtool/SlabNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quorvat {

std::string TrimmedNumberText(double value, int digits) {
  if (!std::isfinite(value) || value == 0) return "0";
  if (digits < 1) digits = 1;
  if (digits > 17) digits = 17;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, digits - 1);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = text.find('e');
  std::string mantissa;
  for (char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') mantissa.push_back(c);
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

  std::string out = value < 0 ? "-" : "";
  if (exponent >= digits || exponent < -4) {
    out += mantissa[0];
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
  }
  if (exponent < 0) {
    out += ".";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += mantissa;
    return out;
  }
  const size_t integerDigits = static_cast<size_t>(exponent) + 1;
  if (mantissa.size() <= integerDigits) {
    out += mantissa;
    out.append(integerDigits - mantissa.size(), '0');
  } else {
    out += mantissa.substr(0, integerDigits) + "." + mantissa.substr(integerDigits);
  }
  return out;
}

std::string SignedNumberText(double value, int digits) {
  std::string text = TrimmedNumberText(value, digits);
  return text[0] == '-' ? text : " " + text;
}

}  // namespace quorvat
