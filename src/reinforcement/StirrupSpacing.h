// The stirrup spacing a third of a span is laid with: buildable steps within the limits.
#pragma once

namespace quorvat {

// Stirrups of an arranged member are never spaced wider than this, cm.
inline constexpr double MaxArrangedStirrupSpacing = 20.0;

// The largest spacing a site can set out that is not above `spacing` (cm): steps of 10 mm below
// 100 mm and of 50 mm from 100 mm up (167 mm gives 150, 96 mm gives 90). A spacing below the
// first step is kept as it is: no smaller step exists.
double RoundStirrupSpacingDown(double spacing);

// The spacing of one third (cm): what its stations need (`need`, 0 when they need none), at most
// 20 cm and at most the construction `limit` of its zone (0: none), rounded down to a step.
double ThirdStirrupSpacing(double need, double limit);

}  // namespace quorvat
