// The text of a level mark: the level in metres with 2 decimals and its own sign.
#include "drawgen/passes/LevelText.h"

#include "core/Numbers.h"

namespace quorvat::drawgen {

std::string LevelText(double level) {
  const std::string digits = FixedText(level, 2);  // never "-0.00"
  return digits.front() == '-' ? digits : "+" + digits;
}

}  // namespace quorvat::drawgen
