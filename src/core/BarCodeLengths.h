// The lengths the concrete codes ask of bars, for beams and columns alike: laps, anchorages and
// bars bent into a member.
#pragma once

namespace quorvat {

// The materials a lap length depends on: the design strengths of the main bars and of the
// concrete in compression (any one unit, kG/cm² in the libraries), and whether the bars are plain.
struct LapMaterials {
  double steelStrength = 0.0;
  double concreteStrength = 0.0;
  bool plainBars = false;
};

// Where a bar's end is held: in tension (the default, and the safe side for a column that wind
// can pull) or in compression only.
enum class BarStress { Tension, Compression };

// The lap length in metres of a bar of `diameter` millimetres lapped in tension:
// (w * Rs / Rb + dl) * d, at least 20 d and at least 250 mm, where w, dl are 0.9, 11 for ribbed
// bars and 1.55, 11 for plain ones; rounded up to the next 10 mm. Without materials (or with a
// strength of 0) the lap is 50 d, at least 250 mm.
double LapLength(double diameter, const LapMaterials* materials);

// The lap of two bars of `diameter1` and `diameter2` millimetres lapped in tension: the lap of the
// larger of the two. Every lap of the system (beam pieces, column bars meeting at a storey) is
// this one.
double LapLength(double diameter1, double diameter2, const LapMaterials* materials);

// The anchorage length in metres of a bar of `diameter` millimetres whose end is held by the
// concrete around it, (w * Rs / Rb + dl) * d, at least l * d and at least the least length:
//   in tension      ribbed w 0.7, dl 11, l 20, 250 mm; plain w 1.2, dl 11, l 20, 250 mm;
//   in compression  ribbed w 0.5, dl 8, l 12, 200 mm;  plain w 0.8, dl 8, l 15, 200 mm;
// rounded up to the next 10 mm. Without materials it is 50 d, at least the least length.
double AnchorageLength(double diameter, BarStress stress, const LapMaterials* materials);

// The anchorage in metres of a bar of `diameter` millimetres in tension by BS 8110-1 3.12.8.4:
// l = 0.95 fy d / (4 fbu), fbu = beta sqrt(fcu), beta 0.5 for deformed bars and 0.28 for plain
// ones (table 3.26); `fy` and `fcu` in N/mm2; rounded up to the next 10 mm.
double Bs8110AnchorageLength(double diameter, double fy, double fcu, bool plain);

// A bar that enters a member through its soffit and is bent there into the member: it runs
// straight up to the member's top less the cover and turns into a horizontal leg. Metres.
struct BentBar {
  double straight = 0.0;  // from the soffit to the bend
  double leg = 0.0;       // the horizontal leg after the bend
  double Length() const { return straight + leg; }
  bool operator==(const BentBar&) const = default;
};

// The least leg of a bent bar: this many diameters.
inline constexpr double LeastLegDiameters = 10.0;

// The bent end of a bar of `diameter` millimetres anchored in a member `depth` metres deep whose
// top cover to the bars' centre is `cover` metres: straight to depth - cover, and a leg that makes
// the length along the bar from the soffit at least `anchorage`, never shorter than 10 d; the leg
// on the 10 mm grid. A member too shallow for its cover gives a straight part of 0.
BentBar BentAnchorage(double depth, double cover, double anchorage, double diameter);

}  // namespace quorvat
