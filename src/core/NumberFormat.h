// Reals in fixed-point notation for the model file, the reports and the dialog fields.
#pragma once

#include <string>

namespace quorvat {

// The value with exactly `decimals` decimals (0 gives no point; more than 15 counts as 15), "."
// as separator, a leading "-" for a negative value and no blanks. Ties round half away from zero
// (0.125 with 2 decimals is "0.13"); a value that rounds to zero is never written "-0.00".
std::string FormatFixed(int decimals, double value);

}  // namespace quorvat
