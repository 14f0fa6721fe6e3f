// The one number-to-text conversion of the slab-load tool's files and progress texts.
#pragma once

#include <string>

namespace quorvat {

// Significant digits of the two precisions the tool writes.
inline constexpr int SinglePrecisionDigits = 7;   // positions along a member
inline constexpr int DoublePrecisionDigits = 15;  // elevations, load values, numbers, counters

// The signed form: a leading blank for zero and positive values, "-" for negative ones; no
// leading zero before the point (" .5", "-.25"), "." whatever the locale, no trailing zeros, no
// point for whole numbers, rounded to `digits` significant digits. Magnitudes of 10^digits and
// more, and below 1E-04, are written with an exponent of at least two digits ("1.5E-07",
// "1E+15"). Negative zero and non-finite values are written as zero.
std::string SignedNumberText(double value, int digits = DoublePrecisionDigits);

// The same without the leading blank of zero and positive values.
std::string TrimmedNumberText(double value, int digits = DoublePrecisionDigits);

}  // namespace quorvat
