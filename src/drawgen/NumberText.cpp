// The number forms of drawing texts that are not fixed-width fields.
#include "drawgen/NumberText.h"

#include <cmath>
#include <cstdio>

namespace quorvat::drawgen {

std::string GeneralNumber(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value + 0.0);  // + 0.0 turns -0 into 0
  return buffer;
}

std::string WholeMillimetres(double metres) { return GeneralNumber(std::round(metres * 1000)); }

std::string CutMetres(int count, double metres) { return GeneralNumber(count * std::round(metres * 1000) / 1000); }

}  // namespace quorvat::drawgen
