// The lengths the concrete codes ask of bars: laps, anchorages and bars bent into a member.
#include "core/BarCodeLengths.h"

#include <algorithm>
#include <cmath>

namespace quorvat {

namespace {

// Without the materials a lap or an anchorage is this many diameters.
constexpr double UnknownMaterialsDiameters = 50.0;

// One row of the codes' table of laps and anchorages: w, dl, the least number of diameters and
// the least length in metres.
struct LengthRule {
  double factor, added, leastDiameters, least;
};
// Laps in tension.
constexpr LengthRule LapRibbed{0.9, 11.0, 20.0, 0.25};
constexpr LengthRule LapPlain{1.55, 11.0, 20.0, 0.25};
constexpr LengthRule TensionAnchorageRibbed{0.7, 11.0, 20.0, 0.25};
constexpr LengthRule TensionAnchoragePlain{1.2, 11.0, 20.0, 0.25};
constexpr LengthRule CompressionAnchorageRibbed{0.5, 8.0, 12.0, 0.2};
constexpr LengthRule CompressionAnchoragePlain{0.8, 8.0, 15.0, 0.2};
// Lengths fall on a grid of 10 mm: this many steps to the metre.
constexpr double GridSteps = 100.0;

// Rounded up to the grid; a length a rounding error above a grid line stays on that line.
double UpToGrid(double length) { return std::ceil(length * GridSteps - 1e-9) / GridSteps; }

double CodeLength(double diameter, const LengthRule& rule, const LapMaterials* materials) {
  const double d = diameter / 1000.0;
  double diameters = UnknownMaterialsDiameters;
  if (materials != nullptr && materials->steelStrength > 0 && materials->concreteStrength > 0) {
    diameters = std::max(rule.factor * materials->steelStrength / materials->concreteStrength + rule.added,
                         rule.leastDiameters);
  }
  return UpToGrid(std::max(diameters * d, rule.least));
}

}  // namespace

double LapLength(double diameter, const LapMaterials* materials) {
  const bool plain = materials != nullptr && materials->plainBars;
  return CodeLength(diameter, plain ? LapPlain : LapRibbed, materials);
}

double LapLength(double diameter1, double diameter2, const LapMaterials* materials) {
  return LapLength(std::max(diameter1, diameter2), materials);
}

double AnchorageLength(double diameter, BarStress stress, const LapMaterials* materials) {
  const bool plain = materials != nullptr && materials->plainBars;
  const LengthRule& rule = stress == BarStress::Tension ? (plain ? TensionAnchoragePlain : TensionAnchorageRibbed)
                                                        : (plain ? CompressionAnchoragePlain : CompressionAnchorageRibbed);
  return CodeLength(diameter, rule, materials);
}

double Bs8110AnchorageLength(double diameter, double fy, double fcu, bool plain) {
  constexpr double DeformedBeta = 0.5, PlainBeta = 0.28;
  if (!(fy > 0.0) || !(fcu > 0.0) || !(diameter > 0.0)) return 0.0;
  const double bond = (plain ? PlainBeta : DeformedBeta) * std::sqrt(fcu);
  return UpToGrid(0.95 * fy * diameter / 1000.0 / (4.0 * bond));
}

BentBar BentAnchorage(double depth, double cover, double anchorage, double diameter) {
  BentBar bar;
  bar.straight = std::max(depth - cover, 0.0);
  const double least = LeastLegDiameters * diameter / 1000.0;
  bar.leg = UpToGrid(std::max(anchorage - bar.straight, least));
  return bar;
}

}  // namespace quorvat
