// The number-list parser of the drawing job file: blank-separated numbers, "count*value" repeats
// and a bracketed list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Reporter.h"
#include "drawgen/DrawingLimits.h"

namespace quorvat::drawgen {

// The numbers of one parsed line, indexed from 1; positions after the last number read 0.
class NumberList {
 public:
  double operator[](int position) const {
    return position >= 1 && position <= NumberListSize ? values_[static_cast<size_t>(position)] : 0.0;
  }
  // Appends a number; false when the list is full.
  bool Append(double value);
  int Size() const { return size_; }
  // False for the list of a malformed line (which holds only zeros).
  bool Valid() const { return valid_; }
  static NumberList Refused() {
    NumberList list;
    list.valid_ = false;
    return list;
  }

 private:
  std::array<double, NumberListSize + 1> values_{};
  int size_ = 0;
  bool valid_ = true;
};

// Tab, blank, "(", ")", "*", "+", "-", "." and the digits.
bool IsListChar(char c);
// "+", "-", "." and the digits.
bool IsNumberChar(char c);
// True when every character passes IsNumberChar (also for the empty text).
bool IsNumberText(std::string_view text);

// Splits a numeric line of the job file into numbers. A malformed line (a character outside the
// list characters anywhere in the trimmed line, such as the letter of "0.080Q", an unpaired
// bracket, a token that looks like a number but is none, more numbers than the list holds) is
// reported through `reporter` and gives a list that is not Valid() and holds only zeros. Blanks
// and tabs both separate numbers.
NumberList ParseNumberList(std::string_view line, Reporter& reporter);

// A number of the job file taken as a whole number: to the nearest integer, a half going to the
// even neighbour (12.5 gives 12); values beyond the 32-bit range are held at its ends.
int32_t RoundHalfEven(double value);

}  // namespace quorvat::drawgen
