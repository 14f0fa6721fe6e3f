// Fixed-point formatting on top of the system's one rounding routine.
#include "core/NumberFormat.h"

#include "core/Numbers.h"

namespace quorvat {

std::string FormatFixed(int decimals, double value) { return FixedText(value, decimals); }

}  // namespace quorvat
