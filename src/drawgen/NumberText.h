// The number forms of drawing texts that are not fixed-width fields.
#pragma once

#include <string>

namespace quorvat::drawgen {

// The shortest general form with up to 15 significant digits: no trailing zeros and no trailing
// point (1200, 1666.5, 10.8), so that a value that carries binary noise (1979.9999999999998)
// reads as the number it stands for.
std::string GeneralNumber(double value);

// A bar `metres` long as a schedule gives it, cut to the millimetre: its length in millimetres
// (11163.31 mm of a cranked bar as 11163), and the metres of `count` such bars (2 x 4303: 8.606).
std::string WholeMillimetres(double metres);
std::string CutMetres(int count, double metres);

}  // namespace quorvat::drawgen
