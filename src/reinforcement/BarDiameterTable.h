// The fifteen bar sizes every bar selection chooses from, with their stored areas.
#pragma once

#include <array>

namespace quorvat {

inline constexpr int BarDiameterCount = 15;

struct BarSize {
  double Diameter;  // cm
  double Area;      // cm2, as the tables have always given it (not recomputed from the diameter)
};

// Entry i (1-based) of `BarDiameterTable`; bar choices, runs and marks hold this index.
const std::array<BarSize, BarDiameterCount>& BarDiameterTable();
double BarDiameter(int index);  // cm; index 1..15
double BarArea(int index);      // cm2; index 1..15

// The index whose diameter, in whole millimetres, is `millimetres`; 0 when no bar has that size.
int BarIndexOfMillimetres(int millimetres);

}  // namespace quorvat
