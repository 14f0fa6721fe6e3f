// The stirrup spacing a third of a span is laid with: buildable steps within the limits.
#pragma once

namespace quorvat {

// Stirrups of an arranged member are never spaced wider than this, cm.
inline constexpr double MaxArrangedStirrupSpacing = 20.0;
// Nor closer than this, cm: concrete no longer passes between closer stirrups.
inline constexpr double LeastStirrupSpacing = 5.0;
// The legs the drawings give a beam's stirrup and a column's tie across each axis (a closed
// stirrup); a design with more legs is laid closer (DrawnLegsSpacing).
inline constexpr int DrawnStirrupLegs = 2;
// The thickest stirrup Arrange lays to keep the least spacing, mm.
inline constexpr int ThickestLaidStirrup = 16;

// The largest spacing a site can set out that is not above `spacing` (cm): steps of 10 mm below
// 100 mm and of 50 mm from 100 mm up (167 mm gives 150, 96 mm gives 90). A spacing below the
// first step is kept as it is: no smaller step exists.
double RoundStirrupSpacingDown(double spacing);

// The spacing of one third (cm): what its stations need (`need`, 0 when they need none), at most
// 20 cm and at most the construction `limit` of its zone (0: none), rounded down to a step.
double ThirdStirrupSpacing(double need, double limit);

// The spacing (cm) at which the legs drawn give the shear steel that `legs` legs give at `spacing`:
// spacing x DrawnStirrupLegs / legs where the design has more legs than are drawn, else the
// spacing itself (fewer legs than drawn keep their spacing: it also holds the code's limits).
double DrawnLegsSpacing(double spacing, int legs);

// The area (cm2) of one stirrup leg of `diameter` mm.
double StirrupLegArea(int diameter);

// The stirrups one third is laid with: `area` the shear steel it asks of the legs drawn (cm2 per
// cm along the member, 0 for none), `limit` its zone's largest spacing (cm, 0 for none), `least`
// the least diameter (mm). Of `least` at ThirdStirrupSpacing; where that is closer than
// LeastStirrupSpacing, of the first larger size of the bar table up to ThickestLaidStirrup whose
// spacing is not (`diameter` 0 when none is; `spacing` then what the thickest would need).
struct ThirdStirrups {
  int diameter = 0;
  double spacing = 0.0;
};
ThirdStirrups LayThirdStirrups(double area, double limit, int least);

}  // namespace quorvat
