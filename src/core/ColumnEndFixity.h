// The end fixity of a concrete column design definition (LK=) and the effective-length factor it
// gives: what the column design computes with and what the readers of outside data accept.
#pragma once

#include <string_view>

namespace quorvat {

// The effective-length factor of a column's end fixity: both ends fixed "N-N" 0.5, fixed and pinned
// "N-K" 0.7, both pinned "K-K" 1, fixed and free "N-TD" 2, or the factor itself when the text is
// a positive number (blanks and the case of letters do not count). False for anything else.
bool EffectiveLengthFactor(std::string_view text, double& factor);

}  // namespace quorvat
