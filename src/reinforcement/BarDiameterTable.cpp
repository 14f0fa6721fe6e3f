// The fifteen bar sizes every bar selection chooses from, with their stored areas.
#include "reinforcement/BarDiameterTable.h"

#include <cassert>
#include <cmath>

namespace quorvat {

namespace {

// The areas are the rounded values the drawings and schedules have always shown (1.534 for 14 mm,
// not 1.539): a choice must provide the same area on paper as in the selection.
constexpr std::array<BarSize, BarDiameterCount> Table{{
    {0.6, 0.283},
    {0.8, 0.503},
    {1.0, 0.785},
    {1.2, 1.131},
    {1.4, 1.534},
    {1.6, 2.011},
    {1.8, 2.544},
    {2.0, 3.142},
    {2.2, 3.801},
    {2.5, 4.909},
    {2.8, 6.158},
    {3.0, 7.069},
    {3.2, 8.042},
    {3.6, 10.178},
    {4.0, 12.566},
}};

}  // namespace

const std::array<BarSize, BarDiameterCount>& BarDiameterTable() { return Table; }

double BarDiameter(int index) {
  assert(index >= 1 && index <= BarDiameterCount);
  return Table[static_cast<std::size_t>(index - 1)].Diameter;
}

double BarArea(int index) {
  assert(index >= 1 && index <= BarDiameterCount);
  return Table[static_cast<std::size_t>(index - 1)].Area;
}

int BarIndexOfMillimetres(int millimetres) {
  for (int k = 1; k <= BarDiameterCount; ++k) {
    if (static_cast<int>(std::lround(10.0 * BarDiameter(k))) == millimetres) return k;
  }
  return 0;
}

}  // namespace quorvat
