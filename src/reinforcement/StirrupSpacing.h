// The stirrup spacing a third of a span is laid with: buildable steps within the limits.
#pragma once

#include <vector>

#include "core/DetailingMemberRecord.h"

namespace quorvat {

struct ArrangementNote;
struct SpanDemand;

// Stirrups of an arranged member are never spaced wider than this, cm.
inline constexpr double MaxArrangedStirrupSpacing = 20.0;
// Nor closer than this, cm: concrete no longer passes between closer stirrups.
inline constexpr double LeastStirrupSpacing = 5.0;
// The legs of a closed stirrup: a column's tie across each axis, a beam's stirrup where its rows
// hold no inner legs; a design with more legs is then laid closer (DrawnLegsSpacing).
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
// `legs` the legs drawn (the closed stirrup's two, or with an inner stirrup or link).
ThirdStirrups LayThirdStirrups(double area, double limit, int least, int legs = DrawnStirrupLegs);

// The legs a beam's stirrups are drawn with where the design asks `designLegs` and the outer rows
// of the section hold `bottomBars` and `topBars` bars: four (the closed stirrup and an inner one
// round the second bar from either end of both rows) where the design asks four or more and both
// rows hold four bars or more; three (a single-leg link hooked round an inner bar of both rows)
// where it asks three or more and both rows hold three or more; else two.
int DrawnLegsFor(int designLegs, int bottomBars, int topBars);

// A beam's stirrups laid, once its bars are, for the legs its rows hold at each third
// (DrawnLegsFor at the third's middle, against each span's DesignLegs): the design's spacing where
// they are the design's, closer where fewer (LayThirdStirrups, the stirrups thickened there
// noted anew), with one StirrupsForDrawnLegs note at the first third drawn with fewer. Returns
// the legs of each third (span j's at 3 (j - 1) ...), empty where all are two.
std::vector<int> LayStirrupLegs(TDetailingMember& member, const std::vector<SpanDemand>& demands,
                                std::vector<ArrangementNote>& notes);

// The legs third `third` (0..2) of span `span` (from 1) of `member` is drawn with, as Arrange
// decided them; two where it decided none.
int DrawnLegsAt(const TDetailingMember& member, int span, int third);

}  // namespace quorvat
