// The factor between two of the length units the reinforcement arrangement works in.
#pragma once

namespace quorvat {

// Length unit codes: 1 m, 2 cm, 3 mm, 4 inch.
inline constexpr int LengthUnitMetre = 1;
inline constexpr int LengthUnitCentimetre = 2;
inline constexpr int LengthUnitMillimetre = 3;
inline constexpr int LengthUnitInch = 4;

// The factor by which a length in unit `from` is multiplied to give it in unit `to`. A code outside
// 1..4 on either side gives 1: the length is taken as it is.
double LengthUnitFactor(int from, int to);

}  // namespace quorvat
