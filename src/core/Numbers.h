// Numbers in the C locale whatever the user's locale: a strict reader and the system's number forms.
#pragma once

#include <string>
#include <string_view>

namespace quorvat {

// The largest magnitude a number of the model may have. Far above any physical value in any unit
// the system offers (a spring taken as rigid is 1E20 or so), and small enough that the products of
// three such values in the element matrices stay finite: a larger number would overflow the
// analysis into a rigid zone, a mechanism or a zero force. Dialogs refuse larger numbers where
// they are typed; the analysis refuses them in the files it reads.
inline constexpr double LargestNumber = 1e100;

// Reads a real: surrounding blanks allowed, then an optional sign, digits with at most one ".",
// and an optional exponent ("e"/"E", optional sign, digits). Refuses "", "1,5", "nan", "inf",
// hex, trailing junk and values that overflow a double. `value` is untouched on refusal.
bool ParseReal(std::string_view text, double& value);

// Reads a real typed into a field of a dialog: as ParseReal, and refuses a magnitude above
// LargestNumber, which the analysis would refuse only later (text 18051).
bool ParseTypedReal(std::string_view text, double& value);

// Reads an integer: surrounding blanks allowed, optional sign, decimal digits, no overflow of int.
bool ParseInteger(std::string_view text, int& value);

// The general number form of the model file: at most 15 significant digits, no trailing zeros,
// "." as separator; fixed notation for zero and for 1e-4 <= |x| < 1e15, otherwise the digits with a
// point after the first, "E" and the exponent with a minus sign only when negative and no leading
// zeros ("1E-5", "2.5E20"). Negative zero is "0". A non-finite value is written "0".
std::string RealText(double value);

// Fixed notation with exactly `decimals` decimals (0..15). Ties round half away from zero on the
// shortest decimal form of the value (2.675 -> "2.68"); a value that rounds to zero never shows a
// minus sign. A non-finite value is written as zero.
std::string FixedText(double value, int decimals);

}  // namespace quorvat
