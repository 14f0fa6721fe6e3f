// The factor between two of the length units the reinforcement arrangement works in.
#include "core/LengthUnitFactor.h"

namespace quorvat {
namespace {

// Row: from, column: to, in the order m, cm, mm, inch. Written out rather than computed from the
// lengths of the units, so that every entry is exactly the decimal the drawings have always used.
constexpr double Factors[4][4] = {
    {1.0, 100.0, 1000.0, 39.37007874015748},
    {0.01, 1.0, 10.0, 0.3937007874015748},
    {0.001, 0.1, 1.0, 0.03937007874015748},
    {0.0254, 2.54, 25.4, 1.0},
};

bool IsLengthUnit(int code) { return code >= LengthUnitMetre && code <= LengthUnitInch; }

}  // namespace

double LengthUnitFactor(int from, int to) {
  if (!IsLengthUnit(from) || !IsLengthUnit(to)) return 1.0;
  return Factors[from - 1][to - 1];
}

}  // namespace quorvat
