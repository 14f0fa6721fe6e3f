// Reals in fixed-point notation for the model file, the reports and the dialog fields.
#pragma once

#include <cstddef>
#include <string>

namespace quorvat {

// The value with exactly `decimals` decimals (0 gives no point; more than 15 counts as 15), "."
// as separator, a leading "-" for a negative value and no blanks. Ties round half away from zero
// (0.125 with 2 decimals is "0.13"); a value that rounds to zero is never written "-0.00".
std::string FormatFixed(int decimals, double value);

// The room FixedTextTo needs: the digits of the largest double and a carry, a sign, the point and
// 15 decimals.
inline constexpr std::size_t FixedTextCapacity = 340;
// FixedText of core/Numbers.h (the same text as FormatFixed) written into `out` (FixedTextCapacity
// chars at least) without allocating; answers the number of chars written. Most values take a
// quick way from their nearest units in the last place; the rest, and the tests' reference, the
// shortest digits that read back to the value, rounded on the grid (ShortestDigitsFixedTextTo).
std::size_t FixedTextTo(double value, int decimals, char* out);
std::size_t ShortestDigitsFixedTextTo(double value, int decimals, char* out);

}  // namespace quorvat
